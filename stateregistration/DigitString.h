// The digits of a registration number once its separators are dropped.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace stateregistration {

class DigitString
{
public:
    // No registration has more digits than this (Pernambuco's and Rondônia's 14).
    static constexpr std::size_t capacity = 14;

    // Keeps the digits of `text`, skipping "-", "/", "." and blanks. A leading
    // "P" (either case) is remembered as ruralPrefix(); any other character,
    // or more than `capacity` digits, gives nothing.
    static std::optional<DigitString> parse(std::string_view text) noexcept;

    std::size_t size() const noexcept { return m_size; }
    int at(std::size_t i) const noexcept { return m_digits[i]; }
    bool ruralPrefix() const noexcept { return m_ruralPrefix; }
    bool startsWith(std::string_view digits) const noexcept;
    // The digits [from, from + count) read as a decimal number.
    long long value(std::size_t from, std::size_t count) const noexcept;

private:
    std::array<int, capacity> m_digits{};
    std::size_t m_size = 0;
    bool m_ruralPrefix = false;
};

} // namespace stateregistration
