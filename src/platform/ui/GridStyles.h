#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The colours of the grids' two shared style sheets.
namespace ui {

// A colour written the platform's way: a decimal number whose bytes are, from
// the lowest, red, green and blue (15593713 is 0xEDF0F1: red F1, green F0,
// blue ED). Values outside 0..0xFFFFFF (the system colours) give an invalid colour.
QColor colorFromBgr(qint64 value);

// The named colours the style sheets use.
namespace color {
inline QColor white() { return QColor(255, 255, 255); }
inline QColor black() { return QColor(0, 0, 0); }
inline QColor gray() { return QColor(128, 128, 128); }
} // namespace color

// A background and a text colour; an invalid text colour leaves the text as is.
struct GridStyle {
    QString name;
    QColor color;
    QColor textColor;
};

struct GridStyleSheet {
    QString name;
    QString caption;
    GridStyle content;
    GridStyle contentEven;
    GridStyle contentOdd;
    GridStyle inactive;
    GridStyle selection;
    GridStyle footer;
    GridStyle group;
    GridStyle groupByBox;
    GridStyle header;
    GridStyle indicator;
    GridStyle preview;
    // Banded views only.
    std::optional<GridStyle> bandHeader;
};

// "Default", for plain table views.
const GridStyleSheet &defaultStyleSheet();
// "Default2", for banded table views: the same slots and the band header.
const GridStyleSheet &default2StyleSheet();

} // namespace ui
