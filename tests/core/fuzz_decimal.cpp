// Fuzzes the exact decimal with arbitrary bytes: up to three lines, two
// values and a display format. Whatever parses must read back from its own
// text, arithmetic either gives a value or throws core::Error, and no format
// crashes, leaks or reads out of bounds.
#include "platform/core/Decimal.h"
#include "platform/core/Error.h"
#include "platform/core/Formats.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

using core::Decimal;

namespace {

void check(bool condition)
{
    if (!condition)
        abort();
}

// The result of an operation, or nothing when it throws core::Error.
template<typename Operation>
std::optional<Decimal> attempt(Operation operation)
{
    try {
        return operation();
    } catch (const core::Error &e) {
        check(!e.message().isEmpty());
        return std::nullopt;
    }
}

void sameOutcome(const std::optional<Decimal> &x, const std::optional<Decimal> &y)
{
    check(x.has_value() == y.has_value());
    if (x)
        check(*x == *y && x->toString() == y->toString());
}

void roundTrip(const Decimal &d)
{
    char buffer[Decimal::maxTextLength];
    const qsizetype n = d.toChars(buffer);
    check(n > 0 && n <= Decimal::maxTextLength);
    const std::optional<Decimal> again = Decimal::parse(buffer, n);
    check(again.has_value() && *again == d);
    check(again->toString() == d.toString() && again->scale() == d.scale());
    check(Decimal::parse(QStringView(d.toString())) == again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> lines = bytes.split('\n');
    const QByteArray first = lines.value(0);
    const QByteArray second = lines.value(1);
    const QString format = QString::fromUtf8(lines.value(2));

    const std::optional<Decimal> a = Decimal::parse(first.constData(), first.size());
    const std::optional<Decimal> viaView = Decimal::parse(QStringView(QString::fromLatin1(first)));
    check(a.has_value() == viaView.has_value());

    Decimal typed;
    (void)core::parseDecimal(QString::fromUtf8(first), &typed);
    roundTrip(typed);
    (void)core::formatFloat(format, typed);

    if (!a)
        return 0;
    roundTrip(*a);
    check(*a == *viaView);
    (void)a->toDouble();
    (void)a->toLongLong();
    if (const std::optional<Decimal> d = Decimal::fromDouble(a->toDouble()))
        roundTrip(*d);
    (void)core::formatFloat(format, *a);
    (void)core::formatFloat(QString(), *a);
    const int decimals = second.isEmpty() ? 2 : int(static_cast<signed char>(second.at(0)));
    (void)core::formatNumber(*a, decimals & 63, decimals & 64);
    if (const std::optional<Decimal> r = attempt([&] { return a->round(decimals); }))
        roundTrip(*r);

    const std::optional<Decimal> b = Decimal::parse(second.constData(), second.size());
    if (!b)
        return 0;
    check((*a < *b) + (*b < *a) + (*a == *b) == 1);
    const std::optional<Decimal> sum = attempt([&] { return *a + *b; });
    sameOutcome(sum, attempt([&] { return *b + *a; }));
    const std::optional<Decimal> product = attempt([&] { return *a * *b; });
    sameOutcome(product, attempt([&] { return *b * *a; }));
    sameOutcome(attempt([&] { return *a - *b; }), attempt([&] { return -(*b - *a); }));
    const std::optional<Decimal> quotient = attempt([&] { return *a / *b; });
    check(!b->isZero() || !quotient);
    for (const std::optional<Decimal> &r : {sum, product, quotient}) {
        if (r) {
            roundTrip(*r);
            (void)core::formatFloat(format, *r);
        }
    }
    return 0;
}
