#pragma once

#include "lookups/freightcard/ServiceTypes.h"
#include "platform/net/XmlTree.h"

#include <QByteArray>
#include <QString>

// The messages of the operation execute of WSTransacional (document style),
// kept apart from the network so the answer reader can be fuzzed on its own.
namespace freightcard {

// "serviço de cartão de frete": how the error texts name the service.
QString serviceCaption();

// The SOAP envelope of execute(arg0) in the service's namespace:
// <ns:execute><arg0><context/><fields><key/><value/></fields>...</arg0></ns:execute>
// A namespace that is not a plain URI is a core::Error.
QByteArray writeExecuteRequest(const requestTO &arg0, const QString &serviceNamespace);

// The pairs of an executeResponse, in order (each <fields> of <return>). A
// fault, a document that is not XML or not SOAP, or another answer element
// becomes a core::Error; nothing half-read is returned.
responseTO readExecuteAnswer(const QByteArray &bytes);
// The same, from the first element of the answer's body.
responseTO readExecuteAnswer(const net::XmlElement &content);

} // namespace freightcard
