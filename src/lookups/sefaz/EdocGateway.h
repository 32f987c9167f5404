#pragma once

#include "platform/core/ModuleSettings.h"
#include "platform/net/ChannelOptions.h"

#include <QString>
#include <QUrl>

#include <optional>

// The company's electronic-document gateway, which asks the state tax
// registry on the module's behalf.
namespace registry {

// "serviço eDoc": how the error texts name the gateway.
QString serviceCaption();

// The gateway of the session's current company, as KAVRA_NFE.PARAMETROS and
// the company's own CNPJ (KAVRA_FIS.EMPRESA.CGC) give it.
struct Gateway {
    QString cgc;
    QString host;
    QString porta;
    QString grupo;
    QString usuario;
    QString senha;
};

// The current company's gateway; none when the company has no row.
std::optional<Gateway> gatewayDaEmpresa();

// The address as the settings hold it: "http://" + host + ":" + port, unless
// the host starts with "http" (exact case), which then stands as stored.
QString enderecoBase(const Gateway &gateway);

// The registry query of a document in a state, every value percent-encoded.
QUrl enderecoConsulta(const QString &base, const Gateway &gateway, const QString &documento, const QString &uf);

// The deployment's settings of the gateway, group [edoc] of the services INI
// file, each overridable by KAVRA_EDOC_<KEY>: timeout (seconds, default 12),
// max_answer_kb, certificate, key, key_password and ca_certificates as every
// channel reads them. Its address and credentials are the company's, above.
core::ModuleSettings settingsSource();
inline constexpr int defaultTimeoutSeconds = 12;

// The channel to the gateway: the settings above, the gateway's address and
// its user and password. An address that is not https and not on this
// machine is a core::Error, so the credentials never travel in clear.
net::ChannelOptions channelOptions(const Gateway &gateway, const QString &base);

// The answer's text to a query: a GET with the headers encode, cnpj and
// grupo and the credentials on the first request. Failures (connection,
// timeout, TLS, an HTTP error such as 401) are core::Errors without secrets.
QString consultaGateway(const net::ChannelOptions &options, const Gateway &gateway, const QString &base,
                        const QString &documento, const QString &uf);

} // namespace registry
