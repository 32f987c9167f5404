#include "platform/core/Decimal.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace core {

using u128 = unsigned __int128;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(core::Decimal)
};

[[noreturn]] void overflow()
{
    throw Error(Texts::tr("Valor numérico fora do limite permitido (até 38 dígitos, menor que 1E+126)."));
}

constexpr int maxDigits = Decimal::maxDigits;

struct Powers {
    u128 value[maxDigits + 1];
    constexpr Powers() : value()
    {
        u128 p = 1;
        for (int i = 0; i <= maxDigits; ++i) {
            value[i] = p;
            p *= 10;
        }
    }
};
constexpr Powers powers;

constexpr u128 pow10(int n)
{
    return powers.value[n];
}

constexpr u128 limit = pow10(maxDigits);
constexpr quint64 pow19 = 10000000000000000000ull;

// Decimal digits of x (1 for zero); x may be up to 2^128 - 1.
int digitCount(u128 x)
{
    if (x >= limit)
        return maxDigits + 1;
    const quint64 high = quint64(x >> 64);
    const int bits = high ? 128 - __builtin_clzll(high) : (quint64(x) ? 64 - __builtin_clzll(quint64(x)) : 1);
    const int estimate = (bits * 1233) >> 12;
    return estimate + (x >= pow10(estimate) ? 1 : 0);
}

// An unsigned integer of up to 384 bits, for products and aligned sums.
struct Wide {
    static constexpr int size = 6;
    quint64 limb[size] = {};

    static Wide of(u128 x)
    {
        Wide w;
        w.limb[0] = quint64(x);
        w.limb[1] = quint64(x >> 64);
        return w;
    }

    bool fits128() const
    {
        for (int i = 2; i < size; ++i) {
            if (limb[i])
                return false;
        }
        return true;
    }
    u128 low128() const { return (u128(limb[1]) << 64) | limb[0]; }
    bool isZero() const { return fits128() && low128() == 0; }

    void multiply(quint64 factor)
    {
        quint64 carry = 0;
        for (quint64 &l : limb) {
            const u128 p = u128(l) * factor + carry;
            l = quint64(p);
            carry = quint64(p >> 64);
        }
    }

    void multiplyPow10(int n)
    {
        for (; n >= 19; n -= 19)
            multiply(pow19);
        if (n > 0)
            multiply(quint64(pow10(n)));
    }

    static Wide product(u128 a, u128 b)
    {
        const quint64 x[2] = {quint64(a), quint64(a >> 64)};
        const quint64 y[2] = {quint64(b), quint64(b >> 64)};
        Wide w;
        for (int i = 0; i < 2; ++i) {
            quint64 carry = 0;
            for (int j = 0; j < 2; ++j) {
                const u128 p = u128(x[i]) * y[j] + w.limb[i + j] + carry;
                w.limb[i + j] = quint64(p);
                carry = quint64(p >> 64);
            }
            w.limb[i + 2] = carry;
        }
        return w;
    }

    void add(const Wide &o)
    {
        quint64 carry = 0;
        for (int i = 0; i < size; ++i) {
            const u128 s = u128(limb[i]) + o.limb[i] + carry;
            limb[i] = quint64(s);
            carry = quint64(s >> 64);
        }
    }

    // *this - o, with *this >= o.
    void subtract(const Wide &o)
    {
        quint64 borrow = 0;
        for (int i = 0; i < size; ++i) {
            const u128 d = u128(limb[i]) - o.limb[i] - borrow;
            limb[i] = quint64(d);
            borrow = quint64(d >> 64) ? 1 : 0;
        }
    }

    friend int compare(const Wide &a, const Wide &b)
    {
        for (int i = size - 1; i >= 0; --i) {
            if (a.limb[i] != b.limb[i])
                return a.limb[i] < b.limb[i] ? -1 : 1;
        }
        return 0;
    }

    // Divides in place, returns the remainder.
    quint64 divide(quint64 divisor)
    {
        u128 rest = 0;
        for (int i = size - 1; i >= 0; --i) {
            const u128 cur = (rest << 64) | limb[i];
            limb[i] = quint64(cur / divisor);
            rest = cur % divisor;
        }
        return quint64(rest);
    }

    // Divides in place by a divisor below 2^127 (so that the running
    // remainder doubled still fits); returns the remainder.
    u128 divide(u128 divisor)
    {
        if ((divisor >> 64) == 0) {
            // A 64-bit divisor: limb by limb is much quicker.
            return divide(quint64(divisor));
        }
        int top = size - 1;
        while (top > 0 && limb[top] == 0)
            --top;
        u128 rest = 0;
        Wide q;
        for (int i = top * 64 + 63; i >= 0; --i) {
            rest = (rest << 1) | ((limb[i / 64] >> (i % 64)) & 1);
            if (rest >= divisor) {
                rest -= divisor;
                q.limb[i / 64] |= quint64(1) << (i % 64);
            }
        }
        *this = q;
        return rest;
    }

    // Drops n low decimal digits (truncating).
    void dropDigits(int n)
    {
        for (; n >= 19; n -= 19)
            divide(pow19);
        if (n > 0)
            divide(quint64(pow10(n)));
    }

    int digits() const
    {
        if (fits128())
            return digitCount(low128());
        Wide w = *this;
        int n = 0;
        while (!w.fits128()) {
            w.divide(pow19);
            n += 19;
        }
        return n + digitCount(w.low128());
    }
};

} // namespace

// Builds values from parts, rounding and checking the range in one place.
struct DecimalAccess {
    static u128 coefficient(const Decimal &d) { return (u128(d.m_high) << 64) | d.m_low; }

    static void setCoefficient(Decimal &d, u128 c)
    {
        d.m_low = quint64(c);
        d.m_high = quint64(c >> 64);
    }

    static Decimal zero(long long exponent)
    {
        Decimal d;
        d.m_exponent = qint16(std::clamp<long long>(exponent, -Decimal::maxScale, 0));
        return d;
    }

    enum class Fit { Ok, Overflow };

    // A coefficient below 10^38 and any exponent: folds a positive exponent
    // into the coefficient when it fits, rounds tiny magnitudes to zero and
    // refuses 1E126 and above.
    static Fit make(u128 c, long long exponent, bool negative, Decimal *out)
    {
        if (c == 0) {
            *out = zero(exponent);
            return Fit::Ok;
        }
        const int digits = digitCount(c);
        const long long magnitude = exponent + digits - 1;
        if (magnitude > Decimal::maxMagnitude)
            return Fit::Overflow;
        if (magnitude < Decimal::minMagnitude) {
            *out = Decimal();
            return Fit::Ok;
        }
        if (exponent > 0 && digits + exponent <= maxDigits) {
            c *= pow10(int(exponent));
            exponent = 0;
        }
        Decimal d;
        setCoefficient(d, c);
        d.m_exponent = qint16(exponent);
        d.m_negative = negative;
        *out = d;
        return Fit::Ok;
    }

    static Decimal makeOrThrow(u128 c, long long exponent, bool negative)
    {
        Decimal d;
        if (make(c, exponent, negative, &d) == Fit::Overflow)
            overflow();
        return d;
    }

    // Rounds a wide magnitude half away from zero to 38 digits.
    static Decimal round(Wide w, long long exponent, bool negative)
    {
        const int n = w.digits();
        if (n > maxDigits) {
            const int drop = n - maxDigits;
            w.dropDigits(drop - 1);
            const quint64 guard = w.divide(quint64(10));
            u128 c = w.low128();
            if (guard >= 5)
                ++c;
            exponent += drop;
            if (c == limit) {
                c = pow10(maxDigits - 1);
                ++exponent;
            }
            return makeOrThrow(c, exponent, negative);
        }
        return makeOrThrow(w.low128(), exponent, negative);
    }

    static int magnitude(const Decimal &d) { return digitCount(coefficient(d)) - 1 + d.m_exponent; }

    // The coefficient shifted to a lower exponent, as far as 38 digits allow.
    static Decimal rescaled(const Decimal &d, int exponent)
    {
        const u128 c = coefficient(d);
        int shift = d.m_exponent - exponent;
        if (shift <= 0)
            return d;
        if (c == 0)
            return zero(exponent);
        shift = std::min(shift, maxDigits - digitCount(c));
        Decimal r = d;
        setCoefficient(r, c * pow10(shift));
        r.m_exponent = qint16(d.m_exponent - shift);
        return r;
    }

    static Decimal add(const Decimal &a, const Decimal &b);
    static Decimal multiply(const Decimal &a, const Decimal &b);
    static Decimal divide(const Decimal &a, const Decimal &b);

    template<typename Char>
    static std::optional<Decimal> parse(const Char *p, const Char *end);

    static qsizetype write(const Decimal &d, char *out);
};

namespace {

// Parses and writes the common short case without touching the heap.
template<typename Char>
inline unsigned digitOf(Char c)
{
    return unsigned(c) - unsigned('0');
}

} // namespace

template<typename Char>
std::optional<Decimal> DecimalAccess::parse(const Char *p, const Char *end)
{
    if (p == end)
        return std::nullopt;
    bool negative = false;
    if (*p == Char('-') || *p == Char('+')) {
        negative = *p == Char('-');
        ++p;
    }
    // Up to 19 digits in a 64-bit word, the rest of the 38 in 128 bits.
    quint64 small = 0;
    u128 c = 0;
    int kept = 0;
    unsigned guard = 0;
    bool dropped = false;
    long long exponent = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; p != end; ++p) {
        const unsigned d = digitOf(*p);
        if (d > 9) {
            if (*p == Char('.') && !inFraction) {
                inFraction = true;
                continue;
            }
            break;
        }
        anyDigit = true;
        if (kept == 0 && d == 0) {
            if (inFraction)
                --exponent;
            continue;
        }
        if (kept < 19) {
            small = small * 10 + d;
            ++kept;
            if (inFraction)
                --exponent;
        } else if (kept < maxDigits) {
            if (kept == 19)
                c = small;
            c = c * 10 + d;
            ++kept;
            if (inFraction)
                --exponent;
        } else {
            if (!dropped) {
                guard = d;
                dropped = true;
            }
            if (!inFraction)
                ++exponent;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (kept <= 19)
        c = small;
    if (p != end) {
        if (*p != Char('e') && *p != Char('E'))
            return std::nullopt;
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == Char('-') || *p == Char('+'))) {
            negativeExponent = *p == Char('-');
            ++p;
        }
        if (p == end)
            return std::nullopt;
        long long e = 0;
        for (; p != end; ++p) {
            const unsigned d = digitOf(*p);
            if (d > 9)
                return std::nullopt;
            // Anything this far out is zero or an overflow anyway.
            if (e < 1000000000)
                e = e * 10 + d;
        }
        exponent += negativeExponent ? -e : e;
    }
    if (guard >= 5) {
        ++c;
        if (c == limit) {
            c = pow10(maxDigits - 1);
            ++exponent;
        }
    }
    Decimal out;
    if (make(c, exponent, negative, &out) == Fit::Overflow)
        return std::nullopt;
    return out;
}

qsizetype DecimalAccess::write(const Decimal &d, char *out)
{
    char digits[40];
    char *end = digits + sizeof digits;
    char *first = end;
    u128 c = coefficient(d);
    // Two 19-digit halves keep the common case in 64-bit division.
    while (c > u128(~quint64(0))) {
        quint64 part = quint64(c % pow19);
        c /= pow19;
        for (int i = 0; i < 19; ++i) {
            *--first = char('0' + part % 10);
            part /= 10;
        }
    }
    quint64 rest = quint64(c);
    do {
        *--first = char('0' + rest % 10);
        rest /= 10;
    } while (rest);
    const int n = int(end - first);

    char *o = out;
    if (d.m_negative)
        *o++ = '-';
    const int exponent = d.m_exponent;
    if (exponent >= 0) {
        o = std::copy(first, end, o);
        o = std::fill_n(o, exponent, '0');
    } else {
        const int scale = -exponent;
        if (n > scale) {
            o = std::copy(first, end - scale, o);
            *o++ = '.';
            o = std::copy(end - scale, end, o);
        } else {
            *o++ = '0';
            *o++ = '.';
            o = std::fill_n(o, scale - n, '0');
            o = std::copy(first, end, o);
        }
    }
    return o - out;
}

Decimal DecimalAccess::add(const Decimal &a, const Decimal &b)
{
    const u128 ca = coefficient(a);
    const u128 cb = coefficient(b);
    const int target = std::min(a.m_exponent, b.m_exponent);
    if (cb == 0)
        return ca == 0 ? zero(target) : rescaled(a, target);
    if (ca == 0)
        return rescaled(b, target);

    // An operand wholly below the other's 39th digit changes only the
    // rounding: a single unit just below that digit stands in for it.
    Decimal x = a;
    Decimal y = b;
    const int ma = magnitude(a);
    const int mb = magnitude(b);
    const int floor = std::max(ma, mb) - (maxDigits + 1);
    Decimal &small = ma < mb ? x : y;
    if (std::min(ma, mb) < floor) {
        setCoefficient(small, 1);
        small.m_exponent = qint16(floor - 1);
    }
    const int exponent = std::min(x.m_exponent, y.m_exponent);
    Wide wx = Wide::of(coefficient(x));
    Wide wy = Wide::of(coefficient(y));
    wx.multiplyPow10(x.m_exponent - exponent);
    wy.multiplyPow10(y.m_exponent - exponent);
    if (x.m_negative == y.m_negative) {
        wx.add(wy);
        return round(wx, exponent, x.m_negative);
    }
    const int order = compare(wx, wy);
    if (order == 0)
        return zero(exponent);
    if (order > 0) {
        wx.subtract(wy);
        return round(wx, exponent, x.m_negative);
    }
    wy.subtract(wx);
    return round(wy, exponent, y.m_negative);
}

Decimal DecimalAccess::multiply(const Decimal &a, const Decimal &b)
{
    const long long exponent = (long long)a.m_exponent + b.m_exponent;
    const u128 ca = coefficient(a);
    const u128 cb = coefficient(b);
    // A zero product has the sum of the scales, as on the server.
    if (ca == 0 || cb == 0)
        return zero(-(a.scale() + b.scale()));
    const bool negative = a.m_negative != b.m_negative;
    if ((ca >> 64) == 0 && (cb >> 64) == 0) {
        const u128 p = ca * cb;
        if (p < limit)
            return makeOrThrow(p, exponent, negative);
    }
    return round(Wide::product(ca, cb), exponent, negative);
}

Decimal DecimalAccess::divide(const Decimal &a, const Decimal &b)
{
    const u128 ca = coefficient(a);
    const u128 cb = coefficient(b);
    if (cb == 0)
        throw Error(Texts::tr("Divisão por zero."));
    // The quotient keeps at least the larger scale of the operands, as the
    // server's numeric division does.
    const int preferred = std::min<int>({a.m_exponent, b.m_exponent, 0});
    if (ca == 0)
        return zero(preferred);
    // Enough digits for 38 and a guard digit.
    const int shift = maxDigits + 1 - digitCount(ca) + digitCount(cb);
    Wide w = Wide::of(ca);
    w.multiplyPow10(shift);
    const u128 rest = w.divide(cb);
    long long exponent = (long long)a.m_exponent - b.m_exponent - shift;
    if (rest == 0) {
        // Exact: trailing zeros go, down to the preferred scale.
        while (exponent < preferred) {
            Wide t = w;
            if (t.divide(quint64(10)) != 0)
                break;
            w = t;
            ++exponent;
        }
    }
    return round(w, exponent, a.m_negative != b.m_negative);
}

Decimal::Decimal(qint64 value) noexcept
{
    m_negative = value < 0;
    const quint64 magnitude = m_negative ? quint64(0) - quint64(value) : quint64(value);
    m_low = magnitude;
}

Decimal Decimal::fromScaled(qint64 value, int scale) noexcept
{
    Decimal d(value);
    const int s = std::clamp(scale, 0, maxScale);
    Decimal out;
    // A 19-digit value fits at any scale up to the limit.
    DecimalAccess::make(DecimalAccess::coefficient(d), -s, d.m_negative, &out);
    return out;
}

std::optional<Decimal> Decimal::fromDouble(double value) noexcept
{
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[64];
    // Scientific: the plain form writes every digit of a large double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return parse(buffer, result.ptr - buffer);
}

std::optional<Decimal> Decimal::parse(const char *text, qsizetype length) noexcept
{
    if (!text)
        return std::nullopt;
    return DecimalAccess::parse(text, text + length);
}

std::optional<Decimal> Decimal::parse(QStringView text) noexcept
{
    return DecimalAccess::parse(text.utf16(), text.utf16() + text.size());
}

qsizetype Decimal::toChars(char *buffer) const noexcept
{
    return DecimalAccess::write(*this, buffer);
}

QString Decimal::toString() const
{
    char buffer[maxTextLength];
    return QString::fromLatin1(buffer, toChars(buffer));
}

QByteArray Decimal::toUtf8() const
{
    char buffer[maxTextLength];
    return QByteArray(buffer, toChars(buffer));
}

double Decimal::toDouble() const noexcept
{
    // The coefficient and the exponent as "digitsE-n": correctly rounded.
    Decimal plain = *this;
    plain.m_exponent = 0;
    char buffer[maxTextLength + 8];
    qsizetype n = plain.toChars(buffer);
    buffer[n++] = 'e';
    const auto r = std::to_chars(buffer + n, buffer + sizeof buffer, int(m_exponent));
    double value = 0;
    std::from_chars(buffer, r.ptr, value);
    return value;
}

qint64 Decimal::toLongLong(bool *ok) const noexcept
{
    u128 c = DecimalAccess::coefficient(*this);
    if (m_exponent > 0) {
        if (digitCount(c) + m_exponent > maxDigits)
            c = limit;
        else
            c *= pow10(m_exponent);
    } else if (m_exponent < 0) {
        const int drop = -m_exponent;
        if (drop > maxDigits) {
            c = 0;
        } else {
            const u128 guard = (c / pow10(drop - 1)) % 10;
            c = c / pow10(drop) + (guard >= 5 ? 1 : 0);
        }
    }
    const u128 max = u128(std::numeric_limits<qint64>::max()) + (m_negative ? 1 : 0);
    if (c > max) {
        if (ok)
            *ok = false;
        return 0;
    }
    if (ok)
        *ok = true;
    return m_negative ? qint64(quint64(0) - quint64(c)) : qint64(c);
}

Decimal Decimal::abs() const noexcept
{
    Decimal d = *this;
    d.m_negative = false;
    return d;
}

Decimal Decimal::operator-() const noexcept
{
    Decimal d = *this;
    d.m_negative = !isZero() && !m_negative;
    return d;
}

Decimal Decimal::round(int decimals) const
{
    const int target = -std::clamp(decimals, -(maxMagnitude + 2), maxScale);
    if (m_exponent >= target)
        return DecimalAccess::rescaled(*this, target);
    const u128 c = DecimalAccess::coefficient(*this);
    const int drop = target - m_exponent;
    if (drop > digitCount(c))
        return DecimalAccess::zero(target);
    const u128 kept = c / pow10(drop - 1);
    const u128 rounded = kept / 10 + (kept % 10 >= 5 ? 1 : 0);
    return DecimalAccess::makeOrThrow(rounded, target, m_negative);
}

Decimal &Decimal::operator+=(const Decimal &other)
{
    // A column's values share a scale: summing them stays in 128 bits, and
    // at such an exponent no result leaves the range.
    if (m_exponent == other.m_exponent && m_exponent <= 0 && m_exponent >= minMagnitude) {
        const u128 a = DecimalAccess::coefficient(*this);
        const u128 b = DecimalAccess::coefficient(other);
        if (m_negative == other.m_negative) {
            const u128 s = a + b;
            if (s < limit) {
                DecimalAccess::setCoefficient(*this, s);
                return *this;
            }
        } else {
            if (a >= b) {
                DecimalAccess::setCoefficient(*this, a - b);
            } else {
                DecimalAccess::setCoefficient(*this, b - a);
                m_negative = other.m_negative;
            }
            if (isZero())
                m_negative = false;
            return *this;
        }
    }
    *this = DecimalAccess::add(*this, other);
    return *this;
}

Decimal &Decimal::operator-=(const Decimal &other)
{
    return *this += -other;
}

Decimal &Decimal::operator*=(const Decimal &other)
{
    *this = DecimalAccess::multiply(*this, other);
    return *this;
}

Decimal &Decimal::operator/=(const Decimal &other)
{
    *this = DecimalAccess::divide(*this, other);
    return *this;
}

int Decimal::compare(const Decimal &a, const Decimal &b) noexcept
{
    const int sa = a.sign();
    const int sb = b.sign();
    if (sa != sb)
        return sa < sb ? -1 : 1;
    if (sa == 0)
        return 0;
    u128 ca = DecimalAccess::coefficient(a);
    u128 cb = DecimalAccess::coefficient(b);
    if (a.m_exponent != b.m_exponent) {
        const int ma = DecimalAccess::magnitude(a);
        const int mb = DecimalAccess::magnitude(b);
        if (ma != mb)
            return ma < mb ? -sa : sa;
        // Same leading digit position: the shifted one still fits 38 digits.
        if (a.m_exponent > b.m_exponent)
            ca *= pow10(a.m_exponent - b.m_exponent);
        else
            cb *= pow10(b.m_exponent - a.m_exponent);
    }
    if (ca == cb)
        return 0;
    return ca < cb ? -sa : sa;
}

QDebug operator<<(QDebug debug, const Decimal &value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Decimal(" << value.toString() << ')';
    return debug;
}

namespace {

// QVariant::toString(), toDouble() and toLongLong() of a held Decimal.
void registerDecimalConversions()
{
    QMetaType::registerConverter<Decimal, QString>(&Decimal::toString);
    QMetaType::registerConverter<Decimal, double>([](const Decimal &d) { return d.toDouble(); });
    // Out of range fails the conversion, as for a double.
    using Checked = qlonglong (Decimal::*)(bool *) const;
    QMetaType::registerConverter<Decimal, qlonglong>(static_cast<Checked>(&Decimal::toLongLong));
    // Beyond int, 0 (Qt 6.4's plain converters cannot report a failure).
    QMetaType::registerConverter<Decimal, int>([](const Decimal &d) {
        bool ok = false;
        const qlonglong n = d.toLongLong(&ok);
        return ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? int(n) : 0;
    });
    QMetaType::registerConverter<Decimal, bool>([](const Decimal &d) { return !d.isZero(); });
}

Q_CONSTRUCTOR_FUNCTION(registerDecimalConversions)

} // namespace

} // namespace core
