#include "platform/net/SoapEnvelope.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace net {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::SoapEnvelope)
};

bool isSoapNamespace(const QString &uri)
{
    return uri == soap11Namespace || uri == soap12Namespace;
}

// The body of an envelope, or null when the document is not one.
const XmlElement *envelopeBody(const XmlElement &root)
{
    if (root.name != QLatin1String("Envelope") || !isSoapNamespace(root.namespaceUri))
        return nullptr;
    for (const XmlElement &c : root.children) {
        if (c.name == QLatin1String("Body") && c.namespaceUri == root.namespaceUri)
            return &c;
    }
    return nullptr;
}

// SOAP 1.1 puts the text in faultstring, SOAP 1.2 in Reason/Text.
QString faultText(const XmlElement &fault)
{
    QString text;
    QString code;
    if (const XmlElement *s = fault.child(QStringLiteral("faultstring")))
        text = s->text.trimmed();
    if (const XmlElement *c = fault.child(QStringLiteral("faultcode")))
        code = c->text.trimmed();
    if (const XmlElement *reason = fault.child(QStringLiteral("Reason"))) {
        if (const XmlElement *t = reason->child(QStringLiteral("Text")))
            text = t->text.trimmed();
    }
    if (const XmlElement *c = fault.child(QStringLiteral("Code"))) {
        if (const XmlElement *v = c->child(QStringLiteral("Value")))
            code = v->text.trimmed();
    }
    if (text.isEmpty())
        text = code.isEmpty() ? Texts::tr("sem descrição") : code;
    return text;
}

bool isFault(const XmlElement &e)
{
    return e.name == QLatin1String("Fault") && isSoapNamespace(e.namespaceUri);
}

} // namespace

QByteArray writeSoapEnvelope(const std::function<void(QXmlStreamWriter &)> &writeBody)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(soap11Namespace, QStringLiteral("soap"));
    w.writeStartElement(soap11Namespace, QStringLiteral("Envelope"));
    w.writeStartElement(soap11Namespace, QStringLiteral("Body"));
    writeBody(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QString soapFaultMessage(const QString &serviceCaption, const QString &text)
{
    return Texts::tr("O %1 devolveu um erro: %2").arg(serviceCaption, text);
}

XmlElement soapBodyContent(const QByteArray &bytes, const QString &serviceCaption)
{
    XmlElement root = parseXml(bytes, serviceCaption);
    const XmlElement *body = envelopeBody(root);
    if (!body)
        throw core::Error(Texts::tr("A resposta do %1 não é uma mensagem SOAP.").arg(serviceCaption));
    if (body->children.empty())
        throw core::Error(Texts::tr("A resposta do %1 veio sem conteúdo.").arg(serviceCaption));
    const XmlElement &content = body->children.front();
    if (isFault(content))
        throw core::Error(soapFaultMessage(serviceCaption, faultText(content)));
    return content;
}

std::optional<QString> soapFaultText(const QByteArray &bytes)
{
    try {
        const XmlElement root = parseXml(bytes, QString());
        const XmlElement *body = envelopeBody(root);
        if (body && !body->children.empty() && isFault(body->children.front()))
            return faultText(body->children.front());
    } catch (const core::Error &) {
    }
    return std::nullopt;
}

} // namespace net
