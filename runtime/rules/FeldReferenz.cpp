/*
 * Turns reference texts into a lower and an upper index tuple of equal length, and cuts the upper
 * one down to the run's data. Both constructors feed on zerlege, which hands over the text between
 * the "@" signs. A Referenz sets its open parts aside, and loeseAuf fills them from a tuple into a
 * fresh FeldReferenz. Slot 0 of both tuples is the USB number, the last slot is the line.
 */
#include "runtime/rules/FeldReferenz.h"

#include "runtime/base/Texte.h"
#include "runtime/rules/ValidierungsKontext.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace orvaskrules_18_0 {
namespace {

/// Hands over the part of each level, and returns the name.
std::string_view zerlege(std::string_view referenz, const auto& nimmTeil) {
    const std::size_t namensende = referenz.find('@');
    if (namensende == referenz.npos)
        throw std::invalid_argument("Die Feldreferenz '" + std::string(referenz) + "' hat keine Indizes.");
    // At the last part `ende` is npos: substr clamps the huge count to the end of the text, and
    // the loop stops. "Feld@1@2-5" hands over "1" and "2-5".
    for (std::size_t anfang = namensende; anfang != referenz.npos;) {
        const std::size_t ende = referenz.find('@', ++anfang);
        nimmTeil(referenz.substr(anfang, ende - anfang));
        anfang = ende;
    }
    return referenz.substr(0, namensende);
}

} // namespace

FeldReferenz::FeldReferenz(std::string_view referenz) {
    name_ = zerlege(referenz, [this](std::string_view teil) { fuegeEbeneAn(teil); });
}

void FeldReferenz::fuegeEbeneAn(std::string_view teil) {
    // Settled before the first push_back, after which the size is no longer 0. Split at its "-",
    // the text "-2" would give an empty lower bound.
    const bool ohneUsb = untere_.size() == 0 && teil == "-2";
    // Without a "-", find gives npos and rfind + 1 wraps to 0, so "5" becomes both bounds, while
    // "1-99" gives 1 and 99.
    untere_.push_back(ohneUsb ? KEIN_USB : parseInt(teil.substr(0, teil.find('-'))));
    obere_.push_back(ohneUsb ? KEIN_USB : parseInt(teil.substr(teil.rfind('-') + 1)));
}

std::size_t FeldReferenz::position(std::size_t ebene) const {
    if (ebene >= getAnzahlEbenen())
        throw std::out_of_range("Die Referenz auf '" + name_ + "' hat keine Ebene " + std::to_string(ebene) +
                                ".");
    return ebene + 1;
}

IdentifierImpl FeldReferenz::getUntererIdentifier() const {
    return {name_, untere_.alsTupel(), false};
}

IndexIterator FeldReferenz::getIterator() const {
    return {untere_.alsTupel(), obere_.alsTupel()};
}

bool FeldReferenz::begrenzeUsb(const ValidierungsKontext& kontext) {
    if (getUntereUsb() == getObereUsb() || kontext.getHoechsteUsb() >= getObereUsb())
        return false;
    // The lower bound survives: 5-99 with a highest USB number of 3 becomes 5-5.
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
    // The outer min keeps the bound from growing: with 12 lines of data, 1-99 ends at 12, 1-5 at 5
    // and 20-99 at 20.
    obere_[zeilenPosition()] = std::min(getObereZeile(), std::max(kontext.getMaxZeile(), getUntereZeile()));
}

Referenz::Referenz(std::string_view referenz) {
    feste_.name_ = zerlege(referenz, [this](std::string_view teil) {
        const bool offen = teil == "e" || teil == "z";
        // Must precede the append, while the size still equals this part's position. The "0" holds
        // the place until loeseAuf overwrites both bounds.
        if (offen)
            platzhalter_.push_back({.position = feste_.untere_.size(), .istZeile = teil == "z"});
        feste_.fuegeEbeneAn(offen ? "0" : teil);
    });
}

FeldReferenz Referenz::loeseAuf(const Tupel& tupel) const {
    FeldReferenz referenz = feste_;
    // "e" takes the entry at its own position, "z" the tuple's last one: 1, 2, 7 turns
    // "Feld@1@e@z" into 1, 2, 7, and "Feld@1@z" into 1, 7.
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
    // Index 4 with "#+1" gives "5", index 2 with "#-3" gives "0". The sum is formed in 64 bits, so
    // it cannot overflow an int.
    for (const auto& [zeichen, vorzeichen] : {std::pair('+', 1), std::pair('-', -1)})
        if (const std::vector<std::string> teile = split(ausdruck, zeichen); teile.size() > 1)
            return std::to_string(
                std::max<std::int64_t>(0, index + vorzeichen * std::int64_t{toLong(teile[1])}));
    return ausdruck;
}

} // namespace orvaskrules_18_0
