/*
 * Checks single values of the predefined field types and maps each result code to a German
 * message. A `pruefe` method tests the shape first and computes or looks up afterwards, so that
 * the later steps can rely on length and digits. Types that depend on tax office data accept a
 * value when those data are null. Tax numbers of the federal kind are handed on to
 * SteuernummerVerifier, and VAT numbers to a validator for their country.
 */
#include "runtime/fieldtypes/Verifier.h"

#include "runtime/base/Datum.h"
#include "runtime/base/IDefdatenSteuernummer.h"
#include "runtime/base/Muster.h"
#include "runtime/base/Texte.h"
#include "runtime/fieldtypes/SteuernummerVerifier.h"
#include "runtime/fieldtypes/Ziffern.h"
#include "runtime/fieldtypes/ustidnr/UstIdNrValidator.h"

#include <algorithm>

namespace orvaskrules_18_0 {
namespace {

/// Puts "20" before the two-digit year at the end of a date.
std::string mitJahrhundert(std::string datum) {
    // Needs at least two characters; the callers test the form first. "31.12.05" becomes
    // "31.12.2005", so the years run from 2000 to 2099.
    return datum.insert(datum.size() - 2, "20");
}

/// True when one digit occurs twice and no other more than once.
bool hatGenauEinPaar(std::string_view ziffern) {
    // Counts pairs of equal digits, not digits: one double gives 1, two doubles give 2, and a
    // digit that occurs three times gives 3. Only the first case is accepted.
    std::ptrdiff_t paare = 0;
    for (auto ziffer = ziffern.begin(); ziffer != ziffern.end(); ++ziffer)
        paare += std::count(ziffer + 1, ziffern.end(), *ziffer);
    return paare == 1;
}

} // namespace

int DatumTTMMJJVerifier::pruefe(const std::string& wert) const {
    // The order matters: mitJahrhundert may run only after the form has been confirmed. The
    // calendar check then sees a four-digit year, so 29.02. is judged for the right one.
    return hatForm(wert, "##.##.##") && istDatumGueltig(mitJahrhundert(wert), "dd.MM.yyyy") ? GUELTIG
                                                                                            : UNGUELTIG;
}

const char* DatumTTMMJJVerifier::getMeldung(int code) const {
    return code == UNGUELTIG ? "Das Datum im Feld '$%1$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."
                             : nullptr;
}

int DatumMMJJVerifier::pruefe(const std::string& wert) const {
    // Works as for the full date: "02.24" is checked as "02.2024".
    return hatForm(wert, "##.##") && istDatumGueltig(mitJahrhundert(wert), "MM.yyyy") ? GUELTIG : UNGUELTIG;
}

const char* DatumMMJJVerifier::getMeldung(int code) const {
    return code == UNGUELTIG ? "Das Datum im Feld '$%1$' ist nicht gültig. (Erforderliches Format: MM.JJ)."
                             : nullptr;
}

int IDNrVerifier::pruefe(const std::string& wert) const {
    // The pair rule covers the first ten digits, which therefore hold nine different digits and
    // lack one. The eleventh is left out there and counts only in the check digit calculation over
    // the whole number.
    const bool gueltig = hatForm(wert, "###########") &&
                         hatGenauEinPaar(std::string_view(wert).substr(0, 10)) &&
                         Ziffern(wert).erfuelltMod11_10();
    return gueltig ? GUELTIG : UNGUELTIG;
}

const char* IDNrVerifier::getMeldung(int code) const {
    return code == GUELTIG ? nullptr : "Feld '$%1$': Ungültige Identifikationsnummer.";
}

int EMailVerifier::pruefe(const std::string& wert) const {
    static const Muster adresse(R"(^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,6}$)");
    return passtZuMuster(wert, adresse) ? GUELTIG : UNGUELTIG;
}

const char* EMailVerifier::getMeldung(int code) const {
    return code == GUELTIG ? nullptr : "Feld '$%1$': ungültige E-Mail-Adresse.";
}

int BundesfinanzamtsnummerVerifier::pruefe(const std::string& wert,
                                           const IDefdatenSteuernummer* defdaten) const {
    // Without data no tax office can be looked up, so even a malformed value passes.
    if (!defdaten)
        return GUELTIG;
    if (!hatForm(wert, "####"))
        return AUFBAU_FALSCH;
    // parseInt is reached only with four digits, so a malformed value gets its own code and
    // message instead of counting as an unknown tax office.
    return defdaten->pruefeBufaNr(parseInt(wert)) ? GUELTIG : FINANZAMT_UNBEKANNT;
}

const char* BundesfinanzamtsnummerVerifier::getMeldung(int code) const {
    switch (code) {
    case AUFBAU_FALSCH:
        return "Feld '$%1$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen "
               "Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl "
               "anzugeben.";
    case FINANZAMT_UNBEKANNT:
        return "Feld '$%1$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder "
               "wird aktuell im ORVASK-Verfahren nicht unterstützt.";
    // Covers GUELTIG, for which the contract asks for null.
    default:
        return nullptr;
    }
}

int LaenderkuerzelVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // The null test has to stand first, as it keeps the lookup from being reached without data.
    return !defdaten || defdaten->istBundeslandKuerzel(wert) ? GUELTIG : UNGUELTIG;
}

const char* LaenderkuerzelVerifier::getMeldung(int code) const {
    if (code != UNGUELTIG)
        return nullptr;
    return "Feld '$%1$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im "
           "ORVASK-Verfahren nicht unterstützt.";
}

int UStIdNrVerifier::pruefe(const std::string& wert) const {
    // The country code must be in capitals, while the characters after it may be of either case.
    static const Muster aufbau("[A-Z]{2}[a-zA-Z0-9]*");
    if (!passtZuMuster(wert, aufbau))
        return AUFBAU_FALSCH;

    const std::string land = wert.substr(0, 2);
    // Cannot wrap around, since a match guarantees the two letters of the country.
    const std::size_t laenge = wert.size() - land.size();
    // Tested before the general limits, so "DE123" gets the message about nine characters and not
    // the one about the minimum of five.
    if (land == "DE" && laenge != 9)
        return DEUTSCHE_LAENGE_FALSCH;
    // For other countries 5 to 12 characters pass, both limits included; the exact length is left
    // to the validator.
    if (laenge < 5)
        return ZU_KURZ;
    if (laenge > 12)
        return ZU_LANG;

    // A country without a validator makes the number UNGUELTIG. The validator receives the part
    // after the country code.
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().getUstIdNrValidator(land);
    return validator && validator->check(wert.substr(land.size())) ? GUELTIG : UNGUELTIG;
}

const char* UStIdNrVerifier::getMeldung(int code) const {
    switch (code) {
    case AUFBAU_FALSCH:
        return "Feld '$%1$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
               "Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen "
               "können Kleinbuchstaben, Großbuchstaben oder Ziffern, jedoch keine Leerzeichen, keine "
               "Sonderzeichen und keine Umlaute sein.";
    case DEUTSCHE_LAENGE_FALSCH:
        return "Feld '$%1$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
               "In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen "
               "enthalten.";
    case ZU_KURZ:
        return "Feld '$%1$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
               "Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten.";
    case ZU_LANG:
        return "Feld '$%1$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. "
               "Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten.";
    case UNGUELTIG:
        return "Feld '$%1$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist "
               "ungültig.";
    default:
        return nullptr;
    }
}

int BundessteuernummerVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // The pattern has no groups, so SteuernummerVerifier works with -1 as the tax office when it
    // chooses the procedure. For the same reason the tax office is declared accepted below instead
    // of being looked up.
    static const Muster aufbau("911608[0-9]{7}");
    const int code = SteuernummerVerifier::getInstanz().pruefePruefziffer(wert, defdaten, aufbau,
                                                                          /*bufaNrAkzeptiert=*/true);
    // The codes must be translated, because the two classes number theirs independently. The
    // different reasons for a failure merge into UNGUELTIG, and with null `defdaten` the number
    // passes.
    return code == SteuernummerVerifier::GUELTIG ? GUELTIG : UNGUELTIG;
}

const char* BundessteuernummerVerifier::getMeldung(int code) const {
    return code == GUELTIG ? nullptr : "Feld '$%1$': Sie haben eine ungültige Bundessteuernummer angegeben.";
}

} // namespace orvaskrules_18_0
