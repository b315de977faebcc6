#include "runtime/fieldtypes/Ziffern.h"

#include <algorithm>

namespace orvaskrules_18_0 {

bool hatForm(std::string_view text, std::string_view form) {
    return std::ranges::equal(text, form, [](char zeichen, char verlangt) {
        return verlangt == '#' ? istZiffer(zeichen) : verlangt == '?' || verlangt == zeichen;
    });
}

std::int64_t Ziffern::zahl(std::size_t von, std::size_t bis) const {
    std::int64_t wert = 0;
    for (std::size_t position = von; position <= bis; ++position)
        wert = 10 * wert + (*this)[position];
    return wert;
}

int Ziffern::gewichtet(std::span<const int> gewichte) const {
    int summe = 0;
    std::size_t position = 0;
    for (const int gewicht : gewichte)
        summe += gewicht * (*this)[++position];
    return summe;
}

bool Ziffern::erfuelltMod11_10() const {
    int produkt = 10;
    for (std::size_t position = 1; position < text_.size(); ++position) {
        const int summe = ((*this)[position] + produkt) % 10;
        produkt = 2 * (summe == 0 ? 10 : summe) % 11;
    }
    return (11 - produkt) % 10 == (*this)[text_.size()];
}

} // namespace orvaskrules_18_0
