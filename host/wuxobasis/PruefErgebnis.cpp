/*
 * Collects the findings of a validation in one list, in the order in which they are added. The
 * shorter forms of addFehler() fill in or join the field data and end in the form with a single
 * field name, which appends the entry; addHinweis() appends its own. enthaeltFehler() searches the
 * same list.
 */
#include "host/wuxobasis/PruefErgebnis.h"

#include "host/wuxoutil/Texte.h"

#include <algorithm>

namespace wuxo {

RegelId::RegelId(long nummer) : code(nummer), text(wuxoutil::long2String(nummer)) {}

FehlerId::FehlerId(long nummer) : text(wuxoutil::long2String(nummer)), code(nummer) {}

WuxoPruefErgebnis::~WuxoPruefErgebnis() = default;

// Passes USB number 0, an empty name and zeros on. The call is virtual, so an override of the
// longer form receives these errors too.
void WuxoPruefErgebnis::addFehler(const RegelId& regelId, const FehlerId& fehlerId, const std::string& text) {
    addFehler(regelId, fehlerId, 0, std::string(), 0, 0, text);
}

void WuxoPruefErgebnis::addFehler(const RegelId& regelId, const FehlerId& fehlerId, int usb,
                                  const std::string& feld, Nummer lfdNr, Nummer zeile,
                                  const std::string& text) {
    meldungen_.push_back({Art::fehler, regelId, fehlerId, {usb, feld, lfdNr, zeile}, text});
}

void WuxoPruefErgebnis::addFehler(const RegelId& regelId, const FehlerId& fehlerId,
                                  const FeldSchluesselListe& felder, int usb, Nummer lfdNr, Nummer zeile,
                                  const std::string& text) {
    // The fields share one finding and one set of numbers: names A and B become "A,B", and an
    // empty list leaves the name empty.
    std::string namen;
    for (const FeldSchluessel& feld : felder.getSchluessel())
        namen += (namen.empty() ? "" : ",") + feld.getName();
    addFehler(regelId, fehlerId, usb, namen, lfdNr, zeile, text);
}

void WuxoPruefErgebnis::addHinweis(const RegelId& regelId, const FehlerId& fehlerId, int usb,
                                   const std::string& feld, Nummer lfdNr, Nummer zeile,
                                   const std::string& text) {
    meldungen_.push_back({Art::hinweis, regelId, fehlerId, {usb, feld, lfdNr, zeile}, text});
}

bool WuxoPruefErgebnis::enthaeltFehler(const FehlerId& fehlerId) const {
    // An id made from a number matches one made from the same digits as text, since the codes are
    // not compared.
    return std::ranges::any_of(meldungen_, [&](const Meldung& meldung) {
        return meldung.art == Art::fehler && meldung.fehlerId.text == fehlerId.text;
    });
}

} // namespace wuxo
