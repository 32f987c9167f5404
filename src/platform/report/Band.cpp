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

namespace {

Element newElement(ElementKind kind, const QString &name, const QRectF &rect,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    Element e;
    e.kind = kind;
    e.name = name;
    e.rect = rect;
    e.alignment = alignment;
    return e;
}

} // namespace

Element &Band::addLabel(const QString &name, const QRectF &rect, const QString &text, Qt::Alignment alignment)
{
    Element e = newElement(ElementKind::Label, name, rect, alignment);
    e.text = text;
    return add(std::move(e));
}

Element &Band::addDataText(const QString &name, const QRectF &rect, const QString &field, const QString &displayFormat,
                           Qt::Alignment alignment)
{
    Element e = newElement(ElementKind::DataText, name, rect, alignment);
    e.field = field;
    e.displayFormat = displayFormat;
    return add(std::move(e));
}

Element &Band::addMemo(const QString &name, const QRectF &rect, const QString &field)
{
    Element e = newElement(ElementKind::Memo, name, rect, Qt::AlignLeft | Qt::AlignTop);
    e.field = field;
    e.stretch = true;
    return add(std::move(e));
}

Element &Band::addRichText(const QString &name, const QRectF &rect, const QString &text)
{
    Element e = newElement(ElementKind::RichText, name, rect, Qt::AlignLeft | Qt::AlignTop);
    e.text = text;
    e.stretch = true;
    return add(std::move(e));
}

Element &Band::addImage(const QString &name, const QRectF &rect)
{
    return add(newElement(ElementKind::Image, name, rect));
}

Element &Band::addLine(const QString &name, const QRectF &rect)
{
    return add(newElement(ElementKind::Line, name, rect));
}

Element &Band::addSysData(const QString &name, const QRectF &rect, SysDataKind kind, Qt::Alignment alignment)
{
    Element e = newElement(ElementKind::SysData, name, rect, alignment);
    e.sysData = kind;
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
