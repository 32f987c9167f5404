/*
 * Sets up the bands and page geometry of a report and passes them to Pagination, which does the
 * layout. The page sizes are worked out from pageLayout on each call, so a changed margin or
 * orientation takes effect without any further step.
 */
#include "platform/report/BandReport.h"

#include "platform/report/Pagination.h"

#include <QPageSize>

namespace report {

BandReport::BandReport()
    : pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
      pageHeader(BandKind::PageHeader, QStringLiteral("PageHeader")),
      columnHeader(BandKind::ColumnHeader, QStringLiteral("ColumnHeader")),
      detail(BandKind::Detail, QStringLiteral("Detail")),
      pageFooter(BandKind::PageFooter, QStringLiteral("PageFooter"))
{
}

BandReport::~BandReport() = default;

void BandReport::setOrientation(QPageLayout::Orientation orientation)
{
    pageLayout.setOrientation(orientation);
}

qreal BandReport::pageWidth() const
{
    // A4 portrait is 210 mm wide; less two 10 mm margins that leaves 190 mm, or 190 * 96 / 25.4 =
    // about 718 pixels.
    return fromMillimetres(pageLayout.paintRect(QPageLayout::Millimeter).width());
}

qreal BandReport::pageHeight() const
{
    return fromMillimetres(pageLayout.paintRect(QPageLayout::Millimeter).height());
}

Band &BandReport::addSubDetail(const QString &name, qreal height)
{
    m_subDetails.push_back(std::make_unique<Band>(BandKind::SubDetail, name, height));
    return *m_subDetails.back();
}

ReportDocument BandReport::paginate()
{
    // Runs before Pagination reads the title, the sizes and the rows, so the handler can still
    // change them.
    if (beforePrint)
        beforePrint();
    ReportDocument document;
    Pagination(*this, document).run();
    return document;
}

} // namespace report
