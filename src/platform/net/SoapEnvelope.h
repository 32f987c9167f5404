#pragma once

#include "platform/net/XmlTree.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QXmlStreamWriter;

namespace net {

// The SOAP 1.1 envelope namespace (a protocol constant, not an address).
inline const QString soap11Namespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
inline const QString soap12Namespace = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

// A SOAP 1.1 envelope in UTF-8 whose body the callback writes. The writer
// does not escape namespace URIs, so the service's namespace is declared here
// (prefix "tns") after checkNamespaceUri, and the body writes in it.
QByteArray writeSoapEnvelope(const QString &serviceNamespace, const QString &serviceCaption,
                             const std::function<void(QXmlStreamWriter &)> &writeBody);

// The text as XML 1.0 can carry it: the control characters it cannot carry,
// not even escaped, and stray surrogates left out, so that one of them in a
// registry field does not make the whole request unreadable to the service.
QString xmlText(const QString &text);

// True for an absolute URI of printable ASCII that needs no escaping in an
// attribute: a scheme and something after it, none of & < > " or blanks.
bool isNamespaceUri(const QString &uri);
// A core::Error naming the service when the text is not such a URI.
void checkNamespaceUri(const QString &uri, const QString &serviceCaption);

// The first element inside the body of a SOAP answer. A fault becomes a
// core::Error carrying the fault's text; a document that is not a SOAP envelope,
// or a body without content, becomes a core::Error as well.
XmlElement soapBodyContent(const QByteArray &bytes, const QString &serviceCaption,
                           const XmlLimits &limits = XmlLimits());
// The whole body of a SOAP answer, with the same checks: an encoded answer
// keeps the elements its first one refers to beside it.
XmlElement soapBody(const QByteArray &bytes, const QString &serviceCaption, const XmlLimits &limits = XmlLimits());

// The fault text when the bytes are a SOAP fault, nothing otherwise. Never throws.
std::optional<QString> soapFaultText(const QByteArray &bytes, const XmlLimits &limits = XmlLimits());

// The error a fault becomes, with the service named.
QString soapFaultMessage(const QString &serviceCaption, const QString &faultText);

} // namespace net
