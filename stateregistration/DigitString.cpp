#include "DigitString.h"

namespace stateregistration {

namespace {

bool isSeparator(char c)
{
    return c == '-' || c == '/' || c == '.' || c == ' ' || c == '\t';
}

} // namespace

std::optional<DigitString> DigitString::parse(std::string_view text) noexcept
{
    DigitString result;
    bool seenSignificant = false;
    for (char c : text) {
        if (isSeparator(c))
            continue;
        if ((c == 'P' || c == 'p') && !seenSignificant) {
            result.m_ruralPrefix = true;
            seenSignificant = true;
            continue;
        }
        if (c < '0' || c > '9' || result.m_size == capacity)
            return std::nullopt;
        result.m_digits[result.m_size++] = c - '0';
        seenSignificant = true;
    }
    return result;
}

bool DigitString::startsWith(std::string_view digits) const noexcept
{
    if (digits.size() > m_size)
        return false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (m_digits[i] != digits[i] - '0')
            return false;
    }
    return true;
}

long long DigitString::value(std::size_t from, std::size_t count) const noexcept
{
    long long v = 0;
    for (std::size_t i = from; i < from + count && i < m_size; ++i)
        v = v * 10 + m_digits[i];
    return v;
}

} // namespace stateregistration
