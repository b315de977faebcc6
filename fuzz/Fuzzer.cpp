// Turns the fuzzer's bytes into a case for the check service or the validator, or into a value for a format
// that the form does not use. Besides a crash, any exception that is not caught here is a find.

#include "plugin/steuernummer/DefdatenSteuernummerImpl.h"
#include "plugin/validierung/QRXValidierungsServiceKafu.h"
#include "ruleset/frame/Validator_wuxo_77_2011.h"
#include "runtime/base/Exceptions.h"
#include "runtime/base/RationalNumber.h"
#include "runtime/base/ValidationLogger.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/fieldtypes/Feldtyp.h"
#include "runtime/formats/DarstellungsInformationIntern.h"
#include "runtime/formats/DarstellungsSchluessel.h"
#include "runtime/formats/FormatFabrik.h"
#include "tests/support/Befunde.h"
#include "tests/support/Erklaerung.h"
#include "tests/support/FesteBedingung.h"
#include "tests/support/HostFall.h"
#include "tests/support/HostProtokoll.h"
#include "tests/support/Protokoll.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace orvaskrules_18_0;
using namespace testhilfen;
using Nummer = FeldSchluessel::Nummer;

// Aborting makes the fuzzer save the input as a crash. Unlike assert, the check also stays active
// when NDEBUG is defined.
void verlange(bool bedingung, const char* zusage) {
    if (!bedingung) {
        std::fprintf(stderr, "does not hold: %s\n", zusage);
        std::abort();
    }
}

// One instance serves all inputs of a process. The checks therefore count on it carrying nothing
// over from one run to the next; otherwise a find could not be repeated from its input alone.
IValidator& validator() {
    static wuxo_77_2011::Validator_wuxo_77_2011 instanz;
    return instanz;
}

/// The fuzzer's bytes as choices. Most of them stay close to what is legal, so that a run gets as far as the
/// rules.
class Zufall {
public:
    // The provider keeps a pointer to the bytes and does not copy them, so they have to outlive
    // this object.
    Zufall(const std::uint8_t* daten, std::size_t laenge) : bytes_(daten, laenge) {}

    // The bound is inclusive: bis(3) gives 0 to 3. Once the bytes are used up it gives 0, which
    // makes ja and selten false.
    int bis(int hoechstens) { return bytes_.ConsumeIntegralInRange(0, hoechstens); }
    bool ja() { return bytes_.ConsumeBool(); }
    bool selten() { return bis(15) == 15; }
    // Bounds the loops that call it: they end when no bytes are left, and before that with a
    // chance of one in sixteen at each step.
    bool nochEines() { return bytes_.remaining_bytes() > 0 && !selten(); }
    std::string text() { return bytes_.ConsumeRandomLengthString(); }

    // The list must not be empty, as the upper bound would then be -1. Without bytes the first
    // element is chosen.
    const auto& eines(const auto& liste) { return liste[bis(static_cast<int>(std::size(liste)) - 1)]; }
    // Returns a copy, because callers pass lists that live only for the call.
    std::string einesOderText(const std::vector<std::string>& liste) {
        return selten() ? text() : eines(liste);
    }

    // Usually 1 to ueblich, so nummer(1) is nearly always 1; one time in sixteen it is any value
    // of the type, negative or huge ones included.
    Nummer nummer(int ueblich) { return selten() ? bytes_.ConsumeIntegral<Nummer>() : 1 + bis(ueblich - 1); }

    std::string wert() {
        if (ja())
            return text();
        // The remainder limits the digits before the comma, so that short amounts are as likely as
        // long ones. For instance, 1234567 with a limit of 1000 and the digit 5 gives "567,50"; a
        // negative number keeps its sign.
        return std::to_string(bytes_.ConsumeIntegral<std::int64_t>() % zehnHoch(bis(13))) + "," +
               std::to_string(bis(9)) + "0";
    }

private:
    FuzzedDataProvider bytes_;
};

// The complete statement is built once and copied, so changes to a returned case do not reach
// later inputs.
Fall grundlage(Zufall& zufall) {
    static const Fall stimmig = vollstaendigeErklaerung(2);
    return zufall.selten() ? stimmig : Fall();
}

// pruefeValidator recognises the unknown field by the literal "fremd"; both places have to change
// together.
FeldSchluessel schluessel(Zufall& zufall) {
    const std::string name = zufall.selten() ? "fremd" : zufall.eines(validator().getFeldnamen());
    return {name, zufall.nummer(1), zufall.nummer(3),
            zufall.selten() ? zufall.nummer(2) - 1 : FeldSchluessel::OHNE_USB};
}

// The settings are drawn independently and may contradict each other or hold arbitrary text.
// Callers must therefore expect an UngueltigeDarstellungsInformationException. Drawing no setting
// at all leaves the result empty.
DarstellungsInformation darstellung(Zufall& zufall) {
    using namespace DarstellungsSchluessel;
    static const std::pair<std::string, std::vector<std::string>> einstellungen[] = {
        {DezimalTrenner, {".", ","}},
        {WertWahr, {"ja", "2"}},
        {WertFalsch, {"nein", "1"}},
        {DatumTrenner, {".", "-", "/", "", "d", "0", "("}},
        {DatumBereichTrenner, {"-", ".", " ", "M"}},
        {DatumNullenOptional, {"j", "n"}},
        {DatumReihenfolge, {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"}},
        {KonvertiereEnumerationen, {"j"}},
        {KonvertiereSteuernummer, {"j"}}};
    DarstellungsInformation information;
    for (int anzahl = zufall.bis(4); anzahl > 0; --anzahl) {
        const auto& [name, werte] = zufall.eines(einstellungen);
        information.setWert(name, zufall.selten() ? "6000303" : "", zufall.einesOderText(werte));
    }
    return information;
}

// Builds one case from the input and validates it twice, with the log off and at a drawn level.
// Both runs have to agree, so a log statement with a side effect shows up as a difference.
void pruefeService(Zufall& zufall) {
    WuxoErklSteuerFall vorlage = alsHostFall(grundlage(zufall));
    const auto stufe = static_cast<wuxo::logger::Stufe>(zufall.bis(4));
    vorlage.kopf = {zufall.einesOderText({"1"}), zufall.bis(3), zufall.einesOderText({"", "000000000", "7"})};
    auto& vorsatz = vorlage.vorsatz;
    vorsatz.neuaufnahmeKennung = zufall.einesOderText({"", "O"});
    vorsatz.freigabeJaNein = zufall.einesOderText({"", "2"});
    vorsatz.jaNeinAngabe = zufall.einesOderText({"ja", "nein"});
    vorsatz.bufaNr = static_cast<int>(zufall.nummer(9999));
    for (std::string* text :
         {&vorsatz.vorsatzText0100070, &vorsatz.vorsatzText0100071, &vorsatz.vorsatzLangtext,
          &vorsatz.adresseRueckuebermittlung, &vorsatz.copyright, &vorsatz.datenLieferant.name,
          &vorsatz.datenLieferant.strasse, &vorsatz.datenLieferant.plz, &vorsatz.datenLieferant.ort})
        *text = zufall.einesOderText({"", "Muster GmbH"});
    while (zufall.nochEines()) {
        const FeldSchluessel feld = schluessel(zufall);
        // Now and then the name is replaced by arbitrary text, so the service also meets keys that
        // the form does not know.
        const std::string name = zufall.einesOderText({feld.getName()});
        vorlage.setWert({static_cast<int>(feld.getUsb()), name, feld.getNummer1(), feld.getNummer2()},
                        zufall.wert(), false);
    }

    const auto validiere = [&](wuxo::logger::Stufe schwelle) {
        const HostProtokoll protokoll(schwelle);
        // Each run gets its own copy, because validation can add derived values to the case, and
        // the second run must not start from the first one's results.
        WuxoErklSteuerFall fall = vorlage;
        wuxo::WuxoPruefErgebnis ergebnis;
        const int status =
            checkKafu2011::QRXValidierungsServiceKafu(validator())
                .validate(fall, wuxo::Unterfallart(77), wuxo::Veranlagungszeitraum(2011, "YYYY"), ergebnis,
                          nullptr, nullptr);
        // Hints count here as well as errors: a passed case must have no message of either kind.
        verlange((status == wuxo::PruefStatus::BESTANDEN) == ergebnis.getMeldungen().empty(),
                 "a case fails exactly when it has a finding");
        std::vector<std::string> texte;
        for (const auto& meldung : ergebnis.getMeldungen())
            texte.push_back(meldung.text);
        return std::tuple(kurz(ergebnis), texte, abgeleitet(fall));
    };
    verlange(validiere(wuxo::logger::Stufe::aus) == validiere(stufe),
             "the log level does not change the service's findings");
}

// Calls the validator without the service around it, which gives access to partial checks, display
// settings and the modes that the mode object offers. As in pruefeService, two runs that differ
// only in their log level must agree.
void pruefeValidator(Zufall& zufall) {
    const checkKafu2011::DefdatenSteuernummerImpl steuernummerDaten;
    ValidierungsModus modus;
    modus.darstellungsInformation = darstellung(zufall);
    // To ask for tax numbers in their display form without giving the data for it is the caller's mistake.
    if (!modus.darstellungsInformation.empty() || !zufall.selten())
        modus.defdatenSteuernummer = &steuernummerDaten;
    // Half of the inputs keep the full check and, independently, half keep all rules, so that many
    // runs are not narrowed by these modes.
    modus.pruefungsart =
        zufall.ja() ? static_cast<Pruefungsart>(zufall.bis(3)) : Pruefungsart::gesamtPruefung;
    modus.regelart = zufall.ja() ? static_cast<Regelart>(zufall.bis(2)) : Regelart::ALLE;
    // Mostly 0; the rare other values run from -1 to 11.
    modus.maxAnzahlWerteFehler = zufall.selten() ? zufall.bis(12) - 1 : 0;
    const auto stufe = static_cast<Protokoll::Stufe>(zufall.bis(Protokoll::FATAL));
    const bool teilweise = zufall.ja();
    FesteBedingung neuaufnahme(zufall.ja());
    const ApplikationsBedingungen bedingungen{{"SteuerfallIstNeuaufnahme", &neuaufnahme}};

    Fall fall = grundlage(zufall);
    std::set<FeldSchluessel> relevante;
    while (zufall.nochEines()) {
        // The same key serves for the relevant set and for the value, so a partial check often
        // names a field that the case really holds.
        const FeldSchluessel feld = schluessel(zufall);
        if (zufall.ja())
            relevante.emplace(feld.getName(), feld.getNummer1(), zufall.ja() ? BELIEBIG : feld.getNummer2(),
                              feld.getUsb());
        // Erasing matters mainly on top of the complete statement, where it leaves a gap that
        // rules can stumble over.
        if (zufall.selten())
            fall.werte.erase(feld);
        else
            fall.werte[feld] = zufall.wert();
    }

    const auto validiere = [&](Protokoll::Stufe schwelle) {
        Protokoll protokoll(schwelle);
        Befunde befunde;
        // Random settings may be refused, which is no find. An unknown field may also end a run,
        // but only before the first finding. Any other exception escapes and stops the fuzzer.
        try {
            if (teilweise)
                validator().check(fall, relevante, bedingungen, befunde, modus, protokoll);
            else
                validator().checkAll(fall, bedingungen, befunde, modus, protokoll);
        } catch (const UngueltigeDarstellungsInformationException&) {
        } catch (const FeldInRegelMengeNichtDefiniertException& e) {
            verlange(e.getFeld() == "fremd" && befunde.alle.empty(), "only an unknown field ends a run");
        }
        // A finding whose text starts this way stands for a rule that threw, so it would otherwise
        // pass for an ordinary result.
        for (const Befund& befund : befunde.alle)
            verlange(!befund.text.starts_with("Es trat ein Fehler"), "no value makes a rule throw");
        return befunde.alle;
    };
    verlange(validiere(Protokoll::AUS) == validiere(stufe),
             "the log level does not change the validator's findings");
}

// Yields 65 formats: 5 for numbers, texts and enumerations, 49 for dates and 11 for object types.
// As pruefeFormat draws evenly, about three quarters of its inputs go to the dates.
std::vector<std::unique_ptr<IFormatDefinition>> fremdeFormate() {
    std::vector<std::unique_ptr<IFormatDefinition>> formate;
    // The description is gone after each call, whereas the formats live on, so a definition must
    // not depend on its address afterwards.
    const auto nimm = [&](const auto& beschreibung) {
        formate.push_back(erzeugeFormatDefinition(&beschreibung));
    };

    nimm(FormatBeschreibungZahl{
        .vorzeichen = true, .maxNachkommastellen = 4, .minWert = "-5,5", .maxWert = "1000"});
    nimm(FormatBeschreibungZahl{.fuehrendeNullen = true,
                                .nachkommastellen = 0,
                                .pruefMinLaenge = 2,
                                .pruefMaxLaenge = 30,
                                .geldBetrag = true,
                                .maxWert = "99"});
    nimm(FormatBeschreibungString{
        .minLaenge = 2, .muster = "[A-Z]+[0-9]*", .fehlertext = "$Feld.Wert$", .zeilenumbruch = true});
    // Static, so that formats which refer to these arrays can still do so after the function has
    // returned.
    static constexpr std::string_view werte[] = {"a", "b+"};
    static constexpr std::string_view namen[] = {"Eins", "Zwei"};
    nimm(FormatBeschreibungEnumeration{
        .fehlertext = "$Feld$ $Feld.Wert$", .werte = werte, .oberflaechenwerte = namen});
    nimm(FormatBeschreibungNichtAbgeschlosseneEnumeration{.maxLaenge = "9", .werte = werte});
    // Each of the 7 patterns is combined with 4 values of teilBekanntArt and 3 separators, the
    // empty one included: 7 * (4 + 3) = 49.
    for (const char* muster : {"dd.MM.yyyy", "d.M.yyyy", "ddMMyyyy", "MM.yyyy", "dd.MM.", "MM", "yyyy"}) {
        for (int art = 0; art <= 3; ++art)
            nimm(FormatBeschreibungDatum{
                .format = muster, .mitWertpruefung = true, .teilBekanntArt = TeilBekanntArt{art}});
        for (const char* trenner : {"-", "/", ""})
            nimm(FormatBeschreibungDatumBereich{
                .format = muster, .mitWertpruefung = true, .bereichTrenner = trenner});
    }
    using namespace Feldtyp;
    for (const char* typ : {EMail, IDNr, IBAN, BIC, Bundesfinanzamtsnummer, Laenderkuerzel, UStIdNr,
                            Steuernummer, Bundessteuernummer, DATUM_TTMMJJ, DATUM_MMJJ})
        nimm(FormatBeschreibungObject{.minLaenge = 1, .maxLaenge = 254, .feldtyp = typ});
    return formate;
}

// The try covers the whole body, so settings refused while anzeige is being constructed end the
// input quietly, just like those refused during validation or conversion.
void pruefeFormat(Zufall& zufall) try {
    static const auto formate = fremdeFormate();
    const IFormatDefinition& format = *zufall.eines(formate);
    const DarstellungsInformationIntern anzeige(',', darstellung(zufall), 2011);
    const checkKafu2011::DefdatenSteuernummerImpl daten;
    const bool hostBasiert = zufall.ja();
    const std::string wert = zufall.text();

    std::string code;
    std::string meldung;
    const FormatErgebnis ergebnis =
        format.validiere(wert, IdentifierImpl("feld", 1, 1, KEIN_USB), code, anzeige, meldung, &daten,
                         ValidationLogger(nullptr), hostBasiert, 2011);
    // Holds in both directions: a valid value leaves the code empty, and any other result sets
    // one.
    verlange((ergebnis == FormatErgebnis::GUELTIG) == code.empty(), "a finding has a code");
    // convert is called only for values that validiere did not reject as UNGUELTIG. For those it
    // has to cope, since an exception other than the one caught below counts as a find.
    if (ergebnis != FormatErgebnis::UNGUELTIG)
        format.convert(wert, anzeige, false, &daten);
} catch (const UngueltigeDarstellungsInformationException&) {
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    // The position in this array is drawn from the input. Reordering it, or drawing choices in
    // another order, changes what saved inputs do; an empty input runs pruefeService.
    static constexpr void (*pruefungen[])(Zufall&) = {pruefeService, pruefeValidator, pruefeFormat};
    Zufall zufall(daten, laenge);
    zufall.eines(pruefungen)(zufall);
    return 0;
}
