#pragma once

#include "platform/core/ModuleSettings.h"
#include "platform/net/ChannelOptions.h"

#include <QString>

namespace freightcard {

// The deployment's settings of the freight-card service, group [freightcard]
// of the services INI file, each overridable by KAVRA_FREIGHTCARD_<KEY>:
//   url             the endpoint of WSTransacional
//   wsdl            where the service description is, for the WSDL mode
//   namespace       the XML namespace the service publishes in its description
// and the keys every channel reads (net::readChannelOptions): timeout,
// max_answer_kb, user, password, certificate, key, key_password, ca_certificates.
struct FreightCardSettings {
    QString url;
    QString wsdl;
    QString serviceNamespace;
    net::ChannelOptions channel; // its address is set from url or the description

    // Reads the settings; a timeout or answer size out of range is a core::Error.
    static FreightCardSettings load();
    static core::ModuleSettings source();

    net::ChannelOptions channelOptions() const;
};

} // namespace freightcard
