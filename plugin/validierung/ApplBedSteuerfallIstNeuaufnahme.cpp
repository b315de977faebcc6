/*
 * Answers the rule set's question whether a case is new from the host's declaration, which the
 * base class holds, and not from the runtime's own data.
 */
#include "plugin/validierung/ApplBedSteuerfallIstNeuaufnahme.h"

namespace checkKafu2011 {

bool istNeuaufnahme(const wuxo::data::WuxoErklSteuerFall& fall) {
    return fall.getNeuaufnahmeKennung() == "O";
}

bool ApplBedSteuerfallIstNeuaufnahme::pruefe(orvaskrules_18_0::ISteuerfalldaten*, const FeldSchluessel&,
                                             const std::set<FeldSchluessel>&, const std::set<FeldSchluessel>&,
                                             orvaskrules_18_0::ILogger* logger) {
    if (const auto* const erklaerung = dynamic_cast<const wuxo::data::WuxoErklSteuerFall*>(getSteuerfall()))
        return istNeuaufnahme(*erklaerung);

    // A missing case ends up here as well, since dynamic_cast turns a null pointer into null.
    if (logger)
        logger->error(getSteuerfall()
                          ? "'ApplBedSteuerfallIstNeuaufnahme' für KAFU - dynamic_cast<> fehlgeschlagen"
                          : "'ApplBedSteuerfallIstNeuaufnahme' für KAFU enthält keinen gültigen Steuerfall");
    return true;
}

} // namespace checkKafu2011
