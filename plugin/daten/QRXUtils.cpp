#include "plugin/daten/QRXUtils.h"

#include "runtime/base/MetaSchluessel.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

namespace checkKafu2011::QRXUtils {
namespace {

using namespace orvaskrules_18_0;
using namespace wuxo::wuxobasis;

constexpr std::string_view VORDEFINIERTE_TYPEN[] = {
    "EMail",        "IDNr",           "IBAN",    "BIC",        "Steuernummer", "Bundesfinanzamtsnummer",
    "Länderkürzel", "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"};

/// A number that the meta model keeps in either of two types.
template <class Erster, class Zweiter>
long getZahl(const IMetaFeld* feld, const char* schluessel, long standard) {
    const boost::any& wert = feld->getWert(schluessel);
    if (wert.empty())
        return standard;
    if (const auto* zahl = boost::any_cast<Erster>(&wert))
        return *zahl;
    return static_cast<long>(boost::any_cast<Zweiter>(wert));
}

template <class Menge>
Menge getWerteAls(const IMetaFeld* feld) {
    const auto werte = getAttribut<std::vector<std::string>>(feld, KEY_EnumerationWerte);
    return Menge(werte.begin(), werte.end());
}

/// '\0' for an empty text.
char getErstesZeichen(const IMetaFeld* feld, const char* schluessel, const char* standard) {
    return getAttribut<std::string>(feld, schluessel, standard)[0];
}

char jaNeinBuchstabe(bool wert) {
    return wert ? 'Y' : 'N';
}

} // namespace

std::string getFeldtyp(const IMetaFeld* feld) {
    return getAttribut<std::string>(feld, KEY_Feldtyp);
}

std::string getVordruckName(const IMetaFeld* feld) {
    const auto* vordruck = getAttribut<const IMetaVordruck*>(feld, KEY_Vordruck);
    return vordruck ? getAttribut<std::string>(vordruck, KEY_Name) : "";
}

unsigned getMaxZeile(const IMetaFeld* feld) {
    return static_cast<unsigned>(getZahl<long, unsigned long>(feld, KEY_MaxZeile, 1));
}

int getMaxLaenge(const IMetaFeld* feld) {
    return static_cast<int>(getZahl<int, long>(feld, KEY_MaxLaenge, -1));
}

bool getVorzeichen(const IMetaFeld* feld) {
    return getAttribut(feld, KEY_Vorzeichen, true);
}

long getVorkommastellen(const IMetaFeld* feld) {
    return getZahl<int, long>(feld, KEY_Vorkommastellen, -1);
}

long getNachkommastellen(const IMetaFeld* feld) {
    return getZahl<int, long>(feld, KEY_Nachkommastellen, -1);
}

long getMaxNachkommastellen(const IMetaFeld* feld) {
    return getZahl<int, long>(feld, KEY_MaxNachkommastellen, 0);
}

bool getNullErlaubt(const IMetaFeld* feld) {
    return getAttribut(feld, KEY_NullErlaubt, true);
}

bool getFuehrendeNullen(const IMetaFeld* feld) {
    return getAttribut(feld, KEY_FuehrendeNullen, true);
}

std::string getMuster(const IMetaFeld* feld) {
    return getAttribut<std::string>(feld, KEY_Muster);
}

std::string getFormat(const IMetaFeld* feld) {
    return getAttribut<std::string>(feld, KEY_Format);
}

std::string getWertWahr(const IMetaFeld* feld) {
    return getAttribut<std::string>(feld, KEY_WertWahr);
}

std::string getWertFalsch(const IMetaFeld* feld) {
    return getAttribut<std::string>(feld, KEY_WertFalsch);
}

std::set<std::string> getEnumerationWerte(const IMetaFeld* feld) {
    return getWerteAls<std::set<std::string>>(feld);
}

wuxo::data::AuswahllistenWerte getAuswahllistenWerte(const IMetaFeld* feld) {
    return getWerteAls<wuxo::data::AuswahllistenWerte>(feld);
}

std::string getSonderdruck(const IMetaFeld* feld) {
    return getAttribut<std::string>(feld, KEY_Sonderdruck);
}

bool getErsteSeiteFeld(const IMetaFeld* feld) {
    return getAttribut(feld, KEY_ErsteSeiteFeld, false);
}

wuxo::data::wuxo_eingef_kennzahl_t getEingefuegtKennzeichen(const IMetaFeld* feld) {
    using enum wuxo::data::wuxo_eingef_kennzahl_t;
    switch (getErstesZeichen(feld, KEY_EingefuegtKennzeichen, "")) {
    case 'P':
        return P;
    case 'J':
        return J;
    case 'E':
        return E;
    case 'S':
        return S;
    default:
        return KEINE;
    }
}

std::string vorzeichenText(bool vorzeichen) {
    return vorzeichen ? "NurMinusVorzeichen" : "OhneVorzeichen";
}

boost::shared_ptr<const FeldFormat> erzeugeFeldFormat(const IMetaFeld* feld) {
    const long maxLaenge = getMaxLaenge(feld);
    const std::string vorzeichen = vorzeichenText(getVorzeichen(feld));
    const long nachkommastellen = getNachkommastellen(feld);
    const long vorkommastellen = getVorkommastellen(feld);
    const char nullErlaubt = jaNeinBuchstabe(getNullErlaubt(feld));
    const char fuehrendeNullen = jaNeinBuchstabe(getFuehrendeNullen(feld));
    const std::string muster = getMuster(feld);
    const std::string typ = getFeldtyp(feld);
    const long maxNachkommastellen = getMaxNachkommastellen(feld);
    const std::string wertWahr = getWertWahr(feld);
    const std::string wertFalsch = getWertFalsch(feld);
    const std::string format = getFormat(feld);
    const char kennzeichen = getErstesZeichen(feld, KEY_FormatKennzeichen, "C");

    const auto numerisch = [&]<class Format>(std::type_identity<Format>) {
        return boost::make_shared<Format>(maxLaenge, vorzeichen, nachkommastellen, maxNachkommastellen,
                                          vorkommastellen, nullErlaubt, fuehrendeNullen, kennzeichen);
    };
    if (typ == "Zahl")
        return numerisch(std::type_identity<FeldFormatZahl>());
    if (typ == "GeldBetragMitCent")
        return numerisch(std::type_identity<FeldFormatGeldMitCent>());
    if (typ == "GeldBetragOhneCent")
        return numerisch(std::type_identity<FeldFormatGeldOhneCent>());
    if (typ == "Datum")
        return boost::make_shared<FeldFormatDatum>(format, kennzeichen);
    if (typ == "DatumBereich")
        return boost::make_shared<FeldFormatDatumBereich>(format, kennzeichen);
    if (typ == "JaNein")
        return boost::make_shared<FeldFormatJaNein>(wertWahr, wertFalsch, kennzeichen);
    if (typ == "Ja")
        return boost::make_shared<FeldFormatJa>(wertWahr, kennzeichen);
    if (typ == "Enumeration")
        return boost::make_shared<FeldFormatEnumeration>(getEnumerationWerte(feld), kennzeichen);
    if (std::ranges::count(VORDEFINIERTE_TYPEN, typ) > 0)
        return boost::make_shared<FeldFormatVordefiniert>(maxLaenge, typ, kennzeichen);

    if (typ != "String" && typ != OFFENE_ENUMERATION)
        HostLogger("wuxo.check.QRXUtils")
            .mark("QRXUtils", "falscher Feld-Typ: " + typ + ", erzeuge FeldFormatString als Default");
    return boost::make_shared<FeldFormatString>(maxLaenge, muster, kennzeichen);
}

bool istFeldUnterstuetzt(const IMetaDatenartVZApp& meta, const std::string& name) {
    // Only the keyed request is bound to know paths, but it allocates, and this runs for every value of a
    // case.
    if (name.starts_with('/'))
        return boost::any_cast<const IMetaFeld*>(meta.getWertParams(KEY_MetaFeld, {name})) != nullptr;
    return meta.getMetaFeld(name) != nullptr;
}

bool istFeldUnterstuetzt(IValidator* validator, const std::string& name) {
    return validator && istFeldUnterstuetzt(*validator->getMeta(), name);
}

void logMerkmale(const HostLogger& logger, const IValidator& validator) {
    logger.debug("Merkmale des uebergebenen OrvaskRules validators: Anwendung = ", validator.getAnwendung(),
                 ", ufa = ", validator.getUfa(), ", vz = ", validator.getVZ());
}

} // namespace checkKafu2011::QRXUtils
