/*
 * Writes the requests for two postal code lookups, by code and by address, and reads their answers
 * into a list of CepStruct. The writers only name the parameters and leave the envelope to
 * net::writeRpcCall. An answer given as bytes is first reduced to its SOAP body and then takes the
 * same path as one already parsed. serviceCaption supplies the service's name for the error texts.
 */
#include "lookups/cep/CepMessages.h"

#include "platform/core/Error.h"
#include "platform/net/SoapEncoding.h"
#include "platform/net/SoapEnvelope.h"

#include <QCoreApplication>

namespace postalcode {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(postalcode::CepMessages)
};

// Values are fetched by element name, so the order in which the server writes them does not
// matter.
QString field(const net::XmlElement &item, const char *name)
{
    return net::valueText(item.child(QLatin1String(name)));
}

} // namespace

QString serviceCaption()
{
    return Texts::tr("serviço de CEP");
}

QString soapAction(const QString &operation)
{
    // For "ConsultaCep" the result is the namespace followed by "#ConsultaCep".
    return serviceNamespace + QLatin1Char('#') + operation;
}

QByteArray writeConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo)
{
    return net::writeRpcCall(serviceNamespace, serviceCaption(), QStringLiteral("ConsultaCep"),
                             {{QStringLiteral("pHashAut"), pHashAut},
                              {QStringLiteral("cep"), cep},
                              {QStringLiteral("pInfo"), pInfo}});
}

QByteArray writeConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                 const QString &nome_munic, const QString &uf, int limit, const QString &pInfo)
{
    // limit is handed over as an int and the other parameters as strings.
    return net::writeRpcCall(serviceNamespace, serviceCaption(), QStringLiteral("ConsultaEndereco"),
                             {{QStringLiteral("pHashAut"), pHashAut},
                              {QStringLiteral("endereco"), endereco},
                              {QStringLiteral("bairro"), bairro},
                              {QStringLiteral("nome_munic"), nome_munic},
                              {QStringLiteral("uf"), uf},
                              {QStringLiteral("limit"), limit},
                              {QStringLiteral("pInfo"), pInfo}});
}

CepStructArray readCepAnswer(const net::XmlElement &body, const QString &operation)
{
    // SOAP encoding lets an element point to content placed elsewhere in the body. Resolving that
    // first lets the code below walk plain children.
    const net::XmlElement answer = net::resolveReferences(body, serviceCaption());
    // A call to "ConsultaCep" must be answered by "ConsultaCepResponse"; another name throws. The
    // name received is cut to 100 characters to keep the message short.
    if (answer.name != operation + QLatin1String("Response"))
        throw core::Error(Texts::tr("A resposta do %1 não é a da operação %2 (veio \"%3\").")
                              .arg(serviceCaption(), operation, answer.name.left(100)));
    // The result's accessor is "return"; a server that names it otherwise
    // still puts it first.
    const net::XmlElement *array = answer.child(QStringLiteral("return"));
    if (!array && !answer.children.empty())
        array = &answer.children.front();
    CepStructArray out;
    // A missing or nil result gives an empty list, not an error.
    if (!array || array->isNil())
        return out;
    for (const net::XmlElement &item : array->children) {
        // Nil items are skipped, so the list can be shorter than the array received.
        if (item.isNil())
            continue;
        // The values are placed by position, so this order must follow the members of CepStruct.
        // They are all strings, so the compiler would not notice two of them swapped.
        out.append(CepStruct{field(item, "cod_munic"), field(item, "cep"), field(item, "endereco"), field(item, "uf"),
                             field(item, "nome_munic"), field(item, "bairro")});
    }
    return out;
}

CepStructArray readCepAnswer(const QByteArray &bytes, const QString &operation)
{
    return readCepAnswer(net::soapBody(bytes, serviceCaption()), operation);
}

} // namespace postalcode
