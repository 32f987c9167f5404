/*
 * Builds the header and footer that derived reports share and passes the finished report on to
 * preview or print. The constructor places the elements and hooks the logo loading to the report's
 * beforePrint. Preview and print both go through Prepare(), so each call paginates afresh.
 */
#include "framework/PageFrameReport.h"

#include "common/Comum.h"
#include "platform/report/ReportOutput.h"

namespace framework {

PageFrameReport::PageFrameReport(const QString &headerRuleName, const QString &footerRuleName, QObject *owner)
    : QObject(owner)
{
    using report::Anchor;
    // QRBand2 and QRBand4 are references to Report's own header and footer, so these settings act
    // on the report directly.
    QRBand2.setName(QStringLiteral("QRBand2"));
    QRBand2.height = 64;
    QRImage1 = &QRBand2.addImage(QStringLiteral("QRImage1"), QRectF(0, 2, 160, 52));
    QRLabel1 = &QRBand2.addLabel(QStringLiteral("QRLabel1"), QRectF(170, 14, 300, 28), QString(),
                                 Qt::AlignRight | Qt::AlignVCenter);
    QRLabel1->font = report::reportFont(14);
    QRLabel1->anchor = Anchor::Right;
    // The zero width is only a start value; the Stretch anchor set next governs the rule's width.
    headerRule = &QRBand2.addLine(headerRuleName, QRectF(0, 58, 0, 4));
    headerRule->anchor = Anchor::Stretch;

    QRBand4.setName(QStringLiteral("QRBand4"));
    QRBand4.height = 26;
    QRBand4.font = report::reportFont(10);
    footerRule = &QRBand4.addLine(footerRuleName, QRectF(0, 0, 0, 4));
    footerRule->anchor = Anchor::Stretch;
    QRLabel4 = &QRBand4.addLabel(QStringLiteral("QRLabel4"), QRectF(0, 6, 260, 18), QString());
    QRLabel5 = &QRBand4.addLabel(QStringLiteral("QRLabel5"), QRectF(300, 6, 62, 18), QString());
    QRSysData1 = &QRBand4.addSysData(QStringLiteral("QRSysData1"), QRectF(364, 6, 160, 18), report::SysDataKind::DateTime);
    QRLabel6 = &QRBand4.addLabel(QStringLiteral("QRLabel6"), QRectF(584, 6, 58, 18), QString());
    QRSysData2 = &QRBand4.addSysData(QStringLiteral("QRSysData2"), QRectF(658, 6, 60, 18), report::SysDataKind::PageNumber,
                                     Qt::AlignRight | Qt::AlignVCenter);
    QRSysData2->anchor = Anchor::Right;

    Report.beforePrint = [this] { LoadLogo(); };
}

void PageFrameReport::LoadLogo()
{
    // The tag marks that loading was tried. A disabled image is skipped without setting it, so the
    // logo can still load if the image is enabled later.
    if (!QRImage1->enabled || QRImage1->tag != 0)
        return;
    // Set before the attempt, so a logo that failed to load is not asked for again on the next
    // preview or print.
    QRImage1->tag = 1;
    try {
        QRImage1->image = LogotipoEmpresa();
    } catch (...) {
        // A report without the logo is still the report.
    }
}

report::ReportDocument PageFrameReport::Prepare()
{
    return Report.paginate();
}

void PageFrameReport::Preview(QWidget *parent, qreal zoom)
{
    report::ReportOutput::preview(Prepare(), parent, zoom);
}

void PageFrameReport::Print(QWidget *parent, QPrinter *printer)
{
    report::ReportOutput::print(Prepare(), parent, printer);
}

} // namespace framework
