#include "platform/net/SoapEnvelope.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QUrl>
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

// A fault text is the peer's to choose; a page of it helps nobody.
constexpr qsizetype maxFaultTextLength = 500;
// Real namespaces are short addresses or URNs.
constexpr qsizetype maxNamespaceLength = 1024;

// The body of an envelope, or null when the document is not one.
XmlElement *envelopeBody(XmlElement &root)
{
    if (root.name != QLatin1String("Envelope") || !isSoapNamespace(root.namespaceUri))
        return nullptr;
    for (XmlElement &c : root.children) {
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
    if (text.size() > maxFaultTextLength)
        text = text.left(maxFaultTextLength) + QChar(0x2026);
    return text;
}

bool isFault(const XmlElement &e)
{
    return e.name == QLatin1String("Fault") && isSoapNamespace(e.namespaceUri);
}

} // namespace

QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) {
            continue;
        } else if (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r') {
            out += c;
        }
    }
    return out;
}

bool isNamespaceUri(const QString &uri)
{
    if (uri.isEmpty() || uri.size() > maxNamespaceLength)
        return false;
    for (const QChar c : uri) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == QLatin1Char('&') || c == QLatin1Char('<')
            || c == QLatin1Char('>') || c == QLatin1Char('"'))
            return false;
    }
    const QUrl url(uri, QUrl::StrictMode);
    const qsizetype colon = uri.indexOf(QLatin1Char(':'));
    return url.isValid() && !url.scheme().isEmpty() && colon > 0 && colon + 1 < uri.size();
}

void checkNamespaceUri(const QString &uri, const QString &serviceCaption)
{
    if (!isNamespaceUri(uri))
        throw core::Error(Texts::tr("O namespace do %1 (\"%2\") não é um URI válido.")
                              .arg(serviceCaption, uri.left(200)));
}

QByteArray writeSoapEnvelope(const QString &serviceNamespace, const QString &serviceCaption,
                             const std::function<void(QXmlStreamWriter &)> &writeBody)
{
    checkNamespaceUri(serviceNamespace, serviceCaption);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(soap11Namespace, QStringLiteral("soap"));
    w.writeNamespace(serviceNamespace, QStringLiteral("tns"));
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

XmlElement soapBody(const QByteArray &bytes, const QString &serviceCaption, const XmlLimits &limits)
{
    XmlElement root = parseXml(bytes, serviceCaption, limits);
    XmlElement *body = envelopeBody(root);
    if (!body)
        throw core::Error(Texts::tr("A resposta do %1 não é uma mensagem SOAP.").arg(serviceCaption));
    if (body->children.empty())
        throw core::Error(Texts::tr("A resposta do %1 veio sem conteúdo.").arg(serviceCaption));
    if (isFault(body->children.front()))
        throw core::Error(soapFaultMessage(serviceCaption, faultText(body->children.front())));
    return std::move(*body);
}

XmlElement soapBodyContent(const QByteArray &bytes, const QString &serviceCaption, const XmlLimits &limits)
{
    return std::move(soapBody(bytes, serviceCaption, limits).children.front());
}

std::optional<QString> soapFaultText(const QByteArray &bytes, const XmlLimits &limits)
{
    try {
        XmlElement root = parseXml(bytes, QString(), limits);
        const XmlElement *body = envelopeBody(root);
        if (body && !body->children.empty() && isFault(body->children.front()))
            return faultText(body->children.front());
    } catch (const core::Error &) {
    }
    return std::nullopt;
}

} // namespace net
