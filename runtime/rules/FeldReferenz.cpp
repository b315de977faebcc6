#include "runtime/rules/FeldReferenz.h"

#include "runtime/base/Texte.h"
#include "runtime/rules/ValidierungsKontext.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace orvaskrules_18_0 {
namespace {

/// The name, then one piece for each level.
std::vector<std::string> zerlege(std::string_view referenz) {
    std::vector<std::string> teile = split(referenz, '@');
    if (teile.size() < 2)
        throw std::invalid_argument("Die Feldreferenz '" + std::string(referenz) + "' hat keine Indizes.");
    return teile;
}

} // namespace

std::size_t getLetzteEbene(const Tupel& tupel) {
    if (tupel.empty())
        throw std::out_of_range("Ein leeres Indextupel hat keine Zeile.");
    return tupel.size() - 1;
}

FeldReferenz::FeldReferenz(std::string_view referenz) {
    const std::vector<std::string> teile = zerlege(referenz);
    name_ = teile.front();
    for (const std::string& teil : std::span(teile).subspan(1))
        fuegeEbeneAn(teil);
}

void FeldReferenz::fuegeEbeneAn(std::string_view teil) {
    const bool ohneUsb = untere_.empty() && teil == "-2";
    const std::vector<std::string> grenzen = split(teil, '-');
    untere_.push_back(ohneUsb ? KEIN_USB : parseInt(grenzen.front()));
    obere_.push_back(ohneUsb ? KEIN_USB : parseInt(grenzen.back()));
}

std::size_t FeldReferenz::position(std::size_t ebene) const {
    if (ebene >= getAnzahlEbenen())
        throw std::out_of_range("Die Referenz auf '" + name_ + "' hat keine Ebene " + std::to_string(ebene) +
                                ".");
    return ebene + 1;
}

IdentifierImpl FeldReferenz::getUntererIdentifier() const {
    return {name_, Tupel(untere_.begin(), untere_.end()), false};
}

IndexIterator FeldReferenz::getIterator() const {
    return {Tupel(untere_.begin(), untere_.end()), Tupel(obere_.begin(), obere_.end())};
}

bool FeldReferenz::begrenzeUsb(const ValidierungsKontext& kontext) {
    if (getUntereUsb() == getObereUsb() || kontext.getHoechsteUsb() >= getObereUsb())
        return false;
    setObereUsb(std::max(kontext.getHoechsteUsb(), getUntereUsb()));
    return true;
}

bool FeldReferenz::begrenzeEbene(const ValidierungsKontext& kontext, std::size_t ebene) {
    const std::size_t i = position(ebene);
    if (untere_[i] == obere_[i] || kontext.getMaxIndex(ebene) >= obere_[i])
        return false;
    obere_[i] = kontext.getMaxIndex(ebene);
    return true;
}

void FeldReferenz::begrenzeZeile(const ValidierungsKontext& kontext) {
    obere_.back() = std::min(getObereZeile(), std::max(kontext.getMaxZeile(), getUntereZeile()));
}

Referenz::Referenz(std::string_view referenz) {
    const std::vector<std::string> teile = zerlege(referenz);
    feste_.name_ = teile.front();
    for (const std::string& teil : std::span(teile).subspan(1)) {
        const bool offen = teil == "e" || teil == "z";
        if (offen)
            platzhalter_.push_back({.position = feste_.untere_.size(), .istZeile = teil == "z"});
        feste_.fuegeEbeneAn(offen ? "0" : teil);
    }
}

FeldReferenz Referenz::loeseAuf(const Tupel& tupel) const {
    FeldReferenz referenz = feste_;
    for (const auto& [position, istZeile] : platzhalter_)
        referenz.untere_[position] = referenz.obere_[position] =
            tupel.at(istZeile ? getLetzteEbene(tupel) : position);
    return referenz;
}

ReferenzListe parseReferenzListe(std::string_view liste) {
    const std::vector<std::string> referenzen = split(liste, ',');
    return ReferenzListe(referenzen.begin(), referenzen.end());
}

std::string berechneIndexAusdruck(const std::string& ausdruck, int index) {
    for (const auto& [zeichen, vorzeichen] : {std::pair('+', 1), std::pair('-', -1)})
        if (const std::vector<std::string> teile = split(ausdruck, zeichen); teile.size() > 1)
            return std::to_string(
                std::max<std::int64_t>(0, index + vorzeichen * std::int64_t{toLong(teile[1])}));
    return ausdruck;
}

} // namespace orvaskrules_18_0
