#pragma once

#include <QDialog>

// The purchase-approval screen.
class TF_Aprovar_Compra_Detalhes_Novo : public QDialog {
    Q_OBJECT
public:
    explicit TF_Aprovar_Compra_Detalhes_Novo(QWidget *owner = nullptr);
};

extern TF_Aprovar_Compra_Detalhes_Novo *F_Aprovar_Compra_Detalhes_Novo;
