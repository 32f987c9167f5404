#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"

TF_Aprovar_Compra_Detalhes_Novo *F_Aprovar_Compra_Detalhes_Novo = nullptr;

TF_Aprovar_Compra_Detalhes_Novo::TF_Aprovar_Compra_Detalhes_Novo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("F_Aprovar_Compra_Detalhes_Novo"));
    setWindowTitle(tr("Aprovação de Compra"));
    resize(1000, 680);
}
