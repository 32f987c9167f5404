#pragma once

#include "platform/core/ModuleSettings.h"
#include "platform/net/SoapChannel.h"

#include <QString>

namespace freightcard {

// The deployment's settings of the freight-card service, group [freightcard]
// of the services INI file, each overridable by KAVRA_FREIGHTCARD_<KEY>:
//   url             the endpoint of WSTransacional
//   wsdl            where the service description is, for the WSDL mode
//   namespace       the XML namespace the service publishes in its description
//   timeout         seconds a call may take (default 30)
//   user, password  HTTP basic authentication, when the deployment needs it
//   certificate, key, key_password   a client certificate, when it needs one
//   ca_certificates extra trusted authorities (PEM); verification stays on
struct FreightCardSettings {
    QString url;
    QString wsdl;
    QString serviceNamespace;
    int timeoutSeconds = 30;
    QString user;
    QString password;
    QString certificate;
    QString key;
    QString keyPassword;
    QString caCertificates;

    // Reads the settings; a timeout that is not a positive whole number of
    // seconds is a core::Error.
    static FreightCardSettings load();
    static core::ModuleSettings source();

    net::ChannelOptions channelOptions() const;
};

} // namespace freightcard
