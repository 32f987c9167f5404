// One rule per federation unit. Each takes the number's digits (separators
// already dropped) and answers whether length, prefix and check digits fit.
// The sources are the states' published check-digit descriptions ("roteiro de
// crítica da inscrição estadual") and their later ordinances and notices on
// new number series; the test program lists them per state. Where a newer
// source and an older description differ, a number valid under either is
// accepted unless the state withdrew the old form.
#pragma once

#include "DigitString.h"

#include <string_view>

namespace stateregistration {

using Rule = bool (*)(const DigitString &) noexcept;

// The rule of a two-letter state abbreviation (either case), or nullptr.
Rule ruleFor(std::string_view state) noexcept;

// North
bool acre(const DigitString &d) noexcept;
bool amapa(const DigitString &d) noexcept;
bool amazonas(const DigitString &d) noexcept;
bool para(const DigitString &d) noexcept;
bool rondonia(const DigitString &d) noexcept;
bool roraima(const DigitString &d) noexcept;
bool tocantins(const DigitString &d) noexcept;
// Northeast
bool alagoas(const DigitString &d) noexcept;
bool bahia(const DigitString &d) noexcept;
bool ceara(const DigitString &d) noexcept;
bool maranhao(const DigitString &d) noexcept;
bool paraiba(const DigitString &d) noexcept;
bool pernambuco(const DigitString &d) noexcept;
bool piaui(const DigitString &d) noexcept;
bool rioGrandeDoNorte(const DigitString &d) noexcept;
bool sergipe(const DigitString &d) noexcept;
// Centre-West
bool distritoFederal(const DigitString &d) noexcept;
bool goias(const DigitString &d) noexcept;
bool matoGrosso(const DigitString &d) noexcept;
bool matoGrossoDoSul(const DigitString &d) noexcept;
// Southeast
bool espiritoSanto(const DigitString &d) noexcept;
bool minasGerais(const DigitString &d) noexcept;
bool rioDeJaneiro(const DigitString &d) noexcept;
bool saoPaulo(const DigitString &d) noexcept;
// South
bool parana(const DigitString &d) noexcept;
bool rioGrandeDoSul(const DigitString &d) noexcept;
bool santaCatarina(const DigitString &d) noexcept;

} // namespace stateregistration
