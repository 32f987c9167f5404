// Alagoas, Bahia, Ceará, Maranhão, Paraíba, Pernambuco, Piauí, Rio Grande do
// Norte and Sergipe.
#include "CheckDigit.h"
#include "RuleHelpers.h"
#include "Rules.h"

namespace stateregistration {

namespace {

// Nine digits, the last one modulus 11 over weights 9..2, with an optional
// fixed prefix: the scheme of several states.
bool plainNineDigits(const DigitString &d, std::string_view prefix)
{
    return hasLength(d, 9) && d.startsWith(prefix) && d.at(8) == modulus11(descendingSum(d, 8));
}

} // namespace

// AL: "24" + 6 digits + 1 check digit: sum with weights 9..2, times 10,
// remainder of 11, 10 giving 0 (the same digit as modulus11()).
bool alagoas(const DigitString &d) noexcept
{
    if (!hasLength(d, 9) || !d.startsWith("24"))
        return false;
    int digit = descendingSum(d, 8) * 10 % 11;
    if (digit == 10)
        digit = 0;
    return d.at(8) == digit;
}

// BA: 6 or 7 digits + 2 check digits, the second one computed first (weights
// from 2 up to the left) and then the first over the digits plus the second.
// Modulus 11 (remainder 0 or 1 giving 0) when the deciding digit is 6, 7 or 9,
// else modulus 10 (remainder 0 giving 0). The deciding digit is the first of
// an 8-digit number and the second of a 9-digit one.
bool bahia(const DigitString &d) noexcept
{
    if (!hasLength(d, 8) && !hasLength(d, 9))
        return false;
    const std::size_t body = d.size() - 2;
    const int decider = d.size() == 8 ? d.at(0) : d.at(1);
    const int modulus = decider == 6 || decider == 7 || decider == 9 ? 11 : 10;
    auto digitFor = [modulus](int sum) {
        const int remainder = sum % modulus;
        if (modulus == 10)
            return remainder == 0 ? 0 : 10 - remainder;
        return remainder < 2 ? 0 : 11 - remainder;
    };
    int sum = 0;
    for (std::size_t i = 0; i < body; ++i)
        sum += d.at(i) * static_cast<int>(body + 1 - i);
    const int second = digitFor(sum);
    sum = second * 2;
    for (std::size_t i = 0; i < body; ++i)
        sum += d.at(i) * static_cast<int>(body + 2 - i);
    const int first = digitFor(sum);
    return d.at(body) == first && d.at(body + 1) == second;
}

// CE: 8 digits + 1 check digit, weights 9..2, modulus 11.
bool ceara(const DigitString &d) noexcept
{
    return plainNineDigits(d, "");
}

// MA: "12" + 6 digits + 1 check digit, weights 9..2, modulus 11.
bool maranhao(const DigitString &d) noexcept
{
    return plainNineDigits(d, "12");
}

// PB: 8 digits + 1 check digit, weights 9..2, modulus 11.
bool paraiba(const DigitString &d) noexcept
{
    return plainNineDigits(d, "");
}

// PE: the current 9-digit form has 7 digits + 2 check digits (weights 8..2,
// then 9..2 including the first digit; remainder 0 or 1 giving 0). The older
// 14-digit form has 13 digits + 1 check digit with weights 5,4,3,2,1,9..2:
// 11 - remainder, less 10 when above 9.
bool pernambuco(const DigitString &d) noexcept
{
    if (hasLength(d, 9)) {
        const int first = modulus11(descendingSum(d, 7));
        return d.at(7) == first && d.at(8) == modulus11(descendingSum(d, 8));
    }
    if (hasLength(d, 14)) {
        int digit = 11 - weightedSum(d, 0, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (digit > 9)
            digit -= 10;
        return d.at(13) == digit;
    }
    return false;
}

// PI: 8 digits + 1 check digit, weights 9..2, modulus 11.
bool piaui(const DigitString &d) noexcept
{
    return plainNineDigits(d, "");
}

// RN: "20" + 6 or 7 digits + 1 check digit: weights from the length down to
// 2, sum times 10, remainder of 11, 10 giving 0.
bool rioGrandeDoNorte(const DigitString &d) noexcept
{
    if ((!hasLength(d, 9) && !hasLength(d, 10)) || !d.startsWith("20"))
        return false;
    const std::size_t body = d.size() - 1;
    int digit = descendingSum(d, body) * 10 % 11;
    if (digit == 10)
        digit = 0;
    return d.at(body) == digit;
}

// SE: 8 digits + 1 check digit, weights 9..2, modulus 11.
bool sergipe(const DigitString &d) noexcept
{
    return plainNineDigits(d, "");
}

} // namespace stateregistration
