#pragma once

#include "platform/net/XmlTree.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The messages of the postal-code service's port type IQRVCep (RPC style,
// SOAP encoding), kept apart from the network so that the answer reader can
// be fuzzed on its own.
namespace postalcode {

// "serviço de CEP": how the error texts name the service.
QString serviceCaption();

// The service's namespace and its operations' SOAP action (protocol names,
// not addresses).
inline const QString serviceNamespace = QStringLiteral("urn:U_QRV-IQRVCep");
QString soapAction(const QString &operation);

// One address as the service gives it (namespace "urn:ActionWebService"):
// cep as eight digits, cod_munic the municipality's statistics-office code.
struct CepStruct {
    QString cod_munic;
    QString cep;
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};
using CepStructArray = QList<CepStruct>;

QByteArray writeConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo);
QByteArray writeConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                 const QString &nome_munic, const QString &uf, int limit, const QString &pInfo);

// The addresses of an operation's answer body, its array inline or by
// reference, under any prefixes; a nil or missing array is none. An answer of
// another operation or with broken references is a core::Error.
CepStructArray readCepAnswer(const net::XmlElement &body, const QString &operation);
// The same from the answer's bytes (a fault becomes a core::Error too).
CepStructArray readCepAnswer(const QByteArray &bytes, const QString &operation);

} // namespace postalcode
