// Acre, Amapá, Amazonas, Pará, Rondônia, Roraima and Tocantins.
#include "CheckDigit.h"
#include "RuleHelpers.h"
#include "Rules.h"

namespace stateregistration {

// AC: "01" + 9 digits + 2 check digits; the first over 11 digits with weights
// 4,3,2,9..2, the second over 12 with 5,4,3,2,9..2; 11 - remainder, 10 or 11
// giving 0.
bool acre(const DigitString &d) noexcept
{
    if (!hasLength(d, 13) || !d.startsWith("01"))
        return false;
    const int first = modulus11(weightedSum(d, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int second = modulus11(weightedSum(d, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return d.at(11) == first && d.at(12) == second;
}

// AP: "03" + 6 digits + 1 check digit. The range of the first 8 digits picks
// p (added to the sum) and d (the digit when 11 - remainder is 11):
// 03000001..03017000 p=5 d=0, 03017001..03019022 p=9 d=1, above p=0 d=0.
// 11 - remainder = 10 gives 0.
bool amapa(const DigitString &d) noexcept
{
    if (!hasLength(d, 9) || !d.startsWith("03"))
        return false;
    const long long number = d.value(0, 8);
    int p = 0;
    int dd = 0;
    if (number <= 3017000) {
        p = 5;
    } else if (number <= 3019022) {
        p = 9;
        dd = 1;
    }
    int digit = 11 - (p + descendingSum(d, 8)) % 11;
    if (digit == 10)
        digit = 0;
    else if (digit == 11)
        digit = dd;
    return d.at(8) == digit;
}

// AM: 8 digits + 1 check digit, weights 9..2. A sum under 11 gives 11 - sum;
// otherwise remainder 0 or 1 gives 0, else 11 - remainder.
bool amazonas(const DigitString &d) noexcept
{
    if (!hasLength(d, 9))
        return false;
    const int sum = descendingSum(d, 8);
    const int digit = sum < 11 ? 11 - sum : modulus11(sum);
    return d.at(8) == digit;
}

// PA: "15", or 75 to 79 for the series issued since October 2024, + 6 digits
// + 1 check digit, weights 9..2, modulus 11.
bool para(const DigitString &d) noexcept
{
    if (!hasLength(d, 9))
        return false;
    const long long prefix = d.value(0, 2);
    return (prefix == 15 || (prefix >= 75 && prefix <= 79)) && d.at(8) == modulus11(descendingSum(d, 8));
}

// RO: before 08/2000, 3 digits of the municipality (not checked) + 5 digits +
// 1 check digit with weights 6..2; since then 13 digits + 1 check digit with
// weights 6,5,4,3,2,9..2 (old numbers padded with zeros keep their digit).
// Both: 11 - remainder, less 10 when that reaches 10 or 11.
namespace {
int rondoniaDigit(int sum)
{
    const int digit = 11 - sum % 11;
    return digit >= 10 ? digit - 10 : digit;
}
} // namespace

bool rondonia(const DigitString &d) noexcept
{
    if (hasLength(d, 9))
        return d.at(8) == rondoniaDigit(weightedSum(d, 3, {6, 5, 4, 3, 2}));
    if (hasLength(d, 14))
        return d.at(13) == rondoniaDigit(weightedSum(d, 0, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return false;
}

// RR: "24" + 6 digits + 1 check digit: weights 1..8, the digit is the sum
// modulo 9.
bool roraima(const DigitString &d) noexcept
{
    if (!hasLength(d, 9) || !d.startsWith("24"))
        return false;
    return d.at(8) == weightedSum(d, 0, {1, 2, 3, 4, 5, 6, 7, 8}) % 9;
}

// TO: 8 digits + 1 check digit, weights 9..2, remainder under 2 giving 0.
// The old 11-digit form has a type code in digits 3 and 4 (01 rural producer,
// 02 industry and trade, 03 rudimentary, 99 old register) left out of the sum.
bool tocantins(const DigitString &d) noexcept
{
    if (hasLength(d, 9))
        return d.at(8) == modulus11(descendingSum(d, 8));
    if (!hasLength(d, 11))
        return false;
    const long long type = d.value(2, 2);
    if (type != 1 && type != 2 && type != 3 && type != 99)
        return false;
    const int sum = d.at(0) * 9 + d.at(1) * 8 + weightedSum(d, 4, {7, 6, 5, 4, 3, 2});
    return d.at(10) == modulus11(sum);
}

} // namespace stateregistration
