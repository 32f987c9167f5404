// Arithmetic shared by the states' check-digit rules.
#pragma once

#include "DigitString.h"

#include <initializer_list>

namespace stateregistration {

// Sum of digits[from + i] * weights[i].
int weightedSum(const DigitString &digits, std::size_t from, std::initializer_list<int> weights) noexcept;

// Weights count + 1 down to 2 over the first `count` digits: the most common
// scheme.
int descendingSum(const DigitString &digits, std::size_t count) noexcept;

// The most common modulus-11 digit: 11 minus the remainder, or 0 when the
// remainder is 0 or 1 (so that 10 and 11 become 0).
int modulus11(int sum) noexcept;

} // namespace stateregistration
