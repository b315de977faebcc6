#pragma once

#include "runtime/base/Texte.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// The arithmetic that check digits are made of.

namespace orvaskrules_18_0 {

/// True when the text has the length of `form`, a digit for each "#" of it, anything for each "?", and the
/// very character for each other.
bool hatForm(std::string_view text, std::string_view form);

/// Reads the digits of a text, which outlives it. Positions count from 1, as check-digit procedures are
/// written, and a range includes both ends. Whatever is read must be a digit: test the form first.
class Ziffern {
public:
    explicit Ziffern(std::string_view text) : text_(text) {}

    int operator[](std::size_t position) const { return ziffernWert(text_[position - 1]); }
    /// At most 18 digits.
    std::int64_t zahl(std::size_t von, std::size_t bis) const;

    /// The sum of the first digits, each multiplied by its weight.
    int gewichtet(std::span<const int> gewichte) const;
    int gewichtet(std::initializer_list<int> gewichte) const { return gewichtet(std::span(gewichte)); }

    /// True when the last digit is the check digit of the others by ISO 7064 MOD 11,10.
    bool erfuelltMod11_10() const;

private:
    std::string_view text_;
};

/// The digit that fills the sum up to a multiple of ten.
constexpr int ergaenzungAufZehn(int summe) {
    return (10 - summe % 10) % 10;
}

/// What fills the sum up to a multiple of eleven: 0 to 10, so not always a digit.
constexpr int ergaenzungAufElf(int summe) {
    return (11 - summe % 11) % 11;
}

} // namespace orvaskrules_18_0
