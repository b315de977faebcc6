/*
 * Surrounds the general validation with the checks and additions of one form. validate() checks
 * the header, then lets the base class run the rule set, which first calls back into the signature
 * check here. The case is written to only after all of this has passed: header values are copied
 * into fields, a new case gets its filing key, and the display form of the tax number is added.
 * Throughout the call, the condition on new cases can see the host's case.
 */
#include "plugin/validierung/QRXValidierungsServiceKafu.h"

#include "host/wuxoutil/Texte.h"
#include "plugin/FehlerNummern.h"
#include "plugin/steuernummer/SteuernummerFormat.h"
#include "plugin/validierung/WuxoOrdnungsBegriff.h"
#include "runtime/base/FormalFehlerCode.h"

#include <typeinfo>
#include <utility>

namespace checkKafu2011 {
namespace {

using namespace wuxo::PruefStatus;
using wuxo::FehlerId;
using wuxo::RegelId;

constexpr char FELD_SIGNATUR[] = "6000021";
constexpr char FELD_STEUERNUMMER[] = "6000026";
constexpr char FELD_STEUERNUMMER_ANZEIGE[] = "6000027";

constexpr int VERSAND_OHNE_SIGNATUR = 1;
constexpr int VERSAND_AUTHENTIFIZIERT = 2;

constexpr long OHNE_REGEL = 0;

void markiereVorsatz(const char* text) {
    HostLogger("check.Vorsatz").mark("Plausi Jahressteuern", text);
}

void ergaenzeSteuernummerAnzeige(WuxoSteuerFallBase& fall) {
    const int anzahl = fall.getAnzahlVordrucke(wuxo::VordruckId("KAFU"));
    // Forms are numbered from 1. std::cmp_less_equal compares by value even where the types differ
    // in sign, so a count of 0 or less gives no round.
    for (wuxo::FeldSchluessel::Nummer lfdNr = 1; std::cmp_less_equal(lfdNr, anzahl); ++lfdNr) {
        // A display form that is already there is kept, so validating the case again does not
        // overwrite it.
        if (!fall.existiertFeld(FELD_STEUERNUMMER, lfdNr, 1) ||
            fall.existiertFeld(FELD_STEUERNUMMER_ANZEIGE, lfdNr, 1))
            continue;
        bool gefunden = false;
        const std::string steuernummer = fall.getWert(gefunden, FELD_STEUERNUMMER, lfdNr, 1);
        // A number that cannot be laid out still gets the field, with an empty text.
        fall.setWert({FELD_STEUERNUMMER_ANZEIGE, lfdNr, 1},
                     formatiereSteuernummerFuerOberflaeche(steuernummer), true);
    }
}

} // namespace

QRXValidierungsServiceKafu::QRXValidierungsServiceKafu(orvaskrules_18_0::IValidator& validator)
    : QRXValidierungsService(validator) {
    auto bedingung = std::make_unique<ApplBedSteuerfallIstNeuaufnahme>();
    // The address has to be taken before the move. It stays valid because the base class has no
    // condition of this name yet and therefore keeps this one.
    bedingungNeuaufnahme_ = bedingung.get();
    addApplikationsBedingung("SteuerfallIstNeuaufnahme", std::move(bedingung));
}

int QRXValidierungsServiceKafu::validate(WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                                         const Veranlagungszeitraum& zeitraum, WuxoPruefErgebnis& ergebnis,
                                         void* reserviert1, void* reserviert2) {
    // Has to span the base class's run, in which the validator may ask the condition. The
    // destructor withdraws the case on every way out, exceptions included, so the condition is not
    // left with a pointer to a case that may be gone.
    const ApplikationsBedingungDatenpruefung::MitSteuerfall mitFall(*bedingungNeuaufnahme_, fall);

    int status = checkVorsatz(fall, ergebnis);
    if (status == BESTANDEN)
        status = QRXValidierungsService::validate(fall, unterfallart, zeitraum, ergebnis, reserviert1,
                                                  reserviert2);
    if (status != BESTANDEN)
        return status;

    try {
        // The cast to a reference throws std::bad_cast for a case that is no declaration. It
        // stands before the first write in this method, so such a case gets none of the additions.
        auto& erklaerung = dynamic_cast<WuxoErklSteuerFall&>(fall);
        uebernehmeVorsatzWerte(erklaerung);
        if (istNeuaufnahme(erklaerung))
            WuxoOrdnungsBegriffKafu().pruefe(erklaerung, erklaerung.getVorsatzText0100070(), unterfallart,
                                             zeitraum);
    } catch (const std::bad_cast& fehler) {
        logger().debug("dynamic_cast fehlgeschlagen, Fehlertext: ", fehler.what());
        return FEHLER;
    }
    ergaenzeSteuernummerAnzeige(fall);
    return BESTANDEN;
}

int QRXValidierungsServiceKafu::validateSignaturfeldVersandart(WuxoSteuerFallBase& fall, const Unterfallart&,
                                                               const Veranlagungszeitraum&,
                                                               WuxoPruefErgebnis& ergebnis) {
    return pruefeSignaturfeld(fall, FELD_SIGNATUR, ergebnis);
}

int QRXValidierungsServiceKafu::checkVorsatz(const WuxoSteuerFallBase& fall, WuxoPruefErgebnis& ergebnis) {
    markiereVorsatz("Begin checkVorsatz");
    // The mark has to read as the number 1. Otherwise the check ends here, and the texts below are
    // not looked at.
    if (wuxo::wuxoutil::string2IntAlt(fall.getVorsatzKennung()) != 1) {
        ergebnis.addFehler(RegelId(OHNE_REGEL), FehlerId(FehlerNummer::VORSATZ_FEHLERHAFT), "");
        markiereVorsatz("Fehler im Vorsatz");
        return FEHLER;
    }
    // A case that is no declaration has none of these texts and passes here; validate() turns it
    // down after the rule set has run.
    const auto* const erklaerung = dynamic_cast<const WuxoErklSteuerFall*>(&fall);
    if (erklaerung && !pruefeAdresseRueckuebermittlung(*erklaerung, ergebnis))
        return FEHLER;
    markiereVorsatz("Ende checkVorsatz");
    return BESTANDEN;
}

bool QRXValidierungsServiceKafu::pruefeAdresseRueckuebermittlung(const WuxoErklSteuerFall& fall,
                                                                 WuxoPruefErgebnis& ergebnis) {
    // No short circuit: every faulty text gets its own finding.
    bool gueltig =
        pruefeZeichensatz("AdresseRueckuebermittlung", fall.getAdresseRueckuebermittlung(), ergebnis);
    wuxo::data::DatenLieferant absender;
    fall.getDatenLieferant(absender);
    gueltig &= pruefeZeichensatz("AbsName", absender.name, ergebnis);
    gueltig &= pruefeZeichensatz("AbsOrt", absender.ort, ergebnis);
    gueltig &= pruefeZeichensatz("AbsPlz", absender.plz, ergebnis);
    gueltig &= pruefeZeichensatz("AbsStr", absender.strasse, ergebnis);
    gueltig &= pruefeZeichensatz("Copyright", fall.getCopyright(), ergebnis);
    return gueltig;
}

bool QRXValidierungsServiceKafu::pruefeZeichensatz(const std::string& feld, const std::string& wert,
                                                   WuxoPruefErgebnis& ergebnis) {
    using namespace orvaskrules_18_0::FormalFehlerCode;
    // One finding for each text, however many control characters it holds.
    if (wuxo::wuxoutil::findSteuerzeichen(wert, false) == std::string::npos)
        return true;
    ergebnis.addFehler(RegelId(formalePruefung), FehlerId(ZeichenNichtImZeichensatz), 0, feld, 0, 0,
                       "Das Feld '$" + feld + "$' enthält ein oder mehrere ungültige Zeichen.");
    return false;
}

int QRXValidierungsServiceKafu::pruefeSignaturfeld(const WuxoSteuerFallBase& fall, const std::string& feld,
                                                   WuxoPruefErgebnis& ergebnis) {
    // Returns FEHLER so that the checks below can report and leave in one statement.
    const auto melde = [&](long fehler, const std::string& felder, const std::string& text) {
        ergebnis.addFehler(RegelId(OHNE_REGEL), FehlerId(fehler), wuxo::FeldSchluesselListe(felder), 0, 0, 0,
                           text);
        return FEHLER;
    };

    // Two combinations fail: mode 2 without the field, and mode 1 with the field set to "X". Mode
    // 2 asks only whether the field is there, not for its value, and mode 1 accepts a field with
    // any other value.
    const int versandart = fall.getVersandart();
    bool gefunden = false;
    const std::string wert = fall.getWert(gefunden, feld, 1, 1);
    if (versandart == VERSAND_AUTHENTIFIZIERT && !gefunden)
        return melde(FehlerNummer::SIGNATURFELD_FEHLT, "???????",
                     "Vorgang send-Auth aber Feldkennung " + feld +
                         " für Signatur/Authentifizierung nicht gesetzt");
    if (versandart == VERSAND_OHNE_SIGNATUR && gefunden && wert == "X")
        return melde(FehlerNummer::SIGNATURFELD_GESETZT, feld,
                     "Vorgang send-NoSig aber Feldkennung für Signatur/Authentifizierung gesetzt");
    return BESTANDEN;
}

void QRXValidierungsServiceKafu::uebernehmeVorsatzWerte(WuxoErklSteuerFall& fall) {
    // Header values are stored under the indices 0, 0, unlike the form's own fields, which start
    // at 1, 1.
    const auto setze = [&](const char* feld, const std::string& wert) {
        fall.setWert({feld, 0, 0}, wert, true);
    };
    // An empty text leaves the field as it was.
    const auto setzeWennGefuellt = [&](const char* feld, const std::string& wert) {
        if (!wert.empty())
            setze(feld, wert);
    };

    // Written even when the text is empty, unlike the fields below.
    setze("0100070", fall.getVorsatzText0100070());
    setzeWennGefuellt("0100071", fall.getVorsatzText0100071());
    setzeWennGefuellt("0100072", fall.getAdresseRueckuebermittlung());

    // The long text is spread over three fields: a length of 2100 gives pieces of 999, 999 and
    // 102. The last piece has no limit, so a length of 3500 puts 1502 into 0100075.
    constexpr std::size_t STUECK = 999;
    const std::string langtext = fall.getVorsatzLangtext();
    setzeWennGefuellt("0100073", langtext.substr(0, STUECK));
    // substr throws std::out_of_range for a start beyond the end, so the later pieces need these
    // checks. A length of exactly 999 fills 0100073 alone.
    if (langtext.size() > STUECK)
        setze("0100074", langtext.substr(STUECK, STUECK));
    if (langtext.size() > 2 * STUECK)
        setze("0100075", langtext.substr(2 * STUECK));

    // The answer is carried over only under the value "2" and only if it is exactly "ja" or "nein"
    // in lower case; otherwise 0100076 stays untouched.
    if (fall.getFreigabeJaNein() == "2") {
        const std::string angabe = fall.getJaNeinAngabe();
        if (angabe == "ja" || angabe == "nein")
            setze("0100076", angabe == "ja" ? "1" : "2");
    }
}

} // namespace checkKafu2011
