/*
 * Provides the rules on the address of the business and on the tax number that can stand in for
 * it. The first asks the caller's application condition and concerns new cases only; the other two
 * look at the address fields of any case that holds the form. They complement each other: a wholly
 * empty block is left to the first, a partly filled one to the second.
 */
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// The address of the business, by which the tax office places a case that has no tax number yet.

namespace wuxo_77_2011 {
namespace {

// Also the field about which the application condition is asked, although the answer concerns the
// whole case.
constexpr Feld STRASSE = "6000023";
constexpr Feld POSTLEITZAHL = "6000024";
constexpr Feld ORT = "6000025";
constexpr Feld LEITSTEUERNUMMER = "6000026";

// A single filled field among the four is enough to silence this condition. If only ORT is given,
// 600011 stays quiet and 600013 reports the incomplete address.
Bedingung neuaufnahmeOhneZuordnung() {
    return applikationsbedingung(STEUERFALL_IST_NEUAUFNAHME, STRASSE) &&
           nichtVorhanden({STRASSE, POSTLEITZAHL, ORT, LEITSTEUERNUMMER});
}

// A missing postcode gives no finding here; whether it had to be given is for the other two rules
// to decide.
Bedingung postleitzahlNichtFuenfstellig() {
    return vorhanden(POSTLEITZAHL) && passtNichtZuMuster(POSTLEITZAHL, "[0-9]{5}");
}

} // namespace

// Only 600011 has jederFall, since it must also reach a new case that does not hold the form. The
// others keep the default and run once, if the form is there.
Regelzeilen regelnNeuaufnahmen() {
    return {
        {"600011", "6000023", neuaufnahmeOhneZuordnung(),
         "Damit das Finanzamt die Anlage KAFU bei einer Neuaufnahme (= Fall ohne Steuernummer) eindeutig "
         "zuordnen kann, muss entweder eine vollständige Adressangabe zum Betrieb oder die Angabe der "
         "Steuernummer der Leitsteuererklärung erfolgen.",
         Geltung::jederFall},
        {"600013", "6000023", NichtGemeinsamAngegeben{"6000023", "6000024", "6000025"},
         "Die Adressangaben zum Betrieb sind unvollständig, die Angaben Straße und Hausnummer, "
         "Postleitzahl und Ort sind gemeinsam anzugeben."},
        {"600014", "6000024", postleitzahlNichtFuenfstellig(),
         "Die PLZ bei den Adressangaben zum Betrieb ist fünfstellig anzugeben."},
    };
}

} // namespace wuxo_77_2011
