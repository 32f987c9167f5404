/*
 * Builds a screen frame on TF_Global_Form5 and gives its exit button and menu action their texts.
 */
#include "framework/TF_Single_Form5.h"

#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    // Fills PopupMenu3 and Sair1, so it must come before retranslateUi, which uses Sair1.
    makeScreenFrame(ui::EnterRule::MemoTakesEnter, PopupMenu3, Sair1);
    TF_Single_Form5::retranslateUi();
}

void TF_Single_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}
