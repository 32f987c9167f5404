#pragma once

#include "platform/report/ReportSource.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace report {

enum class ElementKind {
    Label,    // a fixed text
    DataText, // a field of the band's rows, with a display format
    Memo,     // a text of many lines (a field's, or fixed) that can stretch the band
    RichText, // rich text that can stretch the band
    Image,
    Line,     // horizontal across a wide rectangle, vertical in a tall one
    SysData,  // the print date and time, or the page number
};
enum class SysDataKind { Date, Time, DateTime, PageNumber };
// How an element follows the band's width (which changes with the page's orientation).
enum class Anchor {
    None,
    Right,   // its right edge on the band's right edge
    Stretch, // from its left edge to the band's right edge
};

// One thing printed in a band, placed in the band's coordinates.
struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;
    QRectF rect;
    QString text;          // Label, Memo and RichText without a field
    QString field;         // DataText, or a Memo read from a field
    QString displayFormat; // DataText: empty for the field's own
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont font;
    QColor color = Qt::black;
    QImage image;
    SysDataKind sysData = SysDataKind::DateTime;
    bool stretch = false; // Memo and RichText: the band grows to show it all
    Anchor anchor = Anchor::None;
    bool enabled = true;
    qreal lineWidth = 1;
    int tag = 0; // free for the report's own code
};

enum class BandKind { PageHeader, ColumnHeader, Detail, SubDetail, GroupHeader, GroupFooter, PageFooter };

class Band;

// What a band's before-print and after-print handlers see.
struct BandEvent {
    Band &band;
    int row;                     // the band's row, -1 for a band without rows
    const ReportSource *source;  // the band's rows, or null
    bool print = true;           // before print: false leaves this band out

    // A field of the band's row (null without a row).
    QVariant value(const QString &field) const;
};

// A horizontal strip of the page: fixed height, its elements, and for a
// detail or sub-detail the rows it repeats for.
class Band {
public:
    Band(BandKind kind, const QString &name, qreal height = 0);
    ~Band();
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    BandKind kind() const { return m_kind; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    qreal height = 0;
    QColor background;      // invalid: none
    bool frameTop = false;  // a rule along the band's top edge
    bool enabled = true;

    // Elements keep their address while the band lives.
    Element &add(Element element);
    Element &addLabel(const QString &name, const QRectF &rect, const QString &text,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    Element &addDataText(const QString &name, const QRectF &rect, const QString &field,
                         const QString &displayFormat = QString(),
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    Element &addMemo(const QString &name, const QRectF &rect, const QString &field);
    Element &addRichText(const QString &name, const QRectF &rect, const QString &text = QString());
    Element &addImage(const QString &name, const QRectF &rect);
    Element &addLine(const QString &name, const QRectF &rect);
    Element &addSysData(const QString &name, const QRectF &rect, SysDataKind kind,
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    void remove(const Element &element);
    Element *element(const QString &name) const;
    const std::vector<std::unique_ptr<Element>> &elements() const { return m_elements; }
    // The right edge of the rightmost element; 0 when the band is empty.
    qreal contentRight() const;
    // The font new elements take.
    QFont font;

    // Detail and sub-detail: the rows. A band without rows prints nothing.
    void setSource(std::unique_ptr<ReportSource> source);
    ReportSource *source() const { return m_source.get(); }
    // Sub-detail: its header and footer print even when it has no rows.
    bool printIfEmpty = true;
    Band &header();
    Band &footer();
    Band *headerBand() const { return m_header.get(); }
    Band *footerBand() const { return m_footer.get(); }

    std::function<void(BandEvent &)> beforePrint;
    std::function<void(BandEvent &)> afterPrint;

private:
    BandKind m_kind;
    QString m_name;
    std::vector<std::unique_ptr<Element>> m_elements;
    std::unique_ptr<ReportSource> m_source;
    std::unique_ptr<Band> m_header;
    std::unique_ptr<Band> m_footer;
};

} // namespace report
