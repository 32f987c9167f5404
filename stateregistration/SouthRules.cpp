// Paraná, Rio Grande do Sul and Santa Catarina.
#include "CheckDigit.h"
#include "RuleHelpers.h"
#include "Rules.h"

namespace stateregistration {

// PR: 8 digits + 2 check digits, modulus 11 with weights 2..7 from the right
// (3,2,7..2 and then 4,3,2,7..2 including the first), remainder 0 or 1
// giving 0.
bool parana(const DigitString &d) noexcept
{
    if (!hasLength(d, 10))
        return false;
    const int first = modulus11(weightedSum(d, 0, {3, 2, 7, 6, 5, 4, 3, 2}));
    const int second = modulus11(weightedSum(d, 0, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
    return d.at(8) == first && d.at(9) == second;
}

// RS: municipality (3) + 6 digits + 1 check digit, weights 2,9..2,
// 11 - remainder, 10 or 11 giving 0.
bool rioGrandeDoSul(const DigitString &d) noexcept
{
    return hasLength(d, 10) && d.at(9) == modulus11(weightedSum(d, 0, {2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// SC: 8 digits + 1 check digit, weights 9..2, remainder 0 or 1 giving 0.
bool santaCatarina(const DigitString &d) noexcept
{
    return hasLength(d, 9) && d.at(8) == modulus11(descendingSum(d, 8));
}

} // namespace stateregistration
