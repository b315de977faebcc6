/*
 * Sorts the rules once, by where they apply and by the field they report on, and then runs them
 * from these lists. A full run uses the two lists by scope; a run for selected fields goes through
 * a checker chosen by Regelart, and regelnDesFeldes serves a single field. The lists hold
 * pointers, so the rules must outlive this object.
 */
#include "ruleset/frame/R_wuxo_77_2011.h"

#include "ruleset/frame/Meta_wuxo_77_2011.h"
#include "ruleset/frame/TVCheck.h"
#include "ruleset/rules/Regelgruppen.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/rules/RegelBasis.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

namespace wuxo_77_2011 {

using namespace orvaskrules_18_0;

namespace {

constexpr char VORDRUCK[] = "KAFU";
/// The form has one copy.
constexpr int LFD_NR = 1;

[[noreturn]] void wirfUnbekannteRegelart(Regelart art) {
    throw std::runtime_error("Regelart " + std::to_string(static_cast<int>(art)) +
                             " wird nicht unterstuetzt.");
}

// Needs at least one index: at(0) throws std::out_of_range for an empty vector, and does so after
// the first rule has run.
void fuehreAus(std::span<const Regel* const> regeln, RegelBasis& regelBasis, const std::vector<int>& index) {
    const ValidationLogger& logger = regelBasis.getValidationLogger();
    for (const Regel* regel : regeln) {
        const auto start = logger.getZeitstempel();
        regel->pruefe(regelBasis, index);
        logger.logDauerMitAnzahl(regel->getId(), index.at(0), start);
    }
}

template <class Checker>
std::unique_ptr<ITeilValidierungChecker> erzeugeChecker(const R_wuxo_77_2011& regelwerk) {
    auto checker = std::make_unique<Checker>();
    checker->setRegelwerk(&regelwerk);
    return checker;
}

std::unique_ptr<ITeilValidierungChecker> erzeugeChecker(Regelart art, const R_wuxo_77_2011& regelwerk) {
    switch (art) {
    case Regelart::FEHLER:
        return erzeugeChecker<TVCheckFehler_wuxo_77_2011>(regelwerk);
    case Regelart::HINWEIS:
        return erzeugeChecker<TVCheckHinweis_wuxo_77_2011>(regelwerk);
    case Regelart::ALLE:
        return erzeugeChecker<TVCheckAlle_wuxo_77_2011>(regelwerk);
    }
    // Reached for a value outside the enumeration. The switch has no default, so a compiler can
    // warn about a new enumerator.
    wirfUnbekannteRegelart(art);
}

} // namespace

R_wuxo_77_2011::R_wuxo_77_2011(const Meta_wuxo_77_2011& meta)
    : metaDaten_(*meta.getMetaDataValidierung()), jeFehlerfeld_(metaDaten_.getAnzahlFelder()) {
    for (const Regel& regel : getRegeln()) {
        (regel.getGeltung() == Geltung::jederFall ? fuerJedenFall_ : fuerDenVordruck_).push_back(&regel);
        // A negative number becomes a huge index in the cast, and at() then throws instead of
        // writing outside the vector.
        const int validierung = metaDaten_.getValidierung(regel.getFehlerfeld());
        jeFehlerfeld_.at(static_cast<std::size_t>(validierung)).push_back(&regel);
    }
}

void R_wuxo_77_2011::alleRegeln(RegelBasis& regelBasis, const ValidierungsModus& modus) {
    // Every rule reports errors.
    if (modus.regelart == Regelart::HINWEIS)
        return;
    if (modus.regelart != Regelart::FEHLER && modus.regelart != Regelart::ALLE)
        wirfUnbekannteRegelart(modus.regelart);

    fuehreAus(fuerJedenFall_, regelBasis, {BELIEBIG});
    // Asked once for the whole group, so these rules need not run at all without the form.
    if (Wahrheitswert antwort{}; gilt(regelBasis.istVordruckVorhanden(antwort, VORDRUCK, LFD_NR, BELIEBIG)))
        fuehreAus(fuerDenVordruck_, regelBasis, {LFD_NR});
}

void R_wuxo_77_2011::relevanteRegeln(RegelBasis& regelBasis, const ValidierungsModus& modus,
                                     const std::map<std::string, IdentifierImpl>& relevante) {
    // Created before the loop, so an unknown Regelart throws even if no field is given.
    const auto checker = erzeugeChecker(modus.regelart, *this);
    for (const auto& [name, feld] : relevante)
        checker->check(regelBasis, metaDaten_.getValidierung(feld.getName()), feld.getIndices());
}

void R_wuxo_77_2011::regelnDesFeldes(RegelBasis& regelBasis, int validierung,
                                     const std::vector<int>& indices) const {
    // cmp_less compares by true value, so -1 would count as less than the size; the first test is
    // what keeps negatives out. Rules of both scopes are in this list, and the form is not checked
    // here.
    if (validierung >= 0 && std::cmp_less(validierung, jeFehlerfeld_.size()))
        fuehreAus(jeFehlerfeld_[static_cast<std::size_t>(validierung)], regelBasis, indices);
}

} // namespace wuxo_77_2011
