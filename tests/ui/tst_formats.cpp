#include "ScreenTest.h"
#include "UiTests.h"

#include "platform/core/Formats.h"

#include <QTest>

class TestFormats : public ScreenTest {
    Q_OBJECT
public:
    TestFormats() : ScreenTest(WithoutDatabase) {}

private slots:
    void formatFloat_data();
    void formatFloat();
    void formatNumber_data();
    void formatNumber();
    void parseNumber_data();
    void parseNumber();
    void dates_data();
    void dates();
    void dateTime();
};

void TestFormats::formatFloat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("money") << ",0.00" << 1234.56 << "1.234,56";
    QTest::newRow("money zero") << ",0.00" << 0.0 << "0,00";
    QTest::newRow("money negative") << ",0.00" << -1234.5 << "-1.234,50";
    QTest::newRow("money millions") << ",0.00" << 1234567.891 << "1.234.567,89";
    QTest::newRow("half away from zero") << ",0.00" << 1.005 << "1,01";
    QTest::newRow("half away, binary below") << ",0.00" << 2.675 << "2,68";
    QTest::newRow("negative half") << ",0.00" << -0.005 << "-0,01";
    QTest::newRow("negative rounds to zero") << ",0.00" << -0.004 << "0,00";
    QTest::newRow("sum of tenths") << ",0.00" << 0.1 + 0.2 << "0,30";
    QTest::newRow("carry into thousands") << "###,###,##0.00" << 999999.999 << "1.000.000,00";
    QTest::newRow("unit price") << "##,###,##0.0000" << 12.34567 << "12,3457";
    QTest::newRow("unit price grouped") << "##,###,##0.0000" << 1234567.5 << "1.234.567,5000";
    QTest::newRow("percent is literal") << ",0.00 %" << 12.5 << "12,50 %";
    QTest::newRow("no grouping") << "#########0.00" << 1234567.8 << "1234567,80";
    QTest::newRow("leading zero forced") << "######0.00" << 0.5 << "0,50";
    QTest::newRow("integer") << "0" << 1234.5 << "1235";
    QTest::newRow("integer negative half") << "0" << -0.5 << "-1";
    QTest::newRow("optional digit zero") << "#" << 0.0 << "";
    QTest::newRow("optional integer") << "#.##" << 0.5 << ",5";
    QTest::newRow("optional decimals dropped") << "0.##" << 2.0 << "2";
    QTest::newRow("optional decimals kept") << "0.##" << 2.1 << "2,1";
    QTest::newRow("big") << ",0" << 1e15 << "1.000.000.000.000.000";
    QTest::newRow("quoted prefix") << "\"R$ \",0.00" << 1234.5 << "R$ 1.234,50";
    QTest::newRow("quoted prefix negative") << "\"R$ \",0.00" << -1234.5 << "-R$ 1.234,50";
    QTest::newRow("sections positive") << "0.00;(0.00);zero" << 5.0 << "5,00";
    QTest::newRow("sections negative") << "0.00;(0.00);zero" << -5.0 << "(5,00)";
    QTest::newRow("sections zero") << "0.00;(0.00);zero" << 0.0 << "zero";
    QTest::newRow("empty negative section") << "0.00;;zero" << -5.0 << "-5,00";
    QTest::newRow("general") << "" << 1234.5 << "1234,5";
}

void TestFormats::formatFloat()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(core::formatFloat(format, value), expected);
    // The exact path gives the same for the double's shortest decimal.
    QCOMPARE(core::formatFloat(format, core::Decimal::fromDouble(value).value()), expected);
}

void TestFormats::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("thousands");
    QTest::addColumn<QString>("expected");

    QTest::newRow("grouped") << 1234.5 << 2 << true << "1.234,50";
    QTest::newRow("plain") << 1234.5 << 2 << false << "1234,50";
    QTest::newRow("no decimals") << 1234.5 << 0 << false << "1235";
    QTest::newRow("no decimals grouped") << 1234567.0 << 0 << true << "1.234.567";
    QTest::newRow("negative three") << -1234.567 << 3 << false << "-1234,567";
    QTest::newRow("small") << 0.07 << 2 << true << "0,07";
}

void TestFormats::formatNumber()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, thousands);
    QFETCH(QString, expected);
    QCOMPARE(core::formatNumber(value, decimals, thousands), expected);
    QCOMPARE(core::formatNumber(core::Decimal::fromDouble(value).value(), decimals, thousands), expected);
}

void TestFormats::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    QTest::newRow("grouped") << "1.234,56" << true << 1234.56;
    QTest::newRow("plain") << "1234,56" << true << 1234.56;
    QTest::newRow("negative") << "-0,5" << true << -0.5;
    QTest::newRow("blanks") << " 12 " << true << 12.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("trailing comma") << "5," << true << 5.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("two minus") << "--1" << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("minus alone") << "-" << false << 0.0;
}

void TestFormats::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    double parsed = -99;
    QCOMPARE(core::parseNumber(text, &parsed), ok);
    QCOMPARE(parsed, ok ? value : -99.0);
    core::Decimal exact(-99);
    QCOMPARE(core::parseDecimal(text, &exact), ok);
    QCOMPARE(exact.toString(), (ok ? core::Decimal::fromDouble(value).value() : core::Decimal(-99)).toString());
}

void TestFormats::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("plain") << "07/03/2025" << QDate(2025, 3, 7);
    QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
    QTest::newRow("blanks around") << " 01/12/1999 " << QDate(1999, 12, 1);
    QTest::newRow("no leap day") << "29/02/2025" << QDate();
    QTest::newRow("31 february") << "31/02/2025" << QDate();
    QTest::newRow("month 13") << "01/13/2025" << QDate();
    QTest::newRow("short parts") << "7/3/2025" << QDate();
    QTest::newRow("empty mask") << "  /  /    " << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestFormats::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(core::parseDate(text), date);
    if (date.isValid())
        QCOMPARE(core::formatDate(date), text.trimmed());
}

void TestFormats::dateTime()
{
    QCOMPARE(core::formatDate(QDate()), QString());
    QCOMPARE(core::formatDateTime(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))),
             QStringLiteral("02/01/2025 03:04:05"));
    QCOMPARE(core::formatDateTime(QDateTime()), QString());
}

UI_TEST(TestFormats)
#include "tst_formats.moc"
