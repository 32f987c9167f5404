/*
 * Sets up DetailGridForm as Generation::Five, closes Novo and Grava to further overriding, and
 * passes deletes and title sorts on.
 */
#include "framework/TF_DetailGrid5.h"

#include "framework/TitleSort.h"

TF_DetailGrid5::TF_DetailGrid5(QWidget *owner) : DetailGridForm(owner, Generation::Five)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
}

void TF_DetailGrid5::ExcluiRegistro(db::Query *MTable, bool Pergunta, int Retorno)
{
    // Any Retorno other than 6 counts as No, the default 0 included.
    deleteRecord(MTable, Pergunta, Retorno == mrYes ? ui::Answer::Yes : ui::Answer::No);
}

void TF_DetailGrid5::Novo()
{
    DetailGridForm::Novo();
}

void TF_DetailGrid5::Grava()
{
    DetailGridForm::Grava();
}

void TF_DetailGrid5::CliqueTitulo(ui::DataGrid *grid, int column)
{
    framework::sortByTitle5(grid, column, framework::WhereMarkerRule::WhenNoOrderByMarker);
}
