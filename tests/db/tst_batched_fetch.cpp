// A query read in batches: opening reads the first batch only, the others come
// as asked, other statements run between two batches as if no list were open,
// and commits, rollbacks and savepoints keep every list complete.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

#include <QSignalSpy>
#include <QTest>

using namespace db;

class BatchedFetchTest : public ScreenTest {
    Q_OBJECT

    static constexpr int batch = 100;

    // The ids of the rows read, as "first..last" when they run on without a gap.
    static QString idsRead(Query &q)
    {
        const int id = q.fieldIndex(QStringLiteral("id"));
        for (int r = 0; r < q.recordCount(); ++r)
            if (q.valueAt(r, id).toInt() != r + 1)
                return QStringLiteral("gap at row %1").arg(r);
        return QStringLiteral("1..%1").arg(q.recordCount());
    }

    static std::unique_ptr<Query> batched(const QString &sql = QStringLiteral("select id, nome from kavra.teste_lote order by id"))
    {
        auto q = std::make_unique<Query>();
        q->setObjectName(QStringLiteral("Q_Lote"));
        q->setSql(sql);
        q->setFetchBatch(batch);
        return q;
    }

    // Nothing of any list is left on the session: no read transaction, no cursor.
    bool sessionFree()
    {
        if (dataBase().readTransactionOpen() || dataBase().inTransaction())
            return false;
        TempQuery cursors(QStringLiteral("select count(*) as n from pg_cursors where name like 'kavra_cursor%'"));
        cursors.open();
        return cursors.fieldByName(QStringLiteral("n")).asInteger() == 0;
    }

private slots:
    void init()
    {
        ScreenTest::init();
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_lote (id numeric primary key, nome varchar(40));"
            "insert into kavra.teste_lote select g, 'Item ' || g from generate_series(1, 1000) g;"
            "create table kavra.teste_nota (id numeric primary key);"
            "grant all on kavra.teste_lote, kavra.teste_nota to kavra_user"));
    }

    void batchesByRowCount_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("counts"); // rows read after opening and after each fetchMore
        QTest::newRow("no row") << 0 << QList<int>{0};
        QTest::newRow("fewer than a batch") << 40 << QList<int>{40};
        QTest::newRow("exactly a batch") << 100 << QList<int>{100, 100};
        QTest::newRow("two batches and some") << 250 << QList<int>{100, 200, 250};
    }
    void batchesByRowCount()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, counts);
        auto q = batched(QStringLiteral("select id, nome from kavra.teste_lote where id <= :ate order by id"));
        q->paramByName(QStringLiteral("ate")).setValue(rows);
        q->open();
        QCOMPARE(q->fieldCount(), 2);
        for (qsizetype i = 0; i < counts.size(); ++i) {
            if (i > 0)
                q->fetchMore();
            QCOMPARE(q->recordCount(), counts[i]);
            QCOMPARE(q->allFetched(), i == counts.size() - 1);
        }
        QCOMPARE(idsRead(*q), QStringLiteral("1..%1").arg(rows));
        // Once every row was read, nothing of the list is left on the session.
        QVERIFY(sessionFree());
    }

    void navigationReadsWhatItReaches()
    {
        auto q = batched();
        q->open();
        QCOMPARE(q->recordCount(), batch);
        QVERIFY(q->locate(QStringLiteral("id"), 250));
        QCOMPARE(q->recordCount(), 300);
        for (int i = 0; i < 60; ++i)
            q->next();
        QCOMPARE(q->fieldByName(QStringLiteral("id")).asInteger(), 310);
        QVERIFY(!q->locate(QStringLiteral("id"), 5000));
        QVERIFY(q->allFetched());
        q->first();
        int seen = 0;
        for (; !q->eof(); q->next())
            ++seen;
        QCOMPARE(seen, 1000);
        QCOMPARE(idsRead(*q), QStringLiteral("1..1000"));

        auto r = batched();
        r->open();
        r->last();
        QCOMPARE(r->fieldByName(QStringLiteral("id")).asInteger(), 1000);
        QVERIFY(r->allFetched());
    }

    // Outside a transaction the list keeps a read transaction of its own only
    // while nothing else runs: another statement ends it and runs on its own,
    // and the next batch still follows the last.
    void otherStatementsRunBetweenBatches()
    {
        auto q = batched();
        q->open();
        QVERIFY(dataBase().readTransactionOpen());
        QVERIFY(!dataBase().inTransaction());

        TempQuery(QStringLiteral("insert into kavra.teste_nota values (1)")).execSql();
        QVERIFY(!dataBase().readTransactionOpen());
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra.teste_nota")).toInt(), 1); // committed

        q->fetchMore();
        q->fetchMore();
        QCOMPARE(idsRead(*q), QStringLiteral("1..300"));
        QVERIFY(!dataBase().inTransaction());
        q->close();
        QVERIFY(sessionFree());
    }

    void aCommitKeepsTheListGoing()
    {
        auto q = batched();
        {
            Transaction transaction(dataBase());
            q->open();
            TempQuery(QStringLiteral("insert into kavra.teste_nota values (1)")).execSql();
            transaction.commit();
        }
        q->fetchAll();
        QCOMPARE(idsRead(*q), QStringLiteral("1..1000"));
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra.teste_nota")).toInt(), 1);
    }

    // A rollback drops the cursors declared in its transaction: their lists
    // are read to the end first, and lists of earlier transactions go on.
    void aRollbackLeavesTheListsComplete()
    {
        auto earlier = batched();
        earlier->open();
        auto q = batched();
        {
            Transaction transaction(dataBase());
            q->open();
        }
        QVERIFY(q->allFetched());
        QCOMPARE(idsRead(*q), QStringLiteral("1..1000"));
        QCOMPARE(earlier->recordCount(), batch); // kept by the commit that ended its read transaction
        earlier->fetchMore();
        QCOMPARE(idsRead(*earlier), QStringLiteral("1..200"));
    }

    void undoingASavepointReadsOnlyTheListsDeclaredAfterIt()
    {
        Transaction transaction(dataBase());
        auto before = batched();
        before->open();
        auto after = batched();
        {
            Savepoint savepoint(dataBase());
            after->open();
        }
        QCOMPARE(idsRead(*after), QStringLiteral("1..1000"));
        QCOMPARE(before->recordCount(), batch);
        before->fetchMore();
        QCOMPARE(idsRead(*before), QStringLiteral("1..200"));
        transaction.commit();
    }

    // A failed statement aborts the transaction: its lists cannot be read on,
    // and say so at their next batch instead of ending short in silence.
    void aFailedTransactionEndsItsListsWithAMessage()
    {
        auto q = batched();
        {
            Transaction transaction(dataBase());
            q->open();
            QVERIFY_THROWS_EXCEPTION(DatabaseError, TempQuery(QStringLiteral("select 1 / 0")).execSql());
        }
        QVERIFY(!q->allFetched());
        try {
            q->fetchMore();
            QFAIL("the next batch of a dropped cursor was given");
        } catch (const core::Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("interrompida")), qPrintable(e.message()));
        }
        QVERIFY(q->allFetched());
        QCOMPARE(q->recordCount(), batch);
        QVERIFY(!dataBase().inTransaction());
    }

    // A row that fails while a later batch is read: the error, and the session
    // free for the next statement.
    void aFailingBatchLeavesTheSessionUsable()
    {
        auto q = batched(QStringLiteral("select id, 1 / (id - 150) as x from kavra.teste_lote order by id"));
        q->open();
        try {
            q->fetchMore();
            QFAIL("a division by zero was read");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("22012"));
        }
        QVERIFY(q->allFetched());
        QVERIFY(sessionFree());
    }

    // A list that fails to open takes no other list's cursor with it.
    void aListThatFailsToOpenLeavesTheOthers()
    {
        auto good = batched();
        good->open();
        auto bad = batched(QStringLiteral("select id, nome from kavra.tabela_inexistente"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, bad->open());
        QVERIFY(!bad->active());
        good->fetchAll();
        QCOMPARE(idsRead(*good), QStringLiteral("1..1000"));
        QVERIFY(sessionFree());

        auto alone = batched(QStringLiteral("select id from kavra.tabela_inexistente"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, alone->open());
        QVERIFY(sessionFree());
    }

    // Held controls: the rows come unannounced, and enabling shows them all.
    void heldControlsHearOfNoBatch()
    {
        auto q = batched();
        q->open();
        QSignalSpy fetched(q.get(), &Query::rowsFetched);
        QSignalSpy reset(q.get(), &Query::dataReset);
        q->fetchMore();
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(fetched.first().at(0).toInt(), 100);
        QCOMPARE(fetched.first().at(1).toInt(), 199);
        q->disableControls();
        q->fetchMore();
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(q->recordCount(), 300);
        q->enableControls();
        QCOMPARE(reset.size(), 1);
    }

    // A list's cursor is planned without compiling the plan (JIT), which would
    // hold its first rows back; the session's own setting stays as it was.
    void theSessionsSettingsStay()
    {
        TempQuery(QStringLiteral("set jit = on")).execSql();
        const auto jit = [] {
            TempQuery show(QStringLiteral("select current_setting('jit') as jit"));
            show.open();
            return show.fieldByName(QStringLiteral("jit")).asString();
        };
        auto outside = batched();
        outside->open();
        QCOMPARE(jit(), QStringLiteral("on"));
        Transaction transaction(dataBase());
        auto inside = batched();
        inside->open();
        QCOMPARE(jit(), QStringLiteral("on"));
        transaction.commit();
        QCOMPARE(jit(), QStringLiteral("on"));
    }

    void closingLetsTheSessionGo()
    {
        auto q = batched();
        q->open();
        q->close();
        QVERIFY(sessionFree());
        q->open(); // and again
        QCOMPARE(q->recordCount(), batch);
    }
};

QTEST_MAIN(BatchedFetchTest)
#include "tst_batched_fetch.moc"
