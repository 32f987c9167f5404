/*
 * Sets up DetailGridForm as Generation::Two and deletes a row after a question.
 */
#include "framework/TF_DetailGrid2.h"

TF_DetailGrid2::TF_DetailGrid2(QWidget *owner) : DetailGridForm(owner, Generation::Two)
{
    setObjectName(QStringLiteral("F_DetailGrid2"));
}

void TF_DetailGrid2::ExcluiRegistro(db::Query *MTable)
{
    deleteRecord(MTable, true, ui::Answer::No);
}
