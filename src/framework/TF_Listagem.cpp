/*
 * Hands the report to prepareListing at construction and to buildListing when a caller supplies
 * the grid.
 */
#include "framework/TF_Listagem.h"

#include "framework/GridListing.h"

TF_Listagem::TF_Listagem(QObject *owner) : TF_Relatorio_Default(owner)
{
    setObjectName(QStringLiteral("F_Listagem"));
    framework::prepareListing(*this);
}

void TF_Listagem::CriaRelatorio(ui::DataGrid *grid)
{
    framework::buildListing(*this, grid);
}
