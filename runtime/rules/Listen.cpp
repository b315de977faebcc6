// The values of a list against a set, against another list, and against each other.

#include "runtime/base/IDefdatenSteuernummer.h"
#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Texte.h"
#include "runtime/rules/Vorkommen.h"

#include <algorithm>
#include <stdexcept>

namespace orvaskrules_18_0 {
namespace {

/// A set of texts that holds a value either by its text or by its number.
class Wertemenge {
public:
    Wertemenge(const Textmenge& texte, bool numerisch) : texte_(texte), numerisch_(numerisch) {
        // The texts are converted once here, so that each later lookup converts only the value it
        // tests.
        if (numerisch)
            for (const std::string& text : texte)
                zahlen_.emplace(text);
    }

    bool enthaelt(const std::string& wert) const {
        // By number, two spellings of the same number match; by text they would not.
        return numerisch_ ? istElement(RationalNumber(wert), zahlen_) : texte_.contains(wert);
    }

private:
    // Not a copy: the set handed in must outlive this object.
    const Textmenge& texte_;
    bool numerisch_;
    Zahlenmenge zahlen_;
};

/// Whether two rows agree entry by entry; counts the entries that both lack.
template <class Eintraege>
bool stimmenUeberein(const Eintraege& a, const Eintraege& b, std::size_t& luecken) {
    // Needed ahead of the comparison, because ranges::equal would answer unequal lengths with a
    // plain false.
    if (a.size() != b.size())
        throw std::invalid_argument("Die Wertlisten sind verschieden lang.");
    // Stops at the first difference, so `luecken` is complete only when the rows agree. The count
    // is added to what the caller passes in, not reset.
    return std::ranges::equal(a, b, [&](const auto& links, const auto& rechts) {
        luecken += !links.second;
        return links.second == rechts.second && (!links.second || links.first == rechts.first);
    });
}

// Only an answer that holds is weakened to WAHR_LEER; a FALSCH stays as it is, however little was
// seen.
Wahrheitswert abgeschwaecht(Wahrheitswert wert, bool eingeschraenkt) {
    return eingeschraenkt ? wahrLeerWenn(gilt(wert)) : wert;
}

} // namespace

bool RegelBasis::istZahlenReferenz(const Referenz& referenz) const {
    return istZahlFeld(referenz.getName(), metaDaten_);
}

/// False at the first value that fails or is invalid. Sets `eingeschraenkt` when an instance is absent or a
/// range was cut, so that the values seen may not cover all that the list names.
template <class Praedikat>
bool RegelBasis::giltFuerAlleWerte(const Tupel& tupel, const ReferenzListe& liste, bool& eingeschraenkt,
                                   Praedikat erfuellt) {
    // An absent instance passes but is noted, an invalid one fails at once. The value is read only
    // after the test for presence, since the pointer in a Vorkommen is null otherwise.
    const auto scheitert = [&](const Vorkommen& vorkommen) {
        eingeschraenkt |= vorkommen.istLeer();
        return vorkommen.istUngueltig() || (vorkommen.istVorhanden() && !erfuellt(lies(vorkommen)));
    };
    for (const Referenz& offene : liste) {
        FeldReferenz referenz = offene.loeseAuf(tupel);
        // Has to come before the cut: with a single USB number in the data, 1-99 would shrink to
        // 1-1, no longer count as a range and slip past this test.
        if (referenz.istUsbBereich() && !istUsbBereichZulaessig(referenz.getName()))
            return false;
        eingeschraenkt |= referenz.begrenzeUsb(*kontext_);
        // At most one further level is cut, and never the line.
        for (std::size_t ebene = 0; ebene + 1 < referenz.getAnzahlEbenen(); ++ebene) {
            // The order of the two tests matters, because begrenzeEbene changes the reference: a
            // level that a partial check restricts must not reach it. With two levels after the
            // USB number, the loop visits level 0 alone, as level 1 is the line.
            if (istEbeneFrei(ebene) && referenz.begrenzeEbene(*kontext_, ebene)) {
                eingeschraenkt = true;
                break;
            }
        }
        if (gibtEs(referenz, scheitert))
            return false;
    }
    return true;
}

bool RegelBasis::sammleWerte(const Tupel& tupel, const ReferenzListe& liste, Textmenge& werte,
                             bool& eingeschraenkt) {
    // The predicate accepts each value, so false can only come from an invalid instance or a USB
    // range that is not admitted. `werte` may then be filled in part and must not be used.
    return giltFuerAlleWerte(tupel, liste, eingeschraenkt, [&](const std::string& wert) {
        werte.insert(wert);
        return true;
    });
}

Wahrheitswert RegelBasis::alleWerteInMenge(const Tupel& tupel, const ReferenzListe& liste,
                                           const Textmenge& menge) {
    // The first field decides for the whole list, also when later fields are of another kind. An
    // empty list throws std::out_of_range.
    const Wertemenge erlaubte(menge, istZahlenReferenz(liste.at(0)));
    bool eingeschraenkt = false;
    const bool alle = giltFuerAlleWerte(tupel, liste, eingeschraenkt,
                                        [&](const std::string& wert) { return erlaubte.enthaelt(wert); });
    // WAHR needs every named instance seen and present. A list without a single value ends as
    // WAHR_LEER.
    return abgeschwaecht(wahrWenn(alle), eingeschraenkt);
}

Wahrheitswert RegelBasis::einWertNichtInMenge(const Tupel& tupel, const ReferenzListe& liste,
                                              const Textmenge& menge) {
    const Wertemenge erlaubte(menge, istZahlenReferenz(liste.at(0)));
    // Not the negation of alleWerteInMenge: invalid and absent instances are passed over here, so
    // a list without values gives FALSCH, and an invalid instance can make both FALSCH.
    return wahrWenn(gibtEs(tupel, liste, Umfang::DATEN, [&](const Vorkommen& vorkommen) {
        return vorkommen.istVorhanden() && !erlaubte.enthaelt(lies(vorkommen));
    }));
}

Wahrheitswert RegelBasis::alleWerteInWertenVon(const Tupel& tupel, const ReferenzListe& liste,
                                               const ReferenzListe& andere) {
    Textmenge werte;
    bool eingeschraenkt = false;
    // An invalid value in the other list leaves the comparison set incomplete, so no statement is
    // made.
    if (!sammleWerte(tupel, andere, werte, eingeschraenkt))
        return Wahrheitswert::FALSCH;
    // Gaps can lie in either list: alleWerteInMenge accounts for those in `liste`, this call for
    // those in `andere`.
    return abgeschwaecht(alleWerteInMenge(tupel, liste, werte), eingeschraenkt);
}

Wahrheitswert RegelBasis::einWertNichtInWertenVon(const Tupel& tupel, const ReferenzListe& liste,
                                                  const ReferenzListe& andere) {
    Textmenge werte;
    bool eingeschraenkt = false;
    // Without this exit, a value could count as missing merely because the collection broke off
    // early.
    if (!sammleWerte(tupel, andere, werte, eingeschraenkt))
        return Wahrheitswert::FALSCH;
    return abgeschwaecht(einWertNichtInMenge(tupel, liste, werte), eingeschraenkt);
}

Wahrheitswert RegelBasis::hatDoppelteTexte(const Tupel& tupel, const ReferenzListe& liste) {
    std::set<std::string> gesehen;
    return wahrWenn(gibtEs(tupel, liste, Umfang::DATEN, [&](const Vorkommen& vorkommen) {
        // insert reports false in `second` for a text seen before. The set spans the whole list,
        // so equal values of two different fields count too, while empty ones never get in.
        return vorkommen.istVorhanden() && !gesehen.insert(lies(vorkommen)).second;
    }));
}

Wahrheitswert RegelBasis::hatDoppelteWerte(const Tupel& tupel, const ReferenzListe& liste) {
    std::set<RationalNumber> gesehen;
    return wahrWenn(gibtEs(tupel, liste, Umfang::DATEN, [&](const Vorkommen& vorkommen) {
        if (!vorkommen.istVorhanden())
            return false;
        const RationalNumber zahl = liesZahl(vorkommen);
        // An invalid number is kept out of the set, or two of them could pass for duplicates.
        return !zahl.istUngueltig() && !gesehen.insert(zahl).second;
    }));
}

std::vector<std::string> RegelBasis::sammleErsteWerte(const Tupel& tupel, const ReferenzListe& liste) {
    std::vector<std::string> werte;
    // Absent and invalid instances leave no gap in the result: later values move up, so callers
    // must check the size before they rely on positions.
    for (const Referenz& referenz : liste)
        if (const Vorkommen vorkommen = untersucheErstes(referenz.loeseAuf(tupel)); vorkommen.istVorhanden())
            werte.push_back(lies(vorkommen));
    return werte;
}

Wahrheitswert RegelBasis::istBundeslandUngleichSteuernummer(const Tupel& tupel, const ReferenzListe& liste) {
    const std::vector<std::string> werte = sammleErsteWerte(tupel, liste);
    // With one value missing, the other would stand at the wrong position or alone.
    if (werte.size() != 2)
        return Wahrheitswert::FALSCH;
    const int praefix = parseInt(werte[0].substr(0, 2));
    const IDefdatenSteuernummer* defdaten = modus_->defdatenSteuernummer;
    // Without the table of states there is nothing to compare with, and the answer is FALSCH.
    return wahrWenn(defdaten && defdaten->getBundeslandKuerzel(praefix) != werte[1]);
}

Wahrheitswert RegelBasis::istFinanzamtUngleichSteuernummer(const Tupel& tupel, const ReferenzListe& liste) {
    const std::vector<std::string> werte = sammleErsteWerte(tupel, liste);
    // Compares texts: a tax number that begins with "9181" belongs to the office "9181", and
    // leading zeros count.
    return wahrWenn(werte.size() == 2 && werte[0].substr(0, 4) != werte[1]);
}

Wahrheitswert RegelBasis::vergleicheWertlisten(const ZeilenWerte::Texte& texte1,
                                               const ZeilenWerte::Texte& texte2,
                                               const ZeilenWerte::Zahlen& zahlen1,
                                               const ZeilenWerte::Zahlen& zahlen2) {
    std::size_t luecken = 0;
    // One counter runs through both calls. When the texts differ, the numbers are neither compared
    // nor checked for length.
    const bool gleich =
        stimmenUeberein(texte1, texte2, luecken) && stimmenUeberein(zahlen1, zahlen2, luecken);
    // Rows that lack everything are not equal. With two texts and one number, no gap gives WAHR,
    // one or two shared gaps WAHR_LEER, and three FALSCH.
    return abgeschwaecht(wahrWenn(gleich && luecken < texte1.size() + zahlen1.size()), luecken > 0);
}

/// Nothing for a line with an invalid entry.
std::optional<ZeilenWerte> RegelBasis::liesZeile(const Tupel& tupel, const ReferenzListe& liste, int zeile) {
    ZeilenWerte werte;
    for (const Referenz& offene : liste) {
        FeldReferenz referenz = offene.loeseAuf(tupel);
        // Overrides both line bounds, whether the rule wrote "z", a number or a range.
        referenz.setZeile(zeile);
        const Vorkommen vorkommen = untersucheErstes(referenz);
        if (vorkommen.istUngueltig())
            return std::nullopt;
        const bool vorhanden = vorkommen.istVorhanden();
        // The kind depends on the field alone, and absent entries are added too. All lines thus
        // yield lists of the same lengths, which vergleicheWertlisten demands.
        if (istZahlenReferenz(offene))
            werte.zahlen.emplace_back(vorhanden ? liesZahl(vorkommen) : RationalNumber(), vorhanden);
        else
            werte.texte.emplace_back(vorhanden ? lies(vorkommen) : "", vorhanden);
    }
    return werte;
}

Wahrheitswert RegelBasis::istZeileDoppelt(const Tupel& tupel, const ReferenzListe& liste,
                                          std::set<int>& gleicheZeilen, std::set<int>& gleicheZeilenLeer,
                                          std::vector<bool>& berechnet) {
    const FeldReferenz erste = liste.at(0).loeseAuf(tupel);
    // The first call compares all lines with each other, later calls only look up their own. The
    // sets hold for the tuple of that first call, so with an "e" in the references another copy or
    // USB number needs fresh ones.
    if (!berechnet.at(0)) {
        berechnet[0] = true;
        const long anzahl = std::min<long>(metaDaten_->getMaxZeile(erste.getName()), kontext_->getMaxZeile());
        std::map<int, ZeilenWerte> fruehere;
        for (int zeile = 1; zeile <= anzahl; ++zeile) {
            std::optional<ZeilenWerte> werte = liesZeile(tupel, liste, zeile);
            if (!werte)
                continue;
            for (const auto& [andereZeile, andere] : fruehere) {
                const Wahrheitswert gleich =
                    vergleicheWertlisten(werte->texte, andere.texte, werte->zahlen, andere.zahlen);
                if (gilt(gleich))
                    (gleich == Wahrheitswert::WAHR ? gleicheZeilen : gleicheZeilenLeer)
                        .insert({andereZeile, zeile});
            }
            // Stored after the comparison, so that no line meets itself. Lines with an invalid
            // entry never get here and match nothing.
            fruehere.emplace(zeile, std::move(*werte));
        }
    }
    const int zeile = erste.getUntereZeile();
    // A full match wins: a line may be in both sets, when it equals one line entirely and another
    // only with gaps.
    return gleicheZeilen.contains(zeile) ? Wahrheitswert::WAHR
                                         : wahrLeerWenn(gleicheZeilenLeer.contains(zeile));
}

} // namespace orvaskrules_18_0
