/*
 * Gives every registry test its own settings, a running gateway and a company row that points to
 * it. init has to start the gateway before setGateway, because the row stores the port the server
 * listens on. consulta wraps ConsultaCNPJ and warns when a rule shared by all cases is broken.
 */
#include "SefazTest.h"

#include "TestDatabase.h"

#include "lookups/sefaz/TF_SEFAZ.h"
#include "platform/db/TempQuery.h"

#include <QGuiApplication>
#include <QTest>

const QString SefazTest::gatewayUser = QStringLiteral("edoc-vale");
const QString SefazTest::gatewayPassword = QStringLiteral("senha-do-gateway-7c1");
const QString SefazTest::gatewayGroup = QStringLiteral("VALEVERDE");
const QString SefazTest::companyCnpj = QStringLiteral("11222333000181");
const QString SefazTest::firmCnpj = QStringLiteral("12345678000195");

void SefazTest::init()
{
    ScreenTest::init();
    m_settings = std::make_unique<ServiceSettings>(QStringLiteral("KAVRA_EDOC"));
    QVERIFY(m_settings->isValid());
    m_gateway = std::make_unique<EdocService>(gatewayUser, gatewayPassword, gatewayGroup, companyCnpj);
    QVERIFY(m_gateway->start());
    setGateway(QStringLiteral("127.0.0.1"));
    // The select is run for its effect, making company 1 the current one; its result is not read.
    db::TempQuery company(QStringLiteral("select pkg_kavra.set_empresa(1)"));
    company.open();
}

void SefazTest::cleanup()
{
    // Released in the reverse order of init, before the base cleans up.
    m_gateway.reset();
    m_settings.reset();
    ScreenTest::cleanup();
}

void SefazTest::setGateway(const QString &host, int port, const QString &grupo, const QString &password)
{
    // The returning clause gives valueAdmin a value to read from an update.
    database().valueAdmin(QStringLiteral("update kavra_nfe.parametros set edoc_host = ?, edoc_porta = ?,"
                                         " edoc_grupo = ?, edoc_usuario = ?, edoc_senha = ?"
                                         " where codigo_empresa = 1 returning codigo_empresa"),
                          {host, port, grupo, gatewayUser, password});
}

int SefazTest::cachedRows(const QString &condition)
{
    // The condition is pasted in as SQL text; the default "true" counts all rows.
    return database()
        .valueAdmin(QStringLiteral("select count(*) from kavra.cache_cadastro where %1").arg(condition))
        .toInt();
}

int SefazTest::consulta(TF_SEFAZ &form, const QString &uf, const QString &cnpj)
{
    const int result = form.ConsultaCNPJ(cnpj, uf, 1);
    if (QGuiApplication::overrideCursor())
        qWarning("the wait cursor stayed");
    if (form.XMLCadastro.MotivoRetorno.contains(gatewayPassword))
        qWarning("the gateway's password in the reason: %s", qPrintable(form.XMLCadastro.MotivoRetorno));
    // A result of -1 must leave the name empty.
    if (result == -1 && !form.XMLCadastro.Nome.isEmpty())
        qWarning("a firm's name without an answer");
    return result;
}
