#include "platform/report/Band.h"

#include "platform/report/ReportDocument.h"

#include <algorithm>

namespace report {

QVariant BandEvent::value(const QString &field) const
{
    if (!source || row < 0)
        return QVariant();
    return source->value(row, source->fieldIndex(field));
}

Band::Band(BandKind kind, const QString &name, qreal h) : height(h), font(reportFont(8)), m_kind(kind), m_name(name)
{
}

Band::~Band() = default;

Element &Band::add(Element element)
{
    if (element.font == QFont())
        element.font = font;
    m_elements.push_back(std::make_unique<Element>(std::move(element)));
    return *m_elements.back();
}

Element &Band::addLabel(const QString &name, const QRectF &rect, const QString &text, Qt::Alignment alignment)
{
    Element e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.rect = rect;
    e.text = text;
    e.alignment = alignment;
    return add(std::move(e));
}

Element &Band::addDataText(const QString &name, const QRectF &rect, const QString &field, const QString &displayFormat,
                           Qt::Alignment alignment)
{
    Element e;
    e.kind = ElementKind::DataText;
    e.name = name;
    e.rect = rect;
    e.field = field;
    e.displayFormat = displayFormat;
    e.alignment = alignment;
    return add(std::move(e));
}

Element &Band::addMemo(const QString &name, const QRectF &rect, const QString &field)
{
    Element e;
    e.kind = ElementKind::Memo;
    e.name = name;
    e.rect = rect;
    e.field = field;
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    e.stretch = true;
    return add(std::move(e));
}

Element &Band::addRichText(const QString &name, const QRectF &rect, const QString &text)
{
    Element e;
    e.kind = ElementKind::RichText;
    e.name = name;
    e.rect = rect;
    e.text = text;
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    e.stretch = true;
    return add(std::move(e));
}

Element &Band::addImage(const QString &name, const QRectF &rect)
{
    Element e;
    e.kind = ElementKind::Image;
    e.name = name;
    e.rect = rect;
    return add(std::move(e));
}

Element &Band::addLine(const QString &name, const QRectF &rect)
{
    Element e;
    e.kind = ElementKind::Line;
    e.name = name;
    e.rect = rect;
    return add(std::move(e));
}

Element &Band::addSysData(const QString &name, const QRectF &rect, SysDataKind kind, Qt::Alignment alignment)
{
    Element e;
    e.kind = ElementKind::SysData;
    e.name = name;
    e.rect = rect;
    e.sysData = kind;
    e.alignment = alignment;
    return add(std::move(e));
}

void Band::remove(const Element &element)
{
    std::erase_if(m_elements, [&](const std::unique_ptr<Element> &e) { return e.get() == &element; });
}

Element *Band::element(const QString &name) const
{
    for (const auto &e : m_elements)
        if (e->name == name)
            return e.get();
    return nullptr;
}

qreal Band::contentRight() const
{
    qreal right = 0;
    for (const auto &e : m_elements)
        right = std::max(right, e->rect.right());
    return right;
}

void Band::setSource(std::unique_ptr<ReportSource> source)
{
    m_source = std::move(source);
}

Band &Band::header()
{
    if (!m_header)
        m_header = std::make_unique<Band>(BandKind::GroupHeader, m_name + QStringLiteral("_Header"));
    return *m_header;
}

Band &Band::footer()
{
    if (!m_footer)
        m_footer = std::make_unique<Band>(BandKind::GroupFooter, m_name + QStringLiteral("_Footer"));
    return *m_footer;
}

} // namespace report
