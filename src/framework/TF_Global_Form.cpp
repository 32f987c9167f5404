/*
 * Names the base form and sets its title through tr, so retranslation can repeat it.
 */
#include "framework/TF_Global_Form.h"

TF_Global_Form::TF_Global_Form(QWidget *owner) : BaseForm(owner, 70)
{
    setObjectName(QStringLiteral("F_Global_Form"));
    TF_Global_Form::retranslateUi();
}

void TF_Global_Form::retranslateUi()
{
    setWindowTitle(tr("<Inserir um Título>"));
}
