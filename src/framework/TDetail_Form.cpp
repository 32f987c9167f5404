/*
 * Builds the frame of a record-entry window, whose OK button calls a virtual handler that a
 * derived screen overrides.
 */
#include "framework/TDetail_Form.h"

#include <QToolButton>

TDetail_Form::TDetail_Form(QWidget *owner) : BaseForm(owner, 67)
{
    setObjectName(QStringLiteral("Detail_Form"));
    B_OK = addToolButton(QStringLiteral("B_OK"), style()->standardIcon(QStyle::SP_DialogOkButton));
    onClick(B_OK, [this] { B_OKClick(); });
    addExitButton();
    // Named with its class because a constructor does not reach the overrides of derived classes.
    TDetail_Form::retranslateUi();
}

void TDetail_Form::retranslateUi()
{
    setWindowTitle(tr("Detail_Form"));
    B_OK->setText(tr("&OK"));
    B_OK->setToolTip(tr("Grava e insere um novo registro"));
    B_Sair->setText(tr("&Cancela"));
    B_Sair->setToolTip(tr("Fechar a tela"));
}
