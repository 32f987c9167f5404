#pragma once

#include "platform/net/XmlTree.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// The RPC style with the SOAP 1.1 encoding, as older services speak it: typed
// arguments in the call, and answers whose values may sit beside the answer
// element as multi-reference elements (<item href="#1"/> ... <x id="1">).
namespace net {

// Protocol constants, not addresses.
inline const QString soapEncodingNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
inline const QString xsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");
inline const QString xsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// One argument of a call: its accessor's name and its value, sent as
// xsd:int when it is a whole number and as xsd:string otherwise.
struct RpcArgument {
    QString name;
    QVariant value;
};

// The envelope of an encoded call of the operation in the service's namespace,
// its arguments in order as unqualified accessors. A namespace that is not a
// plain URI is a core::Error naming the service.
QByteArray writeRpcCall(const QString &serviceNamespace, const QString &serviceCaption, const QString &operation,
                        const QList<RpcArgument> &arguments);

// The first element of an answer's body with every reference inside it
// replaced by the element it names (that element's text, attributes and
// children under the referring element's name), wherever in the body that
// element is. A reference to nothing, a reference cycle, or an answer that
// grows past the limits' elements or depth once resolved is a core::Error
// naming the service.
XmlElement resolveReferences(const XmlElement &body, const QString &serviceCaption,
                             const XmlLimits &limits = XmlLimits());

// The text of a simple value: empty for a missing or nil element.
QString valueText(const XmlElement *element);

} // namespace net
