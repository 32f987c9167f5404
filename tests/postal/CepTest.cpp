/*
 * Gives each postal test its own running service and settings, and reads table rows back as one
 * string for a single comparison. The service is dropped before the settings, and both before the
 * base class cleans up.
 */
#include "CepTest.h"

#include "TestDatabase.h"

#include <QTest>

const QString CepTest::accessKey = QStringLiteral("chave-de-acesso-4f9a");

void CepTest::init()
{
    ScreenTest::init();
    m_settings = std::make_unique<ServiceSettings>(QStringLiteral("KAVRA_CEP"));
    QVERIFY(m_settings->isValid());
    m_service = std::make_unique<CepService>(accessKey);
    QVERIFY(m_service->start());
    // The port is known only once the service has started.
    m_settings->set("KAVRA_CEP_URL", m_service->url().toString());
    m_settings->set("KAVRA_CEP_KEY", accessKey);
}

void CepTest::cleanup()
{
    m_service.reset();
    m_settings.reset();
    ScreenTest::cleanup();
}

int CepTest::count(const QString &table, const QString &condition)
{
    return database().valueAdmin(QStringLiteral("select count(*) from %1 where %2").arg(table, condition)).toInt();
}

QString CepTest::cepRow(const QString &cep)
{
    // concat_ws skips nulls, so they are spelled out to keep each column in its place.
    return database()
        .valueAdmin(QStringLiteral("select concat_ws('|', cep, coalesce(logradouro, 'null'), coalesce(codigo_cidade::text, 'null'),"
                                   " coalesce(bairro, 'null')) from kavra_fin.cep where cep = ?"),
                    {cep})
        .toString();
}

QString CepTest::cityRow(const QString &descricao)
{
    // Several cities come back ordered by id; none gives an empty string.
    return database()
        .valueAdmin(QStringLiteral("select string_agg(concat_ws('|', id_cidade, codigo, uf,"
                                   " coalesce(codigo_municipio_ibge::text, 'null')), ',' order by id_cidade)"
                                   " from kavra_fin.cidade where descricao = ?"),
                    {descricao})
        .toString();
}
