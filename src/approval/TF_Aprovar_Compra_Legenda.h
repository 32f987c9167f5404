#pragma once

#include "framework/TF_Single_Form.h"

class QGroupBox;
class QLabel;

// "Legenda": what the colours of the approval screen's lists mean.
class TF_Aprovar_Compra_Legenda : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Aprovar_Compra_Legenda(QWidget *owner = nullptr);

    QGroupBox *GroupBox_Ordem = nullptr;
    QGroupBox *GroupBox_Itens = nullptr;

protected:
    void retranslateUi() override;

private:
    // Each caption with its source text.
    QList<QPair<QLabel *, const char *>> m_captions;
};

extern TF_Aprovar_Compra_Legenda *F_Aprovar_Compra_Legenda;
