#pragma once

#include "platform/ui/DataGrid.h"

#include <QStringList>

// What a grid shows in one column, row by row.
inline QStringList columnTexts(ui::DataGrid *grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts << grid->model()->index(row, column).data().toString();
    return texts;
}
