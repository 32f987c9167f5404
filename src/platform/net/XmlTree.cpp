#include "platform/net/XmlTree.h"

#include "platform/core/Error.h"
#include "platform/net/XmlBounds.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <array>

namespace net {

namespace {

const QString xsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::XmlTree)
};

[[noreturn]] void fail(const QString &serviceCaption, const QString &why)
{
    throw core::Error(Texts::tr("A resposta do %1 não é um XML válido (%2).").arg(serviceCaption, why));
}

[[noreturn]] void tooSlow(const QString &serviceCaption)
{
    throw core::Error(Texts::tr("A resposta do %1 não pôde ser lida dentro do tempo limite.").arg(serviceCaption));
}

// The last few distinct texts seen, handed out as shared copies.
class SharedTexts {
public:
    QString get(QStringView text)
    {
        for (const QString &known : m_recent) {
            if (known == text)
                return known;
        }
        QString fresh = text.toString();
        m_recent[m_next] = fresh;
        m_next = (m_next + 1) % m_recent.size();
        return fresh;
    }

private:
    std::array<QString, 16> m_recent;
    size_t m_next = 0;
};

} // namespace

const XmlElement *XmlElement::child(const QString &localName) const
{
    for (const XmlElement &c : children) {
        if (c.name == localName)
            return &c;
    }
    return nullptr;
}

QString XmlElement::attribute(const QString &localName) const
{
    for (const Attribute &a : attributes) {
        if (a.name == localName)
            return a.value;
    }
    return QString();
}

bool XmlElement::isNil() const
{
    for (const Attribute &a : attributes) {
        if (a.name == QLatin1String("nil") && a.namespaceUri == xsiNamespace)
            return a.value == QLatin1String("true") || a.value == QLatin1String("1");
    }
    return false;
}

XmlElement parseXml(const QByteArray &bytes, const QString &serviceCaption, const XmlLimits &limits)
{
    checkXmlBounds(bytes, limits, serviceCaption);
    if (limits.deadline.hasExpired())
        tooSlow(serviceCaption);

    QXmlStreamReader reader(bytes);
    // Open elements; a finished element moves into its parent, so no pointer
    // into a growing vector is ever kept.
    std::vector<XmlElement> open;
    XmlElement root;
    bool haveRoot = false;
    qint64 elements = 0;
    qint64 attributes = 0;
    int tokens = 0;
    // Names and namespaces repeat from element to element: share their text.
    SharedTexts names;

    while (!reader.atEnd()) {
        if (++tokens % 1024 == 0 && limits.deadline.hasExpired())
            tooSlow(serviceCaption);
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            fail(serviceCaption, Texts::tr("declaração de tipo de documento não é aceita"));
        case QXmlStreamReader::StartElement: {
            if (open.size() >= size_t(limits.maxDepth))
                fail(serviceCaption, Texts::tr("aninhamento profundo demais"));
            if (++elements > limits.maxElements)
                fail(serviceCaption, Texts::tr("elementos demais"));
            XmlElement e;
            e.namespaceUri = names.get(reader.namespaceUri());
            e.name = names.get(reader.name());
            const QXmlStreamAttributes attrs = reader.attributes();
            if (attrs.size() > limits.maxAttributesPerElement)
                fail(serviceCaption, Texts::tr("atributos demais em um elemento"));
            attributes += attrs.size();
            if (attributes > limits.maxAttributes)
                fail(serviceCaption, Texts::tr("atributos demais"));
            e.attributes.reserve(size_t(attrs.size()));
            for (const QXmlStreamAttribute &a : attrs)
                e.attributes.push_back({names.get(a.namespaceUri()), names.get(a.name()), a.value().toString()});
            open.push_back(std::move(e));
            break;
        }
        case QXmlStreamReader::EndElement: {
            XmlElement done = std::move(open.back());
            open.pop_back();
            if (open.empty()) {
                root = std::move(done);
                haveRoot = true;
            } else {
                open.back().children.push_back(std::move(done));
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back().text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        fail(serviceCaption, Texts::tr("linha %1, coluna %2: %3")
                                 .arg(reader.lineNumber())
                                 .arg(reader.columnNumber())
                                 .arg(reader.errorString()));
    }
    if (!haveRoot)
        fail(serviceCaption, Texts::tr("documento vazio"));
    return root;
}

} // namespace net
