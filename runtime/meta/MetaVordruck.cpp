/*
 * Fills the attributes of forms and groups in two steps: the constructors set the plain values,
 * and registriereListen adds the element lists, as pointers for a form and as copies for a group.
 */
#include "runtime/meta/MetaVordruck.h"

#include "runtime/meta/Tabellen.h"

namespace orvaskrules_18_0 {

namespace {

// Typed, so that the attribute holds a null field pointer and not an empty value.
constexpr const IMetaFeld* KEIN_FELD = nullptr;

} // namespace

boost::any alsUsbGrenze(long maxUsb) {
    return maxUsb == OHNE_USB_GRENZE ? boost::any() : boost::any(maxUsb);
}

MetaVordruck::MetaVordruck(const std::string& name, long maxAnzahl, const boost::any& maxUsb)
    : MetaElement(schluesselDesVordrucks()) {
    setWert(KEY_Name, name);
    setWert(KEY_MaxAnzahl, maxAnzahl);
    setWert(KEY_MaxUsb, maxUsb);
    setWert(KEY_USBIndexFeld, KEIN_FELD);
}

void MetaVordruck::registriereListen() {
    // The addresses stay valid because a form is neither copied nor moved.
    setWert(KEY_Regeln, &regeln_);
    setWert(KEY_Felder, &felder_);
}

MetaContainer::MetaContainer(const std::string& name, const std::string& pfadName, long maxIndex, long maxUsb)
    : MetaElement(schluesselDesContainers()) {
    setWert(KEY_Name, name);
    setWert(KEY_PfadName, pfadName);
    if (maxIndex != 0)
        setWert(KEY_MaxIndex, maxIndex);
    setWert(KEY_MaxUSB, alsUsbGrenze(maxUsb));
    setWert(KEY_USBIndexFeld, KEIN_FELD);
}

void MetaContainer::registriereListen() {
    setWert(KEY_ContainerListe, container_);
    setWert(KEY_RegelListe, regeln_);
    setWert(KEY_FelderListe, felder_);
}

} // namespace orvaskrules_18_0
