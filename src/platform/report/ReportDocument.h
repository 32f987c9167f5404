#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

// The paginated report: pages of placed items, which the preview, the printer
// and the PDF writer draw alike and tests read.
namespace report {

// Report coordinates are pixels of 1/96 inch (a grid's column widths are
// screen pixels), from the top-left corner of the page's printable area.
inline constexpr qreal pixelsPerInch = 96.0;
inline constexpr qreal millimetresPerInch = 25.4;
inline qreal fromMillimetres(qreal mm)
{
    return mm * pixelsPerInch / millimetresPerInch;
}
// The application's sans font at a point size, measured in report pixels so
// that it keeps its size on every device.
QFont reportFont(qreal pointSize, bool bold = false);

enum class ItemKind { Text, Memo, RichText, Image, Line, Fill };

struct PlacedItem {
    ItemKind kind = ItemKind::Text;
    QString name; // the element's name; a band's fill is named after the band
    QRectF rect;
    // Text: one line, clipped to the rectangle. Memo: its lines as broken for
    // the rectangle's width, one per "\n". RichText: the rich text.
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont font;
    QColor color; // text, line or fill
    QImage image;
    qreal lineWidth = 1;
};

struct ReportPage {
    QList<PlacedItem> items;

    // The first item of that name on the page, or null.
    const PlacedItem *find(const QString &name) const;
    QList<const PlacedItem *> findAll(const QString &name) const;
};

struct ReportDocument {
    QString title;
    QPageLayout layout;
    QList<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
    // Every text an element of that name shows, page after page.
    QStringList texts(const QString &name) const;
    // The printable area in report pixels.
    QSizeF pageSize() const;
};

} // namespace report
