#include "platform/ui/GridStyles.h"

namespace ui {

QColor colorFromBgr(qint64 value)
{
    if (value < 0 || value > 0xFFFFFF)
        return QColor();
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

namespace {

GridStyleSheet makeSheet(const QString &name, bool banded)
{
    const QColor darkBlue = colorFromBgr(6956042);
    const QColor silver = colorFromBgr(13160660);
    GridStyleSheet s;
    s.name = name;
    s.caption = QStringLiteral("Windows Standard");
    s.content = {QStringLiteral("cxStyle1"), color::white(), color::black()};
    s.contentEven = {QStringLiteral("cxStyle2"), colorFromBgr(15593713), color::black()};
    s.contentOdd = {QStringLiteral("cxStyle3"), color::white(), color::black()};
    s.inactive = {QStringLiteral("cxStyle8"), darkBlue, color::white()};
    s.selection = {QStringLiteral("cxStyle11"), darkBlue, color::white()};
    s.footer = {QStringLiteral("cxStyle4"), silver, color::black()};
    s.group = {QStringLiteral("cxStyle5"), color::gray(), silver};
    s.groupByBox = {QStringLiteral("cxStyle6"), colorFromBgr(10841658), color::white()};
    s.header = {QStringLiteral("cxStyle7"), colorFromBgr(12377822), QColor()};
    s.indicator = {QStringLiteral("cxStyle9"), silver, color::black()};
    s.preview = {QStringLiteral("cxStyle10"), color::white(), darkBlue};
    if (banded)
        s.bandHeader = GridStyle{QStringLiteral("cxStyle12"), silver, color::black()};
    return s;
}

} // namespace

const GridStyleSheet &defaultStyleSheet()
{
    static const GridStyleSheet sheet = makeSheet(QStringLiteral("Default"), false);
    return sheet;
}

const GridStyleSheet &default2StyleSheet()
{
    static const GridStyleSheet sheet = makeSheet(QStringLiteral("Default2"), true);
    return sheet;
}

} // namespace ui
