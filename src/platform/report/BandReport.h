#pragma once

#include "platform/report/Band.h"
#include "platform/report/ReportDocument.h"

#include <QDateTime>
#include <QPageLayout>

#include <functional>
#include <memory>
#include <vector>

namespace report {

// A band report: page header, column header, the detail band with its rows,
// sub-details under each detail row (each with its own rows, header and
// footer), and the page footer, laid out on pages by paginate().
//
//     BandReport r;
//     r.detail.setSource(std::make_unique<QuerySource>(query));
//     r.detail.addDataText("Nome", {0, 0, 200, 16}, "NOME");
//     ReportOutput::preview(r.paginate());
class BandReport {
public:
    BandReport();
    ~BandReport();
    BandReport(const BandReport &) = delete;
    BandReport &operator=(const BandReport &) = delete;

    QString title;
    // A4 portrait with 10 mm margins unless set.
    QPageLayout pageLayout;
    void setOrientation(QPageLayout::Orientation orientation);
    bool landscape() const { return pageLayout.orientation() == QPageLayout::Landscape; }
    // The printable area in report pixels.
    qreal pageWidth() const;
    qreal pageHeight() const;

    Band pageHeader;   // on every page, the first too
    Band columnHeader; // under the page header on every page
    Band detail;       // once per row of its source
    Band pageFooter;   // at the bottom of every page, the last too
    // Printed after each detail row, in the order added.
    Band &addSubDetail(const QString &name, qreal height = 0);
    const std::vector<std::unique_ptr<Band>> &subDetails() const { return m_subDetails; }

    // Run once before the pages are made.
    std::function<void()> beforePrint;
    // The date and time the SysData elements print; now when not set.
    QDateTime printedAt;

    // Lays the report out on pages. A report without rows prints its frame.
    ReportDocument paginate();

private:
    std::vector<std::unique_ptr<Band>> m_subDetails;
};

} // namespace report
