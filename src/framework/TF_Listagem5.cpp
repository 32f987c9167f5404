/*
 * Runs the shared listing functions on a TF_Relatorio_Default5 base: preparation at construction,
 * building on each CriaRelatorio call.
 */
#include "framework/TF_Listagem5.h"

#include "framework/GridListing.h"

TF_Listagem5::TF_Listagem5(QObject *owner) : TF_Relatorio_Default5(owner)
{
    setObjectName(QStringLiteral("F_Listagem5"));
    framework::prepareListing(*this);
}

void TF_Listagem5::CriaRelatorio(ui::DataGrid *grid)
{
    framework::buildListing(*this, grid);
}
