#pragma once

#include "runtime/base/RationalNumber.h"
#include "runtime/rules/Tupel.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvaskrules_18_0 {

/// A value that passed the formal check.
class Feldwert {
public:
    Feldwert(std::string&& geliefert, std::string&& intern)
        : geliefert_(std::move(geliefert)), intern_(std::move(intern)) {}

    const std::string& getGeliefert() const { return geliefert_; }
    const std::string& getIntern() const { return intern_; }

    /// The internal text as a number, read when it is first asked for.
    const RationalNumber& getZahl() const {
        if (!zahl_)
            zahl_.emplace(intern_);
        return *zahl_;
    }

private:
    std::string geliefert_;
    std::string intern_;
    mutable std::optional<RationalNumber> zahl_;
};

/// What a run knows of one instance of a field.
struct Zelle {
    explicit Zelle(int zeile) : zeile(zeile) {}

    int zeile;
    bool formalFehlerhaft = false;
    std::optional<Feldwert> wert;
};

/// What a run knows of one field. Its instances are reached by their tuples, which are never empty.
class FeldDaten {
public:
    /// Null for an instance that the case does not have.
    const Zelle* finde(std::span<const int> tupel) const {
        const Spalte* spalte = findeSpalte(tupel.first(tupel.size() - 1));
        return spalte ? spalte->finde(tupel.back()) : nullptr;
    }

    /// The instance's cell, made if need be; valid until the next call.
    Zelle& zelle(std::span<const int> tupel);

    /// The highest line with an accepted value under a tuple without its line; 0 when there is none.
    int getMaxZeile(std::span<const int> kopf) const;

    /// In a partial check: whether one of `relevanteMuster` covers the instance.
    bool istRelevant(std::span<const int> tupel) const;

    std::vector<KurzesTupel> relevanteMuster;
    /// In a partial check: every USB copy of the field is relevant.
    bool alleUsbRelevant = false;

private:
    /// The instances that differ only in their line, sorted by it.
    struct Spalte {
        KurzesTupel kopf;
        std::vector<Zelle> zellen;

        const Zelle* finde(int zeile) const {
            // Lists rarely have gaps, so line n is usually the nth cell.
            if (const std::size_t n = static_cast<std::size_t>(zeile) - 1;
                n < zellen.size() && zellen[n].zeile == zeile)
                return &zellen[n];
            const auto zelle = std::ranges::lower_bound(zellen, zeile, {}, &Zelle::zeile);
            return zelle != zellen.end() && zelle->zeile == zeile ? &*zelle : nullptr;
        }
    };

    const Spalte* findeSpalte(std::span<const int> kopf) const {
        for (const Spalte& spalte : spalten_)
            if (std::ranges::equal(spalte.kopf, kopf))
                return &spalte;
        return nullptr;
    }

    /// One for each form copy and USB number in use, so mostly just one.
    boost::container::small_vector<Spalte, 1> spalten_;
};

} // namespace orvaskrules_18_0
