// The exact decimal: reading the server's and the code's texts, the canonical
// text bound back, arithmetic and rounding at the 38-digit and range limits,
// QVariant storage, the Brazilian formats, and the arithmetic checked against
// the server's own numeric on generated operands.
#include "TestDatabase.h"

#include "platform/core/Decimal.h"
#include "platform/core/Error.h"
#include "platform/core/Formats.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <limits>
#include <type_traits>

using core::Decimal;

namespace core {
// Failing comparisons print the value's text.
char *toString(const Decimal &value)
{
    return qstrdup(value.toUtf8().constData());
}
} // namespace core

namespace {

// A text the tests trust to parse.
Decimal dec(const QString &text)
{
    const std::optional<Decimal> d = Decimal::parse(text);
    if (!d)
        qFatal("test value does not parse: %s", qPrintable(text));
    return *d;
}

QString zeros(int n)
{
    return QString(n, u'0');
}

// The outcome of an operation as text, or "error" when it throws core::Error.
QString outcome(const std::function<Decimal()> &operation)
{
    try {
        return operation().toString();
    } catch (const core::Error &e) {
        return e.message().isEmpty() ? QStringLiteral("error without text") : QStringLiteral("error");
    }
}

} // namespace

class TestDecimal : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void fromDouble_data();
    void fromDouble();
    void toNumbers_data();
    void toNumbers();
    void fromIntegers();
    void compare_data();
    void compare();
    void signs();
    void arithmetic_data();
    void arithmetic();
    void round_data();
    void round();
    void sumOfManyRows();
    void variant();
    void formatDecimal_data();
    void formatDecimal();
    void parseDecimal_data();
    void parseDecimal();
    void againstServer();
};

void TestDecimal::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical"); // null: refused

    const QString digits38 = QStringLiteral("12345678901234567890123456789012345678");
    QTest::newRow("server numeric") << "-12345.678" << "-12345.678";
    QTest::newRow("scale kept") << "10.50" << "10.50";
    QTest::newRow("zero with scale") << "0.00" << "0.00";
    QTest::newRow("negative zero") << "-0.00" << "0.00";
    QTest::newRow("leading zeros") << "007.50" << "7.50";
    QTest::newRow("plus") << "+7" << "7";
    QTest::newRow("leading point") << ".5" << "0.5";
    QTest::newRow("trailing point") << "5." << "5";
    QTest::newRow("small fraction") << "0.0012" << "0.0012";
    QTest::newRow("exponent") << "1E+5" << "100000";
    QTest::newRow("negative exponent") << "1.5e-3" << "0.0015";
    QTest::newRow("exponent keeps scale") << "1.50E+1" << "15.0";
    QTest::newRow("beyond double") << "12345678901234567.89" << "12345678901234567.89";
    QTest::newRow("38 digits") << digits38 << digits38;
    QTest::newRow("38 digits negative fraction") << "-0." + digits38 << "-0." + digits38;
    QTest::newRow("39th digit rounds up") << "123456789012345678901234567890123456785"
                                          << "123456789012345678901234567890123456790";
    QTest::newRow("39th digit rounds down") << "1.23456789012345678901234567890123456784"
                                            << "1.2345678901234567890123456789012345678";
    QTest::newRow("rounding carries") << "9.99999999999999999999999999999999999999"
                                      << "10." + zeros(36);
    QTest::newRow("zeros beyond 38 digits") << "0.1" + zeros(50) << "0.1" + zeros(37);
    QTest::newRow("largest power") << "1" + zeros(125) << "1" + zeros(125);
    QTest::newRow("largest power, exponent") << "1E125" << "1" + zeros(125);
    QTest::newRow("largest value") << "9.9999999999999999999999999999999999999E+125"
                                   << "99999999999999999999999999999999999999" + zeros(88);
    QTest::newRow("overflow") << "1E126" << QString();
    QTest::newRow("overflow by rounding") << "9.999999999999999999999999999999999999999E+125" << QString();
    QTest::newRow("overflow, long exponent") << "1E99999999999999999999" << QString();
    QTest::newRow("smallest") << "1E-130" << "0." + zeros(129) + "1";
    QTest::newRow("smallest, 38 digits") << "-1.2345678901234567890123456789012345678E-130"
                                         << "-0." + zeros(129) + digits38;
    QTest::newRow("below smallest") << "9E-131" << "0";
    QTest::newRow("rounds up into range") << "9.999999999999999999999999999999999999999E-131"
                                          << "0." + zeros(129) + "1" + zeros(37);
    QTest::newRow("zero, long exponent") << "0E-99999999999999999999" << "0." + zeros(Decimal::maxScale);
    QTest::newRow("zero, huge scale") << "0." + zeros(500) << "0." + zeros(Decimal::maxScale);
    QTest::newRow("zero, positive exponent") << "0E+5" << "0";
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("minus alone") << "-" << QString();
    QTest::newRow("point alone") << "." << QString();
    QTest::newRow("NaN") << "NaN" << QString();
    QTest::newRow("Infinity") << "Infinity" << QString();
    QTest::newRow("-Infinity") << "-Infinity" << QString();
    QTest::newRow("decimal comma") << "1,5" << QString();
    QTest::newRow("blank before") << " 1" << QString();
    QTest::newRow("blank after") << "1 " << QString();
    QTest::newRow("exponent without digits") << "1e" << QString();
    QTest::newRow("exponent sign only") << "1e+" << QString();
    QTest::newRow("exponent alone") << "e5" << QString();
    QTest::newRow("two points") << "1.2.3" << QString();
    QTest::newRow("two minus") << "--1" << QString();
    QTest::newRow("hexadecimal") << "0x10" << QString();
    QTest::newRow("underscore") << "1_000" << QString();
    QTest::newRow("arabic digits") << QStringLiteral("\u0661\u0662") << QString();
    QTest::newRow("fullwidth digit") << QStringLiteral("\uFF11") << QString();
}

void TestDecimal::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);

    const std::optional<Decimal> fromView = Decimal::parse(QStringView(text));
    const QByteArray bytes = text.toUtf8();
    const std::optional<Decimal> fromBytes = Decimal::parse(bytes.constData(), bytes.size());
    QCOMPARE(fromView.has_value(), !canonical.isNull());
    QCOMPARE(fromBytes.has_value(), !canonical.isNull());
    if (canonical.isNull())
        return;
    QCOMPARE(fromView->toString(), canonical);
    QCOMPARE(fromBytes->toString(), canonical);
    QCOMPARE(QString::fromUtf8(fromView->toUtf8()), canonical);
    QVERIFY(canonical.size() <= Decimal::maxTextLength);
    // The canonical text reads back to itself.
    QCOMPARE(dec(canonical).toString(), canonical);
}

void TestDecimal::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("canonical");

    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("money") << 1234.56 << "1234.56";
    QTest::newRow("power of ten") << 1e16 << "10000000000000000";
    QTest::newRow("small") << 1e-7 << "0.0000001";
    QTest::newRow("beyond 2^53") << 123456789012345680000.0 << "123456789012345680000";
    QTest::newRow("subnormal underflows") << 5e-324 << "0";
    QTest::newRow("overflow") << 1e300 << QString();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QString();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QString();
}

void TestDecimal::fromDouble()
{
    QFETCH(double, value);
    QFETCH(QString, canonical);
    const std::optional<Decimal> d = Decimal::fromDouble(value);
    QCOMPARE(d.has_value(), !canonical.isNull());
    if (d) {
        QCOMPARE(d->toString(), canonical);
        QCOMPARE(d->toDouble(), value);
    }
}

void TestDecimal::toNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("asDouble");
    QTest::addColumn<bool>("fitsLongLong");
    QTest::addColumn<qint64>("asLongLong");

    QTest::newRow("beyond double") << "12345678901234567.89" << 12345678901234567.89 << true << Q_INT64_C(12345678901234568);
    QTest::newRow("tenth") << "0.1" << 0.1 << true << Q_INT64_C(0);
    QTest::newRow("half up") << "2.5" << 2.5 << true << Q_INT64_C(3);
    QTest::newRow("half away from zero") << "-2.5" << -2.5 << true << Q_INT64_C(-3);
    QTest::newRow("below half") << "2.4999" << 2.4999 << true << Q_INT64_C(2);
    QTest::newRow("scaled zero") << "0.00" << 0.0 << true << Q_INT64_C(0);
    QTest::newRow("tiny") << "1E-130" << 1e-130 << true << Q_INT64_C(0);
    QTest::newRow("largest long") << "9223372036854775807" << 9223372036854775807.0 << true
                                  << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest long") << "-9223372036854775808" << -9223372036854775808.0 << true
                                   << std::numeric_limits<qint64>::min();
    QTest::newRow("above long") << "9223372036854775808" << 9223372036854775808.0 << false << Q_INT64_C(0);
    QTest::newRow("rounds below long") << "-9223372036854775808.5" << -9223372036854775808.5 << false << Q_INT64_C(0);
    QTest::newRow("big") << "1E100" << 1e100 << false << Q_INT64_C(0);
    QTest::newRow("scaled integer") << "1200.000" << 1200.0 << true << Q_INT64_C(1200);
}

void TestDecimal::toNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, asDouble);
    QFETCH(bool, fitsLongLong);
    QFETCH(qint64, asLongLong);
    const Decimal d = dec(text);
    QCOMPARE(d.toDouble(), asDouble);
    bool ok = !fitsLongLong;
    QCOMPARE(d.toLongLong(&ok), asLongLong);
    QCOMPARE(ok, fitsLongLong);
}

void TestDecimal::fromIntegers()
{
    QCOMPARE(Decimal(Q_INT64_C(-1234)).toString(), QStringLiteral("-1234"));
    QCOMPARE(Decimal(std::numeric_limits<qint64>::min()).toString(), QStringLiteral("-9223372036854775808"));
    QCOMPARE(Decimal(0).toString(), QStringLiteral("0"));
    QCOMPARE(Decimal::fromScaled(12345, 2).toString(), QStringLiteral("123.45"));
    QCOMPARE(Decimal::fromScaled(-5, 3).toString(), QStringLiteral("-0.005"));
    QCOMPARE(Decimal::fromScaled(0, 2).toString(), QStringLiteral("0.00"));
    QCOMPARE(Decimal::fromScaled(7, -2).toString(), QStringLiteral("7"));
    QCOMPARE(Decimal().toString(), QStringLiteral("0"));
}

void TestDecimal::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");

    QTest::newRow("scale only") << "10.50" << "10.5" << 0;
    QTest::newRow("zeros") << "-0.00" << "0" << 0;
    QTest::newRow("exponent form") << "1E+5" << "100000.000" << 0;
    QTest::newRow("less") << "10.49" << "10.5" << -1;
    QTest::newRow("negatives") << "-1" << "-2" << 1;
    QTest::newRow("signs") << "-1000" << "0.001" << -1;
    QTest::newRow("magnitudes") << "1E100" << "99999999999999999999999999999999999999" << 1;
    QTest::newRow("same leading digit") << "0.001" << "0.0009999" << 1;
    QTest::newRow("smallest above zero") << "1E-130" << "0" << 1;
    QTest::newRow("38 digits apart") << "1.0000000000000000000000000000000000001" << "1" << 1;
}

void TestDecimal::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    const Decimal x = dec(a);
    const Decimal y = dec(b);
    QCOMPARE(x == y, order == 0);
    QCOMPARE(x < y, order < 0);
    QCOMPARE(y < x, order > 0);
    QCOMPARE(-y < -x, order < 0);
}

void TestDecimal::signs()
{
    QCOMPARE(dec("-12.50").abs().toString(), QStringLiteral("12.50"));
    QCOMPARE((-dec("12.50")).toString(), QStringLiteral("-12.50"));
    QCOMPARE((-dec("0.00")).toString(), QStringLiteral("0.00"));
    QCOMPARE(dec("-3").sign(), -1);
    QCOMPARE(dec("0.000").sign(), 0);
    QCOMPARE(dec("1E-130").sign(), 1);
    QVERIFY(dec("0.000").isZero());
    QVERIFY(!dec("1E-130").isZero());
    QCOMPARE(dec("10.50").scale(), 2);
    QCOMPARE(dec("1E+5").scale(), 0);
    QCOMPARE(dec("1E-130").scale(), 130);
}

void TestDecimal::arithmetic_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<char>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected"); // canonical text, or "error"

    const QString nines38 = QString(38, u'9');
    const QString digits38 = QStringLiteral("12345678901234567890123456789012345678");
    QTest::newRow("sum keeps larger scale") << "10.50" << '+' << "0.5" << "11.00";
    QTest::newRow("adding zero keeps scale") << "1.5" << '+' << "0.00" << "1.50";
    QTest::newRow("tenths exact") << "0.1" << '+' << "0.2" << "0.3";
    QTest::newRow("to zero") << "-5.00" << '+' << "5" << "0.00";
    QTest::newRow("beyond double") << "12345678901234567.89" << '+' << "0.01" << "12345678901234567.90";
    QTest::newRow("carry to 39 digits") << nines38 << '+' << "1" << "1" + zeros(38);
    QTest::newRow("sum rounds half away") << digits38 << '+' << "0.5" << "12345678901234567890123456789012345679";
    QTest::newRow("difference rounds half away") << "-" + digits38 << '-' << "0.5"
                                                 << "-12345678901234567890123456789012345679";
    QTest::newRow("far apart sum") << "1E100" << '+' << "1E-100" << "1" + zeros(100);
    QTest::newRow("far apart difference") << "1E100" << '-' << "1E-100" << "1" + zeros(100);
    QTest::newRow("difference below a power") << "1" << '-' << "1E-38" << "0." + nines38;
    QTest::newRow("difference rounds to the power") << "1" << '-' << "1E-50" << "1." + zeros(37);
    QTest::newRow("just below the power") << "1" << '-' << "4.9E-39" << "1." + zeros(37);
    QTest::newRow("half below the power") << "1" << '-' << "5E-39" << "1." + zeros(37);
    QTest::newRow("past half below the power") << "1" << '-' << "5.1E-39" << "0." + nines38;
    QTest::newRow("far below the power") << "1" << '-' << "4.9E-40" << "1." + zeros(37);
    QTest::newRow("sum overflows") << "9.9E125" << '+' << "9.9E125" << "error";
    QTest::newRow("difference underflows") << "1.000000000000000000000000000001E-130" << '-' << "1E-130" << "0";
    QTest::newRow("product") << "1.5" << '*' << "2.25" << "3.375";
    QTest::newRow("product sign") << "-0.5" << '*' << "0.5" << "-0.25";
    QTest::newRow("product of zero keeps scale") << "0.00" << '*' << "-3.0" << "0.000";
    QTest::newRow("product, 39 digits") << "12345678901234567890" << '*' << "12345678901234567890"
                                        << "152415787532388367501905199875019052100";
    QTest::newRow("product rounds") << digits38 << '*' << "0.5" << "6172839450617283945061728394506172839.0";
    QTest::newRow("product rounds wide") << nines38 << '*' << nines38
                                         << QString(37, u'9') + "8" + zeros(38);
    QTest::newRow("product underflows") << "1E-70" << '*' << "1E-70" << "0";
    QTest::newRow("product overflows") << "1E100" << '*' << "1E30" << "error";
    QTest::newRow("third") << "1" << '/' << "3" << "0." + QString(38, u'3');
    QTest::newRow("two thirds") << "2" << '/' << "3" << "0." + QString(37, u'6') + "7";
    QTest::newRow("negative third") << "-2" << '/' << "3" << "-0." + QString(37, u'6') + "7";
    QTest::newRow("exact keeps scale") << "10.00" << '/' << "4" << "2.50";
    QTest::newRow("exact") << "10" << '/' << "4" << "2.5";
    QTest::newRow("exact, divisor's scale") << "7" << '/' << "2.000" << "3.500";
    QTest::newRow("exact integer") << "99" << '/' << "1" << "99";
    QTest::newRow("wide divisor") << "1" << '/' << digits38
                                  << "0.0000000000000000000000000000000000000" "81000000729000006633900060368490549359";
    QTest::newRow("zero dividend") << "0.00" << '/' << "7" << "0.00";
    QTest::newRow("by zero") << "1" << '/' << "0.00" << "error";
    QTest::newRow("zero by zero") << "0" << '/' << "0" << "error";
    QTest::newRow("quotient underflows") << "1E-100" << '/' << "1E100" << "0";
    QTest::newRow("quotient overflows") << "1E100" << '/' << "1E-100" << "error";
}

void TestDecimal::arithmetic()
{
    QFETCH(QString, a);
    QFETCH(char, op);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    const Decimal x = dec(a);
    const Decimal y = dec(b);
    const QString result = outcome([&] {
        switch (op) {
        case '+': return x + y;
        case '-': return x - y;
        case '*': return x * y;
        default: return x / y;
        }
    });
    QCOMPARE(result, expected);
    // The compound form gives the same.
    const QString compound = outcome([&] {
        Decimal r = x;
        switch (op) {
        case '+': r += y; break;
        case '-': r -= y; break;
        case '*': r *= y; break;
        default: r /= y; break;
        }
        return r;
    });
    QCOMPARE(compound, expected);
}

void TestDecimal::round_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("half away") << "1.005" << 2 << "1.01";
    QTest::newRow("negative half away") << "-1.005" << 2 << "-1.01";
    QTest::newRow("scale grows") << "1.5" << 2 << "1.50";
    QTest::newRow("integer half") << "2.5" << 0 << "3";
    QTest::newRow("negative integer half") << "-2.5" << 0 << "-3";
    QTest::newRow("below half") << "2.4999999999999999999999999999999" << 0 << "2";
    QTest::newRow("hundreds") << "1234.5" << -2 << "1200";
    QTest::newRow("hundreds half") << "1250" << -2 << "1300";
    QTest::newRow("to zero") << "0.004" << 2 << "0.00";
    QTest::newRow("negative to zero") << "-0.004" << 2 << "0.00";
    QTest::newRow("carry") << "99.995" << 2 << "100.00";
    QTest::newRow("leading digit is the guard") << "0.5" << 0 << "1";
    QTest::newRow("below the guard") << "0.05" << 0 << "0";
    QTest::newRow("scale limited by 38 digits") << "12345678901234567890123456789012345678" << 5
                                                << "12345678901234567890123456789012345678";
    QTest::newRow("zero") << "0" << 3 << "0.000";
    QTest::newRow("overflow") << "9.5E125" << -126 << "error";
}

void TestDecimal::round()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(outcome([&] { return dec(value).round(decimals); }), expected);
}

void TestDecimal::sumOfManyRows()
{
    Decimal sum = dec("0.00");
    const Decimal cent = dec("0.01");
    for (int i = 0; i < 100000; ++i)
        sum += cent;
    QCOMPARE(sum.toString(), QStringLiteral("1000.00"));

    // Mixed scales and signs, as an unconstrained numeric column gives them.
    Decimal mixed;
    for (int i = 0; i < 1000; ++i)
        mixed += (i % 2 ? dec("0.1") : dec("-0.125"));
    QCOMPARE(mixed.toString(), QStringLiteral("-12.500"));
}

void TestDecimal::variant()
{
    static_assert(sizeof(Decimal) <= 3 * sizeof(void *));
    static_assert(alignof(Decimal) <= alignof(double));
    static_assert(std::is_nothrow_move_constructible_v<Decimal>);
    static_assert(QVariant::Private::CanUseInternalSpace<Decimal>);

    const QVariant v = QVariant::fromValue(dec("10.50"));
    QVERIFY(!v.data_ptr().is_shared);
    QCOMPARE(v.toString(), QStringLiteral("10.50"));
    QCOMPARE(v.toDouble(), 10.5);
    QCOMPARE(v.toLongLong(), Q_INT64_C(11));
    QCOMPARE(v.value<Decimal>(), dec("10.5"));
    QVERIFY(v == QVariant::fromValue(dec("10.5")));
    QVERIFY(v != QVariant::fromValue(dec("10.51")));
    QVERIFY(QVariant::compare(v, QVariant::fromValue(dec("10.51"))) == QPartialOrdering::Less);
    QVERIFY(QVariant::compare(v, QVariant::fromValue(dec("10.5"))) == QPartialOrdering::Equivalent);

    bool ok = true;
    QCOMPARE(QVariant::fromValue(dec("1E100")).toLongLong(&ok), Q_INT64_C(0));
    QVERIFY(!ok);
}

void TestDecimal::formatDecimal_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("money beyond double") << ",0.00" << "12345678901234567.89" << "12.345.678.901.234.567,89";
    QTest::newRow("plain beyond double") << "" << "12345678901234567.89" << "12345678901234567,89";
    QTest::newRow("plain keeps scale") << "" << "10.50" << "10,50";
    QTest::newRow("plain negative") << "" << "-0.5" << "-0,5";
    QTest::newRow("plain never an exponent") << "" << "1E30" << "1" + zeros(30);
    QTest::newRow("plain tiny") << "" << "1E-20" << "0," + zeros(19) + "1";
    QTest::newRow("exact half") << ",0.00" << "1.005" << "1,01";
    QTest::newRow("exact just below half") << ",0.00" << "1.00499999999999999999999" << "1,00";
    QTest::newRow("negative half") << ",0.00" << "-0.005" << "-0,01";
    QTest::newRow("negative rounds to zero") << ",0.00" << "-0.004" << "0,00";
    QTest::newRow("carry into thousands") << "###,###,##0.00" << "999999.999" << "1.000.000,00";
    QTest::newRow("all 38 digits") << ",0.##################"
                                   << "12345678901234567890.123456789012345678"
                                   << "12.345.678.901.234.567.890,123456789012345678";
    QTest::newRow("largest") << ",0" << "9.9999999999999999999999999999999999999E+125"
                             << QStringLiteral("999.").repeated(12) + "990" + QStringLiteral(".000").repeated(29);
    QTest::newRow("tiny rounds to zero") << ",0.00" << "1E-130" << "0,00";
    QTest::newRow("sections negative") << "0.00;(0.00);zero" << "-5" << "(5,00)";
    QTest::newRow("sections zero") << "0.00;(0.00);zero" << "0.000" << "zero";
    QTest::newRow("sections positive") << "0.00;(0.00);zero" << "5" << "5,00";
    QTest::newRow("quoted prefix negative") << "\"R$ \",0.00" << "-1234.5" << "-R$ 1.234,50";
    QTest::newRow("percent is literal") << ",0.00 %" << "12.5" << "12,50 %";
    QTest::newRow("optional digit zero") << "#" << "0.00" << "";
    QTest::newRow("optional decimals") << "0.##" << "2.10" << "2,1";
}

void TestDecimal::formatDecimal()
{
    QFETCH(QString, format);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(core::formatFloat(format, dec(value)), expected);
}

void TestDecimal::parseDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical"); // null: refused

    QTest::newRow("grouped beyond double") << "12.345.678.901.234.567,89" << "12345678901234567.89";
    QTest::newRow("negative keeps scale") << "-0,50" << "-0.50";
    QTest::newRow("leading comma") << ",5" << "0.5";
    QTest::newRow("trailing comma") << "5," << "5";
    QTest::newRow("blanks") << "  1.234,5 " << "1234.5";
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("blank") << "   " << QString();
    QTest::newRow("comma alone") << "," << QString();
    QTest::newRow("minus comma") << "-," << QString();
    QTest::newRow("two commas") << "1,2,3" << QString();
    QTest::newRow("minus inside") << "1-2" << QString();
    QTest::newRow("exponent") << "1e5" << QString();
    QTest::newRow("arabic digits") << QStringLiteral("\u0661\u0662") << QString();
    QTest::newRow("beyond range") << "1" + zeros(126) << QString();
}

void TestDecimal::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    Decimal parsed = dec("-99");
    QCOMPARE(core::parseDecimal(text, &parsed), !canonical.isNull());
    QCOMPARE(parsed.toString(), canonical.isNull() ? QStringLiteral("-99") : canonical);
}

namespace {

// A random operand: mostly money-like values, also full 38-digit ones and
// magnitudes near both ends of the range.
QString randomOperand(QRandomGenerator &random)
{
    const int kind = random.bounded(10);
    int digits = 0;
    int exponent = 0;
    if (kind < 4) {
        digits = random.bounded(1, 12);
        exponent = -random.bounded(0, 7);
    } else if (kind < 6) {
        digits = random.bounded(30, 39);
        exponent = random.bounded(-45, 10);
    } else if (kind < 8) {
        digits = random.bounded(1, 39);
        exponent = random.bounded(-30, 30);
    } else if (kind == 8) {
        digits = random.bounded(1, 39);
        exponent = random.bounded(60, 126) - digits + 1;
    } else {
        digits = random.bounded(1, 39);
        exponent = random.bounded(-130, -60) - digits + 1;
    }
    QString text = random.bounded(2) ? QStringLiteral("-") : QString();
    text += QChar(u'1' + random.bounded(9));
    for (int i = 1; i < digits; ++i)
        text += QChar(u'0' + random.bounded(10));
    if (random.bounded(20) == 0)
        text = QStringLiteral("0");
    return text + u'E' + QString::number(exponent);
}

// An operand close to another (same leading digits, random tail), for the
// cancellations of a difference.
QString nearOperand(QRandomGenerator &random, const QString &other)
{
    const qsizetype e = other.indexOf(u'E');
    QString digits = other.left(e);
    if (digits.startsWith(u'-'))
        digits.remove(0, 1);
    const int keep = random.bounded(int(digits.size()));
    QString text = random.bounded(2) ? QStringLiteral("-") : QString();
    text += digits.left(keep);
    for (qsizetype i = keep; i < digits.size(); ++i)
        text += QChar(u'0' + random.bounded(10));
    const int extra = random.bounded(3);
    for (int i = 0; i < extra; ++i)
        text += QChar(u'0' + random.bounded(10));
    return text + u'E' + QString::number(other.mid(e + 1).toInt() - extra);
}

// Our result against the server's exact one: the same text when the server's
// fits in 38 digits, else the server's rounded to 38 digits (an overflow when
// it is out of range).
QString mismatch(const QString &ours, const QString &server, bool compareText)
{
    const std::optional<Decimal> expected = Decimal::parse(server);
    if (!expected)
        return ours == QLatin1String("error") ? QString() : QStringLiteral("expected an overflow");
    if (ours == QLatin1String("error"))
        return QStringLiteral("unexpected error");
    if (compareText && expected->toString() == server)
        return ours == server ? QString() : QStringLiteral("text differs");
    return dec(ours) == *expected ? QString() : QStringLiteral("value differs");
}

} // namespace

void TestDecimal::againstServer()
{
    TestDatabase database;
    QSqlDatabase db = database.connect();
    QSqlQuery q(db);
    // Division at a scale far beyond 38 significant digits of any quotient.
    QVERIFY(q.prepare(QStringLiteral(
        "select a::text, b::text, (a + b)::text, (a - b)::text, (a * b)::text,"
        " case when b = 0 then null else (round(a, 400) / b)::text end, round(a, d)::text"
        " from (select cast(? as numeric) as a, cast(? as numeric) as b, cast(? as integer) as d) operands")));

    QRandomGenerator random(20250307);
    for (int i = 0; i < 400; ++i) {
        const QString first = randomOperand(random);
        const Decimal a = dec(first);
        const Decimal b = dec(random.bounded(4) == 0 ? nearOperand(random, first) : randomOperand(random));
        const int decimals = random.bounded(-8, 45);
        q.addBindValue(a.toString());
        q.addBindValue(b.toString());
        q.addBindValue(decimals);
        QVERIFY2(q.exec() && q.next(), qPrintable(q.lastError().text()));
        const QString pair = QStringLiteral("a=%1 b=%2 decimals=%3").arg(a.toString(), b.toString()).arg(decimals);

        // The server reads our text back exactly.
        QVERIFY2(q.value(0).toString() == a.toString(), qPrintable(pair));
        QVERIFY2(q.value(1).toString() == b.toString(), qPrintable(pair));

        const struct {
            const char *name;
            int column;
            std::function<Decimal()> ours;
            bool compareText;
        } checks[] = {
            {"+", 2, [&] { return a + b; }, true},
            {"-", 3, [&] { return a - b; }, true},
            {"*", 4, [&] { return a * b; }, true},
            {"/", 5, [&] { return a / b; }, false},
            {"round", 6, [&] { return a.round(decimals); }, true},
        };
        for (const auto &check : checks) {
            if (q.value(check.column).isNull())
                continue;
            const QString server = q.value(check.column).toString();
            const QString ours = outcome(check.ours);
            const QString why = mismatch(ours, server, check.compareText);
            QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("%1 %2: ours %3, server %4 (%5)")
                                                   .arg(QLatin1String(check.name), pair, ours, server, why)));
        }
    }
}

QTEST_GUILESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
