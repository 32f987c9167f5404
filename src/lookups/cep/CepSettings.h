#pragma once

#include "platform/core/ModuleSettings.h"
#include "platform/net/ChannelOptions.h"

#include <QString>

namespace postalcode {

// The deployment's settings of the postal-code service, group [cep] of the
// services INI file, each overridable by KAVRA_CEP_<KEY>:
//   url    the SOAP endpoint of IQRVCep (".../soap/IQRVCep")
//   key    the installation's access key, sent with every call
//   timeout, max_answer_kb, user, password, certificate, key_password,
//   ca_certificates as every channel reads them (net::readChannelOptions);
//   the certificate's private key is certificate_key, since key is taken.
struct CepSettings {
    QString url;
    QString key;
    net::ChannelOptions channel; // the address and the key as a secret included

    // Reads the settings; a missing address or key, or a timeout or answer
    // size out of range, is a core::Error saying where to set it.
    static CepSettings load();
    static core::ModuleSettings source();
};

} // namespace postalcode
