#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"

TF_Aprovar_Compra_Detalhes_Novo *F_Aprovar_Compra_Detalhes_Novo = nullptr;

TF_Aprovar_Compra_Detalhes_Novo::TF_Aprovar_Compra_Detalhes_Novo(QWidget *owner) : Retranslatable(owner)
{
    setObjectName(QStringLiteral("F_Aprovar_Compra_Detalhes_Novo"));
    resize(1000, 680);
    retranslateUi();
}

void TF_Aprovar_Compra_Detalhes_Novo::retranslateUi()
{
    setWindowTitle(tr("Aprovação de Compra"));
}
