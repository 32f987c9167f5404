#include "platform/net/XmlTree.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace net {

namespace {

// The service messages are a few levels deep; anything deeper is not one of them.
constexpr int maxDepth = 64;

const QString xsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::XmlTree)
};

[[noreturn]] void fail(const QString &serviceCaption, const QString &why)
{
    throw core::Error(Texts::tr("A resposta do %1 não é um XML válido (%2).").arg(serviceCaption, why));
}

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

XmlElement parseXml(const QByteArray &bytes, const QString &serviceCaption)
{
    QXmlStreamReader reader(bytes);
    // Open elements; a finished element moves into its parent, so no pointer
    // into a growing vector is ever kept.
    std::vector<XmlElement> open;
    XmlElement root;
    bool haveRoot = false;

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            fail(serviceCaption, Texts::tr("declaração de tipo de documento não é aceita"));
        case QXmlStreamReader::StartElement: {
            if (open.size() >= maxDepth)
                fail(serviceCaption, Texts::tr("aninhamento profundo demais"));
            XmlElement e;
            e.namespaceUri = reader.namespaceUri().toString();
            e.name = reader.name().toString();
            const QXmlStreamAttributes attrs = reader.attributes();
            e.attributes.reserve(attrs.size());
            for (const QXmlStreamAttribute &a : attrs)
                e.attributes.push_back({a.namespaceUri().toString(), a.name().toString(), a.value().toString()});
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
