#include "platform/net/SoapEncoding.h"

#include "platform/core/Error.h"
#include "platform/net/SoapEnvelope.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamWriter>

#include <vector>

namespace net {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::SoapEncoding)
};

// A peer's name fit for a message.
QString shownName(const QString &text)
{
    return text.left(100).simplified();
}

bool isWholeNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

class Resolver {
public:
    Resolver(const QString &caption, const XmlLimits &limits) : m_caption(caption), m_limits(limits) {}

    void index(const XmlElement &e)
    {
        const QString id = e.attribute(QStringLiteral("id"));
        if (!id.isEmpty() && !m_byId.contains(id))
            m_byId.insert(id, &e);
        for (const XmlElement &c : e.children)
            index(c);
    }

    XmlElement resolve(const XmlElement &e, int depth)
    {
        // A reference shared many times over multiplies the answer: bounded
        // like the document itself.
        if (depth >= m_limits.maxDepth || ++m_made > m_limits.maxElements)
            throw core::Error(Texts::tr("A resposta do %1 cresce além do limite ao seguir as suas referências.")
                                  .arg(m_caption));
        XmlElement out;
        out.namespaceUri = e.namespaceUri;
        out.name = e.name;
        const XmlElement *source = &e;
        const QString href = e.attribute(QStringLiteral("href"));
        for (const XmlElement::Attribute &a : e.attributes) {
            if (href.isEmpty() || a.name != QLatin1String("href"))
                out.attributes.push_back(a);
        }
        if (!href.isEmpty()) {
            source = target(href);
            for (const XmlElement::Attribute &a : source->attributes) {
                if (a.name != QLatin1String("id"))
                    out.attributes.push_back(a);
            }
            m_following.push_back(source);
        }
        out.text = source->text;
        out.children.reserve(source->children.size());
        for (const XmlElement &c : source->children)
            out.children.push_back(resolve(c, depth + 1));
        if (!href.isEmpty())
            m_following.pop_back();
        return out;
    }

private:
    const XmlElement *target(const QString &href)
    {
        // Only references into the answer itself: nothing is fetched.
        if (!href.startsWith(QLatin1Char('#')))
            throw core::Error(Texts::tr("A resposta do %1 traz uma referência externa (\"%2\"), que não é seguida.")
                                  .arg(m_caption, shownName(href)));
        const XmlElement *found = m_byId.value(href.mid(1));
        if (!found)
            throw core::Error(Texts::tr("A resposta do %1 refere-se ao elemento \"%2\", que ela não traz.")
                                  .arg(m_caption, shownName(href)));
        for (const XmlElement *open : m_following) {
            if (open == found)
                throw core::Error(Texts::tr("A resposta do %1 traz uma referência circular (\"%2\").")
                                      .arg(m_caption, shownName(href)));
        }
        return found;
    }

    const QString &m_caption;
    const XmlLimits &m_limits;
    QHash<QString, const XmlElement *> m_byId;
    std::vector<const XmlElement *> m_following;
    qint64 m_made = 0;
};

} // namespace

QByteArray writeRpcCall(const QString &serviceNamespace, const QString &serviceCaption, const QString &operation,
                        const QList<RpcArgument> &arguments)
{
    return writeSoapEnvelope(serviceNamespace, serviceCaption, [&](QXmlStreamWriter &w) {
        w.writeNamespace(xsiNamespace, QStringLiteral("xsi"));
        w.writeNamespace(xsdNamespace, QStringLiteral("xsd"));
        w.writeStartElement(serviceNamespace, operation);
        w.writeAttribute(soap11Namespace, QStringLiteral("encodingStyle"), soapEncodingNamespace);
        for (const RpcArgument &a : arguments) {
            w.writeStartElement(a.name);
            const bool number = isWholeNumber(a.value);
            w.writeAttribute(xsiNamespace, QStringLiteral("type"),
                             number ? QStringLiteral("xsd:int") : QStringLiteral("xsd:string"));
            w.writeCharacters(number ? a.value.toString() : xmlText(a.value.toString()));
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

XmlElement resolveReferences(const XmlElement &body, const QString &serviceCaption, const XmlLimits &limits)
{
    if (body.children.empty())
        throw core::Error(Texts::tr("A resposta do %1 veio sem conteúdo.").arg(serviceCaption));
    Resolver resolver(serviceCaption, limits);
    resolver.index(body);
    return resolver.resolve(body.children.front(), 0);
}

QString valueText(const XmlElement *element)
{
    return element && !element->isNil() ? element->text : QString();
}

} // namespace net
