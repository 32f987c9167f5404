#pragma once

#include "platform/ui/Retranslatable.h"

#include <QDialog>

// The purchase-approval screen.
class TF_Aprovar_Compra_Detalhes_Novo : public ui::Retranslatable<QDialog> {
    Q_OBJECT
public:
    explicit TF_Aprovar_Compra_Detalhes_Novo(QWidget *owner = nullptr);

protected:
    void retranslateUi() override;
};

extern TF_Aprovar_Compra_Detalhes_Novo *F_Aprovar_Compra_Detalhes_Novo;
