#pragma once

#include "platform/report/BandReport.h"

#include <QObject>

namespace db {
class Query;
}

// The printed list of the accounting inconsistencies: A4 portrait; the header
// with the title, the company (pplbEmpresa) and period (pplbPeriodo) and the
// column titles between two rules; one detail band per row, grown to the
// whole error description; the footer with the system's name, the date of
// issue and the page.
class RelatorioInconsistencias : public QObject {
    Q_OBJECT
public:
    explicit RelatorioInconsistencias(db::Query *rows, QObject *owner = nullptr);

    report::BandReport Relatorio;
    report::Element *pplbEmpresa = nullptr;
    report::Element *pplbPeriodo = nullptr;

    // The column titles, as the list on the screen has them too.
    static QStringList titulos();
};
