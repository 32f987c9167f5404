#include "lookups/freightcard/WSTransacional.h"

#include "lookups/freightcard/FreightCardSettings.h"
#include "lookups/freightcard/Messages.h"
#include "platform/core/Error.h"
#include "platform/net/Endpoint.h"
#include "platform/net/SoapEnvelope.h"
#include "platform/net/XmlTree.h"

#include <QCoreApplication>
#include <QUrl>

namespace freightcard {

namespace {

const QString serviceName = QStringLiteral("WSTransacional");

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(freightcard::WSTransacional)
};

[[noreturn]] void missingSetting(const QString &what, const QString &key)
{
    throw core::Error(Texts::tr("%1 do %2 não está configurado. Informe-o em %3.")
                        .arg(what, serviceCaption(), FreightCardSettings::source().whereToSet(key)));
}

struct Endpoint {
    QUrl address;
    QString serviceNamespace;
};

// The address of the port WSTransacional of the service WSTransacional, and the
// description's target namespace.
Endpoint readDescription(const net::XmlElement &definitions, const QUrl &descriptionUrl)
{
    Endpoint out;
    out.serviceNamespace = definitions.attribute(QStringLiteral("targetNamespace"));
    for (const net::XmlElement &service : definitions.children) {
        if (service.name != QLatin1String("service") || service.attribute(QStringLiteral("name")) != serviceName)
            continue;
        for (const net::XmlElement &port : service.children) {
            if (port.name != QLatin1String("port") || port.attribute(QStringLiteral("name")) != serviceName)
                continue;
            if (const net::XmlElement *address = port.child(QStringLiteral("address")))
                out.address = descriptionUrl.resolved(QUrl(address->attribute(QStringLiteral("location"))));
        }
    }
    const QString shownDescription = net::shownAddress(descriptionUrl);
    if (definitions.name != QLatin1String("definitions") || out.address.isEmpty() || out.serviceNamespace.isEmpty())
        throw core::Error(Texts::tr("A descrição do %1 em %2 não traz o serviço %3 com o seu endereço.")
                            .arg(serviceCaption(), shownDescription, serviceName));
    // The description is the peer's word: it gets the same checks as a setting.
    if (!net::isNamespaceUri(out.serviceNamespace))
        throw core::Error(Texts::tr("A descrição do %1 em %2 traz um namespace que não é um URI válido.")
                            .arg(serviceCaption(), shownDescription));
    try {
        net::checkEndpoint(out.address, serviceCaption());
    } catch (const core::Error &e) {
        throw core::Error(Texts::tr("A descrição do %1 em %2 indica um endereço que não será usado. %3")
                              .arg(serviceCaption(), shownDescription, e.message()));
    }
    return out;
}

} // namespace

WSTransacional::WSTransacional(std::shared_ptr<net::SoapChannel> channel, QString serviceNamespace)
    : m_channel(std::move(channel)), m_namespace(std::move(serviceNamespace))
{
}

responseTO WSTransacional::execute(const requestTO &arg0) const
{
    try {
        return readExecuteAnswer(m_channel->call(writeExecuteRequest(arg0, m_namespace)));
    } catch (const core::Error &e) {
        throw core::Error(m_channel->hideSecrets(e.message()));
    }
}

std::unique_ptr<WSTransacional> ConectaWSTransacional(bool useWSDL, const QString &address,
                                                      std::shared_ptr<net::SoapChannel> channel)
{
    const FreightCardSettings settings = FreightCardSettings::load();
    if (!channel)
        channel = std::make_shared<net::SoapChannel>(settings.channelOptions());

    if (!useWSDL) {
        const QString url = address.isEmpty() ? settings.url : address;
        if (url.isEmpty())
            missingSetting(Texts::tr("O endereço"), QStringLiteral("url"));
        if (settings.serviceNamespace.isEmpty())
            missingSetting(Texts::tr("O namespace"), QStringLiteral("namespace"));
        if (!net::isNamespaceUri(settings.serviceNamespace))
            throw core::Error(Texts::tr("O namespace do %1 (\"%2\") não é um URI válido. Corrija %3.")
                                  .arg(serviceCaption(), settings.serviceNamespace.left(200),
                                       FreightCardSettings::source().whereToSet(QStringLiteral("namespace"))));
        channel->setUrl(QUrl(url));
        return std::make_unique<WSTransacional>(std::move(channel), settings.serviceNamespace);
    }

    const QString wsdl = address.isEmpty() ? settings.wsdl : address;
    if (wsdl.isEmpty())
        missingSetting(Texts::tr("O endereço da descrição (WSDL)"), QStringLiteral("wsdl"));
    const QUrl descriptionUrl(wsdl);
    const Endpoint endpoint = readDescription(channel->fetchXml(descriptionUrl), descriptionUrl);
    channel->setUrl(endpoint.address);
    return std::make_unique<WSTransacional>(std::move(channel), endpoint.serviceNamespace);
}

} // namespace freightcard
