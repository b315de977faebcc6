/*
 * Evaluates one rule against a case and reports what it finds to the basis. pruefe announces the
 * rule and then evaluates its condition once on the first instance or row by row, each time
 * through pruefeInstanz, which turns a failed evaluation into a finding.
 */
#include "ruleset/rules/Regel.h"

#include "runtime/base/Exceptions.h"
#include "runtime/base/IndexIterator.h"
#include "runtime/rules/RegelBasis.h"

#include <algorithm>

namespace wuxo_77_2011 {

using namespace orvaskrules_18_0;

namespace {

const Tupel& ersteInstanz() {
    static const Tupel tupel = {KEIN_USB, 1, 1};
    return tupel;
}

} // namespace

// id_ is built from nummer_ and pfad_ from id_, so these members must stay declared in this order.
// Rule 600011 gets the path "/KAFU/Neuaufnahmen/Kafu_600011".
Regel::Regel(std::string_view gruppenpfad, Regelzeile zeile)
    : bedingung_(std::move(zeile.bedingung)),
      geltung_(zeile.geltung),
      nummer_(zeile.nummer),
      id_("Kafu_" + nummer_),
      pfad_(std::string(gruppenpfad) + "/" + id_),
      fehlerfeld_(zeile.fehlerfeld),
      meldung_(zeile.meldung) {}

void Regel::pruefe(RegelBasis& basis, const std::vector<int>& index) const {
    // Has to come before the evaluation, so that the basis knows which rule the following calls
    // belong to.
    basis.setzeRegel(pfad_, Regelart::FEHLER, false);
    if (geltung_ == Geltung::jedeZeile)
        pruefeZeilen(basis, index);
    else
        pruefeInstanz(basis, ersteInstanz());
}

void Regel::pruefeZeilen(RegelBasis& basis, const std::vector<int>& index) const {
    // With 12 as the highest row of the case, rows 1 to 12 are visited; with 120, the form's limit
    // of 99 applies.
    const int letzteZeile = std::min(basis.getKontext().getMaxZeile(), MAX_ZEILEN);
    IndexIterator zeilen(ersteInstanz(), {KEIN_USB, 1, letzteZeile});
    // If the given indices cannot be fixed, no row is evaluated.
    bool weiter = zeilen.fixiereIndizes(index);
    // The first row that fails ends the loop, so a broken rule reports its exception once and not
    // for each row. Findings from earlier rows remain.
    while (weiter && zeilen.hasNext())
        weiter = pruefeInstanz(basis, zeilen.next());
}

bool Regel::pruefeInstanz(RegelBasis& basis, const Tupel& tupel) const {
    try {
        if (bedingung_.gilt(basis, tupel))
            basis.addFehler(fehlerfeld_, tupel, nummer_, meldung_);
        return true;
    } catch (const MaximaleAnzahlFehlerErreichtException&) {
        // This handler must stand before the general one, so that reaching the maximum number of
        // findings is passed on and not recorded as one more finding.
        throw;
    } catch (const std::exception& fehler) {
        // Reported on the first instance, also when a later row failed.
        basis.addFehlerFuerException(IdentifierImpl(fehlerfeld_, ersteInstanz(), false), nummer_, fehler);
        return false;
    }
}

} // namespace wuxo_77_2011
