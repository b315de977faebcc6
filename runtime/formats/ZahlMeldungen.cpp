#include "runtime/formats/ZahlMeldungen.h"

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/Texte.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orvaskrules_18_0 {

namespace {

using namespace FormalFehlerCode;

/// The properties of a format on which the wording depends.
enum Merkmal : unsigned {
    IMMER = 0,
    // Every format has exactly one of these three.
    ZAHL = 1 << 0,
    MIT_CENT = 1 << 1,
    OHNE_CENT = 1 << 2,

    VORZEICHEN = 1 << 3,
    NULL_STELLEN = 1 << 4,
    EINIGE_STELLEN = 1 << 5,
    MIT_MAXIMUM = 1 << 6,
    OHNE_MAXIMUM = 1 << 7
};

unsigned merkmale(const FormatBeschreibungZahl& format) {
    const auto falls = [](bool bedingung, Merkmal merkmal) { return bedingung ? merkmal : IMMER; };
    const Merkmal geld = format.nachkommastellen == 2 ? MIT_CENT : OHNE_CENT;
    return (format.geldBetrag ? geld : ZAHL) | falls(format.vorzeichen, VORZEICHEN) |
           falls(format.nachkommastellen == 0 && format.maxNachkommastellen < 1, NULL_STELLEN) |
           falls(format.nachkommastellen > 0, EINIGE_STELLEN) |
           falls(format.maxNachkommastellen > 0, MIT_MAXIMUM) |
           falls(format.maxNachkommastellen == KEINE_VORGABE, OHNE_MAXIMUM);
}

constexpr char NUR_GANZZAHLIG[] = "Das Feld '$%1$' darf nur einen ganzzahligen Wert enthalten.";
constexpr char VOLLE_BETRAEGE[] =
    "Feld '$%1$': Volle Geldbeträge müssen ohne Punkt, Leerzeichen oder Komma eingetragen werden.";
constexpr char POSITIVE_WERTE_OHNE_VORZEICHEN[] =
    "Feld '$%1$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden.";
constexpr char WERTE_OHNE_VORZEICHEN[] =
    "Feld '$%1$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.";
constexpr char BETRAEGE_OHNE_VORZEICHEN[] =
    "Feld '$%1$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.";
constexpr char STELLEN_UND_VORZEICHEN[] =
    "Das Feld '$%1$' darf maximal %5 Stellen und ein negatives Vorzeichen enthalten.";
constexpr char STELLEN[] = "Das Feld '$%1$' darf maximal %5 Stellen enthalten.";

struct Vorlage {
    std::string_view fehlercode;
    unsigned merkmale;
    const char* text;
};

/// The first row of a code whose properties the format has, all of them, gives the text.
/// "%10" is the decimal separator, so "0%1000" reads "0,00".
constexpr Vorlage VORLAGEN[] = {
    {zahlMitPlus, ZAHL | VORZEICHEN, POSITIVE_WERTE_OHNE_VORZEICHEN},
    {zahlMitPlus, ZAHL, WERTE_OHNE_VORZEICHEN},
    {zahlMitPlus, MIT_CENT | VORZEICHEN,
     "Feld '$%1$': Unzulässiges Vorzeichen. Der Betrag 0%1000 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
    {zahlMitPlus, OHNE_CENT | VORZEICHEN,
     "Feld '$%1$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
    {zahlMitPlus, IMMER, BETRAEGE_OHNE_VORZEICHEN},

    {zahlHatUngueltigeZeichen, ZAHL | NULL_STELLEN | OHNE_MAXIMUM, NUR_GANZZAHLIG},
    {zahlHatUngueltigeZeichen, ZAHL | MIT_MAXIMUM,
     "Das Feld '$%1$' muss eine Zahl mit %3 bis %4 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zulässig."},
    {zahlHatUngueltigeZeichen, ZAHL | EINIGE_STELLEN | OHNE_MAXIMUM | VORZEICHEN,
     "Das Feld '$%1$' muss vom Format '0%10%2' oder '-0%10%2' mit genau %3 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zulässig."},
    {zahlHatUngueltigeZeichen, ZAHL | EINIGE_STELLEN | OHNE_MAXIMUM,
     "Das Feld '$%1$' muss vom Format '0%10%2' mit genau %3 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zulässig."},
    {zahlHatUngueltigeZeichen, ZAHL,
     "Das Feld '$%1$' muss eine Zahl sein. Leerzeichen oder %12 sind nicht zulässig."},
    {zahlHatUngueltigeZeichen, MIT_CENT | VORZEICHEN,
     "Feld '$%1$': Geldbeträge müssen vom Format '0%1000' oder '-0%1000' mit genau 2 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zulässig."},
    {zahlHatUngueltigeZeichen, MIT_CENT,
     "Feld '$%1$': Geldbeträge müssen vom Format '0%1000' mit genau 2 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zulässig."},
    {zahlHatUngueltigeZeichen, IMMER, VOLLE_BETRAEGE},

    {zahlHatDezimalTrenner, ZAHL, NUR_GANZZAHLIG},
    {zahlHatDezimalTrenner, IMMER, VOLLE_BETRAEGE},

    {zahlMitVorzeichen, ZAHL, WERTE_OHNE_VORZEICHEN},
    {zahlMitVorzeichen, IMMER, BETRAEGE_OHNE_VORZEICHEN},

    {zahlZuvieleVorkommastellen, NULL_STELLEN | VORZEICHEN, STELLEN_UND_VORZEICHEN},
    {zahlZuvieleVorkommastellen, NULL_STELLEN, STELLEN},
    {zahlZuvieleVorkommastellen, OHNE_CENT | VORZEICHEN, STELLEN_UND_VORZEICHEN},
    {zahlZuvieleVorkommastellen, OHNE_CENT, STELLEN},
    {zahlZuvieleVorkommastellen, VORZEICHEN,
     "Das Feld '$%1$' darf maximal %5 Vorkommastellen und ein negatives Vorzeichen enthalten."},
    {zahlZuvieleVorkommastellen, IMMER, "Das Feld '$%1$' darf maximal %5 Vorkommastellen enthalten."},

    {zahlIstNull, VORZEICHEN, "Der im Feld '$%1$' eingegebene Wert muss ungleich 0 sein."},
    {zahlIstNull, IMMER, "Der im Feld '$%1$' eingegebene Wert muss größer als 0 sein."},

    {zahlNullEnthaeltVorzeichen, ZAHL, POSITIVE_WERTE_OHNE_VORZEICHEN},
    {zahlNullEnthaeltVorzeichen, MIT_CENT,
     "Feld '$%1$': Unzulässiges Vorzeichen. Der Betrag 0%1000 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},
    {zahlNullEnthaeltVorzeichen, IMMER,
     "Feld '$%1$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."},

    {zahlHatFuehrendeNullen, IMMER, "Im Feld '$%1$' sind führende Nullen nicht zulässig."},
    {zahlZuKurz, IMMER, "Das Feld '$%1$' muss mindestens %6 Zeichen enthalten."},
    {zahlZuLang, IMMER, "Das Feld '$%1$' darf maximal %7 Zeichen enthalten."},
    {zahlZuKlein, IMMER, "Der im Feld '$%1$' eingegebene Wert muss größer oder gleich %13 sein."},
    {zahlZuGross, IMMER, "Der im Feld '$%1$' eingegebene Wert muss kleiner oder gleich %14 sein."},
    {stelligkeitZuLang, IMMER, "Das Feld '$%1$' darf nur maximal %7 Stellen umfassen."},
};

const char* waehleVorlage(std::string_view fehlercode, unsigned vorhanden) {
    // Whatever is wrong with a number's shape, the message describes the right one.
    if (fehlercode == zahlOhneDezimalTrenner || fehlercode == zahlFalscheAnzahlNachkommastellen)
        fehlercode = zahlHatUngueltigeZeichen;
    for (const Vorlage& vorlage : VORLAGEN)
        if (vorlage.fehlercode == fehlercode && (vorlage.merkmale & vorhanden) == vorlage.merkmale)
            return vorlage.text;
    throw std::invalid_argument("Kein Fehlercode des Zahlenformats: " + std::string(fehlercode));
}

} // namespace

std::string erzeugeZahlMeldung(std::string_view fehlercode, const FormatBeschreibungZahl& format,
                               char trenner) {
    const std::pair<std::string_view, std::string> platzhalter[] = {
        {"%10", std::string(1, trenner)},
        {"%12", trenner == '.' ? "Kommata" : "Punkte"},
        {"%2", std::string(static_cast<std::size_t>(std::max(format.nachkommastellen, 0)), '0')},
        {"%3", intToString(format.nachkommastellen)},
        {"%4", intToString(format.maxNachkommastellen)},
        {"%5", intToString(format.vorkommastellen)},
        {"%6", intToString(format.pruefMinLaenge)},
        {"%7", intToString(fehlercode == stelligkeitZuLang ? MAX_STELLIGKEIT : format.pruefMaxLaenge)},
        {"%13", std::string(format.minWert)},
        {"%14", std::string(format.maxWert)},
    };
    std::string meldung = waehleVorlage(fehlercode, merkmale(format));
    for (const auto& [name, text] : platzhalter)
        meldung = replaceAll(std::move(meldung), name, text);
    return meldung;
}

} // namespace orvaskrules_18_0
