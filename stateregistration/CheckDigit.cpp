#include "CheckDigit.h"

namespace stateregistration {

int weightedSum(const DigitString &digits, std::size_t from, std::initializer_list<int> weights) noexcept
{
    int sum = 0;
    std::size_t i = from;
    for (int w : weights)
        sum += digits.at(i++) * w;
    return sum;
}

int descendingSum(const DigitString &digits, std::size_t count) noexcept
{
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += digits.at(i) * static_cast<int>(count + 1 - i);
    return sum;
}

int modulus11(int sum) noexcept
{
    const int remainder = sum % 11;
    return remainder < 2 ? 0 : 11 - remainder;
}

} // namespace stateregistration
