// Money, quantities, limits and prices are exact from the server to the
// field, its display text, the values bound back, and locate.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"

#include <QTest>

#include <memory>

using core::Decimal;
using namespace db;

namespace {

Decimal dec(const char *text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

} // namespace

class ExactNumbersTest : public ScreenTest {
    Q_OBJECT

    QString serverText(int id)
    {
        return database().valueAdmin(QStringLiteral("select valor::text from kavra.teste_valor where id = %1").arg(id)).toString();
    }

private slots:
    void init()
    {
        ScreenTest::init();
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_valor (id numeric(6) primary key, valor numeric(38,2));"
            "insert into kavra.teste_valor values (1, 12345678901234567.89), (2, 12345678901234567.88),"
            " (3, -0.01), (4, 999999999999999999999999999999999999.99), (5, null);"
            "grant all on kavra.teste_valor to kavra_user"));
    }

    void fetchedValuesAreShownExactly_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("money") << 1 << QStringLiteral(",0.00") << QStringLiteral("12.345.678.901.234.567,89");
        QTest::newRow("plain") << 1 << QString() << QStringLiteral("12345678901234567,89");
        QTest::newRow("next to it") << 2 << QStringLiteral(",0.00") << QStringLiteral("12.345.678.901.234.567,88");
        QTest::newRow("a cent below zero") << 3 << QStringLiteral(",0.00") << QStringLiteral("-0,01");
        QTest::newRow("38 digits") << 4 << QStringLiteral("#,##0.00")
                                   << QStringLiteral("999.999.999.999.999.999.999.999.999.999.999.999,99");
        QTest::newRow("null") << 5 << QStringLiteral(",0.00") << QString();
    }
    void fetchedValuesAreShownExactly()
    {
        QFETCH(int, id);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        TempQuery q(QStringLiteral("select valor from kavra.teste_valor where id = :id"));
        q.paramByName(QStringLiteral("id")).setAsInteger(id);
        q.open();
        Field &valor = q.fieldByName(QStringLiteral("valor"));
        valor.setDisplayFormat(format);
        QCOMPARE(valor.displayText(), shown);
        if (!valor.isNull())
            QCOMPARE(valor.asDecimal().toString(), serverText(id));
    }

    // What is bound is exactly what the field holds: the server finds the row
    // by it, and a value written back arrives to the cent.
    void boundValuesAreExact()
    {
        TempQuery find(QStringLiteral("select id from kavra.teste_valor where valor = :valor"));
        find.paramByName(QStringLiteral("valor")).setAsDecimal(dec("12345678901234567.88"));
        find.open();
        QCOMPARE(find.recordCount(), 1);
        QCOMPARE(find.fieldByName(QStringLiteral("id")).asInteger(), 2);

        Query q;
        UpdateSql update;
        q.setSql(QStringLiteral("select id, valor from kavra.teste_valor order by id"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&update);
        update.setModifySql(QStringLiteral("update kavra.teste_valor set valor = :valor where id = :OLD_id"));
        q.open();
        q.edit();
        Field &valor = q.fieldByName(QStringLiteral("valor"));
        valor.setAsDecimal(valor.asDecimal() + dec("0.01"));
        q.post();
        q.next();
        q.edit();
        valor.setAsString(QStringLiteral("1.234.567.890.123.456,78")); // typed the Brazilian way
        q.post();
        q.applyUpdates();
        QCOMPARE(serverText(1), QStringLiteral("12345678901234567.90"));
        QCOMPARE(serverText(2), QStringLiteral("1234567890123456.78"));
    }

    void numberTextsAreReadExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("typed with grouping") << QStringLiteral("12.345.678.901.234.567,89") << QStringLiteral("12345678901234567.89");
        QTest::newRow("typed plain") << QStringLiteral("-0,5") << QStringLiteral("-0.5");
        QTest::newRow("thousands only") << QStringLiteral("1.234") << QStringLiteral("1234");
        QTest::newRow("as code writes it") << QStringLiteral("10.5") << QStringLiteral("10.5");
        QTest::newRow("code, many digits") << QStringLiteral("12345678901234567.89") << QStringLiteral("12345678901234567.89");
        QTest::newRow("not a number") << QStringLiteral("abc") << QString();
    }
    void numberTextsAreReadExactly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TempQuery q(QStringLiteral("select valor from kavra.teste_valor where id = 1"));
        q.setCachedUpdates(true);
        q.open();
        q.edit();
        Field &valor = q.fieldByName(QStringLiteral("valor"));
        if (stored.isEmpty()) {
            try {
                valor.setAsString(typed);
                QFAIL("accepted");
            } catch (const core::Error &e) {
                QCOMPARE(e.message(), QStringLiteral("'abc' não é um número válido para o campo 'valor'."));
            }
            return;
        }
        valor.setAsString(typed);
        QCOMPARE(valor.asDecimal().toString(), stored);
    }

    // A double would show ...136,00.
    void gridFootersSumExactly()
    {
        Query q;
        q.setSql(QStringLiteral("select id, valor from kavra.teste_valor where id <= 3 order by id"));
        ui::DatasetModel model(&q);
        model.setColumns({{QStringLiteral("id"), QStringLiteral("Id"), 40, Qt::AlignRight, QString(), true},
                          {QStringLiteral("valor"), QStringLiteral("Valor"), 200, Qt::AlignRight, QStringLiteral(",0.00"), true}});
        ui::DataGrid grid;
        grid.setDatasetModel(&model);
        grid.setFooter({{QStringLiteral("valor"), ui::FooterItem::Kind::Sum, QStringLiteral(",0.00")}});
        q.open();
        QCOMPARE(grid.footerText(1), QStringLiteral("24.691.357.802.469.135,76"));
    }

    // A double would take these two for one value.
    void locateTellsNeighbouringCentsApart()
    {
        TempQuery q(QStringLiteral("select id, valor from kavra.teste_valor order by id"));
        q.open();
        QVERIFY(q.locate(QStringLiteral("valor"), QVariant::fromValue(dec("12345678901234567.88"))));
        QCOMPARE(q.fieldByName(QStringLiteral("id")).asInteger(), 2);
        QVERIFY(q.locate(QStringLiteral("valor"), QStringLiteral("12.345.678.901.234.567,89")));
        QCOMPARE(q.fieldByName(QStringLiteral("id")).asInteger(), 1);
        QVERIFY(!q.locate(QStringLiteral("valor"), QStringLiteral("12345678901234567.87")));
    }
};

QTEST_MAIN(ExactNumbersTest)
#include "tst_exact_numbers.moc"
