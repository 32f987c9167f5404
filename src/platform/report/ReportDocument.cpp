/*
 * Finds placed items by name, makes report fonts and gives the page size in report pixels. The
 * pointers from find() and findAll() point into the page's own list, so they hold only as long as
 * that list is not changed.
 */
#include "platform/report/ReportDocument.h"

#include <QApplication>

namespace report {

QFont reportFont(qreal pointSize, bool bold)
{
    QFont font = QApplication::font();
    // A 10 point font becomes 10 * 96 / 72 = 13.3, rounded to 13 pixels. A pixel size is not
    // scaled again by the device's resolution.
    font.setPixelSize(qRound(pointSize * pixelsPerInch / 72.0));
    font.setBold(bold);
    return font;
}

const PlacedItem *ReportPage::find(const QString &name) const
{
    for (const PlacedItem &item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

QList<const PlacedItem *> ReportPage::findAll(const QString &name) const
{
    QList<const PlacedItem *> out;
    for (const PlacedItem &item : items)
        if (item.name == name)
            out.append(&item);
    return out;
}

QStringList ReportDocument::texts(const QString &name) const
{
    QStringList out;
    for (const ReportPage &page : pages)
        for (const PlacedItem *item : page.findAll(name))
            out.append(item->text);
    return out;
}

QSizeF ReportDocument::pageSize() const
{
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    return {fromMillimetres(area.width()), fromMillimetres(area.height())};
}

} // namespace report
