// Distrito Federal, Goiás, Mato Grosso and Mato Grosso do Sul.
#include "CheckDigit.h"
#include "RuleHelpers.h"
#include "Rules.h"

namespace stateregistration {

// DF: "07" + 9 digits + 2 check digits, weighted as Acre's: 4,3,2,9..2 and
// then 5,4,3,2,9..2; 11 - remainder, 10 or 11 giving 0. The 07 series ran
// out in 2020 and new numbers start with 08 under the same rule.
bool distritoFederal(const DigitString &d) noexcept
{
    if (!hasLength(d, 13) || !(d.startsWith("07") || d.startsWith("08")))
        return false;
    const int first = modulus11(weightedSum(d, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int second = modulus11(weightedSum(d, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return d.at(11) == first && d.at(12) == second;
}

// GO: 8 digits + 1 check digit, weights 9..2. The first two digits are 10,
// 11 or 20 to 29 (current page; 20 issued since 2023) or 15 (the state's older
// roteiro). Remainder 0 or 1 gives 0, otherwise 11 - remainder. The older
// roteiro gave 1 for remainder 1 in the range 10103105 to 10119997, and let
// 11094402 take 0 or 1; numbers issued under it keep that digit.
namespace {
bool goiasOlderDigitOne(long long number) noexcept
{
    return (number >= 10103105 && number <= 10119997) || number == 11094402;
}
} // namespace

bool goias(const DigitString &d) noexcept
{
    if (!hasLength(d, 9))
        return false;
    const long long prefix = d.value(0, 2);
    if (prefix != 10 && prefix != 11 && prefix != 15 && (prefix < 20 || prefix > 29))
        return false;
    const int sum = descendingSum(d, 8);
    if (d.at(8) == modulus11(sum))
        return true;
    return sum % 11 == 1 && d.at(8) == 1 && goiasOlderDigitOne(d.value(0, 8));
}

// MT: 8 digits + 1 check digit, weights 9..2, modulus 11 (the state's form
// since 2023). The older form prints 10 digits + 1 check digit, weights
// 3,2,9..2: the same number with two leading zeros, which add nothing.
bool matoGrosso(const DigitString &d) noexcept
{
    if (hasLength(d, 9))
        return d.at(8) == modulus11(descendingSum(d, 8));
    return hasLength(d, 11) && d.at(10) == modulus11(weightedSum(d, 0, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// MS: "28", or "50" for the newer series, + 6 digits + 1 check digit,
// weights 9..2; remainder 0 gives 0, 11 - remainder above 9 gives 0.
bool matoGrossoDoSul(const DigitString &d) noexcept
{
    return hasLength(d, 9) && (d.startsWith("28") || d.startsWith("50"))
        && d.at(8) == modulus11(descendingSum(d, 8));
}

} // namespace stateregistration
