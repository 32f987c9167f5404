/*
 * Names the base form, adds one separator panel, then sets the title through the method that
 * retranslation uses.
 */
#include "framework/TF_Global_Form5.h"

TF_Global_Form5::TF_Global_Form5(QWidget *owner) : BaseForm(owner, 70)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    addSeparatorPanel(QStringLiteral("Panel_Separator_1"));
    TF_Global_Form5::retranslateUi();
}

void TF_Global_Form5::retranslateUi()
{
    setWindowTitle(tr("<Inserir um Título>"));
}
