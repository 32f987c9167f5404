#include "lookups/cep/IQRVCep.h"

#include "platform/core/Error.h"

namespace postalcode {

IQRVCep::IQRVCep(std::shared_ptr<net::SoapChannel> channel) : m_channel(std::move(channel)) {}

CepStructArray IQRVCep::call(const QByteArray &envelope, const QString &operation) const
{
    try {
        return readCepAnswer(m_channel->callBody(envelope, soapAction(operation)), operation);
    } catch (const core::Error &e) {
        throw core::Error(m_channel->hideSecrets(e.message()));
    }
}

CepStructArray IQRVCep::ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo) const
{
    return call(writeConsultaCep(pHashAut, cep, pInfo), QStringLiteral("ConsultaCep"));
}

CepStructArray IQRVCep::ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                         const QString &nome_munic, const QString &uf, int limit,
                                         const QString &pInfo) const
{
    return call(writeConsultaEndereco(pHashAut, endereco, bairro, nome_munic, uf, limit, pInfo),
                QStringLiteral("ConsultaEndereco"));
}

std::unique_ptr<IQRVCep> GetIQRVCep(const net::ChannelOptions &options)
{
    return std::make_unique<IQRVCep>(std::make_shared<net::SoapChannel>(options));
}

} // namespace postalcode
