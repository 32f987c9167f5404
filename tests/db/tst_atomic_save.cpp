// Saves are all or nothing: an apply runs in a transaction of its own when none
// is open and under a savepoint inside the caller's, and the cache always
// matches what the database holds afterwards.
#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestItems.h"
#include "common/Comum.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace db;

class AtomicSaveTest : public ScreenTest {
    Q_OBJECT

    QVariant scalar(const QString &sql) { return database().valueAdmin(sql); }
    QString ids() { return scalar(QStringLiteral("select string_agg(id::text, ',' order by id) from kavra.teste_item")).toString(); }

    // Two new rows, the second with a name that is taken already.
    static void addTwoRowsTheSecondDuplicate(Query &q)
    {
        q.open();
        q.append();
        q.fieldByName(QStringLiteral("id")).setAsInteger(4);
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Herbicida"));
        q.post();
        q.append();
        q.fieldByName(QStringLiteral("id")).setAsInteger(5);
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Semente"));
        q.post();
    }

    static void renameLast(Query &q, const QString &name)
    {
        q.last();
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(name);
        q.post();
    }

    static QString sqlStateOf(const std::function<void()> &work)
    {
        try {
            work();
        } catch (const DatabaseError &e) {
            return e.sqlState();
        }
        return QString();
    }

private slots:
    void init()
    {
        ScreenTest::init();
        createTestItems(database());
    }

    void anApplyWithoutATransactionIsAllOrNothing()
    {
        TestItems items;
        Query &q = items.query;
        addTwoRowsTheSecondDuplicate(q);

        QCOMPARE(sqlStateOf([&] { q.applyUpdates(); }), QStringLiteral("23505"));
        QCOMPARE(ids(), QStringLiteral("1,2,3")); // the first row is not left behind
        QVERIFY(!dataBase().inTransaction());
        QVERIFY(q.updatesPending());
        QCOMPARE(q.recordCount(), 5);

        // Corrected, the same cache is written whole and is clean afterwards,
        // so applying again writes nothing twice.
        renameLast(q, QStringLiteral("Semente B"));
        q.applyUpdates();
        QCOMPARE(ids(), QStringLiteral("1,2,3,4,5"));
        QVERIFY(!q.updatesPending());
        QVERIFY(!dataBase().inTransaction());
        q.applyUpdates();
        QCOMPARE(ids(), QStringLiteral("1,2,3,4,5"));
    }

    void anApplyInsideTheCallersTransactionUndoesOnlyItsOwnWrites()
    {
        TestItems items;
        Query &q = items.query;
        addTwoRowsTheSecondDuplicate(q);

        Transaction transaction(dataBase());
        TempQuery(QStringLiteral("insert into kavra.teste_item (id, nome) values (10, 'Dez')")).execSql();
        QCOMPARE(sqlStateOf([&] { q.applyUpdates(); }), QStringLiteral("23505"));
        // The caller's transaction goes on, with its own work in it.
        TempQuery count(QStringLiteral("select count(*) n from kavra.teste_item where id in (4, 10)"));
        count.open();
        QCOMPARE(count.fieldByName(QStringLiteral("n")).asInteger(), 1);
        transaction.commit();
        QCOMPARE(ids(), QStringLiteral("1,2,3,10"));
        QVERIFY(q.updatesPending());
    }

    void theCacheStaysUntilTheCallersTransactionCommits()
    {
        TestItems items;
        Query &q = items.query;
        addTwoRowsTheSecondDuplicate(q);
        renameLast(q, QStringLiteral("Semente B"));
        {
            Transaction transaction(dataBase());
            q.applyUpdates();
            QVERIFY(q.updatesPending());
        } // rolled back: the database holds none of it, the cache all of it
        QCOMPARE(ids(), QStringLiteral("1,2,3"));
        QVERIFY(q.updatesPending());

        Transaction transaction(dataBase());
        q.applyUpdates();
        transaction.commit();
        q.commitUpdates();
        QCOMPARE(ids(), QStringLiteral("1,2,3,4,5"));
        QVERIFY(!q.updatesPending());
    }

    void aTransactionRollsBackUnlessCommitted()
    {
        try {
            Transaction transaction(dataBase());
            TempQuery(QStringLiteral("insert into kavra.teste_item (id, nome) values (11, 'Onze')")).execSql();
            QVERIFY_THROWS_EXCEPTION(core::Error, Transaction{dataBase()}); // one at a time
            throw core::Error(QStringLiteral("falha no meio"));
        } catch (const core::Error &) {
        }
        QVERIFY(!dataBase().inTransaction());
        QCOMPARE(ids(), QStringLiteral("1,2,3"));
    }

    void aSavepointKeepsTheCallersTransactionUsable()
    {
        Transaction transaction(dataBase());
        TempQuery(QStringLiteral("insert into kavra.teste_item (id, nome) values (12, 'Doze')")).execSql();
        {
            Savepoint savepoint(dataBase());
            TempQuery(QStringLiteral("insert into kavra.teste_item (id, nome) values (13, 'Treze')")).execSql();
            QVERIFY_THROWS_EXCEPTION(core::Error, TempQuery(QStringLiteral("select 1 / 0 from dual")).open());
        }
        transaction.commit();
        QCOMPARE(ids(), QStringLiteral("1,2,3,12"));
    }

    // A routine that catches a failure and goes on does so under a savepoint.
    void aRoutineThatGoesOnAfterAFailureKeepsTheTransaction()
    {
        database().execAdmin(QStringLiteral("create sequence kavra.sq_teste_cheia minvalue 0 maxvalue 1 start 1;"
                                       "grant usage on kavra.sq_teste_cheia to kavra_user"));
        Transaction transaction(dataBase());
        TempQuery(QStringLiteral("insert into kavra.teste_item (id, nome) values (20, 'Vinte')")).execSql();
        QCOMPARE(ProximoSequencial(QStringLiteral("kavra.sq_teste_cheia")), 1.0);
        QVERIFY_THROWS_EXCEPTION(core::Error, ProximoSequencial(QStringLiteral("kavra.sq_teste_cheia"))); // past its maximum
        TempQuery(QStringLiteral("insert into kavra.teste_item (id, nome) values (21, 'Vinte e um')")).execSql();
        transaction.commit();
        QCOMPARE(ids(), QStringLiteral("1,2,3,20,21"));
    }

    // A save waits for a row another session holds at most the configured
    // time; in the caller's transaction the caller's own limit comes back
    // afterwards, whether the work is kept or undone.
    void aSaveBoundsItsLockWaits_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("limit");
        QTest::newRow("not set") << QString() << "10s";
        QTest::newRow("three seconds") << "3" << "3s";
        QTest::newRow("above the ceiling") << "500" << "2min";
        QTest::newRow("below one second") << "0" << "1s";
        QTest::newRow("not a number") << "dez" << "10s";
    }
    void aSaveBoundsItsLockWaits()
    {
        QFETCH(QString, setting);
        QFETCH(QString, limit);
        const EnvironmentVariable variable("KAVRA_DB_LOCK_TIMEOUT", setting.isEmpty() ? std::nullopt : std::optional(setting));
        const auto current = [] {
            TempQuery q(QStringLiteral("select current_setting('lock_timeout') t from dual"));
            q.open();
            return q.fieldByName(QStringLiteral("t")).asString();
        };
        {
            AtomicWork work(dataBase());
            QCOMPARE(current(), limit);
            work.commit();
        }
        QCOMPARE(current(), QStringLiteral("0"));

        Transaction transaction(dataBase());
        TempQuery(QStringLiteral("set local lock_timeout = '45s'")).execSql();
        {
            AtomicWork work(dataBase());
            QCOMPARE(current(), limit);
            work.commit();
        }
        QCOMPARE(current(), QStringLiteral("45s"));
        {
            AtomicWork work(dataBase());
        }
        QCOMPARE(current(), QStringLiteral("45s"));
        transaction.commit();
    }

    // The statement kills its own session: no undo is tried on the dead
    // connection (the server undid everything with the session), and the
    // error the caller gets is the one that happened, marked as a lost session.
    void aFailedUndoDoesNotHideTheError_data()
    {
        QTest::addColumn<bool>("callersTransaction");
        QTest::addColumn<bool>("handler");
        QTest::newRow("own transaction") << false << false;
        QTest::newRow("own transaction, row savepoints") << false << true;
        QTest::newRow("caller's transaction") << true << false;
        QTest::newRow("caller's transaction, row savepoints") << true << true;
    }
    void aFailedUndoDoesNotHideTheError()
    {
        QFETCH(bool, callersTransaction);
        QFETCH(bool, handler);
        TestItems items;
        Query &q = items.query;
        items.update.setModifySql(QStringLiteral(
            "update kavra.teste_item set nome = :nome where id = :OLD_id and pg_terminate_backend(pg_backend_pid())"));
        bool handlerRan = false;
        if (handler)
            q.onUpdateError = [&](Query &, const core::Error &, UpdateKind) {
                handlerRan = true;
                return UpdateAction::Skip;
            };
        q.open();
        renameLast(q, QStringLiteral("Outro"));
        std::optional<Transaction> transaction;
        if (callersTransaction)
            transaction.emplace(dataBase());

        QString error;
        bool lost = false;
        try {
            q.applyUpdates();
        } catch (const db::DatabaseError &e) {
            error = e.message();
            lost = e.connectionLost();
        }
        QVERIFY2(error.contains(QStringLiteral("server closed the connection unexpectedly")), qPrintable(error));
        QVERIFY(lost);
        QVERIFY(dataBase().connectionLost());
        QVERIFY(!handlerRan);
        QVERIFY(q.updatesPending());
        transaction.reset();
    }
};

QTEST_MAIN(AtomicSaveTest)
#include "tst_atomic_save.moc"
