#include "runtime/rules/FeldDaten.h"

namespace orvaskrules_18_0 {

KurzesTupel tupelVon(const IIdentifier& feld) {
    KurzesTupel tupel{static_cast<int>(feld.getUsb())};
    for (const int index : feld.getIndices())
        tupel.push_back(index);
    return tupel;
}

Zelle& FeldDaten::zelle(std::span<const int> tupel) {
    const std::span<const int> kopf = tupel.first(tupel.size() - 1);
    const int zeile = tupel.back();

    auto* spalte = const_cast<Spalte*>(findeSpalte(kopf));
    if (!spalte)
        spalte = &spalten_.emplace_back(Spalte{.kopf = KurzesTupel(kopf.begin(), kopf.end())});

    std::vector<Zelle>& zellen = spalte->zellen;
    // Values arrive in the order of their lines.
    auto zelle = zellen.empty() || zellen.back().zeile < zeile
                     ? zellen.end()
                     : std::ranges::lower_bound(zellen, zeile, {}, &Zelle::zeile);
    if (zelle == zellen.end() || zelle->zeile != zeile)
        zelle = zellen.insert(zelle, Zelle{.zeile = zeile});
    return *zelle;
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
