/*
 * Checks German tax numbers in their 13-digit internal form and converts between that form and the
 * display form of a state. The checks run from shape through tax office, district and blocked
 * patterns to the check digit, and the first failure decides the code. Layout, blocked patterns
 * and check digit procedure come from `defdaten`, looked up by the state in the first two digits.
 * Both conversions use the same layout, one to build a pattern and take a text apart, the other to
 * cut the digits and join them with separators.
 */
#include "runtime/fieldtypes/SteuernummerVerifier.h"

#include "runtime/base/IDefdatenSteuernummer.h"
#include "runtime/base/Texte.h"
#include "runtime/fieldtypes/Ziffern.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace orvaskrules_18_0 {
namespace {

// Serves as the message for every failed check and as the reason when convertFromDarstellung gives
// up.
constexpr char meldungUngueltig[] = "Feld '$%1$': Sie haben eine ungültige Steuernummer angegeben.";

// Positions in the internal form. In 9181081508155 the tax office is 9181, a fixed zero follows at
// index 4, the district starts at index 5, and twelve digits precede the check digit 5.
constexpr std::size_t laengeBufaNr = 4;
constexpr std::size_t anfangBezirk = 5;
constexpr std::size_t stellenVorPruefziffer = 12;
constexpr int keineBufaNr = -1;

using Gruppen = std::optional<std::vector<std::string>>;

// Joins the first two groups, "91" and "81", to 9181. Without a match, or with a pattern that has
// fewer than two groups, the result is -1.
int bufaNrAus(const Gruppen& gruppen) {
    if (!gruppen || gruppen->size() < 2)
        return keineBufaNr;
    return alsInt((*gruppen)[0] + (*gruppen)[1]).value_or(keineBufaNr);
}

// Expects a number whose digits have been checked; the callers see to that first.
int praefixVon(std::string_view steuernummer) {
    return parseInt(steuernummer.substr(0, 2));
}

// The length of the district depends on the state. With a length of 3, 9181081508155 gives "815".
std::string bezirkVon(const std::string& steuernummer, const IFormatierung& format) {
    return steuernummer.substr(anfangBezirk, static_cast<std::size_t>(format.getLaengeBezirk()));
}

// The sums below index their lists without a bounds check, so a list of another length has to be
// stopped here. It is a fault of the data, not of the number, and therefore throws.
const std::vector<int>& zwoelfWerte(const std::vector<int>& werte, const char* bezeichnung) {
    if (werte.size() != stellenVorPruefziffer)
        throw std::runtime_error(std::string("Der Array mit den im Prüfziffernverfahren notwendigen ") +
                                 bezeichnung + " hat nicht die erwartete Länge 12.");
    return werte;
}

// A product of 10 or more counts as its last digit plus one, so 14 adds 5. Between 10 and 19 that
// equals the digit sum.
int modifizierteElferSumme(const Ziffern& ziffern, const std::vector<int>& faktoren) {
    int summe = 0;
    for (std::size_t i = 0; i < stellenVorPruefziffer; ++i) {
        // Positions in `ziffern` count from 1, those in the factors from 0.
        const int produkt = faktoren[i] * ziffern[i + 1];
        summe += produkt < 10 ? produkt : produkt % 10 + 1;
    }
    return summe;
}

/// The digit sum, taken again until one digit remains.
int einstelligeQuersumme(int zahl) {
    // Uses the remainder by nine instead of a loop: 38 gives 1 + 37 % 9 = 2, as do 3 + 8 = 11 and
    // 1 + 1. Shifting by one keeps 9 at 9, where a plain remainder would give 0.
    return zahl == 0 ? 0 : 1 + (zahl - 1) % 9;
}

// The summand is added before the factor is applied, and only the last digit of that sum goes on.
// Digit 8, summand 9 and factor 4 give 17, then 7, then 28, which adds 1.
int zweierSumme(const Ziffern& ziffern, const std::vector<int>& faktoren, const std::vector<int>& summanden) {
    int summe = 0;
    for (std::size_t i = 0; i < stellenVorPruefziffer; ++i)
        summe += einstelligeQuersumme(faktoren[i] * ((ziffern[i + 1] + summanden[i]) % 10));
    return summe;
}

/// Where a procedure arrives at 10, the number is never issued and no check digit is right.
bool stimmtPruefziffer(const Ziffern& ziffern, const IPruefziffernverfahrenDefinition& verfahren) {
    // Read before the procedure is chosen, so twelve factors are required whatever its name.
    const std::vector<int>& faktoren = zwoelfWerte(verfahren.getFaktoren(), "Faktoren");
    const int pruefziffer = ziffern[stellenVorPruefziffer + 1];
    const std::string& name = verfahren.getName();

    if (name == Pruefziffernverfahren::elfer)
        return pruefziffer == ergaenzungAufElf(ziffern.gewichtet(faktoren));
    // Compares the remainder itself, not its complement: a sum of 40 asks for 7, while 43 leaves
    // 10, which no single digit can equal.
    if (name == Pruefziffernverfahren::elferNrw)
        return pruefziffer == ziffern.gewichtet(faktoren) % 11;
    if (name == Pruefziffernverfahren::elferModifiziert)
        return pruefziffer == ergaenzungAufZehn(modifizierteElferSumme(ziffern, faktoren));
    if (name == Pruefziffernverfahren::zweier) {
        const std::vector<int>& summanden = zwoelfWerte(verfahren.getSummanden(), "Summanden");
        return pruefziffer == ergaenzungAufZehn(zweierSumme(ziffern, faktoren, summanden));
    }
    // A procedure with an unknown name counts as a wrong check digit, so a new one needs its own
    // branch above.
    return false;
}

/// Its groups are tax office, district, distinguishing number, check digit and state.
std::string darstellungsAusdruck(const IFormatierung& format) {
    // With no prefix, lengths 4, 3 and 4, "/" as both separators and no suffix, the result is
    // [0-9]{0}([0-9]{4})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}). The prefix is matched by its
    // length only and not captured.
    const auto ziffern = [](int anzahl) { return "[0-9]{" + intToString(anzahl) + "}"; };
    const auto gruppe = [&](int anzahl) { return "(" + ziffern(anzahl) + ")"; };
    return ziffern(static_cast<int>(format.getPraefix().size())) + gruppe(format.getLaengeFinanzamt()) +
           format.getTrenner1() + gruppe(format.getLaengeBezirk()) + format.getTrenner2() +
           gruppe(format.getLaengeUnterscheidungsnummer()) + format.getSuffix() + gruppe(1) + "@" + gruppe(2);
}

/// How many leading digits of the tax office a state leaves out of its display form.
std::size_t verborgeneStellen(const IFormatierung& format) {
    // A state that shows three digits hides one. The subtraction is unsigned, so the shown length
    // must not exceed four.
    return laengeBufaNr - static_cast<std::size_t>(format.getLaengeFinanzamt());
}

void verlangeDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (!defdaten)
        throw std::runtime_error("Die Convert-Methode im SternummerVerifier benötigt eine gültige "
                                 "defdatenSteuernummer! (IMetafeld::convert)");
}

} // namespace

int SteuernummerVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    if (!defdaten)
        return GUELTIG;
    static const Muster aufbau("([0-9]{2})([0-9]{2})0[0-9]{8}");
    // The tax office is looked up before the shape is judged. That does no harm to the result:
    // without a match pruefePruefziffer reports AUFBAU_FALSCH whatever the lookup said.
    return pruefePruefziffer(wert, defdaten, aufbau, defdaten->pruefeBufaNr(bufaNrAus(aufbau.gruppen(wert))));
}

int SteuernummerVerifier::pruefePruefziffer(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                                            const Muster& muster, bool bufaNrAkzeptiert) const {
    // Tested again because BundessteuernummerVerifier calls this method directly.
    if (!defdaten)
        return GUELTIG;
    const Gruppen gruppen = muster.gruppen(wert);
    if (!gruppen)
        return AUFBAU_FALSCH;
    // `muster` belongs to the caller and need not guarantee 13 digits, but the steps below cut at
    // fixed positions.
    if (!bufaNrAkzeptiert || !hatForm(wert, "#############"))
        return FINANZAMT_UNBEKANNT;

    const int praefix = praefixVon(wert);
    const int bezirk = parseInt(bezirkVon(wert, defdaten->getFormatierung(praefix)));
    if (bezirk == 0)
        return BEZIRK_NULL;
    // Comes before the check digit, so a blocked number is reported as GESPERRT even if its check
    // digit is wrong too.
    if (istGesperrt(wert, praefix, *defdaten))
        return GESPERRT;

    // The procedure can differ by state, tax office and district. For a pattern without groups the
    // tax office passed on is -1.
    const auto& verfahren = defdaten->getPruefziffernverfahren(praefix, bufaNrAus(gruppen), bezirk);
    return stimmtPruefziffer(Ziffern(wert), verfahren) ? GUELTIG : PRUEFZIFFER_FALSCH;
}

const char* SteuernummerVerifier::getMeldung(int code) const {
    return code == GUELTIG ? nullptr : meldungUngueltig;
}

IFeldtypVordefiniert::Konvertierung
SteuernummerVerifier::convertFromDarstellung(const std::string& wert,
                                             const IDefdatenSteuernummer* defdaten) const {
    verlangeDefdaten(defdaten);
    const std::size_t trenner = wert.find('@');
    if (trenner == std::string::npos)
        throw std::runtime_error("Der übergebene String \"" + wert +
                                 "\" muss neben der Steuernummer in Oberflächendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");

    // The state has to be known before the rest can be read, because it determines the pattern.
    const std::optional<int> praefix = alsInt(std::string_view(wert).substr(trenner + 1));
    if (!praefix)
        return {wert, meldungUngueltig};
    try {
        const IFormatierung& format = defdaten->getFormatierung(*praefix);
        const Gruppen gruppen = kompiliert(darstellungsAusdruck(format)).gruppen(wert);
        if (!gruppen)
            return {wert, meldungUngueltig};
        const std::vector<std::string>& teile = *gruppen;
        // Puts back the digits that the display form hides, taken from the state: for 91 with one
        // hidden digit, "9" and "181" make 9181.
        const std::string bufaNr = intToString(*praefix).substr(0, verborgeneStellen(format)) + teile[0];
        // The fixed zero returns at the fifth place. The display prefix and the state group are
        // dropped: "9181", "815", "0815" and "5" become 9181081508155.
        return {bufaNr + "0" + teile[1] + teile[2] + teile[3], ""};
    } catch (const std::runtime_error&) {
        // The data do not know the state.
        return {wert, meldungUngueltig};
    }
}

IFeldtypVordefiniert::Konvertierung
SteuernummerVerifier::convertToDarstellung(const std::string& wert,
                                           const IDefdatenSteuernummer* defdaten) const {
    verlangeDefdaten(defdaten);
    // `defdaten` is not null here, so GUELTIG means that the checks really ran and that 13 digits
    // can be cut up below.
    if (pruefe(wert, defdaten) != GUELTIG)
        return {wert, "Konvertiere nur gültige Steuernummmern."};

    const IFormatierung& format = defdaten->getFormatierung(praefixVon(wert));
    // The counterpart of the step in convertFromDarstellung: 9181 with one hidden digit is shown
    // as "181".
    const std::string finanzamt = wert.substr(0, laengeBufaNr).substr(verborgeneStellen(format));
    const std::string bezirk = bezirkVon(wert, format);
    const std::string rest = wert.substr(anfangBezirk + bezirk.size());
    const std::string unterscheidung =
        rest.substr(0, static_cast<std::size_t>(format.getLaengeUnterscheidungsnummer()));
    // Whatever follows the distinguishing number, which is one digit when the lengths of the
    // layout add up to the internal form.
    const std::string pruefziffer = rest.substr(unterscheidung.size());
    return {format.getPraefix() + finanzamt + format.getTrenner1() + bezirk + format.getTrenner2() +
                unterscheidung + format.getSuffix() + pruefziffer + "@" + wert.substr(0, 2),
            ""};
}

bool SteuernummerVerifier::istGesperrt(const std::string& wert, int praefix,
                                       const IDefdatenSteuernummer& defdaten) const {
    // The first pattern that matches is enough. An expression that cannot be compiled throws
    // instead of being skipped, and the message names it.
    for (const auto& [ausdruck, grund] : defdaten.getNegativmuster(praefix)) {
        try {
            if (passtZuMuster(wert, kompiliert(ausdruck)))
                return true;
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + ausdruck + "\" hat eine ungültige Syntax.");
        }
    }
    return false;
}

const Muster& SteuernummerVerifier::kompiliert(const std::string& ausdruck) const {
    // Compiles only when the text is new. If compiling throws, nothing is stored and the next call
    // tries again. References handed out stay valid, since a std::map does not move its elements
    // on insertion.
    return muster_.try_emplace(ausdruck, ausdruck).first->second;
}

} // namespace orvaskrules_18_0
