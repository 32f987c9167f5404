#include "platform/net/Endpoint.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace net {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::Endpoint)
};

constexpr qsizetype maxShownLength = 200;

} // namespace

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void checkEndpoint(const QUrl &url, const QString &caption)
{
    if (url.isEmpty() || !url.isValid() || url.host().isEmpty())
        throw core::Error(Texts::tr("O endereço do %1 não está configurado ou não é válido.").arg(caption));
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        throw core::Error(
            Texts::tr("O endereço do %1 (%2) não é um endereço http ou https.").arg(caption, shownAddress(url)));
    if (!url.userInfo().isEmpty())
        throw core::Error(
            Texts::tr("O endereço do %1 não pode conter usuário ou senha: use as configurações próprias.").arg(caption));
    // Card numbers and personal data travel even without credentials.
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host()))
        throw core::Error(Texts::tr("O endereço do %1 (%2) precisa usar https: só um endereço desta máquina pode "
                                    "usar http.")
                              .arg(caption, shownAddress(url)));
}

QString shownAddress(const QUrl &url)
{
    QString text = url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (text.size() > maxShownLength)
        text = text.left(maxShownLength) + QChar(0x2026);
    return text;
}

} // namespace net
