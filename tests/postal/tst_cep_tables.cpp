// What a found address leaves in the city and postal-code tables: a city
// reused or created once with its id as its code, a postal code written once
// and never overwritten, all or nothing inside and outside a transaction, and
// another session inserting the same city or code at the same moment.
#include "CepTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "lookups/cep/TF_CEP.h"
#include "platform/db/Database.h"
#include "platform/db/TempQuery.h"

#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

class CepTablesTest : public CepTest {
    Q_OBJECT

    QVariant sessionValue(const QString &sql)
    {
        db::TempQuery q(sql);
        q.open();
        return q.field(0).value();
    }

private slots:
    void anExistingCityIsReused()
    {
        const int cities = count(QStringLiteral("kavra_fin.cidade"));
        TF_CEP form;
        QCOMPARE(form.Consulta(QStringLiteral("87020-000")), 0);
        QCOMPARE(form.Dados.IDCidade, 1.0);
        QCOMPARE(cepRow(QStringLiteral("87020-000")), QStringLiteral("87020-000|AVENIDA TIRADENTES|1|ZONA 01"));
        QCOMPARE(count(QStringLiteral("kavra_fin.cidade")), cities);
    }

    // The next value of the sequence is the new city's id and its code; its
    // later postal codes find it.
    void aNewCityOnceAndOnlyOnce()
    {
        TF_CEP form;
        QCOMPARE(form.Consulta(QStringLiteral("80010-000")), 0);
        const QString id = database().valueAdmin(QStringLiteral("select last_value from kavra_fin.sq_cidade")).toString();
        QCOMPARE(form.Dados.IDCidade, id.toDouble());
        QCOMPARE(cityRow(QStringLiteral("CURITIBA")), QStringLiteral("%1|%1|PR|4106902").arg(id));
        QCOMPARE(form.Consulta(QStringLiteral("80010000")), 0);
        QCOMPARE(form.Consulta(QStringLiteral("80020-000")), 0);
        QCOMPARE(cityRow(QStringLiteral("CURITIBA")), QStringLiteral("%1|%1|PR|4106902").arg(id));
        QCOMPARE(cepRow(QStringLiteral("80010-000")), QStringLiteral("80010-000|RUA XV DE NOVEMBRO|%1|CENTRO").arg(id));
        QCOMPARE(cepRow(QStringLiteral("80020-000")), QStringLiteral("80020-000|RUA MARECHAL DEODORO|%1|CENTRO").arg(id));
        QCOMPARE(count(QStringLiteral("kavra_fin.cep"), QStringLiteral("codigo_cidade = %1").arg(id)), 2);
    }

    // The service's street for a known code is not written over the stored one.
    void aStoredPostalCodeStaysAsItIs()
    {
        TF_CEP form;
        QCOMPARE(form.Consulta(QStringLiteral("87020-025")), 0);
        QCOMPARE(form.Dados.Endereco, QStringLiteral("AVENIDA OUTRA"));
        QCOMPARE(cepRow(QStringLiteral("87020-025")), QStringLiteral("87020-025|AVENIDA BRASIL|1|ZONA 01"));
    }

    void municipalityCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << "" << "null";
        QTest::newRow("not a number") << "12A4" << "null";
        QTest::newRow("a number") << "1200401" << "1200401";
    }

    void municipalityCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, stored);
        m_service->setAddresses({{code, "69900000", "RUA BENJAMIN CONSTANT", "AC", "RIO BRANCO", "CENTRO"}});
        TF_CEP form;
        QCOMPARE(form.Consulta(QStringLiteral("69900-000")), 0);
        QCOMPARE(form.Dados.CodigoMunicipio, code);
        QCOMPARE(cityRow(QStringLiteral("RIO BRANCO")).section(QLatin1Char('|'), 3), stored);
    }

    void utf8RoundTrip()
    {
        TF_CEP form;
        QCOMPARE(form.Consulta(QStringLiteral("01310-100")), 0);
        QCOMPARE(cepRow(QStringLiteral("01310-100")).section(QLatin1Char('|'), 1, 1),
                 QStringLiteral("AVENIDA PAULISTA & D'ÁVILA <SÉ>"));
        QCOMPARE(cepRow(QStringLiteral("01310-100")).section(QLatin1Char('|'), 3), QStringLiteral("null"));
        QCOMPARE(cityRow(QStringLiteral("SÃO PAULO")).section(QLatin1Char('|'), 2), QStringLiteral("SP|3550308"));
    }

    void allOrNothing_data()
    {
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("in the caller's transaction") << true;
        QTest::newRow("without a transaction") << false;
    }

    // The postal code's insert fails after the new city's: 9, no city left
    // behind, and the caller's transaction goes on with its own work.
    void allOrNothing()
    {
        QFETCH(bool, inTransaction);
        database().execAdmin(QStringLiteral(
            "create function kavra_fin.teste_recusa() returns trigger language plpgsql as"
            " $$ begin raise exception 'CEP recusado pelo teste'; end $$;"
            "create trigger teste_recusa before insert on kavra_fin.cep for each row execute function kavra_fin.teste_recusa()"));
        if (inTransaction) {
            dataBase().startTransaction();
            db::TempQuery own(QStringLiteral("update kavra_fin.cep set bairro = 'DO CHAMADOR' where cep = '86010-010'"));
            own.execSql();
        }
        TF_CEP form;
        QCOMPARE(form.Consulta(QStringLiteral("80010-000")), 9);
        QVERIFY2(form.UltimaFalha().contains(QStringLiteral("CEP recusado pelo teste")), qPrintable(form.UltimaFalha()));
        QCOMPARE(dataBase().inTransaction(), inTransaction);
        QCOMPARE(sessionValue(QStringLiteral("select count(*) from kavra_fin.cidade where descricao = 'CURITIBA'")).toInt(), 0);
        if (inTransaction) {
            QCOMPARE(sessionValue(QStringLiteral("select bairro from kavra_fin.cep where cep = '86010-010'")).toString(),
                     QStringLiteral("DO CHAMADOR"));
            dataBase().commit();
            QCOMPARE(cepRow(QStringLiteral("86010-010")), QStringLiteral("86010-010|RUA SERGIPE|2|DO CHAMADOR"));
        }
        QCOMPARE(count(QStringLiteral("kavra_fin.cidade"), QStringLiteral("descricao = 'CURITIBA'")), 0);
    }

    // Found inside the caller's transaction: the rows wait for its commit.
    void foundInsideATransactionIsTheCallers()
    {
        dataBase().startTransaction();
        TF_CEP form;
        QCOMPARE(form.Consulta(QStringLiteral("80010-000")), 0);
        QVERIFY(dataBase().inTransaction());
        QCOMPARE(count(QStringLiteral("kavra_fin.cep"), QStringLiteral("cep = '80010-000'")), 0);
        dataBase().rollback();
        QCOMPARE(sessionValue(QStringLiteral("select count(*) from kavra_fin.cidade where descricao = 'CURITIBA'")).toInt(), 0);
    }

    void anotherSessionInsertsTheSame_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("otherInserts");
        QTest::addColumn<QString>("stored");
        QTest::newRow("the postal code")
            << "87020-000"
            << "insert into kavra_fin.cep (cep, logradouro, codigo_cidade, bairro)"
               " values ('87020-000', 'DA OUTRA SESSAO', 1, 'ZONA 02')"
            << "87020-000|DA OUTRA SESSAO|1|ZONA 02";
        QTest::newRow("the city")
            << "80010-000"
            << "insert into kavra_fin.cidade (id_cidade, codigo, descricao, uf) values (990001, 990001, 'CURITIBA', 'PR')"
            << "80010-000|RUA XV DE NOVEMBRO|990001|CENTRO";
    }

    // The other session's insert is not committed when the look-up reads, and
    // is committed while the look-up's own insert waits for it: the look-up's
    // insert breaks the unique key, and counts the row as already there.
    void anotherSessionInsertsTheSame()
    {
        QFETCH(QString, typed);
        QFETCH(QString, otherInserts);
        QFETCH(QString, stored);
        QSemaphore inserted;
        std::atomic<bool> sawTheWait = false;
        QString otherError;
        TestDatabase &copy = database();
        std::unique_ptr<QThread> other(QThread::create([&] {
            {
                QSqlDatabase db = copy.connect(QStringLiteral("APROVADOR"), QStringLiteral("other_session"));
                QSqlQuery q(db);
                if (!db.transaction() || !q.exec(otherInserts))
                    otherError = q.lastError().text();
                inserted.release();
                // Commits once the look-up's session waits for this one's lock.
                for (int i = 0; i < 500 && !sawTheWait; ++i) {
                    q.exec(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                                          " and pid <> pg_backend_pid() and wait_event_type = 'Lock'"));
                    sawTheWait = q.next() && q.value(0).toInt() > 0;
                    if (!sawTheWait)
                        QThread::msleep(20);
                }
                if (!db.commit())
                    otherError = db.lastError().text();
            }
            TestDatabase::disconnect(QStringLiteral("other_session"));
        }));
        other->start();
        inserted.acquire();
        TF_CEP form;
        const int result = form.Consulta(typed);
        QVERIFY(other->wait(20000));
        QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
        QVERIFY(sawTheWait);
        QVERIFY2(result == 0, qPrintable(form.UltimaFalha()));
        QCOMPARE(cepRow(typed), stored);
        QCOMPARE(count(QStringLiteral("kavra_fin.cidade"), QStringLiteral("descricao = '%1'").arg(form.Dados.Municipio)), 1);
        QCOMPARE(form.Dados.IDCidade, stored.section(QLatin1Char('|'), 2, 2).toDouble());
    }
};

static RegisterTest<CepTablesTest> registerTables;

#include "tst_cep_tables.moc"
