/*
 * Keeps the instances of one field in columns that share a tuple without its line, with the cells
 * of each column sorted by line; inserting, searching and finding the highest line rely on that
 * order.
 */
#include "runtime/rules/FeldDaten.h"

namespace orvaskrules_18_0 {

Zelle& FeldDaten::zelle(std::span<const int> tupel) {
    const std::span<const int> kopf = tupel.first(tupel.size() - 1);
    const int zeile = tupel.back();

    auto* spalte = const_cast<Spalte*>(findeSpalte(kopf));
    if (!spalte)
        spalte = &spalten_.emplace_back(Spalte{.kopf = KurzesTupel(kopf)});

    std::vector<Zelle>& zellen = spalte->zellen;
    // Values arrive in the order of their lines.
    auto zelle = zellen.empty() || zellen.back().zeile < zeile
                     ? zellen.end()
                     : std::ranges::lower_bound(zellen, zeile, {}, &Zelle::zeile);
    if (zelle == zellen.end() || zelle->zeile != zeile)
        zelle = zellen.emplace(zelle, zeile);
    return *zelle;
}

bool FeldDaten::istRelevant(std::span<const int> tupel) const {
    // A pattern must be as long as the tuple: 1, BELIEBIG covers 1, 7 but not 2, 7. Without
    // patterns the answer is false.
    return std::ranges::any_of(relevanteMuster, [&](const KurzesTupel& muster) {
        return std::ranges::equal(muster, tupel,
                                  [](int soll, int ist) { return soll == BELIEBIG || soll == ist; });
    });
}

int FeldDaten::getMaxZeile(std::span<const int> kopf) const {
    int maxZeile = 0;
    if (const Spalte* spalte = findeSpalte(kopf))
        for (const Zelle& zelle : spalte->zellen)
            if (zelle.wert)
                maxZeile = zelle.zeile;
    return maxZeile;
}

} // namespace orvaskrules_18_0
