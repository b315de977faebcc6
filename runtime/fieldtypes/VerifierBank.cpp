// BIC and IBAN.

#include "runtime/base/Muster.h"
#include "runtime/base/Texte.h"
#include "runtime/fieldtypes/Verifier.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace orvaskrules_18_0 {
namespace {

constexpr std::string_view bicLaender[] = {
    "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB",
    "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC",
    "MF", "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "YT",
};
static_assert(std::ranges::is_sorted(bicLaender));

/// The IBAN of each country, with a repetition for each of its national parts. It begins with the country
/// code.
constexpr std::string_view ibanAusdruecke[] = {
    "AT[0-9]{2}[0-9]{5}[0-9]{11}",
    "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}",
    "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}",
    "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}",
    "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}",
    "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}",
    "DE[0-9]{2}[0-9]{8}[0-9]{10}",
    "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}",
    "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}",
    "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}",
    "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}",
    "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}",
    "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}",
    "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}",
    "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}",
    "HR[0-9]{2}[0-9]{7}[0-9]{10}",
    "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}",
    "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}",
    "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}",
    "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}",
    "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}",
    "LT[0-9]{2}[0-9]{5}[0-9]{11}",
    "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}",
    "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}",
    "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}",
    "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}",
    "NL[0-9]{2}[A-Z]{4}[0-9]{10}",
    "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}",
    "PL[0-9]{2}[0-9]{8}[0-9]{16}",
    "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}",
    "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}",
    "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}",
    "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}",
    "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}",
};

/// Null for a country that is not supported.
const Muster* ibanMusterDesLandes(std::string_view land) {
    static const auto musterNachLand = [] {
        std::map<std::string_view, Muster> muster;
        for (const std::string_view ausdruck : ibanAusdruecke)
            muster.emplace(ausdruck.substr(0, 2), Muster(ausdruck));
        return muster;
    }();
    const auto eintrag = musterNachLand.find(land);
    return eintrag == musterNachLand.end() ? nullptr : &eintrag->second;
}

/// Appends digits and letters to a number of which only the remainder modulo 97 is kept. A letter of either
/// case stands for the two digits 10 (A) to 35 (Z).
int haengeAnModulo97(int rest, std::string_view text) {
    for (const char zeichen : text) {
        if (istZiffer(zeichen))
            rest = (10 * rest + ziffernWert(zeichen)) % 97;
        else
            rest = (100 * rest + 10 + zeichen - (zeichen >= 'a' ? 'a' : 'A')) % 97;
    }
    return rest;
}

/// ISO 13616: with country code and check digits moved to the end, the remainder is 1.
bool stimmenIbanPruefziffern(std::string_view iban) {
    return haengeAnModulo97(haengeAnModulo97(0, iban.substr(4)), iban.substr(0, 4)) == 1;
}

} // namespace

int BICVerifier::pruefe(const std::string& wert) const {
    static const Muster aufbau("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    if (!passtZuMuster(wert, aufbau))
        return AUFBAU_FALSCH;
    return std::ranges::binary_search(bicLaender, std::string_view(wert).substr(4, 2)) ? GUELTIG
                                                                                       : LAND_UNBEKANNT;
}

const char* BICVerifier::getMeldung(int code) const {
    switch (code) {
    case AUFBAU_FALSCH:
        return "Feld '$%1$': Ungültiger BIC: Der formale Aufbau des angegeben BIC ist ungültig.";
    case LAND_UNBEKANNT:
        return "Feld '$%1$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im "
               "ORVASK-Verfahren nicht unterstützt.";
    default:
        return nullptr;
    }
}

int IBANVerifier::pruefe(const std::string& wert) const {
    static const Muster aufbau("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!passtZuMuster(wert, aufbau))
        return AUFBAU_FALSCH;
    const Muster* aufbauImLand = ibanMusterDesLandes(std::string_view(wert).substr(0, 2));
    if (!aufbauImLand)
        return LAND_UNBEKANNT;
    if (!passtZuMuster(wert, *aufbauImLand))
        return AUFBAU_PASST_NICHT_ZUM_LAND;
    return stimmenIbanPruefziffern(wert) ? GUELTIG : PRUEFZIFFER_FALSCH;
}

const char* IBANVerifier::getMeldung(int code) const {
    switch (code) {
    case AUFBAU_FALSCH:
        return "Feld '$%1$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von "
               "zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen.";
    case LAND_UNBEKANNT:
        return "Feld '$%1$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im "
               "ORVASK-Verfahren nicht unterstützt.";
    case AUFBAU_PASST_NICHT_ZUM_LAND:
        return "Feld '$%1$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene "
               "Land definierten formalen Aufbau der IBAN.";
    case PRUEFZIFFER_FALSCH:
        return "Feld '$%1$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
               "abweichenden Prüfziffer.";
    default:
        return nullptr;
    }
}

} // namespace orvaskrules_18_0
