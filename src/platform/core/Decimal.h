#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

class QDebug;

namespace core {

// An exact decimal number in the ERP's NUMBER range: up to 38 significant
// digits, magnitudes from 1E-130 to below 1E126. Smaller magnitudes round to
// zero; larger ones are an overflow (core::Error).
//
// The value is coefficient * 10^exponent with a coefficient below 10^38, kept
// as two 64-bit halves so that a QVariant holds it inline. The exponent also
// keeps the scale the value was written with: "10.50" stays "10.50", and
// compares equal to "10.5".
class Decimal {
public:
    static constexpr int maxDigits = 38;
    // Smallest and largest decimal exponent of the leading digit.
    static constexpr int minMagnitude = -130;
    static constexpr int maxMagnitude = 125;
    // Most digits after the point a value can keep (a 38-digit value at 1E-130).
    static constexpr int maxScale = -minMagnitude + maxDigits - 1;
    // Room for the longest canonical text: sign, "0.", and the digits.
    static constexpr int maxTextLength = 2 + maxScale + 2;

    constexpr Decimal() noexcept = default;
    explicit Decimal(qint64 value) noexcept;

    // value / 10^scale: fromScaled(12345, 2) is 123.45; the scale is clamped
    // to 0..maxScale.
    static Decimal fromScaled(qint64 value, int scale) noexcept;

    // The shortest text that reads back as the same double: 0.1 is "0.1".
    // Nothing for NaN, infinities and magnitudes of 1E126 or more.
    static std::optional<Decimal> fromDouble(double value) noexcept;

    // Reads "-12345.678", "0.00", ".5", "+1", "1E+5", "1.5e-3" (the server's
    // numeric output and code text; no blanks, no thousands separators).
    // Digits beyond the 38th significant one round half away from zero.
    // Nothing for an empty text, garbage, "NaN", "Infinity" or an overflow.
    static std::optional<Decimal> parse(const char *text, qsizetype length) noexcept;
    static std::optional<Decimal> parse(QStringView text) noexcept;

    // Plain notation with '.' and the value's scale, never an exponent
    // ("-1234.50"); what is bound to the server.
    QString toString() const;
    QByteArray toUtf8() const;
    // The same text written to a buffer of at least maxTextLength chars (no
    // terminator); returns its length.
    qsizetype toChars(char *buffer) const noexcept;

    // The nearest double.
    double toDouble() const noexcept;
    // Rounded half away from zero; 0 and *ok false beyond the qint64 range.
    qint64 toLongLong(bool *ok = nullptr) const noexcept;

    bool isZero() const noexcept { return m_low == 0 && m_high == 0; }
    int sign() const noexcept { return isZero() ? 0 : (m_negative ? -1 : 1); }
    // Digits after the point, as toString() writes them.
    int scale() const noexcept { return m_exponent < 0 ? -m_exponent : 0; }

    Decimal abs() const noexcept;
    Decimal operator-() const noexcept;
    // Half away from zero to the given decimals (negative: to tens, hundreds...);
    // the result keeps that scale when it fits in 38 digits ("1.5" -> "1.50").
    Decimal round(int decimals) const;

    // Exact while the result fits in 38 digits, else rounded half away from
    // zero to 38 significant digits. Division is rounded to 38 significant
    // digits. Overflow and division by zero throw core::Error.
    Decimal &operator+=(const Decimal &other);
    Decimal &operator-=(const Decimal &other);
    Decimal &operator*=(const Decimal &other);
    Decimal &operator/=(const Decimal &other);

    friend Decimal operator+(Decimal a, const Decimal &b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal &b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal &b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal &b) { return a /= b; }

    // Numeric comparison: 10.50 == 10.5.
    friend bool operator==(const Decimal &a, const Decimal &b) noexcept { return compare(a, b) == 0; }
    friend std::weak_ordering operator<=>(const Decimal &a, const Decimal &b) noexcept
    {
        return compare(a, b) <=> 0;
    }

private:
    friend struct DecimalAccess;
    static int compare(const Decimal &a, const Decimal &b) noexcept;

    quint64 m_low = 0;
    quint64 m_high = 0;
    qint16 m_exponent = 0;
    bool m_negative = false;
};

QDebug operator<<(QDebug debug, const Decimal &value);

} // namespace core

Q_DECLARE_TYPEINFO(core::Decimal, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(core::Decimal)
