#pragma once

#include "lookups/cep/CepMessages.h"
#include "platform/net/SoapChannel.h"

#include <QString>

#include <memory>

namespace postalcode {

// The postal-code service's port type (RPC style, SOAP encoding). Errors of a
// call (no connection, timeout, HTTP error, fault, an answer that is not the
// operation's) are core::Errors, with the channel's secrets hidden.
class IQRVCep {
public:
    explicit IQRVCep(std::shared_ptr<net::SoapChannel> channel);

    CepStructArray ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo) const;
    CepStructArray ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                    const QString &nome_munic, const QString &uf, int limit,
                                    const QString &pInfo) const;

    net::SoapChannel &channel() const { return *m_channel; }

private:
    CepStructArray call(const QByteArray &envelope, const QString &operation) const;

    std::shared_ptr<net::SoapChannel> m_channel;
};

// The port type bound to the address of the settings (the service
// description is not read). The channel refuses plain http to any host but
// this machine, so the access key travels only over https or loopback.
std::unique_ptr<IQRVCep> GetIQRVCep(const net::ChannelOptions &options);

} // namespace postalcode
