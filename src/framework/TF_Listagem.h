#pragma once

#include "framework/TF_Relatorio_Default.h"

namespace ui {
class DataGrid;
}

// A grid printed as a list on the first report base. The caller builds it
// from the grid, sets the title QRLabel1, previews it and frees it.
class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject *owner = nullptr);

    report::Band &ColumnHeaderBand1 = Report.columnHeader;
    report::Band &DetailBand1 = Report.detail;

    void CriaRelatorio(ui::DataGrid *grid);
};
