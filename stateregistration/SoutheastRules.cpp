// Espírito Santo, Minas Gerais, Rio de Janeiro and São Paulo.
#include "CheckDigit.h"
#include "RuleHelpers.h"
#include "Rules.h"

namespace stateregistration {

// ES: 8 digits + 1 check digit, weights 9..2, modulus 11.
bool espiritoSanto(const DigitString &d) noexcept
{
    return hasLength(d, 9) && d.at(8) == modulus11(descendingSum(d, 8));
}

// MG: municipality (3) + number (6) + order (2) + 2 check digits. The first:
// a 0 is put after the municipality, the 12 digits are multiplied by 1 and 2
// alternately from the left, the digits of the products are added, and the
// digit is what lacks to the next multiple of ten. The second: the 11 digits
// plus the first check digit with weights 3,2,11..2, modulus 11.
bool minasGerais(const DigitString &d) noexcept
{
    if (!hasLength(d, 13))
        return false;
    int padded[12] = {d.at(0), d.at(1), d.at(2), 0};
    for (std::size_t i = 3; i < 11; ++i)
        padded[i + 1] = d.at(i);
    int sum = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        const int product = padded[i] * (i % 2 == 0 ? 1 : 2);
        sum += product / 10 + product % 10;
    }
    const int first = (10 - sum % 10) % 10;
    if (d.at(11) != first)
        return false;
    return d.at(12) == modulus11(weightedSum(d, 0, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// RJ: 7 digits + 1 check digit, weights 2,7..2, modulus 11.
bool rioDeJaneiro(const DigitString &d) noexcept
{
    return hasLength(d, 8) && d.at(7) == modulus11(weightedSum(d, 0, {2, 7, 6, 5, 4, 3, 2}));
}

// SP, industry and trade: 12 digits, the 9th and the 12th check digits. The
// 9th over the first 8 with weights 1,3,4,5,6,7,8,10; the 12th over the first
// 11 with weights 3,2,10..2. Each is the rightmost digit of the remainder of 11.
// SP, rural producers: "P" + 0MMMSSSS + check digit + 3 digits; the check
// digit as the 9th above, the last 3 digits are not checked.
bool saoPaulo(const DigitString &d) noexcept
{
    if (d.size() != 12)
        return false;
    const int first = weightedSum(d, 0, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
    if (d.at(8) != first)
        return false;
    if (d.ruralPrefix())
        return d.at(0) == 0;
    return d.at(11) == weightedSum(d, 0, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
}

} // namespace stateregistration
