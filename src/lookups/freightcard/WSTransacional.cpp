#include "lookups/freightcard/WSTransacional.h"

#include "lookups/freightcard/FreightCardSettings.h"
#include "lookups/freightcard/Messages.h"
#include "platform/core/Error.h"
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
Endpoint readDescription(const QByteArray &bytes, const QUrl &descriptionUrl)
{
    const net::XmlElement definitions = net::parseXml(bytes, serviceCaption());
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
    if (definitions.name != QLatin1String("definitions") || out.address.isEmpty() || out.serviceNamespace.isEmpty())
        throw core::Error(Texts::tr("A descrição do %1 em %2 não traz o serviço %3 com o seu endereço.")
                            .arg(serviceCaption(),
                                 descriptionUrl.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                                 serviceName));
    return out;
}

} // namespace

WSTransacional::WSTransacional(std::shared_ptr<net::SoapChannel> channel, QString serviceNamespace)
    : m_channel(std::move(channel)), m_namespace(std::move(serviceNamespace))
{
}

responseTO WSTransacional::execute(const requestTO &arg0) const
{
    const QByteArray answer = m_channel->post(writeExecuteRequest(arg0, m_namespace));
    try {
        return readExecuteAnswer(answer);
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
        channel->setUrl(QUrl(url));
        return std::make_unique<WSTransacional>(std::move(channel), settings.serviceNamespace);
    }

    const QString wsdl = address.isEmpty() ? settings.wsdl : address;
    if (wsdl.isEmpty())
        missingSetting(Texts::tr("O endereço da descrição (WSDL)"), QStringLiteral("wsdl"));
    const QUrl descriptionUrl(wsdl);
    const Endpoint endpoint = readDescription(channel->get(descriptionUrl), descriptionUrl);
    channel->setUrl(endpoint.address);
    return std::make_unique<WSTransacional>(std::move(channel), endpoint.serviceNamespace);
}

} // namespace freightcard
