#include "StateRegistration.h"

#include "DigitString.h"
#include "Rules.h"

namespace stateregistration {

namespace {

struct Entry
{
    char abbreviation[3];
    Rule rule;
};

constexpr Entry rules[] = {
    {"AC", acre},          {"AL", alagoas},        {"AP", amapa},           {"AM", amazonas},
    {"BA", bahia},         {"CE", ceara},          {"DF", distritoFederal}, {"ES", espiritoSanto},
    {"GO", goias},         {"MA", maranhao},       {"MT", matoGrosso},      {"MS", matoGrossoDoSul},
    {"MG", minasGerais},   {"PA", para},           {"PB", paraiba},         {"PR", parana},
    {"PE", pernambuco},    {"PI", piaui},          {"RJ", rioDeJaneiro},    {"RN", rioGrandeDoNorte},
    {"RS", rioGrandeDoSul}, {"RO", rondonia},      {"RR", roraima},         {"SC", santaCatarina},
    {"SP", saoPaulo},      {"SE", sergipe},        {"TO", tocantins},
};

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

Rule ruleFor(std::string_view state) noexcept
{
    state = trimmed(state);
    if (state.size() != 2)
        return nullptr;
    for (const Entry &e : rules) {
        if (upper(state[0]) == e.abbreviation[0] && upper(state[1]) == e.abbreviation[1])
            return e.rule;
    }
    return nullptr;
}

bool isValid(std::string_view number, std::string_view state) noexcept
{
    const Rule rule = ruleFor(state);
    if (!rule)
        return false;
    const auto digits = DigitString::parse(number);
    return digits && digits->size() > 0 && rule(*digits);
}

} // namespace stateregistration
