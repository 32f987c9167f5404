// The state-registration ("Inscrição Estadual") checker: the rules of the 27
// federation units, for our own code and tests. Outside callers use the C
// entry in ConsisteInscricaoEstadual.h.
#pragma once

#include <string_view>

namespace stateregistration {

// True when `number` is a registration of `state` (the two-letter abbreviation,
// either case) with the state's length, fixed prefix and check digits. The
// separators "-", "/", "." and blanks are ignored; anything else that is not a
// digit (but São Paulo's leading "P" of rural producers) makes it invalid.
bool isValid(std::string_view number, std::string_view state) noexcept;

} // namespace stateregistration
