#pragma once

#include "runtime/base/Identifier.h"

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace orvaskrules_18_0 {

/// Where a rule stands: the USB number, then one index for each level.
using Tupel = std::vector<int>;

/// The position of the line. Throws std::out_of_range for an empty tuple.
inline std::size_t getLetzteEbene(const Tupel& tupel) {
    if (tupel.empty())
        throw std::out_of_range("Ein leeres Indextupel hat keine Zeile.");
    return tupel.size() - 1;
}

/// A tuple that is copied without an allocation, as the operators do for each reference.
/// It has room for far more levels than a form has; beyond that it throws std::length_error.
class KurzesTupel {
public:
    KurzesTupel() = default;
    explicit KurzesTupel(std::span<const int> eintraege) { haengeAn(eintraege); }
    explicit KurzesTupel(const IIdentifier& feld) {
        push_back(static_cast<int>(feld.getUsb()));
        haengeAn(feld.getIndices());
    }

    void push_back(int eintrag) {
        if (laenge_ == eintraege_.size())
            throw std::length_error("Das Indextupel hat zu viele Ebenen.");
        eintraege_[laenge_++] = eintrag;
    }

    std::size_t size() const { return laenge_; }
    int& operator[](std::size_t position) { return eintraege_[position]; }
    int operator[](std::size_t position) const { return eintraege_[position]; }
    int* begin() { return eintraege_.data(); }
    int* end() { return begin() + laenge_; }
    const int* begin() const { return eintraege_.data(); }
    const int* end() const { return begin() + laenge_; }

    Tupel alsTupel() const { return {begin(), end()}; }

private:
    void haengeAn(std::span<const int> eintraege) {
        for (const int eintrag : eintraege)
            push_back(eintrag);
    }

    std::array<int, 10> eintraege_{};
    std::size_t laenge_ = 0;
};

} // namespace orvaskrules_18_0
