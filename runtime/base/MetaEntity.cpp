#include "runtime/base/MetaEntity.h"

#include "runtime/base/Exceptions.h"
#include "runtime/base/MetaSchluessel.h"

#include <array>
#include <utility>

namespace orvaskrules_18_0 {

namespace {

template <class... Schluessel>
std::set<std::string> erzeugeMenge(const Schluessel&... schluessel) {
    std::set<std::string> menge;
    fuelleSchluesselMenge(menge, std::array<const char*, sizeof...(schluessel)>{schluessel...});
    return menge;
}

} // namespace

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    static const boost::any leer;
    const auto eintrag = werte_.find(findeSchluessel(schluessel));
    return eintrag == werte_.end() ? leer : eintrag->second;
}

void MetaEntity::setWert(const std::string& schluessel, boost::any wert) {
    werte_[findeSchluessel(schluessel)] = std::move(wert);
}

void MetaEntity::pruefeSchluessel(const std::string& schluessel) const {
    findeSchluessel(schluessel);
}

const std::string* MetaEntity::findeSchluessel(const std::string& schluessel) const {
    const auto eintrag = schluesselMenge_->find(schluessel);
    if (eintrag == schluesselMenge_->end())
        throw SchluesselNichtDefiniertException(schluessel, this);
    return &*eintrag;
}

void fuelleSchluesselMenge(std::set<std::string>& menge, std::span<const char* const> schluessel) {
    menge.insert(schluessel.begin(), schluessel.end());
}

// A key without a constant is one that callers may ask for, but that never has a value.

const std::set<std::string>* schluesselDerDatenart() {
    static const auto menge = erzeugeMenge(
        KEY_Datenart, KEY_LangName, KEY_VZ, KEY_AppVersion, KEY_VZZahl, KEY_VZFuerDatumsErgaenzung,
        KEY_Anwendung, KEY_Version, KEY_QRVersion, KEY_BranchUrsprung, KEY_Vordrucke, KEY_Dezimaltrenner,
        KEY_Felder, KEY_VZbasiert, KEY_HostBasiert, KEY_MetaContainer, KEY_ContainerListe,
        KEY_ApplikationsBedingungen, KEY_MetaFeld, KEY_MetaRegel, KEY_MaxAnzahlUSB, KEY_QRServletname,
        KEY_QRHostname, KEY_Feldnamen_Eindeutig, KEY_MitOberflaeche, KEY_Teilgenerierung,
        KEY_AdditivPflichtfeld, KEY_AdditivPflichtmenge, KEY_VordruckPflichtfeld, KEY_VordruckPflichtmenge,
        KEY_Pflichtfeld, KEY_PflichtFelder, KEY_Pflichtmenge, KEY_PflichtmengenPruefung, KEY_Jahressteuer,
        KEY_UsbIndexFelderNamen, KEY_ZuordnungQuellfelder, KEY_ZuordnungReferenzierteQuellfelder,
        KEY_QuellDatenarten, KEY_ZielDatenart, KEY_ZuordnungEinfuelldaten, KEY_ZuordnungBenoetigteZielFelder,
        "FeldMap", "UseUsbIndexFelder");
    return &menge;
}

const std::set<std::string>* schluesselDesVordrucks() {
    static const auto menge =
        erzeugeMenge(KEY_Name, KEY_MaxAnzahl, KEY_MaxUsb, KEY_Regeln, KEY_Felder, KEY_USBIndexFeld);
    return &menge;
}

const std::set<std::string>* schluesselDesContainers() {
    static const auto menge = erzeugeMenge(KEY_Name, KEY_PfadName, KEY_ContainerListe, KEY_RegelListe,
                                           KEY_FelderListe, KEY_MaxIndex, KEY_MaxUSB, KEY_USBIndexFeld);
    return &menge;
}

const std::set<std::string>* schluesselDesFeldes() {
    static const auto menge = erzeugeMenge(
        KEY_Name, KEY_PfadName, KEY_Vordruck, KEY_MaxZeile, KEY_MaxLaenge, KEY_MinLaenge, KEY_Feldtyp,
        KEY_Muster, KEY_Fehlertext, KEY_Zeilenumbruch, KEY_Vorzeichen, KEY_Nachkommastellen,
        KEY_MaxNachkommastellen, KEY_Vorkommastellen, KEY_NullErlaubt, KEY_FuehrendeNullen, KEY_Format,
        KEY_KZ, KEY_SB, KEY_XPathTemplate, KEY_WertWahr, KEY_WertFalsch, KEY_EnumerationWerte,
        KEY_DezimalTrenner, KEY_FormatKennzeichen, KEY_UniqueName, KEY_Sonderdruck, KEY_EingefuegtKennzeichen,
        KEY_ErsteSeiteFeld, KEY_Pflichtfeld, KEY_VordruckPflichtfeld, KEY_EnumerationFreitextBezeichnung,
        KEY_VordruckZeilennummer, KEY_PfadeUndMaxIndices, KEY_EnumerationOberflaechenwerte, KEY_DruckText,
        KEY_TeilBekanntArt, KEY_Validierung, KEY_WertZuordnung, "InterneNr");
    return &menge;
}

const std::set<std::string>* schluesselDerRegel() {
    static const auto menge = erzeugeMenge(
        KEY_Name, KEY_PfadName, KEY_Vordruck, KEY_Fehlercode, KEY_Fehlertext, KEY_Regelart, KEY_LfdNrStart,
        KEY_ZeileStart, KEY_LfdNrEnde, KEY_ZeileEnde, KEY_UsbRegelMuster, KEY_RefAppl, KEY_RefVordrucke,
        KEY_RefFelder, KEY_Fehlerfeld, "Container", "RefIdentifier");
    return &menge;
}

const std::set<std::string>* schluesselDerZuordnung() {
    static const auto menge = erzeugeMenge(KEY_Quelleinheit, KEY_Zieleinheit, KEY_BenutzerEntscheidet);
    return &menge;
}

} // namespace orvaskrules_18_0
