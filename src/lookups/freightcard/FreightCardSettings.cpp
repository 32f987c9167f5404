#include "lookups/freightcard/FreightCardSettings.h"

#include "lookups/freightcard/Messages.h"
#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QUrl>

namespace freightcard {

core::ModuleSettings FreightCardSettings::source()
{
    return core::ModuleSettings(QStringLiteral("freightcard"), QStringLiteral("KAVRA_FREIGHTCARD"));
}

FreightCardSettings FreightCardSettings::load()
{
    const core::ModuleSettings s = source();
    FreightCardSettings out;
    out.url = s.value(QStringLiteral("url")).trimmed();
    out.wsdl = s.value(QStringLiteral("wsdl")).trimmed();
    out.serviceNamespace = s.value(QStringLiteral("namespace")).trimmed();
    const QString timeout = s.value(QStringLiteral("timeout"), QStringLiteral("30")).trimmed();
    bool ok = false;
    out.timeoutSeconds = timeout.toInt(&ok);
    if (!ok || out.timeoutSeconds <= 0) {
        throw core::Error(QCoreApplication::translate("freightcard::FreightCardSettings",
                                                    "O tempo limite do %1 (\"%2\") não é um número inteiro de "
                                                    "segundos maior que zero. Corrija %3.")
                            .arg(serviceCaption(), timeout, s.whereToSet(QStringLiteral("timeout"))));
    }
    out.user = s.value(QStringLiteral("user"));
    out.password = s.value(QStringLiteral("password"));
    out.certificate = s.value(QStringLiteral("certificate"));
    out.key = s.value(QStringLiteral("key"));
    out.keyPassword = s.value(QStringLiteral("key_password"));
    out.caCertificates = s.value(QStringLiteral("ca_certificates"));
    return out;
}

net::ChannelOptions FreightCardSettings::channelOptions() const
{
    net::ChannelOptions o;
    o.url = QUrl(url);
    o.serviceCaption = serviceCaption();
    o.timeoutSeconds = timeoutSeconds;
    o.user = user;
    o.password = password;
    o.certificateFile = certificate;
    o.keyFile = key;
    o.keyPassword = keyPassword;
    o.caCertificatesFile = caCertificates;
    return o;
}

} // namespace freightcard
