/*
 * Builds an assignment by storing its fields in members and then publishing pointers to them
 * through the attribute store.
 */
#include "runtime/meta/zuordnung/MetaZuordnung.h"

namespace orvaskrules_18_0 {

namespace {

std::vector<const IIdentifier*> zeigerAuf(const std::vector<IdentifierImpl>& felder) {
    std::vector<const IIdentifier*> zeiger;
    for (const IdentifierImpl& feld : felder)
        zeiger.push_back(&feld);
    return zeiger;
}

} // namespace

MetaZuordnung::MetaZuordnung(std::vector<IdentifierImpl> quellfelder, std::vector<Zielgruppe> zielgruppen,
                             bool benutzerEntscheidet)
    : MetaElement(schluesselDerZuordnung()),
      quellfelder_(std::move(quellfelder)),
      zielgruppen_(std::move(zielgruppen)) {
    // The pointers must come from the members, as the parameters are already moved from. Both
    // member vectors are const, so the addresses hold as long as the assignment lives.
    Zieleinheit zieleinheit;
    for (const Zielgruppe& gruppe : zielgruppen_)
        zieleinheit.emplace_back(zeigerAuf(gruppe.felder), gruppe.wert);

    attribute_.setWert(KEY_Quelleinheit, zeigerAuf(quellfelder_));
    attribute_.setWert(KEY_Zieleinheit, std::move(zieleinheit));
    attribute_.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
}

} // namespace orvaskrules_18_0
