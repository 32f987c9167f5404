#include "platform/core/Formats.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// One section of a display format, reduced to what a number needs.
struct Section {
    QString prefix;
    QString suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
    bool hasPlaceholders = false;
};

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

Section parseSection(const QString &text)
{
    Section s;
    bool afterPoint = false;
    int decimalsSeen = 0;
    QString *literal = &s.prefix;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            *literal += text.mid(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        if (!isPlaceholder(c)) {
            *literal += c;
            continue;
        }
        s.hasPlaceholders = true;
        // Literal text met after the first placeholder is written after the number.
        literal = &s.suffix;
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            if (!afterPoint)
                s.grouping = true;
        } else if (afterPoint) {
            ++decimalsSeen;
            s.maxDecimals = decimalsSeen;
            if (c == u'0')
                s.minDecimals = decimalsSeen;
        } else if (c == u'0') {
            ++s.minInteger;
        }
    }
    return s;
}

// A magnitude's decimal digits, without trailing zeros in the fraction.
struct Digits {
    QString integer;
    QString fraction;
};

// A double's digits are its 15 significant ones.
Digits toDigits(double magnitude)
{
    if (magnitude == 0)
        return {QStringLiteral("0"), QString()};
    const QString sci = QString::number(magnitude, 'e', 14);
    const qsizetype e = sci.indexOf(u'e');
    QString mantissa = sci.left(e);
    mantissa.remove(u'.');
    const int exponent = sci.mid(e + 1).toInt();
    Digits d;
    if (exponent >= 0) {
        if (mantissa.size() <= exponent + 1) {
            d.integer = mantissa + QString(exponent + 1 - mantissa.size(), u'0');
        } else {
            d.integer = mantissa.left(exponent + 1);
            d.fraction = mantissa.mid(exponent + 1);
        }
    } else {
        d.integer = QStringLiteral("0");
        d.fraction = QString(-exponent - 1, u'0') + mantissa;
    }
    while (d.fraction.endsWith(u'0'))
        d.fraction.chop(1);
    return d;
}

// The exact digits of a decimal magnitude.
Digits toDigits(const Decimal &magnitude)
{
    char buffer[Decimal::maxTextLength];
    const qsizetype n = magnitude.toChars(buffer);
    const char *point = std::find(buffer, buffer + n, '.');
    Digits d;
    d.integer = QString::fromLatin1(buffer, point - buffer);
    if (point != buffer + n)
        d.fraction = QString::fromLatin1(point + 1, buffer + n - point - 1);
    while (d.fraction.endsWith(u'0'))
        d.fraction.chop(1);
    return d;
}

// Half away from zero, on the decimal digits.
void roundDigits(Digits &d, int decimals)
{
    if (d.fraction.size() <= decimals)
        return;
    const bool up = d.fraction.at(decimals) >= u'5';
    d.fraction.truncate(decimals);
    if (!up)
        return;
    QString all = d.integer + d.fraction;
    qsizetype i = all.size() - 1;
    for (; i >= 0; --i) {
        if (all[i] == u'9') {
            all[i] = u'0';
        } else {
            all[i] = QChar(all[i].unicode() + 1);
            break;
        }
    }
    if (i < 0)
        all.prepend(u'1');
    d.integer = all.left(all.size() - decimals);
    d.fraction = all.right(decimals);
}

QString group(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += thousandsSeparator;
        out += digits.at(i);
    }
    return out;
}

QString formatSection(const Section &s, Digits d, bool negative)
{
    if (!s.hasPlaceholders)
        return s.prefix + s.suffix;
    roundDigits(d, s.maxDecimals);
    while (d.fraction.size() > s.minDecimals && d.fraction.endsWith(u'0'))
        d.fraction.chop(1);
    while (d.fraction.size() < s.minDecimals)
        d.fraction += u'0';
    QString integer = d.integer;
    while (integer.startsWith(u'0'))
        integer.remove(0, 1);
    const bool isZero = integer.isEmpty()
        && std::all_of(d.fraction.cbegin(), d.fraction.cend(), [](QChar c) { return c == u'0'; });
    while (integer.size() < s.minInteger)
        integer.prepend(u'0');
    if (s.grouping)
        integer = group(integer);
    QString out = (negative && !isZero) ? QStringLiteral("-") : QString();
    out += s.prefix + integer;
    if (!d.fraction.isEmpty())
        out += decimalSeparator + d.fraction;
    return out + s.suffix;
}

// Picks the section for the value's sign ("positive;negative;zero") and
// formats the magnitude's digits with it.
QString formatSections(const QString &displayFormat, int sign, const Digits &magnitude)
{
    const QStringList sections = splitSections(displayFormat);
    if (sign < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return formatSection(parseSection(sections.at(1)), magnitude, false);
    if (sign == 0 && sections.size() >= 3 && !sections.at(2).isEmpty())
        return formatSection(parseSection(sections.at(2)), magnitude, false);
    return formatSection(parseSection(sections.at(0)), magnitude, sign < 0);
}

QString generalFormat(double value)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', decimalSeparator);
    return text.toUpper();
}

// "#,##0.00" for two decimals with grouping.
QString fixedFormat(int decimals, bool thousands)
{
    QString format = thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    return format;
}

// Dots are thousands separators anywhere, the comma the decimal point:
// "-1.234,5" becomes "-1234.5". False unless the rest is an optional minus,
// digits and at most one comma, with at least one digit.
bool plainNumber(QStringView text, QVarLengthArray<char, 64> *out)
{
    bool comma = false;
    bool digit = false;
    for (QChar c : text) {
        if (c == thousandsSeparator)
            continue;
        if (c == u'-' && out->isEmpty()) {
            out->append('-');
        } else if (c == decimalSeparator && !comma) {
            comma = true;
            out->append('.');
        } else if (c >= u'0' && c <= u'9') {
            digit = true;
            out->append(char(c.unicode()));
        } else {
            return false;
        }
    }
    return digit;
}

} // namespace

QString formatFloat(const QString &displayFormat, double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (displayFormat.isEmpty())
        return generalFormat(value);
    const int sign = value < 0 ? -1 : (value > 0 ? 1 : 0);
    return formatSections(displayFormat, sign, toDigits(std::fabs(value)));
}

QString formatFloat(const QString &displayFormat, const Decimal &value)
{
    if (displayFormat.isEmpty()) {
        QString text = value.toString();
        text.replace(u'.', decimalSeparator);
        return text;
    }
    return formatSections(displayFormat, value.sign(), toDigits(value.abs()));
}

QString formatNumber(double value, int decimals, bool thousands)
{
    return formatFloat(fixedFormat(decimals, thousands), value);
}

QString formatNumber(const Decimal &value, int decimals, bool thousands)
{
    return formatFloat(fixedFormat(decimals, thousands), value);
}

bool parseDecimal(const QString &text, Decimal *value)
{
    QVarLengthArray<char, 64> plain;
    if (!plainNumber(QStringView(text).trimmed(), &plain))
        return false;
    const std::optional<Decimal> parsed = Decimal::parse(plain.constData(), plain.size());
    if (!parsed)
        return false;
    if (value)
        *value = *parsed;
    return true;
}

bool parseNumberText(const QString &text, Decimal *value)
{
    static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
    const QString trimmed = text.trimmed();
    if (trimmed.contains(decimalSeparator) || grouped.match(trimmed).hasMatch())
        return parseDecimal(trimmed, value);
    const std::optional<Decimal> parsed = Decimal::parse(QStringView(trimmed));
    if (!parsed)
        return false;
    if (value)
        *value = *parsed;
    return true;
}

std::optional<Decimal> toDecimal(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::Bool:
        return Decimal(value.toLongLong());
    case QMetaType::QString: {
        Decimal parsed;
        if (parseNumberText(value.toString(), &parsed))
            return parsed;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

bool parseNumber(const QString &text, double *value)
{
    Decimal parsed;
    if (!parseDecimal(text, &parsed))
        return false;
    if (value)
        *value = parsed.toDouble();
    return true;
}

QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString formatDateTime(const QDateTime &dateTime)
{
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

QDate parseDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return QDate();
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return date.isValid() ? date : QDate();
}

QString digitsOnly(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

} // namespace core
