/*
 * Evaluates mandatory-field rules against a set of field instances. Each check takes the same
 * path: getIndexTupel derives from the given instances which values the open index positions run
 * through, belege turns the rule's paths into instances for one such tuple, and ueberdeckt or
 * ueberlappen compares them with the given set. The checks differ in which side has to match and
 * in what they then add or report. They leave the rule itself unchanged and write only to the
 * caller's result set.
 */
#include "runtime/meta/pflicht/MetaLokalePflichtInfo.h"

#include "runtime/base/Texte.h"
#include "runtime/meta/MetaDatenartVZApp.h"

#include <algorithm>
#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

/// The value of an open position that no instance fills.
constexpr int UNBELEGT = -9;

bool passtZuEinem(const Instanzen& muster, const IdentifierImpl& instanz,
                  const IMetaDataValidierung* metaDaten) {
    return std::ranges::any_of(
        muster, [&](const IdentifierImpl& eines) { return eines.passtZuEbenen(instanz, metaDaten); });
}

// One match in either direction is enough, whereas ueberdeckt needs one for every instance. An
// empty set overlaps with nothing.
bool ueberlappen(const Instanzen& a, const Instanzen& b, const IMetaDataValidierung* metaDaten) {
    const auto trifft = [&](const Instanzen& muster, const Instanzen& menge) {
        return std::ranges::any_of(
            menge, [&](const IdentifierImpl& instanz) { return passtZuEinem(muster, instanz, metaDaten); });
    };
    return trifft(a, b) || trifft(b, a);
}

Instanzen belege(const std::vector<FeldPfad>& pfade, const std::vector<int>& tupel, long usb) {
    Instanzen instanzen;
    for (const FeldPfad& pfad : pfade)
        instanzen.insert(pfad.erzeugeIdentifierAusIndexMap(tupel, usb));
    return instanzen;
}

bool istUnbelegt(const IdentifierImpl& instanz) {
    return std::ranges::count(instanz.getIndices(), UNBELEGT) > 0;
}

} // namespace

// An empty `menge` is covered by anything, even by an empty `muster`; an empty `muster` covers
// nothing else.
bool ueberdeckt(const Instanzen& muster, const Instanzen& menge, const IMetaDataValidierung* metaDaten) {
    return std::ranges::all_of(
        menge, [&](const IdentifierImpl& instanz) { return passtZuEinem(muster, instanz, metaDaten); });
}

// Example: "2-5" gives von 2 and bis 5, while "2" has only one part and throws. After the empty
// text, enthaelt accepts index 0 alone.
IndexBereich::IndexBereich(std::string_view text) {
    if (text.empty())
        return;
    const std::vector<std::string> teile = split(text, '-');
    if (teile.size() != 2 || !alsInt(teile[0]) || !alsInt(teile[1]))
        throw std::runtime_error("Ungültiger Indexbereich '" + std::string(text) + "'.");
    von = parseInt(teile[0]);
    bis = parseInt(teile[1]);
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const MetaDatenartVZApp* owner, Art art,
                                             std::vector<FeldPfad> bedingung, std::vector<FeldPfad> folge,
                                             std::string_view lfdNrBereich, std::string_view zeilenBereich)
    : bedingung_(std::move(bedingung)),
      folge_(std::move(folge)),
      art_(art),
      lfdNrBereich_(lfdNrBereich),
      zeilenBereich_(zeilenBereich),
      metaDaten_(owner->getMetaDataValidierung()) {
    // Both lists feed one set of positions, because a condition and its consequence are filled
    // from the same tuple and so agree in every position they share.
    for (const std::vector<FeldPfad>* pfade : {&bedingung_, &folge_})
        for (const FeldPfad& pfad : *pfade)
            pfad.sammleOffeneIndizes(offenePositionen_);
}

MetaLokalePflichtInfo MetaLokalePflichtInfo::erzeugePflichtfeld(const MetaDatenartVZApp* owner,
                                                                std::vector<FeldPfad> bedingung,
                                                                std::vector<FeldPfad> folge,
                                                                std::string_view lfdNrBereich,
                                                                std::string_view zeilenBereich) {
    return {owner, Art::Pflichtfeld, std::move(bedingung), std::move(folge), lfdNrBereich, zeilenBereich};
}

MetaLokalePflichtInfo MetaLokalePflichtInfo::erzeugePflichtmenge(const MetaDatenartVZApp* owner,
                                                                 std::vector<FeldPfad> bedingung,
                                                                 std::vector<FeldPfad> folge,
                                                                 std::string_view lfdNrBereich,
                                                                 std::string_view zeilenBereich) {
    return {owner, Art::Pflichtmenge, std::move(bedingung), std::move(folge), lfdNrBereich, zeilenBereich};
}

MetaLokalePflichtInfo MetaLokalePflichtInfo::erzeugeVordruckPflicht(const MetaDatenartVZApp* owner,
                                                                    std::vector<FeldPfad> folge,
                                                                    std::string vordruck,
                                                                    std::string_view lfdNrBereich) {
    // The form name takes the place of the condition. Being of Art::Pflichtfeld, the rule answers
    // false to istUnbedingtePflichtmenge although its condition is empty.
    MetaLokalePflichtInfo regel = erzeugePflichtfeld(owner, {}, std::move(folge), lfdNrBereich, "");
    regel.vordruck_ = std::move(vordruck);
    return regel;
}

void MetaLokalePflichtInfo::sammlePflichtfelder(const Instanzen& menge, long usb, Instanzen& ergebnis) const {
    for (IndexIterator tupel = getIndexTupel(menge); tupel.hasNext();) {
        Belegung belegung = getBelegung(tupel.next(), usb);
        // A path that is still open names no instance that a caller could fill in.
        std::erase_if(belegung.folge, istUnbelegt);
        // The condition must match every instance of `menge`: one given field outside it keeps the
        // rule from applying at this tuple.
        if (ueberdeckt(belegung.bedingung, menge, metaDaten_))
            ergebnis.merge(belegung.folge);
    }
}

void MetaLokalePflichtInfo::sammlePflichtmenge(const Instanzen& menge, long usb, Instanzen& ergebnis) const {
    for (IndexIterator tupel = getIndexTupel(menge); tupel.hasNext();)
        if (Belegung belegung = getBelegung(tupel.next(), usb); ueberdeckt(menge, belegung.folge, metaDaten_))
            ergebnis.merge(belegung.bedingung);
}

// One hit in the consequence is enough here. If it consists of a and b, a `menge` with a alone
// adds the condition, while sammlePflichtmenge would add nothing.
void MetaLokalePflichtInfo::sammleBetroffenePflichtfelder(const Instanzen& menge, long usb,
                                                          Instanzen& ergebnis) const {
    for (IndexIterator tupel = getIndexTupel(menge); tupel.hasNext();)
        if (Belegung belegung = getBelegung(tupel.next(), usb);
            ueberlappen(menge, belegung.folge, metaDaten_))
            ergebnis.merge(belegung.bedingung);
}

// Looks at the consequence only. Whether the condition holds is for the caller to settle, as
// istImmerPflicht does through istUnbedingtePflichtmenge.
bool MetaLokalePflichtInfo::istMengeVorhanden(const Instanzen& menge, long usb) const {
    for (IndexIterator tupel = getIndexTupel(menge); tupel.hasNext();)
        if (ueberdeckt(menge, belege(folge_, tupel.next(), usb), metaDaten_))
            return true;
    return false;
}

bool MetaLokalePflichtInfo::istVordruckPflichtfeldBetroffen(const Instanzen& menge,
                                                            const std::string& vordruck, long usb) const {
    if (vordruck != vordruck_)
        return false;
    for (IndexIterator tupel = getIndexTupel(menge); tupel.hasNext();)
        if (ueberlappen(menge, belege(folge_, tupel.next(), usb), metaDaten_))
            return true;
    return false;
}

// Example: position 0 is open, lfdNrBereich_ is 1 to 5, and the instances have 1, 3 and 7 there.
// The 7 is dropped and the position runs from 1 to 3, so 2 is tried as well.
IndexIterator MetaLokalePflichtInfo::getIndexTupel(const Instanzen& menge) const {
    // Positions that are not open stay at 1 to 1 and add no tuples. A rule without open positions
    // is thus tried exactly once.
    const std::size_t laenge = offenePositionen_.empty() ? 1 : *offenePositionen_.rbegin() + 1;
    std::vector<int> von(laenge, 1);
    std::vector<int> bis(laenge, 1);
    for (const std::size_t position : offenePositionen_) {
        std::set<int> werte;
        for (const IdentifierImpl& instanz : menge)
            if (liegtImBereich(instanz.getIndices(), position))
                werte.insert(instanz.getIndices()[position]);
        // The set is sorted, so its ends are the extremes. Without a value the position still
        // yields one tuple, whose open paths istUnbelegt can recognise.
        von[position] = werte.empty() ? UNBELEGT : *werte.begin();
        bis[position] = werte.empty() ? UNBELEGT : *werte.rbegin();
    }
    return {std::move(von), std::move(bis)};
}

// Example: of the indices 2, 5, 7 the 2 is tested against lfdNrBereich_, the 7 against
// zeilenBereich_, and the 5 passes freely. A sole index counts as the first, not the last.
bool MetaLokalePflichtInfo::liegtImBereich(const std::vector<int>& indices, std::size_t position) const {
    if (position >= indices.size())
        return false;
    if (position == 0)
        return lfdNrBereich_.enthaelt(indices.front());
    return position + 1 < indices.size() || zeilenBereich_.enthaelt(indices.back());
}

MetaLokalePflichtInfo::Belegung MetaLokalePflichtInfo::getBelegung(const std::vector<int>& tupel,
                                                                   long usb) const {
    return {belege(bedingung_, tupel, usb), belege(folge_, tupel, usb)};
}

} // namespace orvaskrules_18_0
