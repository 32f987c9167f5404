// The dataset layer on the real server: queries, cached updates written back
// by update statements inside transactions, stored routines, the grid model.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestItems.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DatasetModel.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace db;
using core::Abort;
using core::Error;

class DatasetTest : public ScreenTest {
    Q_OBJECT

    using Items = TestItems;

    QVariant scalar(const QString &sql) { return database().valueAdmin(sql); }

    // What a save does: apply the cache inside a transaction and commit.
    void applyInTransaction(Query &q)
    {
        Transaction transaction(dataBase());
        q.applyUpdates();
        transaction.commit();
    }

private slots:
    void init()
    {
        ScreenTest::init();
        createTestItems(database());
    }

    void repeatedParameterNameTakesOneValue()
    {
        TempQuery q(QStringLiteral("select :a + 1 as x, :a * 2 as y, cast(:b as varchar(20)) as z from dual"));
        QCOMPARE(q.params().count(), 2);
        q.paramByName(QStringLiteral("A")).setAsFloat(3);
        q.paramByName(QStringLiteral("b")).setAsString(QStringLiteral("texto"));
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("x")).asFloat(), 4.0);
        QCOMPARE(q.fieldByName(QStringLiteral("y")).asFloat(), 6.0);
        QCOMPARE(q.fieldByName(QStringLiteral("z")).asString(), QStringLiteral("texto"));
    }

    void valuesAndTypes()
    {
        Items items;
        items.query.open();
        QCOMPARE(items.query.recordCount(), 3);
        Field &valor = items.query.fieldByName(QStringLiteral("VALOR"));
        QCOMPARE(valor.dataType(), DataType::Float);
        QCOMPARE(valor.asFloat(), 10.5);
        valor.setDisplayFormat(QStringLiteral(",0.00"));
        items.query.next();
        QCOMPARE(valor.displayText(), QStringLiteral("2.000,00"));
        valor.setDisplayFormat(QStringLiteral(",0.00 %"));
        QCOMPARE(valor.displayText(), QStringLiteral("2.000,00 %"));
        valor.setDisplayFormat(QStringLiteral("##,###,##0.0000"));
        QCOMPARE(valor.displayText(), QStringLiteral("2.000,0000"));
        items.query.first();
        QCOMPARE(items.query.fieldByName(QStringLiteral("data")).asDateTime(),
                 QDateTime(QDate(2025, 1, 31), QTime(10, 20, 30)));
        QCOMPARE(items.query.fieldByName(QStringLiteral("id")).asInteger(), 1);
        QVERIFY(items.query.fieldByName(QStringLiteral("foto")).isNull());
    }

    void dateTimesAreReadAsTheServerWritesThem_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QDateTime>("expected");
        const QDate day(2025, 1, 31);
        QTest::newRow("timestamp") << QStringLiteral("timestamp '2025-01-31 10:20:30'") << QDateTime(day, QTime(10, 20, 30));
        QTest::newRow("fraction") << QStringLiteral("timestamp '2025-01-31 10:20:30.123456'")
                                  << QDateTime(day, QTime(10, 20, 30, 123));
        QTest::newRow("short fraction") << QStringLiteral("timestamp '2025-01-31 10:20:30.5'") << QDateTime(day, QTime(10, 20, 30, 500));
        QTest::newRow("with zone") << QStringLiteral("timestamptz '2025-01-31 10:20:30.25-03'")
                                   << QDateTime(day, QTime(13, 20, 30, 250), Qt::UTC);
        QTest::newRow("zone with minutes") << QStringLiteral("timestamptz '2025-01-31 10:20:30+05:30'")
                                           << QDateTime(day, QTime(4, 50, 30), Qt::UTC);
        QTest::newRow("date") << QStringLiteral("date '2025-02-28'") << QDateTime(QDate(2025, 2, 28), QTime(0, 0));
        QTest::newRow("infinity") << QStringLiteral("timestamp 'infinity'") << QDateTime();
    }
    void dateTimesAreReadAsTheServerWritesThem()
    {
        QFETCH(QString, expression);
        QFETCH(QDateTime, expected);
        // A session in another zone than ours writes zoned values in its own.
        TempQuery(QStringLiteral("set time zone 'Asia/Tokyo'")).execSql();
        TempQuery q(QStringLiteral("select ") + expression + QStringLiteral(" v from dual"));
        q.open();
        const QDateTime read = q.fieldByName(QStringLiteral("v")).asDateTime();
        QCOMPARE(read.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(read.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
    }

    void missingFieldAndParameterAreNamed()
    {
        Items items;
        items.query.open();
        try {
            items.query.fieldByName(QStringLiteral("PRECO"));
            QFAIL("no error");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("PRECO")) && e.message().contains(QStringLiteral("Q_Item")),
                     qPrintable(e.message()));
        }
        try {
            items.query.paramByName(QStringLiteral("codigo"));
            QFAIL("no error");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("codigo")), qPrintable(e.message()));
        }
    }

    void stateChanges()
    {
        Items items;
        Query &q = items.query;
        QCOMPARE(q.state(), DataSetState::Inactive);
        QVERIFY_THROWS_EXCEPTION(Error, q.post());
        q.open();
        QCOMPARE(q.state(), DataSetState::Browse);
        q.edit();
        QCOMPARE(q.state(), DataSetState::Edit);
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Adubo NPK"));
        QVERIFY(q.modified());
        q.cancel();
        QCOMPARE(q.state(), DataSetState::Browse);
        QCOMPARE(q.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Adubo"));
        q.insert();
        QCOMPARE(q.state(), DataSetState::Insert);
        QCOMPARE(q.recordCount(), 4);
        q.cancel();
        QCOMPARE(q.recordCount(), 3);
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Adubo NPK"));
        q.post();
        QCOMPARE(q.state(), DataSetState::Browse);
        QCOMPARE(q.updateStatus(), UpdateStatus::Modified);
        // Writing outside edit state is refused.
        QVERIFY_THROWS_EXCEPTION(Error, q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("x")));
        q.close();
        QCOMPARE(q.state(), DataSetState::Inactive);

        // A query without cached updates is read-only.
        TempQuery readOnly(QStringLiteral("select id from kavra.teste_item"));
        readOnly.open();
        QVERIFY_THROWS_EXCEPTION(Error, readOnly.edit());
    }

    void cachedChangesAppliedInsideATransaction()
    {
        Items items;
        Query &q = items.query;
        q.open();
        q.last();
        q.deleteRecord(); // 3
        q.first();
        q.edit();
        q.fieldByName(QStringLiteral("valor")).setAsFloat(11.25);
        q.post(); // 1
        q.append();
        q.fieldByName(QStringLiteral("id")).setAsInteger(4);
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Herbicida"));
        q.post();
        QVERIFY(q.updatesPending());
        QCOMPARE(scalar(QStringLiteral("select count(*) from kavra.teste_item")).toInt(), 3);

        dataBase().startTransaction();
        QVERIFY(dataBase().inTransaction());
        q.applyUpdates();
        dataBase().commit();
        q.commitUpdates();
        QVERIFY(!q.updatesPending());
        QVERIFY(!dataBase().inTransaction());

        QCOMPARE(scalar(QStringLiteral("select string_agg(id || ':' || nome || ':' || coalesce(valor::text, '-'), ',' order by id) from kavra.teste_item")).toString(),
                 QStringLiteral("1:Adubo:11.25,2:Semente:2000.00,4:Herbicida:-"));
    }

    void failingApplyLeavesCacheAndTableAsTheyWere()
    {
        Items items;
        Query &q = items.query;
        q.open();
        q.append();
        q.fieldByName(QStringLiteral("id")).setAsInteger(5);
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Fungicida"));
        q.post();
        q.append();
        q.fieldByName(QStringLiteral("id")).setAsInteger(6);
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Semente")); // duplicate name
        q.post();

        dataBase().startTransaction();
        try {
            q.applyUpdates();
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            dataBase().rollback();
            QCOMPARE(e.sqlState(), QStringLiteral("23505"));
            QCOMPARE(e.constraintName(), QStringLiteral("teste_item_nome_uk"));
            QVERIFY(e.message().contains(QStringLiteral("teste_item_nome_uk")));
        }
        QVERIFY(!dataBase().inTransaction());
        QVERIFY(q.updatesPending());
        QCOMPARE(q.recordCount(), 5);
        QCOMPARE(scalar(QStringLiteral("select count(*) from kavra.teste_item")).toInt(), 3);

        // Corrected, the same cache applies whole.
        q.last();
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Semente B"));
        q.post();
        applyInTransaction(q);
        q.commitUpdates();
        QCOMPARE(scalar(QStringLiteral("select count(*) from kavra.teste_item")).toInt(), 5);
    }

    void updateErrorHandlerDecides()
    {
        Items items;
        Query &q = items.query;
        q.open();
        q.append();
        q.fieldByName(QStringLiteral("id")).setAsInteger(1); // duplicate key
        q.post();
        QString seen;
        UpdateKind seenKind = UpdateKind::Delete;
        q.onUpdateError = [&](Query &, const Error &e, UpdateKind kind) {
            seen = dynamic_cast<const DatabaseError &>(e).constraintName();
            seenKind = kind;
            return UpdateAction::Abort;
        };
        dataBase().startTransaction();
        QVERIFY_THROWS_EXCEPTION(Abort, q.applyUpdates());
        dataBase().rollback();
        QCOMPARE(seen, QStringLiteral("teste_item_pkey"));
        QCOMPARE(seenKind, UpdateKind::Insert);
    }

    void oldValuesBindOldParameters()
    {
        Items items;
        Query &q = items.query;
        q.open();
        q.locate(QStringLiteral("id"), 2);
        q.edit();
        q.fieldByName(QStringLiteral("id")).setAsInteger(20);
        QCOMPARE(q.fieldByName(QStringLiteral("id")).oldValue().toInt(), 2);
        QCOMPARE(q.fieldByName(QStringLiteral("id")).newValue().toInt(), 20);
        QVERIFY(q.fieldByName(QStringLiteral("id")).modified());
        QVERIFY(!q.fieldByName(QStringLiteral("nome")).modified());
        q.post();
        // A second change keeps the value the database holds as the old one.
        q.edit();
        q.fieldByName(QStringLiteral("id")).setAsInteger(21);
        q.post();
        QCOMPARE(q.fieldByName(QStringLiteral("id")).oldValue().toInt(), 2);
        applyInTransaction(q);
        QCOMPARE(scalar(QStringLiteral("select nome from kavra.teste_item where id = 21")).toString(), QStringLiteral("Semente"));
    }

    void emptyTextIsStoredAsNull()
    {
        Items items;
        Query &q = items.query;
        q.open();
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(QString());
        QVERIFY(q.fieldByName(QStringLiteral("nome")).isNull());
        q.fieldByName(QStringLiteral("nome")).setValue(QStringLiteral(""));
        QVERIFY(q.fieldByName(QStringLiteral("nome")).value().isNull());
        q.post();
        applyInTransaction(q);
        QVERIFY(scalar(QStringLiteral("select nome is null from kavra.teste_item where id = 1")).toBool());
    }

    void locateAndNavigation()
    {
        Items items;
        Query &q = items.query;
        q.open();
        QVERIFY(q.bof());
        QVERIFY(!q.eof());
        QVERIFY(q.locate(QStringLiteral("NOME"), QStringLiteral("calc"), true, true));
        QCOMPARE(q.fieldByName(QStringLiteral("id")).asInteger(), 3);
        QVERIFY(q.locate(QStringLiteral("id;nome"), QVariantList{2, QStringLiteral("Semente")}));
        QCOMPARE(q.currentRow(), 1);
        QVERIFY(!q.locate(QStringLiteral("nome"), QStringLiteral("semente"))); // case matters by default
        QCOMPARE(q.currentRow(), 1);
        int visited = 0;
        for (q.first(); !q.eof(); q.next())
            ++visited;
        QCOMPARE(visited, 3);
        q.prior();
        q.prior();
        q.prior();
        QVERIFY(q.bof());
        QCOMPARE(q.currentRow(), 0);

        TempQuery empty(QStringLiteral("select id from kavra.teste_item where id < 0"));
        empty.open();
        QVERIFY(empty.isEmpty() && empty.bof() && empty.eof());
    }

    void eventOrder()
    {
        Items items;
        Query &q = items.query;
        QStringList log;
        const auto note = [&log](const char *name) { return [&log, name](Query &) { log << QLatin1String(name); }; };
        q.beforeOpen = note("beforeOpen");
        q.afterOpen = note("afterOpen");
        q.beforeScroll = note("beforeScroll");
        q.afterScroll = note("afterScroll");
        q.beforeInsert = note("beforeInsert");
        q.afterInsert = [&log](Query &query) {
            log << QStringLiteral("afterInsert");
            query.fieldByName(QStringLiteral("valor")).setAsFloat(1); // new-row default
        };
        q.beforePost = note("beforePost");
        q.afterPost = note("afterPost");
        q.beforeDelete = note("beforeDelete");
        q.afterDelete = note("afterDelete");
        q.open();
        q.next();
        q.insert();
        QCOMPARE(q.fieldByName(QStringLiteral("valor")).asFloat(), 1.0);
        q.fieldByName(QStringLiteral("id")).setAsInteger(9);
        q.post();
        q.deleteRecord();
        QCOMPARE(log, (QStringList{"beforeOpen", "afterOpen", "afterScroll", "beforeScroll", "afterScroll", "beforeInsert",
                                   "beforeScroll", "afterInsert", "afterScroll", "beforePost", "afterPost", "beforeDelete",
                                   "beforeScroll", "afterDelete", "afterScroll"}));

        // A failing beforePost keeps the record in edit state.
        q.edit();
        q.beforePost = [](Query &) { throw Abort(); };
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(Abort, q.post());
        QCOMPARE(q.state(), DataSetState::Edit);
    }

    void calculatedFields()
    {
        Items items;
        Query &q = items.query;
        q.addCalculatedField(QStringLiteral("DOBRO"), DataType::Float);
        q.onCalcFields = [](Query &query) {
            query.fieldByName(QStringLiteral("DOBRO")).setAsFloat(query.fieldByName(QStringLiteral("valor")).asFloat() * 2);
        };
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("dobro")).asFloat(), 21.0);
        q.edit();
        q.fieldByName(QStringLiteral("valor")).setAsFloat(3);
        q.post();
        QCOMPARE(q.fieldByName(QStringLiteral("dobro")).asFloat(), 6.0);
    }

    void blobRoundTrip()
    {
        QByteArray bytes("\x00\x01\xff\xfe' \\x;", 9);
        for (int i = 0; i < 300; ++i)
            bytes.append(char(i));
        Items items;
        Query &q = items.query;
        q.open();
        q.edit();
        q.fieldByName(QStringLiteral("foto")).setAsBlob(bytes);
        q.post();
        applyInTransaction(q);
        q.commitUpdates();

        TempQuery back(QStringLiteral("select foto from kavra.teste_item where id = :id"));
        back.paramByName(QStringLiteral("id")).setAsInteger(1);
        back.open();
        QCOMPARE(back.fieldByName(QStringLiteral("foto")).dataType(), DataType::Blob);
        QCOMPARE(back.fieldByName(QStringLiteral("foto")).asBlob(), bytes);
    }

    void cancelUpdatesRestoresTheRows()
    {
        Items items;
        Query &q = items.query;
        q.open();
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Mudado"));
        q.post();
        q.next();
        q.deleteRecord();
        q.append();
        q.fieldByName(QStringLiteral("id")).setAsInteger(7);
        q.post();
        q.cancelUpdates();
        QVERIFY(!q.updatesPending());
        QStringList names;
        for (q.first(); !q.eof(); q.next())
            names << q.fieldByName(QStringLiteral("nome")).asString();
        QCOMPARE(names, (QStringList{"Adubo", "Semente", "Calcário"}));
    }

    void commentOnlyStatementsKeepRowsInMemory()
    {
        Query q;
        UpdateSql memory;
        memory.setInsertSql(QStringLiteral("/* só em memória */"));
        q.setSql(QStringLiteral("select id, nome from kavra.teste_item where 1 = 0"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&memory);
        q.open();
        q.append();
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("filtro"));
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(scalar(QStringLiteral("select count(*) from kavra.teste_item")).toInt(), 3);
    }

    void badInputIsRefusedClearly()
    {
        Items items;
        Query &q = items.query;
        q.open();
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("x"));
        q.post();
        q.setUpdateObject(nullptr);
        try {
            q.applyUpdates();
            QFAIL("no error");
        } catch (const Error &e) {
            QVERIFY(e.message().contains(QStringLiteral("não há comandos de atualização")));
        }
        UpdateSql wrong;
        wrong.setModifySql(QStringLiteral("update kavra.teste_item set nome = :NOME_ERRADO where id = :OLD_id"));
        q.setUpdateObject(&wrong);
        try {
            q.applyUpdates();
            QFAIL("no error");
        } catch (const Error &e) {
            QVERIFY(e.message().contains(QStringLiteral("NOME_ERRADO")));
        }
        QCOMPARE(scalar(QStringLiteral("select nome from kavra.teste_item where id = 1")).toString(), QStringLiteral("Adubo"));

        // One statement per call: a second one is refused by the server.
        TempQuery two(QStringLiteral("update kavra.teste_item set nome = 'a'; delete from kavra.teste_item"));
        QVERIFY_THROWS_EXCEPTION(Error, two.execSql());
        QCOMPARE(scalar(QStringLiteral("select count(*) from kavra.teste_item")).toInt(), 3);
    }

    void decimalsAreBoundExactly()
    {
        TempQuery q(QStringLiteral("select case when 10.30::numeric(12,2) = :v then 'igual' else 'diferente' end r from dual"));
        q.paramByName(QStringLiteral("v")).setAsFloat(10.3);
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("r")).asString(), QStringLiteral("igual"));
    }

    void aCommitAfterAFailedStatementIsAnError()
    {
        dataBase().startTransaction();
        TempQuery insert(QStringLiteral("insert into kavra.teste_item (id, nome) values (8, 'Oito')"));
        insert.execSql();
        TempQuery fails(QStringLiteral("select 1 / 0 from dual"));
        QVERIFY_THROWS_EXCEPTION(Error, fails.open());
        QVERIFY_THROWS_EXCEPTION(Error, dataBase().commit());
        QVERIFY(!dataBase().inTransaction());
        QCOMPARE(scalar(QStringLiteral("select count(*) from kavra.teste_item where id = 8")).toInt(), 0);
    }

    void aRowChangedByAnotherUserIsNotOverwritten()
    {
        Items items;
        Query &q = items.query;
        q.open();
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Adubo orgânico"));
        q.post();
        q.next();
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Semente híbrida"));
        q.post();
        database().execAdmin(QStringLiteral("delete from kavra.teste_item where id = 1"));
        dataBase().startTransaction();
        QVERIFY_THROWS_EXCEPTION(Error, q.applyUpdates());
        dataBase().rollback();

        // A handler that skips the lost row lets the rest be written, in the same transaction.
        int skipped = 0;
        q.onUpdateError = [&skipped](Query &, const Error &, UpdateKind) {
            ++skipped;
            return UpdateAction::Skip;
        };
        applyInTransaction(q);
        QCOMPARE(skipped, 1);
        QCOMPARE(scalar(QStringLiteral("select nome from kavra.teste_item where id = 2")).toString(), QStringLiteral("Semente híbrida"));
    }

    void cancelUpdatesKeepsTheFetchedOrder()
    {
        Items items;
        Query &q = items.query;
        q.open();
        q.insert(); // at the top
        q.fieldByName(QStringLiteral("id")).setAsInteger(9);
        q.post();
        q.locate(QStringLiteral("id"), 1);
        q.deleteRecord();
        q.cancelUpdates();
        QList<int> ids;
        for (q.first(); !q.eof(); q.next())
            ids << int(q.fieldByName(QStringLiteral("id")).asInteger());
        QCOMPARE(ids, (QList<int>{1, 2, 3}));
    }

    void scrollHandlersSeeTheNewBofAndEof()
    {
        Items items;
        Query &q = items.query;
        bool eofSeen = false, bofSeen = true;
        q.afterScroll = [&](Query &query) {
            eofSeen = query.eof();
            bofSeen = query.bof();
        };
        q.open();
        q.last();
        QVERIFY(eofSeen);
        q.prior();
        QVERIFY(!eofSeen && !bofSeen);
        q.first();
        QVERIFY(bofSeen);
    }

    void transactionOpenedByTheHostIsSeen()
    {
        QSqlQuery host(QSqlDatabase::database(QStringLiteral("kavra_host")));
        QVERIFY(!dataBase().inTransaction());
        QVERIFY(host.exec(QStringLiteral("begin")));
        QVERIFY(dataBase().inTransaction());
        QVERIFY_THROWS_EXCEPTION(Error, dataBase().startTransaction());
        dataBase().rollback();
        QVERIFY(!dataBase().inTransaction());
    }

    void storedProcCallsTheRoutine()
    {
        StoredProc p;
        p.setStoredProcName(QStringLiteral("pkg_kavra.set_empresa"));
        p.params().add(QStringLiteral("p_empresa")).setAsFloat(3);
        p.execProc();
        TempQuery q(QStringLiteral("select pkg_kavra.get_empresa() empresa from dual"));
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("EMPRESA")).asInteger(), 3);
        QVERIFY_THROWS_EXCEPTION(Error, p.setStoredProcName(QStringLiteral("x(); drop table y")));
    }

    void modelAndQueryFollowEachOther()
    {
        Items items;
        Query &q = items.query;
        ui::DatasetModel model(&q);
        checkModel(&model);
        model.setColumns({{QStringLiteral("id"), QStringLiteral("Código"), 60, Qt::AlignRight, QString(), true},
                          {QStringLiteral("nome"), QStringLiteral("Nome"), 200, Qt::AlignLeft, QString(), true},
                          {QStringLiteral("valor"), QStringLiteral("Valor"), 90, Qt::AlignRight, QStringLiteral(",0.00"), true}});
        int scrolls = 0;
        q.afterScroll = [&scrolls](Query &) { ++scrolls; };
        QSignalSpy followed(&model, &ui::DatasetModel::currentRowChanged);
        q.open();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(1, 2), Qt::DisplayRole).toString(), QStringLiteral("2.000,00"));
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Código"));
        q.next();
        QCOMPARE(followed.last().at(0).toInt(), 1);
        scrolls = 0;
        model.setCurrentRow(2);
        QCOMPARE(q.currentRow(), 2);
        QCOMPARE(scrolls, 1);

        model.rowBackground = [&q](int row) {
            return q.valueAt(row, q.fieldIndex(QStringLiteral("valor"))).isNull() ? QColor(Qt::red) : QColor();
        };
        QCOMPARE(model.data(model.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());

        // While controls are disabled the grid stays still.
        followed.clear();
        q.disableControls();
        q.first();
        q.next();
        QCOMPARE(followed.count(), 0);
        q.enableControls();
        QCOMPARE(followed.last().at(0).toInt(), 1);

        // Edits show in the grid at once.
        q.edit();
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Semente crioula"));
        QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("Semente crioula"));
        q.cancel();
        q.append();
        QCOMPARE(model.rowCount(), 4);
        q.cancel();
        QCOMPARE(model.rowCount(), 3);
    }
};

QTEST_MAIN(DatasetTest)
#include "tst_dataset.moc"
