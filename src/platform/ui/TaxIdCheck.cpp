#include "platform/ui/TaxIdCheck.h"

#include <QList>

#include <span>

namespace ui {

namespace {

bool isCapitalLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// 0 when the remainder is 0 or 1, else 11 minus the remainder.
int checkDigit(std::span<const int> values, std::span<const int> weights)
{
    int sum = 0;
    for (size_t i = 0; i < values.size(); ++i)
        sum += values[i] * weights[i];
    const int remainder = sum % 11;
    return remainder < 2 ? 0 : 11 - remainder;
}

// The characters that count, as values (code minus 48); false when the text
// holds a character the number may not carry.
bool significantValues(const QString &text, const QString &separators, bool letters,
                       QList<int> &values)
{
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            values << c.unicode() - u'0';
        else if (letters && isCapitalLetter(c))
            values << c.unicode() - u'0';
        else if (!separators.contains(c))
            return false;
    }
    return true;
}

bool checkDigitsMatch(const QList<int> &values, std::span<const int> firstWeights,
                      std::span<const int> secondWeights)
{
    const qsizetype body = values.size() - 2;
    // The check digits themselves are digits, never letters.
    if (values[body] > 9 || values[body + 1] > 9)
        return false;
    const std::span<const int> all(values.constData(), values.size());
    const int first = checkDigit(all.first(body), firstWeights);
    if (first != values[body])
        return false;
    return checkDigit(all.first(body + 1), secondWeights) == values[body + 1];
}

} // namespace

bool cpfValid(const QString &text)
{
    static constexpr int first[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int second[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    QList<int> values;
    if (!significantValues(text, QStringLiteral(" -."), false, values))
        return false;
    if (values.isEmpty())
        return true;
    return values.size() == 11 && checkDigitsMatch(values, first, second);
}

bool cnpjValid(const QString &text)
{
    static constexpr int first[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int second[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    QList<int> values;
    if (!significantValues(text, QStringLiteral(" -./"), true, values))
        return false;
    if (values.isEmpty())
        return true;
    return values.size() == 14 && checkDigitsMatch(values, first, second);
}

} // namespace ui
