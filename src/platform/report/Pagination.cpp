/*
 * Turns the bands of a report into pages of placed items. layOut() builds a band in its own
 * coordinates, starting at 0; place() shifts it to m_y on the current page and advances m_y;
 * split() cuts a band that is too tall for a page. run() opens the first page, prints the detail
 * rows and closes the last page, while printBand() closes and opens pages in between when the room
 * runs out. m_page, m_y and m_bodyTop describe the page being filled and are set anew by
 * startPage().
 */
#include "platform/report/Pagination.h"

#include "platform/core/Formats.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace report {

QStringList breakLines(const QString &text, const QFont &font, qreal width)
{
    QStringList out;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QString plain = text;
    // The pair goes first; replacing single carriage returns before it would turn one line end
    // into two.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    for (const QString &paragraph : plain.split(u'\n')) {
        // Blank lines are kept so that they take up height. Empty text therefore gives one empty
        // line, never an empty list, and split() relies on that.
        if (paragraph.isEmpty()) {
            out.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how many characters the line takes, so it must be set before the
            // line's length is read and before the next line is created.
            line.setLineWidth(width);
            out.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return out;
}

Pagination::Pagination(BandReport &report, ReportDocument &document) : m_report(report), m_document(document)
{
}

void Pagination::run()
{
    m_printedAt = m_report.printedAt.isValid() ? m_report.printedAt : QDateTime::currentDateTime();
    m_width = m_report.pageWidth();
    m_document.title = m_report.title;
    m_document.layout = m_report.pageLayout;
    const Band &footer = m_report.pageFooter;
    // Worked out once for the whole run, from the footer as it stands before the first band
    // prints. A disabled footer leaves its room to the body.
    m_bodyBottom = m_report.pageHeight() - (footer.enabled ? footer.height : 0);
    startPage();
    printRows(m_report.detail);
    finishPage();
}

void Pagination::startPage()
{
    m_document.pages.append(ReportPage());
    // Appending can move the pages in memory, so the pointer is taken again after each append.
    m_page = &m_document.pages.last();
    m_y = 0;
    printBand(m_report.pageHeader, -1);
    printBand(m_report.columnHeader, -1);
    // Where the headers ended. A later m_y above this value means the page already holds body
    // content, which printBand() checks before it breaks the page.
    m_bodyTop = m_y;
}

void Pagination::finishPage()
{
    Band &footer = m_report.pageFooter;
    if (!footer.enabled)
        return;
    BandEvent event{footer, -1, nullptr};
    if (footer.beforePrint)
        footer.beforePrint(event);
    // A footer suppressed by its handler leaves its strip blank, since m_bodyBottom has already
    // reserved it. The after-print handler is then skipped too.
    if (!event.print)
        return;
    // The footer goes to the bottom of the page wherever the body stopped. Its height is set back
    // to the declared one because stretched elements may have made the layout taller than the
    // strip reserved for it.
    m_y = m_report.pageHeight() - footer.height;
    LaidBand laid = layOut(footer, -1);
    laid.height = footer.height;
    place(laid);
    if (footer.afterPrint)
        footer.afterPrint(event);
}

void Pagination::printRows(Band &band)
{
    ReportSource *source = band.source();
    // Counted once before the loop, so rows that a handler adds meanwhile are not printed. A band
    // without a source has no rows.
    const int rows = source ? source->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        printBand(band, row);
        // Sub-details come through this method as well; without the check each of their rows would
        // print all the sub-details again, without end.
        if (&band == &m_report.detail)
            for (const auto &sub : m_report.subDetails())
                printSubDetail(*sub);
    }
}

void Pagination::printSubDetail(Band &band)
{
    if (!band.enabled)
        return;
    // Read now: the detail's after-print handler may have just reopened the rows.
    const int rows = band.source() ? band.source()->rowCount() : 0;
    // With printIfEmpty the header and footer still print, with no rows between them.
    if (rows == 0 && !band.printIfEmpty)
        return;
    // A reopened source may have its fields in other positions, so the indexes are looked up
    // afresh for each pass. This also drops the detail's entries, which fieldOf() fills again at
    // the next row.
    m_fields.clear();
    if (Band *header = band.headerBand())
        printBand(*header, -1);
    printRows(band);
    if (Band *footer = band.footerBand())
        printBand(*footer, -1);
}

void Pagination::printBand(Band &band, int row)
{
    if (!band.enabled)
        return;
    const bool frame = band.kind() == BandKind::PageHeader || band.kind() == BandKind::ColumnHeader;
    BandEvent event{band, row, row >= 0 ? band.source() : nullptr};
    if (band.beforePrint)
        band.beforePrint(event);
    if (!event.print)
        return;
    // Laid out after the before-print handler, so that changes the handler makes to the band's
    // elements show in this very row.
    LaidBand laid = layOut(band, row);
    // The headers are placed without asking whether they fit. They print from inside startPage(),
    // and a page break here would call startPage() again.
    if (frame) {
        place(laid);
    } else {
        for (;;) {
            if (m_y + laid.height <= m_bodyBottom) {
                place(laid);
                break;
            }
            // Moves a band on whole when that helps. With the body from 40 to 1000 and m_y at 900,
            // a band 150 high goes to the next page, as 150 is at most 960; one 1200 high fits no
            // page and is cut at the 100 left here.
            if (m_y > m_bodyTop && laid.height <= m_bodyBottom - m_bodyTop) {
                finishPage();
                startPage();
                continue;
            }
            // Taller than a whole page: what fits here, the rest on the next.
            auto [part, rest] = split(laid, m_bodyBottom - m_y, m_y <= m_bodyTop);
            place(part);
            finishPage();
            startPage();
            laid = rest;
        }
    }
    if (band.afterPrint)
        band.afterPrint(event);
}

// The index is cached under the element's address until printSubDetail() clears the cache. The
// band must have a source; layOut() calls this only when it has one.
int Pagination::fieldOf(const Band &band, const Element &element)
{
    auto it = m_fields.constFind(&element);
    if (it != m_fields.constEnd())
        return *it;
    const int index = band.source()->fieldIndex(element.field);
    m_fields.insert(&element, index);
    return index;
}

QString Pagination::sysDataText(SysDataKind kind) const
{
    switch (kind) {
    case SysDataKind::Date: return core::formatDate(m_printedAt.date());
    case SysDataKind::Time: return m_printedAt.time().toString(QStringLiteral("hh:mm:ss"));
    case SysDataKind::DateTime: return core::formatDateTime(m_printedAt);
    // startPage() appends the page before printing on it, so the count of pages so far is the
    // current page's number, from 1.
    case SysDataKind::PageNumber: return QString::number(m_document.pages.size());
    }
    return QString();
}

Pagination::LaidBand Pagination::layOut(Band &band, int row)
{
    LaidBand out;
    out.height = band.height;
    // Added ahead of the elements because the painter draws items in list order. The height is
    // provisional: place() replaces it with the final height of the band, which may have grown.
    if (band.background.isValid()) {
        Laid fill;
        fill.item.kind = ItemKind::Fill;
        fill.item.name = band.name();
        fill.item.rect = QRectF(0, 0, m_width, band.height);
        fill.item.color = band.background;
        out.items.append(fill);
    }
    if (band.frameTop) {
        Laid rule;
        rule.item.kind = ItemKind::Line;
        rule.item.name = band.name();
        rule.item.rect = QRectF(0, 0, m_width, 0);
        rule.item.color = Qt::black;
        out.items.append(rule);
    }
    // Null for headers, footers and other bands printed with row -1; their data texts stay empty
    // and are left out below.
    const ReportSource *source = row >= 0 ? band.source() : nullptr;
    for (const auto &element : band.elements()) {
        const Element &e = *element;
        if (!e.enabled)
            continue;
        Laid laid;
        PlacedItem &item = laid.item;
        item.name = e.name;
        item.rect = e.rect;
        // Right keeps the width and moves the element; Stretch keeps the left edge and changes the
        // width. Both come before the text is broken, since memos and rich text wrap at the final
        // width.
        if (e.anchor == Anchor::Right)
            item.rect.moveRight(m_width);
        else if (e.anchor == Anchor::Stretch)
            item.rect.setRight(m_width);
        item.alignment = e.alignment;
        item.font = e.font;
        item.color = e.color;
        item.lineWidth = e.lineWidth;
        switch (e.kind) {
        case ElementKind::Label:
            item.text = e.text;
            break;
        case ElementKind::DataText:
            if (source)
                item.text = source->displayText(row, fieldOf(band, e), e.displayFormat);
            break;
        case ElementKind::SysData:
            item.text = sysDataText(e.sysData);
            break;
        case ElementKind::Memo: {
            item.kind = ItemKind::Memo;
            const QString text = e.field.isEmpty() ? e.text
                                 : source        ? source->displayText(row, fieldOf(band, e))
                                                 : QString();
            laid.lines = breakLines(text, e.font, item.rect.width());
            laid.lineHeight = QFontMetricsF(e.font).lineSpacing();
            // Growth only, never below the designed height. A memo 16 high at top 4 in a band 24
            // high, wrapped into 3 lines of 16, becomes 48 high and ends at 52; the 4 pixels
            // designed below it are kept, so the band becomes 56 high.
            if (e.stretch)
                item.rect.setHeight(std::max(e.rect.height(), laid.lines.size() * laid.lineHeight));
            break;
        }
        case ElementKind::RichText: {
            item.kind = ItemKind::RichText;
            item.text = e.text;
            if (e.stretch) {
                QTextDocument doc;
                doc.setDefaultFont(e.font);
                doc.setDocumentMargin(0);
                doc.setHtml(e.text);
                doc.setTextWidth(item.rect.width());
                item.rect.setHeight(std::max(e.rect.height(), doc.size().height()));
            }
            break;
        }
        case ElementKind::Image:
            // The continue applies to the element loop, so an element without an image places
            // nothing and does not affect the height.
            if (e.image.isNull())
                continue;
            item.kind = ItemKind::Image;
            item.image = e.image;
            break;
        case ElementKind::Line:
            item.kind = ItemKind::Line;
            break;
        }
        // Empty single-line texts leave no item on the page, so ReportPage::find() returns null
        // for them. An empty memo is still placed.
        if (item.kind == ItemKind::Text && item.text.isEmpty())
            continue;
        // What grows pushes the band's bottom down by as much.
        out.height = std::max(out.height, item.rect.bottom() + (band.height - e.rect.bottom()));
        out.items.append(std::move(laid));
    }
    return out;
}

void Pagination::place(const LaidBand &laid)
{
    for (const Laid &l : laid.items) {
        PlacedItem item = l.item;
        item.rect.translate(0, m_y);
        // The fill follows the height of the band or part being placed, so it covers stretched
        // bands and both sides of a split.
        if (item.kind == ItemKind::Fill)
            item.rect.setHeight(laid.height);
        // Joined only now because split() may have shared the lines out between two pages.
        if (item.kind == ItemKind::Memo)
            item.text = l.lines.join(u'\n');
        m_page->items.append(std::move(item));
    }
    m_y += laid.height;
}

std::pair<Pagination::LaidBand, Pagination::LaidBand> Pagination::split(const LaidBand &laid, qreal height,
                                                                         bool freshPage)
{
    LaidBand part, rest;
    part.height = height;
    for (const Laid &l : laid.items) {
        const QRectF r = l.item.rect;
        if (l.item.kind == ItemKind::Memo && r.top() < height) {
            // On an empty page at least one line goes, or a page smaller than
            // a line would never end.
            const int fit = std::clamp(int(std::floor((height - r.top()) / l.lineHeight)), freshPage ? 1 : 0,
                                       int(l.lines.size()));
            Laid head = l, tail = l;
            head.lines = l.lines.mid(0, fit);
            head.item.rect.setHeight(fit * l.lineHeight);
            if (fit > 0)
                part.items.append(head);
            if (fit < l.lines.size()) {
                tail.lines = l.lines.mid(fit);
                tail.item.rect = QRectF(r.left(), 0, r.width(), tail.lines.size() * l.lineHeight);
                rest.items.append(tail);
                rest.height = std::max(rest.height, tail.item.rect.bottom());
            }
        } else if (l.item.kind == ItemKind::Fill) {
            // The fill goes to both parts but does not raise the height of the rest, which depends
            // on the other items alone.
            part.items.append(l);
            Laid tail = l;
            tail.item.rect.moveTop(0);
            rest.items.append(tail);
        } else if (r.bottom() <= height) {
            part.items.append(l);
        } else {
            // Anything but a memo moves on uncut, as does a memo that starts below the cut. An
            // item crossing the cut starts at 0; one at top 80 with the cut at 60 starts at 20, so
            // the spacing is kept.
            Laid tail = l;
            tail.item.rect.moveTop(std::max<qreal>(0, r.top() - height));
            rest.items.append(tail);
            rest.height = std::max(rest.height, tail.item.rect.bottom());
        }
    }
    return {part, rest};
}

} // namespace report
