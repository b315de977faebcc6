/*
 * Numbers the USB copies of a run and translates in both directions through paired maps. Without
 * index fields werte_ alone links delivered and internal numbers. With them werte_ links the
 * contents of index fields to internal numbers, and gelieferte_ holds the delivered ones for each
 * copy of a form. Both draw on one counter. Index values have to be registered before ermittleUsb
 * asks for their copy, because an unregistered copy gets a fresh number there.
 */
#include "runtime/rules/UsbVerwaltung.h"

#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Pfade.h"
#include "runtime/base/Texte.h"

#include <algorithm>

namespace orvaskrules_18_0 {
namespace {

bool istNummer(long usb) {
    return usb != BELIEBIG && usb != KEIN_USB;
}

/// With index fields each copy of a form numbers its USB copies by itself.
std::string schluesselFuer(const std::string& vordruck, int lfdNr) {
    return vordruck + '/' + std::to_string(lfdNr);
}

} // namespace

// The qualified name reaches the free function, which the member of the same name would otherwise
// hide.
UsbVerwaltung::UsbVerwaltung(const IMetaDataValidierung* metaDaten)
    : metaDaten_(metaDaten), hatUsbIndexFelder_(orvaskrules_18_0::hatUsbIndexFelder(metaDaten)) {}

bool UsbVerwaltung::istUsbIndexFeld(const std::string& name) const {
    return std::ranges::count(*metaDaten_->getUsbIndexFelderNamen(), name) > 0;
}

long UsbVerwaltung::nummerFuerWert(long wert) {
    if (!werte_.interne.contains(wert))
        werte_.verbinde(wert, ++zaehler_);
    return werte_.interne[wert];
}

void UsbVerwaltung::registriereUsbWert(const IIdentifier& feld, const std::string& intern) {
    if (!hatUsbIndexFelder_) {
        nummerFuerWert(feld.getUsb());
    } else if (istUsbIndexFeld(feld.getName())) {
        // parseInt runs before any map changes, so a value that holds no int leaves no trace.
        const long nummer = nummerFuerWert(parseInt(intern));
        Nummern& nummern =
            gelieferte_[schluesselFuer(metaDaten_->getVordruck(feld.getName()), feld.getIndices().at(0))];
        if (!nummern.aeussere.contains(nummer))
            nummern.verbinde(feld.getUsb(), nummer);
    }
}

long UsbVerwaltung::ermittleUsb(const IIdentifier& feld) {
    if (!istNummer(feld.getUsb()) || !metaDaten_->hatUsb(feld.getName()))
        return feld.getUsb();
    // A running number of BELIEBIG is looked up as copy 1.
    const int lfdNr = feld.getIndices().at(0);
    return ermittleInterneUsb(
        schluesselFuer(metaDaten_->getVordruck(feld.getName()), lfdNr == BELIEBIG ? 1 : lfdNr),
        feld.getUsb());
}

long UsbVerwaltung::ermittleInterneUsb(const std::string& schluessel, long geliefert) {
    if (!hatUsbIndexFelder_)
        return nummerFuerWert(geliefert);
    Nummern& nummern = gelieferte_[schluessel];
    // After two numbers have been given out, an unregistered copy becomes 3. It does not enter
    // werte_, so getAnzahlWerte leaves it out.
    if (!nummern.interne.contains(geliefert))
        nummern.verbinde(geliefert, ++zaehler_);
    return nummern.interne[geliefert];
}

void UsbVerwaltung::ordneUsbZu(const std::set<IdentifierImpl>& ein, std::set<IdentifierImpl>& aus) {
    for (const IdentifierImpl& feld : ein)
        aus.emplace(feld.getName(), feld.getIndices(), ermittleUsb(feld));
}

IdentifierImpl UsbVerwaltung::erzeugeMeldungsIdentifier(const IIdentifier& feld,
                                                        const IMetaDataValidierung* metaDaten) const {
    IdentifierImpl meldung(metaDaten->getPfadName(feld.getName()), feld.getIndices(), feld.getUsb());
    if (istNummer(feld.getUsb()))
        meldung.setUsb(ermittleGelieferteUsb(
            schluesselFuer(getErstenPfadteil(meldung.getName()), feld.getIndices().at(0)), feld.getUsb()));
    return meldung;
}

long UsbVerwaltung::ermittleGelieferteUsb(const std::string& schluessel, long intern) const {
    if (hatUsbIndexFelder_ && !gelieferte_.contains(schluessel))
        return 1;
    // contains and at leave the maps as they are, where operator[] would insert an entry for an
    // unknown number.
    const Nummern& nummern = hatUsbIndexFelder_ ? gelieferte_.at(schluessel) : werte_;
    return nummern.aeussere.contains(intern) ? nummern.aeussere.at(intern) : 1;
}

} // namespace orvaskrules_18_0
