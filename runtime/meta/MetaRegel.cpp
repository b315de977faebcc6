/*
 * Keeps a rule's record as keyed attributes and works out which field instances the rule reads
 * when it runs on a given one. The referenced fields are held apart from the attributes, as
 * patterns whose indices and USB number may be open. A request fills the open places from the
 * given instance and leaves the patterns unchanged, so each request starts afresh.
 */
#include "runtime/meta/MetaRegel.h"

#include "runtime/base/FeldSchluessel.h"
#include "runtime/meta/Parameter.h"

#include <stdexcept>
#include <utility>

namespace orvaskrules_18_0 {

namespace {

constexpr char KEIN_IDENTIFIER[] = "Falscher Datentyp fuer Parameter (erwartet: IIdentifer.)";
constexpr char INDEX_PASST_NICHT[] = "Index des Parameter passt nicht zu den referenzierten Feldern.";
constexpr char USB_PASST_NICHT[] = "USB des Parameter passt nicht zu den referenzierten Feldern.";

std::vector<int> fuelleIndices(const IdentifierImpl& referenz, const IIdentifier& instanz) {
    std::vector<int> indices = referenz.getIndices();
    const std::vector<int>& vorgabe = instanz.getIndices();
    // References to the same field must have the same depth. Another field may lie deeper or
    // shallower, as long as its open levels can be filled.
    if (referenz.getName() == instanz.getName() && indices.size() != vorgabe.size())
        throw std::runtime_error(INDEX_PASST_NICHT);

    for (std::size_t ebene = 0; ebene < indices.size(); ++ebene) {
        // Levels are matched by position and fixed ones stay: a reference [1, OFFEN] on the
        // instance [4, 2] gives [1, 2].
        if (indices[ebene] != FeldPfad::OFFEN)
            continue;
        // With the instance [4], the second level of [OFFEN, OFFEN] has no source.
        if (ebene >= vorgabe.size())
            throw std::runtime_error(INDEX_PASST_NICHT);
        indices[ebene] = vorgabe[ebene];
    }
    return indices;
}

long fuelleUsb(const IdentifierImpl& referenz, const IIdentifier& instanz) {
    // A fixed number wins, even if the instance has none or a different one.
    if (referenz.getUsb() != FeldPfad::OFFEN)
        return referenz.getUsb();
    if (instanz.getUsb() == KEIN_USB)
        throw std::runtime_error(USB_PASST_NICHT);
    return instanz.getUsb();
}

} // namespace

MetaRegel::MetaRegel(const RegelEintrag& eintrag, Bezuege bezuege)
    : MetaElement(schluesselDerRegel()), referenzierteIdentifier_(std::move(bezuege.identifier)) {
    // boost::any keeps the exact type and getName reads a std::string, hence the explicit
    // conversion.
    attribute_.setWert(KEY_Name, std::string(eintrag.name));
    attribute_.setWert(KEY_PfadName, std::string(eintrag.pfad));
    attribute_.setWert(KEY_Vordruck, bezuege.vordruck);
    attribute_.setWert(KEY_Fehlercode, std::string(eintrag.fehlercode));
    attribute_.setWert(KEY_Fehlertext, std::string(eintrag.fehlertext));
    attribute_.setWert(KEY_Regelart, std::string(eintrag.regelart));
    attribute_.setWert(KEY_LfdNrStart, eintrag.lfdNrStart);
    attribute_.setWert(KEY_LfdNrEnde, eintrag.lfdNrEnde);
    attribute_.setWert(KEY_ZeileStart, eintrag.zeileStart);
    attribute_.setWert(KEY_ZeileEnde, eintrag.zeileEnde);
    attribute_.setWert(KEY_RefAppl, std::vector<std::string>(eintrag.refAppl.begin(), eintrag.refAppl.end()));
    attribute_.setWert(KEY_RefVordrucke, std::move(bezuege.vordrucke));
    attribute_.setWert(KEY_RefFelder, std::move(bezuege.felder));
    attribute_.setWert(KEY_UsbRegelMuster, eintrag.usbRegelMuster);
    attribute_.setWert(KEY_Fehlerfeld, bezuege.fehlerfeld);
}

boost::any MetaRegel::getWertParams(const std::string& schluessel,
                                    const std::vector<boost::any>& parameter) const {
    if (schluessel != KEY_ReferenzierteFeldIdentifier)
        return getWert(schluessel);

    pruefeGenauEinParameter(parameter);
    const IIdentifier* instanz = leseParameter<const IIdentifier*>(parameter[0], KEIN_IDENTIFIER);
    // A null pointer of the right type gets the same error as a wrong type.
    if (!instanz)
        throw std::runtime_error(KEIN_IDENTIFIER);

    // Owns the identifiers made so far, so they are freed if a later reference cannot be filled.
    IdentifierMenge menge;
    for (const IdentifierImpl& referenz : referenzierteIdentifier_)
        menge.insert({referenz.getName(), fuelleIndices(referenz, *instanz), fuelleUsb(referenz, *instanz)});

    // Let go only once nothing can fail any more.
    boost::any antwort = menge.get();
    menge.release();
    return antwort;
}

} // namespace orvaskrules_18_0
