#pragma once

#include "platform/report/BandReport.h"

#include <QObject>

class QPrinter;
class QWidget;

namespace framework {

// The page frame both report bases give every report: A4 portrait with
// 10 mm margins; the page header QRBand2 with the company logo QRImage1
// (loaded once per report; none leaves the box empty), the title QRLabel1
// right-aligned and a rule; the page footer QRBand4 with a rule, the system's
// name QRLabel4, "Emissão:" QRLabel5 with the print date and time QRSysData1,
// and "Página:" QRLabel6 with the page number QRSysData2 on the right edge.
class PageFrameReport : public QObject {
    Q_OBJECT
public:
    report::BandReport Report;
    report::Band &QRBand2 = Report.pageHeader;
    report::Band &QRBand4 = Report.pageFooter;
    report::Element *QRImage1 = nullptr;
    report::Element *QRLabel1 = nullptr;
    report::Element *headerRule = nullptr;
    report::Element *footerRule = nullptr;
    report::Element *QRLabel4 = nullptr;
    report::Element *QRLabel5 = nullptr;
    report::Element *QRSysData1 = nullptr;
    report::Element *QRLabel6 = nullptr;
    report::Element *QRSysData2 = nullptr;

    // The pages, as the preview and the printer get them.
    report::ReportDocument Prepare();
    void Preview(QWidget *parent = nullptr, qreal zoom = 0);
    void Print(QWidget *parent = nullptr, QPrinter *printer = nullptr);

protected:
    PageFrameReport(const QString &headerRuleName, const QString &footerRuleName, QObject *owner);
    // Puts the current company's logo into QRImage1 once per report.
    void LoadLogo();
};

} // namespace framework
