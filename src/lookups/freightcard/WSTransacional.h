#pragma once

#include "lookups/freightcard/ServiceTypes.h"
#include "platform/net/SoapChannel.h"

#include <QString>

#include <memory>

namespace freightcard {

// The freight-card service's port type: one operation, execute, in document
// style, with the empty SOAP action.
class WSTransacional {
public:
    WSTransacional(std::shared_ptr<net::SoapChannel> channel, QString serviceNamespace);

    // One call. Errors of the call (no connection, timeout, HTTP error, fault,
    // an answer that is not the operation's) are core::Errors.
    responseTO execute(const requestTO &arg0) const;

    net::SoapChannel &channel() const { return *m_channel; }
    QString serviceNamespace() const { return m_namespace; }

private:
    std::shared_ptr<net::SoapChannel> m_channel;
    QString m_namespace;
};

// Binds WSTransacional to an HTTP SOAP channel: the given one (its address is
// replaced) or a new one made from the settings. Without WSDL the address is
// the given one or the url setting, and the namespace the namespace setting;
// with WSDL the service description is read from the given address or the wsdl
// setting, and the service and port "WSTransacional" give the address and the
// namespace. A missing or invalid setting is a core::Error saying where to set
// it; a description naming a namespace that is not a URI, or an address the
// channel may not use, is a core::Error as well.
std::unique_ptr<WSTransacional> ConectaWSTransacional(bool useWSDL = false, const QString &address = QString(),
                                                      std::shared_ptr<net::SoapChannel> channel = nullptr);

} // namespace freightcard
