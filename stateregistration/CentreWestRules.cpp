// Distrito Federal, Goiás, Mato Grosso and Mato Grosso do Sul.
#include "CheckDigit.h"
#include "RuleHelpers.h"
#include "Rules.h"

namespace stateregistration {

// DF: "07" + 9 digits + 2 check digits, weighted as Acre's: 4,3,2,9..2 and
// then 5,4,3,2,9..2; 11 - remainder, 10 or 11 giving 0.
bool distritoFederal(const DigitString &d) noexcept
{
    if (!hasLength(d, 13) || !d.startsWith("07"))
        return false;
    const int first = modulus11(weightedSum(d, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int second = modulus11(weightedSum(d, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return d.at(11) == first && d.at(12) == second;
}

// GO: 8 digits starting 10, 11 or 20..29 + 1 check digit, weights 9..2.
// Remainder 0 gives 0; remainder 1 gives 1 for the old range 10103105 to
// 10119997 and 0 elsewhere (the current roteiro drops the range and gives 0;
// numbers of that range issued under the older one keep their 1); otherwise
// 11 - remainder.
bool goias(const DigitString &d) noexcept
{
    if (!hasLength(d, 9))
        return false;
    const long long prefix = d.value(0, 2);
    if (prefix != 10 && prefix != 11 && (prefix < 20 || prefix > 29))
        return false;
    const int remainder = descendingSum(d, 8) % 11;
    int digit = 11 - remainder;
    if (remainder == 0) {
        digit = 0;
    } else if (remainder == 1) {
        const long long number = d.value(0, 8);
        digit = number >= 10103105 && number <= 10119997 ? 1 : 0;
    }
    return d.at(8) == digit;
}

// MT: 10 digits + 1 check digit, weights 3,2,9..2, modulus 11.
bool matoGrosso(const DigitString &d) noexcept
{
    return hasLength(d, 11) && d.at(10) == modulus11(weightedSum(d, 0, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// MS: "28" + 6 digits + 1 check digit, weights 9..2; remainder 0 gives 0,
// 11 - remainder above 9 gives 0.
bool matoGrossoDoSul(const DigitString &d) noexcept
{
    return hasLength(d, 9) && d.startsWith("28") && d.at(8) == modulus11(descendingSum(d, 8));
}

} // namespace stateregistration
