/*
 * Fills the record of a source data kind: plain values are moved into place, and the two
 * field-list texts become sets of identifiers held by the record itself.
 */
#include "runtime/meta/QuelldatenartMerkmale.h"

#include "runtime/meta/zuordnung/Feldliste.h"

#include <utility>
#include <vector>

namespace orvaskrules_18_0 {

namespace {

// The whole text is parsed before the first insert, so a malformed list throws while `menge` is
// still unchanged.
void fuelleAusFeldliste(IdentifierMenge& menge, const std::string& text) {
    std::vector<IdentifierImpl> felder;
    parseFeldListe(text, felder);
    for (IdentifierImpl& feld : felder)
        menge.insert(std::move(feld));
}

} // namespace

QuelldatenartMerkmale::QuelldatenartMerkmale(std::string datenart, std::string langName, int vz,
                                             std::string appVersion, std::string version,
                                             std::string branchUrsprung, bool vzBasiert, char dezimaltrenner,
                                             const std::string& quellfelder,
                                             const std::string& referenzierteQuellfelder)
    : datenart_(std::move(datenart)),
      langName_(std::move(langName)),
      vz_(vz),
      appVersion_(std::move(appVersion)),
      version_(std::move(version)),
      branchUrsprung_(std::move(branchUrsprung)),
      vzBasiert_(vzBasiert),
      dezimaltrenner_(dezimaltrenner) {
    // An exception from either list leaves the constructor, so no record with only one set filled
    // can come into being.
    fuelleAusFeldliste(zuordnungQuellfelder_, quellfelder);
    fuelleAusFeldliste(zuordnungReferenzierteQuellfelder_, referenzierteQuellfelder);
}

} // namespace orvaskrules_18_0
