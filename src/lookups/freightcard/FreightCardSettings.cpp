#include "lookups/freightcard/FreightCardSettings.h"

#include "lookups/freightcard/Messages.h"
#include "platform/net/ChannelSettings.h"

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
    out.channel = net::readChannelOptions(s, serviceCaption());
    return out;
}

net::ChannelOptions FreightCardSettings::channelOptions() const
{
    net::ChannelOptions o = channel;
    o.url = QUrl(url);
    return o;
}

} // namespace freightcard
