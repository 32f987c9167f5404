// The answer cache: a day's answers reused without asking, what is kept and
// what is not, the purge of old rows, and a store that fails without harm.
#include "RegistryAnswers.h"
#include "SefazTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "lookups/sefaz/TF_SEFAZ.h"
#include "platform/db/Database.h"
#include "platform/db/TempQuery.h"

#include <QTest>

namespace {

// A single-registration answer padded with blanks to the length given.
QByteArray answerOfLength(qsizetype length)
{
    QByteArray body = oneRegistration();
    body.replace("</retConsCad>", "");
    const QByteArray tail = "</retConsCad>";
    const qsizetype characters = QString::fromUtf8(body).size();
    return body + QByteArray(length - characters - tail.size(), ' ') + tail;
}

} // namespace

class RegistryCacheTest : public SefazTest {
    Q_OBJECT

    void cacheRow(const QString &xml, const QString &age)
    {
        database().valueAdmin(QStringLiteral("insert into kavra.cache_cadastro (cnpj, uf, xml, data)"
                                             " values (?, 'PR', ?, localtimestamp(0) - ?::interval) returning 1"),
                              {firmCnpj, xml, age});
    }

private slots:
    void secondQueryOfTheDayAsksNobody()
    {
        m_gateway->setBody(oneRegistration());
        TF_SEFAZ form;
        QCOMPARE(consulta(form), 0);
        QCOMPARE(cachedRows(QStringLiteral("cnpj = '%1' and uf = 'PR'").arg(firmCnpj)), 1);
        m_gateway->setBody(registryAnswer("108", "Serviço paralisado momentaneamente"));
        QCOMPARE(consulta(form), 0);
        QCOMPARE(form.XMLCadastro.Nome, QStringLiteral("AGRO BOA SAFRA LTDA"));
        QCOMPARE(m_gateway->received().size(), 1);
        // Another state is another entry.
        QCOMPARE(consulta(form, QStringLiteral("SC")), -1);
        QCOMPARE(m_gateway->received().size(), 2);
    }

    void whatIsKept_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("kept");
        QTest::newRow("4000 characters") << answerOfLength(4000) << 0 << true;
        QTest::newRow("4001 characters: used, not kept") << answerOfLength(4001) << 0 << false;
        QTest::newRow("several registrations") << severalRegistrations({Registration()}) << 0 << true;
        QTest::newRow("service stopped") << registryAnswer("108", "Serviço paralisado momentaneamente") << -1 << false;
        QTest::newRow("not registered") << registryAnswer("259", "Rejeição: CNPJ não cadastrado") << -1 << false;
        QTest::newRow("error text") << QByteArray("EspdManNFeException|<cStat>111</cStat>;") << -1 << false;
        QTest::newRow("without status") << QByteArray("<retConsCad/>") << -1 << false;
    }

    void whatIsKept()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        QFETCH(bool, kept);
        m_gateway->setBody(body);
        TF_SEFAZ form;
        QCOMPARE(consulta(form), result);
        QCOMPARE(cachedRows(), kept ? 1 : 0);
        QCOMPARE(consulta(form), result);
        QCOMPARE(m_gateway->received().size(), kept ? 1 : 2);
    }

    void oldOrEmptyEntriesAreNotUsed_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("used");
        QTest::newRow("an hour old") << QString::fromUtf8(oneRegistration()) << "1 hour" << true;
        QTest::newRow("a day and a minute old") << QString::fromUtf8(oneRegistration()) << "1 day 1 minute" << false;
        QTest::newRow("without status") << "<infCad><xNome>X</xNome></infCad>" << "1 hour" << false;
    }

    void oldOrEmptyEntriesAreNotUsed()
    {
        QFETCH(QString, xml);
        QFETCH(QString, age);
        QFETCH(bool, used);
        cacheRow(xml, age);
        Registration fresh;
        fresh.xNome = QStringLiteral("NOME NOVO");
        m_gateway->setBody(oneRegistration(fresh));
        TF_SEFAZ form;
        QCOMPARE(consulta(form), 0);
        QCOMPARE(m_gateway->received().size(), used ? 0 : 1);
        QCOMPARE(form.XMLCadastro.Nome, used ? QStringLiteral("AGRO BOA SAFRA LTDA") : QStringLiteral("NOME NOVO"));
        // A store replaces the document's older rows.
        QCOMPARE(cachedRows(QStringLiteral("cnpj = '%1'").arg(firmCnpj)), 1);
    }

    // Each store drops the rows of other firms stored up to midnight of the
    // day before yesterday.
    void storePurgesOldRows()
    {
        database().execAdmin(QStringLiteral(
            "insert into kavra.cache_cadastro (cnpj, uf, xml, data) values"
            " ('1', 'PR', '<cStat>111</cStat>', trunc(kavra.sysdate() - 2)),"
            " ('2', 'PR', '<cStat>111</cStat>', trunc(kavra.sysdate() - 5)),"
            " ('3', 'PR', '<cStat>111</cStat>', trunc(kavra.sysdate() - 2) + interval '1 second'),"
            " ('4', 'PR', '<cStat>111</cStat>', kavra.sysdate() - 1)"));
        m_gateway->setBody(oneRegistration());
        TF_SEFAZ form;
        QCOMPARE(consulta(form), 0);
        QCOMPARE(database().valueAdmin(QStringLiteral("select string_agg(cnpj, ',' order by cnpj)"
                                                      " from kavra.cache_cadastro")).toString(),
                 QStringLiteral("%1,3,4").arg(firmCnpj));
    }

    // A store that fails loses only the entry: the answer stands, and the
    // caller's transaction goes on.
    void failedStoreKeepsTheAnswer()
    {
        database().execAdmin(QStringLiteral("revoke insert on kavra.cache_cadastro from kavra_user"));
        m_gateway->setBody(oneRegistration());
        dataBase().startTransaction();
        TF_SEFAZ form;
        QCOMPARE(consulta(form), 0);
        QCOMPARE(form.XMLCadastro.SituacaoRetorno, QStringLiteral("111"));
        QVERIFY(!dataBase().transactionAborted());
        db::TempQuery q(QStringLiteral("select count(*) as n from kavra.cache_cadastro"));
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("n")).asInteger(), 0);
        dataBase().rollback();
    }
};

static RegisterTest<RegistryCacheTest> registerRegistryCache;

#include "tst_registry_cache.moc"
