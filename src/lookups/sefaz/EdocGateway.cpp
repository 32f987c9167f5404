#include "lookups/sefaz/EdocGateway.h"

#include "platform/db/TempQuery.h"
#include "platform/net/ChannelSettings.h"
#include "platform/net/Endpoint.h"
#include "platform/net/HttpChannel.h"

#include <QCoreApplication>

namespace registry {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(registry::EdocGateway)
};

QByteArray encoded(const QString &value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

QString serviceCaption()
{
    return Texts::tr("serviço eDoc");
}

std::optional<Gateway> gatewayDaEmpresa()
{
    db::TempQuery q(QStringLiteral(
        "select e.cgc cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, p.edoc_senha"
        " from kavra_fis.empresa e, kavra_nfe.parametros p"
        " where e.codigo_empresa = p.codigo_empresa and e.codigo_empresa = pkg_kavra.get_empresa()"));
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    const auto text = [&](const char *name) { return q.fieldByName(QLatin1String(name)).asString(); };
    return Gateway{text("cnpj"), text("edoc_host"), text("edoc_porta"), text("edoc_grupo"), text("edoc_usuario"),
                   text("edoc_senha")};
}

QString enderecoBase(const Gateway &gateway)
{
    if (!gateway.host.trimmed().startsWith(QLatin1String("http"), Qt::CaseSensitive))
        return QStringLiteral("http://") + gateway.host + QLatin1Char(':') + gateway.porta;
    return gateway.host + QLatin1Char(':') + gateway.porta;
}

QUrl enderecoConsulta(const QString &base, const Gateway &gateway, const QString &documento, const QString &uf)
{
    // Each value on its own: an "&" or "+" in a value must not split or change it.
    const QByteArray query = "grupo=" + encoded(gateway.grupo) + "&cnpj=" + encoded(gateway.cgc)
                             + "&CNPJConsCad=" + encoded(documento) + "&UF=" + encoded(uf);
    return QUrl::fromEncoded(base.toUtf8() + "/ManagerAPIWeb/nfe/conscad?" + query, QUrl::StrictMode);
}

core::ModuleSettings settingsSource()
{
    return core::ModuleSettings(QStringLiteral("edoc"), QStringLiteral("KAVRA_EDOC"));
}

net::ChannelOptions channelOptions(const Gateway &gateway, const QString &base)
{
    net::ChannelOptions o =
        net::readChannelOptions(settingsSource(), serviceCaption(), QStringLiteral("key"), defaultTimeoutSeconds);
    o.url = QUrl(base, QUrl::StrictMode);
    net::checkEndpoint(o.url, o.serviceCaption);
    o.user = gateway.usuario;
    o.password = gateway.senha;
    return o;
}

QString consultaGateway(const net::ChannelOptions &options, const Gateway &gateway, const QString &base,
                        const QString &documento, const QString &uf)
{
    const net::HttpChannel channel(options);
    const QUrl url = enderecoConsulta(base, gateway, documento, uf);
    const QByteArray body = channel.get(url, {{QByteArrayLiteral("encode"), QByteArrayLiteral("true")},
                                              {QByteArrayLiteral("cnpj"), gateway.cgc.toUtf8()},
                                              {QByteArrayLiteral("grupo"), gateway.grupo.toUtf8()}});
    return QString::fromUtf8(body);
}

} // namespace registry
