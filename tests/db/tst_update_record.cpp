// A screen's own handler writes each cached change (onUpdateRecord): it runs
// its statements with the row's new and old values and says how it went; the
// apply stays all or nothing around it.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestItems.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

#include <QTest>

using namespace db;

namespace {

// What the handler answers for each change, in order: a word per call.
UpdateAction actionOf(const QString &word)
{
    if (word == QLatin1String("applied"))
        return UpdateAction::Applied;
    if (word == QLatin1String("skip"))
        return UpdateAction::Skip;
    if (word == QLatin1String("abort"))
        return UpdateAction::Abort;
    if (word == QLatin1String("retry"))
        return UpdateAction::Retry;
    return UpdateAction::Fail;
}

} // namespace

class UpdateRecordTest : public ScreenTest {
    Q_OBJECT

    QString names()
    {
        return database().valueAdmin(QStringLiteral("select string_agg(nome, ',' order by id) from kavra.teste_item")).toString();
    }
    QString log()
    {
        return database().valueAdmin(QStringLiteral("select coalesce(string_agg(texto, ',' order by id), '') from kavra.teste_item_log")).toString();
    }

    // Rows 2 and 3 renamed, to be written by a handler that logs each change
    // with the old and new names, writes it through the update object unless
    // it answers otherwise, and answers by the script.
    void renameTwoAndHandle(TestItems &items, const QStringList &script, int &calls)
    {
        Query &q = items.query;
        q.open();
        for (const auto &[row, name] : {std::pair{1, "Semente B"}, std::pair{2, "Calcário B"}}) {
            q.setCurrentRow(row);
            q.edit();
            q.fieldByName(QStringLiteral("nome")).setAsString(QString::fromUtf8(name));
            q.post();
        }
        q.onUpdateRecord = [&items, script, &calls](Query &query, UpdateKind kind) {
            const UpdateAction action = actionOf(script.value(calls++));
            if (action != UpdateAction::Applied)
                return action;
            TempQuery logged(QStringLiteral("insert into kavra.teste_item_log (texto) values (:texto)"));
            logged.paramByName(QStringLiteral("texto")).setValue(
                query.fieldByName(QStringLiteral("nome")).oldValue().toString() + QStringLiteral(">")
                + query.fieldByName(QStringLiteral("nome")).asString());
            logged.execSql();
            items.update.apply(kind, query);
            return action;
        };
    }

private slots:
    void init()
    {
        ScreenTest::init();
        createTestItems(database());
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_item_log (id serial primary key, texto varchar(80));"
            "grant all on kavra.teste_item_log to kavra_user; grant all on sequence kavra.teste_item_log_id_seq to kavra_user"));
    }

    void theHandlerDecidesEachChange_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("outcome"); // "", "abort" or "error"
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("pending");

        const QString before = QStringLiteral("Adubo,Semente,Calcário");
        QTest::newRow("both applied") << "applied,applied" << "" << "Adubo,Semente B,Calcário B"
                                      << "Semente>Semente B,Calcário>Calcário B" << 2 << false;
        QTest::newRow("second skipped") << "applied,skip" << "" << "Adubo,Semente B,Calcário" << "Semente>Semente B" << 2
                                        << false;
        QTest::newRow("retried, then applied") << "retry,applied,applied" << "" << "Adubo,Semente B,Calcário B"
                                               << "Semente>Semente B,Calcário>Calcário B" << 3 << false;
        // All or nothing: the first change's statements go with the second's refusal.
        QTest::newRow("second aborted quietly") << "applied,abort" << "abort" << before << "" << 2 << true;
        QTest::newRow("second not written") << "applied,fail" << "error" << before << "" << 2 << true;
    }
    void theHandlerDecidesEachChange()
    {
        QFETCH(QString, script);
        QFETCH(QString, outcome);
        QFETCH(QString, names);
        QFETCH(QString, log);
        QFETCH(int, calls);
        QFETCH(bool, pending);

        TestItems items;
        int called = 0;
        renameTwoAndHandle(items, script.split(QLatin1Char(',')), called);
        QString seen;
        try {
            items.query.applyUpdates();
        } catch (const core::Abort &) {
            seen = QStringLiteral("abort");
        } catch (const core::Error &e) {
            seen = QStringLiteral("error");
            QVERIFY2(e.message().contains(QStringLiteral("Q_Item")), qPrintable(e.message()));
        }
        QCOMPARE(seen, outcome);
        QCOMPARE(called, calls);
        QCOMPARE(this->names(), names);
        QCOMPARE(this->log(), log);
        QCOMPARE(items.query.updatesPending(), pending);
        QVERIFY(!dataBase().inTransaction());
    }

    // A handler whose statement fails reaches the update-error handler; its
    // statements for that row are undone, the other rows are written.
    void aFailingHandlerGoesToTheUpdateErrorHandler()
    {
        TestItems items;
        int called = 0;
        renameTwoAndHandle(items, {QStringLiteral("applied"), QStringLiteral("applied")}, called);
        Query &q = items.query;
        q.setCurrentRow(2);
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Adubo")); // taken
        q.post();
        QString refused;
        q.onUpdateError = [&refused](Query &, const core::Error &e, UpdateKind) {
            refused = dynamic_cast<const DatabaseError &>(e).constraintName();
            return UpdateAction::Skip;
        };
        q.applyUpdates();
        QCOMPARE(refused, QStringLiteral("teste_item_nome_uk"));
        QCOMPARE(names(), QStringLiteral("Adubo,Semente B,Calcário"));
        QCOMPARE(log(), QStringLiteral("Semente>Semente B"));
    }

    // Inside the caller's transaction the handler's writes wait for its commit.
    void theHandlersWritesBelongToTheCallersTransaction()
    {
        TestItems items;
        int called = 0;
        renameTwoAndHandle(items, {QStringLiteral("applied"), QStringLiteral("applied")}, called);
        {
            Transaction transaction(dataBase());
            items.query.applyUpdates();
            QCOMPARE(log(), QString()); // not visible to another session yet
        }
        QCOMPARE(names(), QStringLiteral("Adubo,Semente,Calcário"));
        QVERIFY(items.query.updatesPending());
    }
};

QTEST_MAIN(UpdateRecordTest)
#include "tst_update_record.moc"
