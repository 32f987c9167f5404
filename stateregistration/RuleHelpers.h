// Small checks the state rules share.
#pragma once

#include "DigitString.h"

namespace stateregistration {

// A number of exactly `size` digits, without São Paulo's "P".
inline bool hasLength(const DigitString &d, std::size_t size) noexcept
{
    return !d.ruralPrefix() && d.size() == size;
}

} // namespace stateregistration
