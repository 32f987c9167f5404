/*
 * Builds a screen frame on TF_Global_Form and gives its exit button and menu action their texts.
 */
#include "framework/TF_Single_Form.h"

#include <QToolButton>

TF_Single_Form::TF_Single_Form(QWidget *owner) : TF_Global_Form(owner)
{
    setObjectName(QStringLiteral("F_Single_Form"));
    // Fills PopupMenu3 and Sair1, so it must come before retranslateUi, which uses Sair1.
    makeScreenFrame(ui::EnterRule::MoveOn, PopupMenu3, Sair1);
    TF_Single_Form::retranslateUi();
}

void TF_Single_Form::retranslateUi()
{
    TF_Global_Form::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Cerra la pantalla"));
    Sair1->setText(tr("&Salir"));
}
