#include "lookups/cep/CepSettings.h"

#include "lookups/cep/CepMessages.h"
#include "platform/core/Error.h"
#include "platform/net/ChannelSettings.h"

#include <QCoreApplication>
#include <QUrl>

namespace postalcode {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(postalcode::CepSettings)
};

// The message names the service and where to set the key.
[[noreturn]] void missingSetting(const QString &message, const QString &key)
{
    throw core::Error(message.arg(serviceCaption(), CepSettings::source().whereToSet(key)));
}

} // namespace

core::ModuleSettings CepSettings::source()
{
    return core::ModuleSettings(QStringLiteral("cep"), QStringLiteral("KAVRA_CEP"));
}

CepSettings CepSettings::load()
{
    const core::ModuleSettings s = source();
    CepSettings out;
    out.url = s.value(QStringLiteral("url")).trimmed();
    out.key = s.value(QStringLiteral("key"));
    if (out.url.isEmpty())
        missingSetting(Texts::tr("O endereço do %1 não está configurado. Informe-o em %2."), QStringLiteral("url"));
    if (out.key.isEmpty())
        missingSetting(Texts::tr("A chave de acesso do %1 não está configurada. Informe-a em %2."),
                       QStringLiteral("key"));
    out.channel = net::readChannelOptions(s, serviceCaption(), QStringLiteral("certificate_key"));
    out.channel.url = QUrl(out.url);
    out.channel.secrets << out.key;
    return out;
}

} // namespace postalcode
