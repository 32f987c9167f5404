#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// Brazilian number and date formats ("1.234,56", "dd/mm/yyyy") for screens,
// grids and reports. Pure QtCore, independent of the process locale.
namespace core {

inline constexpr QChar decimalSeparator = u',';
inline constexpr QChar thousandsSeparator = u'.';

// Formats a number with a display format written the platform's way:
// "0" a forced digit, "#" an optional digit, "." the decimal point, "," anywhere
// in the integer part turns thousands grouping on, text in quotes and any other
// character is literal ("%" is literal too, the value is not scaled), and up to
// three sections "positive;negative;zero". The output uses "," for decimals and
// "." for thousands. Rounds half away from zero on the value's 15 significant
// digits. An empty format gives the shortest plain form ("1234,5").
QString formatFloat(const QString &displayFormat, double value);
// The same rules, exact on every digit. An empty format gives the plain form
// with a decimal comma and the value's scale ("12345678901234567,89").
QString formatFloat(const QString &displayFormat, const Decimal &value);

// A number with a fixed count of decimals, grouped in thousands or not.
QString formatNumber(double value, int decimals, bool thousands = true);
QString formatNumber(const Decimal &value, int decimals, bool thousands = true);

// Parses "1.234,56", "1234,56", "-0,5" (dots are thousands separators and are
// skipped, the comma is the decimal separator; blanks around are allowed).
// False, with *value untouched, when the text is not a number (an empty text
// is not one) or lies beyond the NUMBER range (1E126).
bool parseNumber(const QString &text, double *value);
// The same typed form, exact.
bool parseDecimal(const QString &text, Decimal *value);
// A number text from anywhere: the typed Brazilian form when it has a comma or
// its dots group thousands ("1.234,5", "1.234"), else the plain form code
// writes ("1234.5", "1E5"). False, with *value untouched, for anything else.
bool parseNumberText(const QString &text, Decimal *value);
// Any value as an exact decimal: a decimal as it is, a double by its shortest
// text, an integer, a number text (parseNumberText). Nothing for null and for
// anything that is no number.
std::optional<Decimal> toDecimal(const QVariant &value);

// "dd/mm/yyyy"; an empty text for a null or invalid date.
QString formatDate(const QDate &date);
// "dd/mm/yyyy hh:mm:ss"; an empty text for a null or invalid value.
QString formatDateTime(const QDateTime &dateTime);

// Parses exactly "dd/mm/yyyy" (surrounding blanks allowed); a null date when the
// text is not a real calendar date.
QDate parseDate(const QString &text);

// The ASCII digits of a text, in order (a document or postal code without its
// punctuation).
QString digitsOnly(const QString &text);

} // namespace core
