/*
 * Draws laid-out pages through a QPainter. paintPages() walks the page range and starts new
 * sheets, paintPage() sets the scale from report pixels to the device, and paintItem() then works
 * in report coordinates alone. Items are drawn in list order, so a band's fill, which comes first,
 * lies beneath its text.
 */
#include "platform/report/ReportPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace report {

namespace {

void paintItem(QPainter &painter, const PlacedItem &item)
{
    switch (item.kind) {
    case ItemKind::Fill:
        painter.fillRect(item.rect, item.color);
        break;
    case ItemKind::Line: {
        painter.setPen(QPen(item.color.isValid() ? item.color : QColor(Qt::black), item.lineWidth));
        const QRectF r = item.rect;
        // The longer side gives the direction, and the line runs through the middle of the other:
        // a 200 by 0 rectangle is horizontal, a 0 by 50 one vertical.
        if (r.width() >= r.height())
            painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        else
            painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    }
    case ItemKind::Image:
        painter.drawImage(item.rect, item.image);
        break;
    case ItemKind::Text:
        painter.setFont(item.font);
        painter.setPen(item.color);
        painter.drawText(item.rect, int(item.alignment) | Qt::TextSingleLine, item.text);
        break;
    case ItemKind::Memo: {
        painter.setFont(item.font);
        painter.setPen(item.color);
        // The lines were broken when the pages were made: draw each as it is,
        // so that every device shows the same lines.
        const qreal lineHeight = QFontMetricsF(item.font).lineSpacing();
        // Steps by the same line spacing that Pagination used to size the memo, so the lines fill
        // the height reserved for them.
        qreal y = item.rect.top();
        for (const QString &line : item.text.split(u'\n')) {
            painter.drawText(QRectF(item.rect.left(), y, item.rect.width(), lineHeight),
                             int(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine
                                 | Qt::TextDontClip,
                             line);
            y += lineHeight;
        }
        break;
    }
    case ItemKind::RichText: {
        // Font, margin and width must match the document that layOut() measures, or the text would
        // wrap differently from the height reserved for it.
        QTextDocument doc;
        doc.setDefaultFont(item.font);
        doc.setDocumentMargin(0);
        doc.setHtml(item.text);
        doc.setTextWidth(item.rect.width());
        painter.save();
        painter.translate(item.rect.topLeft());
        // Rich text that does not stretch may be taller than its rectangle; the clip hides what
        // lies beyond it.
        const QRectF clip(0, 0, item.rect.width(), item.rect.height());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        // The text layout takes its default colour from this palette, not from the painter's pen.
        context.palette.setColor(QPalette::Text, item.color);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        break;
    }
    }
}

} // namespace

void paintPage(QPainter &painter, const ReportPage &page)
{
    painter.save();
    // At 300 dpi one report pixel becomes 300 / 96 = 3.125 device pixels. The scale multiplies the
    // painter's current transform, so without the save and restore it would build up from page to
    // page.
    const qreal scale = painter.device()->logicalDpiX() / pixelsPerInch;
    painter.scale(scale, painter.device()->logicalDpiY() / pixelsPerInch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PlacedItem &item : page.items)
        paintItem(painter, item);
    painter.restore();
}

void paintPages(QPainter &painter, QPagedPaintDevice &device, const ReportDocument &document, int fromPage, int toPage)
{
    // Pages count from 1 and the end is capped: 5 to 9 of a 7-page report draws 5, 6 and 7. A
    // start beyond the last page draws nothing.
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? std::min(toPage, document.pageCount()) : document.pageCount();
    for (int page = first; page <= last; ++page) {
        // The painter's begin() has already opened the first sheet; a break before it would leave
        // a blank one.
        if (page > first)
            device.newPage();
        paintPage(painter, document.pages[page - 1]);
    }
}

} // namespace report
