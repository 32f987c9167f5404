/*
 * Turns the visible columns of a grid into the header titles and detail fields of a printed
 * listing. The bands are prepared first, because the column heights are taken from the band
 * heights set there. Columns are then placed from left to right, and the page may change to
 * landscape on the way.
 */
#include "framework/GridListing.h"

#include "framework/PageFrameReport.h"
#include "platform/ui/DataGrid.h"

namespace framework {

namespace {

constexpr qreal landscapeShift = 328;
constexpr qreal columnGap = 10;

bool isNumeric(db::Query &query, int field)
{
    // A column with no field behind it gives an index out of range and counts as not numeric, so
    // it is left-aligned.
    if (field < 0 || field >= query.fieldCount())
        return false;
    const db::DataType type = query.field(field).dataType();
    return type == db::DataType::Integer || type == db::DataType::Float;
}

void turnToLandscape(PageFrameReport &r)
{
    r.Report.setOrientation(QPageLayout::Landscape);
    // Only the date and page texts move, for example QRLabel5 from x 300 to 628; QRLabel4 stays at
    // the left.
    for (report::Element *e : {r.QRLabel5, r.QRSysData1, r.QRLabel6, r.QRSysData2})
        e->rect.translate(landscapeShift, 0);
}

} // namespace

void prepareListing(PageFrameReport &r)
{
    report::Band &header = r.Report.columnHeader;
    header.setName(QStringLiteral("ColumnHeaderBand1"));
    header.height = 18;
    header.background = QColor(0xC0, 0xC0, 0xC0);
    r.Report.detail.setName(QStringLiteral("DetailBand1"));
    r.Report.detail.height = 16;
    r.headerRule->enabled = false;
    r.footerRule->enabled = false;
    r.QRBand4.frameTop = true;
}

void buildListing(PageFrameReport &r, ui::DataGrid *grid)
{
    ui::DatasetModel *model = grid ? grid->datasetModel() : nullptr;
    db::Query *query = model ? model->query() : nullptr;
    if (!query)
        return;
    report::Band &header = r.Report.columnHeader;
    report::Band &detail = r.Report.detail;
    detail.setSource(std::make_unique<report::QuerySource>(query));
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const ui::GridColumn &column = model->columns()[c];
        const Qt::Alignment alignment =
            (isNumeric(*query, model->fieldIndexOf(c)) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // The first column starts at 1. With a width of 80 it ends at 81, so the second starts at
        // 91.
        const qreal left = header.elements().empty() ? 1 : header.contentRight() + columnGap;
        const qreal width = grid->columnWidth(c);
        report::Element &title = header.addLabel(QStringLiteral("Titulo_") + column.field,
                                                 QRectF(left, 1, width, header.height - 2),
                                                 model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                                                 alignment);
        title.font.setBold(true);
        report::Element &text = detail.addDataText(column.field, QRectF(left, 1, width, detail.height - 2), column.field,
                                                   column.displayFormat, alignment);
        // The landscape() test lets the turn, and with it the footer shift, happen once.
        if (text.rect.right() > r.Report.pageWidth() && !r.Report.landscape())
            turnToLandscape(r);
        // The width is read again, since the page may just have been turned. Title and text are
        // removed together, so the next column is tried from the same left edge.
        if (text.rect.right() > r.Report.pageWidth()) {
            header.remove(title);
            detail.remove(text);
        }
    }
}

} // namespace framework
