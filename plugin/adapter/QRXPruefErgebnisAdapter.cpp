/*
 * Hands the runtime's hints and errors to the host's result object and rewrites field references
 * in the message text into XPath expressions on the way. Both kinds of finding take the same path:
 * ersetzeFeldnamen() splits the text at the dollar signs, findeVerweise() picks the references
 * that do not overlap, and holeXPath() asks the mapping service for their expressions. Errors that
 * reach the host raise a counter that getAnzahlFehler() reads; hints leave it alone.
 */
#include "plugin/adapter/QRXPruefErgebnisAdapter.h"

#include "host/wuxobasis/SteuerFall.h"
#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/Texte.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace checkKafu2011 {
namespace {

using orvaskrules_18_0::istZiffer;

constexpr char MARKE[] = "///";

bool istNamensZeichen(char zeichen) {
    return (zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z') || zeichen == '_' ||
           istZiffer(zeichen);
}

/// A copy or line number as the host's key holds it: one that would turn negative in the runtime's indices
/// names no field instance.
bool liesNummer(std::string_view ziffern, wuxo::FeldSchluessel::Nummer& nummer) {
    // from_chars() alone would take "-1" and would stop at the letter in "12a", hence the digit
    // check before it. The signed 32-bit target sets the upper limit: "2147483647" passes,
    // "2147483648" is out of range and gives false, as does an empty text.
    std::int32_t wert = 0;
    if (!orvaskrules_18_0::nurZiffern(ziffern) ||
        std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert).ec != std::errc())
        return false;
    nummer = static_cast<wuxo::FeldSchluessel::Nummer>(wert);
    return true;
}

/// The key of "Name/1.2". Digits that fit no number name no field instance.
std::optional<wuxo::FeldSchluessel> liesVerweis(std::string_view text) {
    const auto strich = text.find('/');
    // Without a slash, strich is npos and the search for the dot gives npos as well, so the one
    // test of punkt covers both.
    const auto punkt = text.find('.', strich);
    const std::string_view name = text.substr(0, strich);
    if (punkt == std::string_view::npos || name.empty() || istZiffer(name.front()) ||
        !std::ranges::all_of(name, istNamensZeichen))
        return std::nullopt;

    wuxo::FeldSchluessel::Nummer lfdNr = 0;
    wuxo::FeldSchluessel::Nummer zeile = 0;
    if (!liesNummer(text.substr(strich + 1, punkt - strich - 1), lfdNr) ||
        !liesNummer(text.substr(punkt + 1), zeile))
        return std::nullopt;
    return wuxo::FeldSchluessel(std::string(name), lfdNr, zeile);
}

struct Verweis {
    /// The position among the pieces between the dollar signs.
    std::size_t stueck;
    wuxo::FeldSchluessel feld;
};

/// The references among the pieces, in the order in which they are resolved: the last one in the text first,
/// and with it every other of the same text, from the start of the text on. A dollar sign belongs to one
/// reference at most, so of two equal references that share one, the first is taken.
std::vector<Verweis> findeVerweise(const std::vector<std::string>& stuecke) {
    std::vector<Verweis> verweise;
    // Two dollar signs make three pieces, so fewer cannot hold a reference. The return also keeps
    // the unsigned size() - 1 and size() - 2 below from wrapping around.
    if (stuecke.size() < 3)
        return verweise;

    // The piece at position i stands between the dollar signs i - 1 and i.
    std::map<std::string_view, std::vector<Verweis>> kandidaten;
    // The first and the last piece have a dollar sign on one side only and are left out. The map's
    // keys are views into stuecke, which must not change while the map lives.
    for (std::size_t position = 1; position + 1 < stuecke.size(); ++position)
        if (auto feld = liesVerweis(stuecke[position]))
            kandidaten[stuecke[position]].push_back({position, std::move(*feld)});

    // One flag per dollar sign. In "$A/1.1$A/1.1$" pieces 1 and 2 share the middle sign: the loop
    // meets piece 2 first, but its group starts with piece 1, which takes signs 0 and 1, so piece
    // 2 stays plain text.
    std::vector<bool> frei(stuecke.size() - 1, true);
    const auto istFrei = [&](std::size_t position) { return frei[position - 1] && frei[position]; };
    for (std::size_t position = stuecke.size() - 2; position > 0; --position) {
        const auto gleiche = kandidaten.find(stuecke[position]);
        if (gleiche == kandidaten.end() || !istFrei(position))
            continue;
        // A taken entry has been moved from, but its signs never become free again, so a later
        // visit to the same group passes it over.
        for (Verweis& verweis : gleiche->second)
            if (istFrei(verweis.stueck)) {
                frei[verweis.stueck - 1] = frei[verweis.stueck] = false;
                verweise.push_back(std::move(verweis));
            }
    }
    return verweise;
}

int usbFuerHost(const orvaskrules_18_0::FeldSchluessel& feld) {
    return feld.hatUsb() ? static_cast<int>(feld.getUsb()) : 0;
}

} // namespace

QRXPruefErgebnisAdapter::QRXPruefErgebnisAdapter(wuxo::WuxoPruefErgebnis& ergebnis,
                                                 wuxo::service::WuxoXPathMappingService* xpathService,
                                                 std::string testmerker)
    : ergebnis_(ergebnis), xpathService_(xpathService), testmerker_(std::move(testmerker)) {
    logger_.konstruktor("QRXPruefErgebnisAdapter()").ende();
}

QRXPruefErgebnisAdapter::~QRXPruefErgebnisAdapter() {
    logger_.destruktor("QRXPruefErgebnisAdapter()");
}

void QRXPruefErgebnisAdapter::addHinweis(const std::string& regelId, const std::string& fehlerId,
                                         const FeldSchluessel& feld, const FeldSchluessel& /*zweitesFeld*/,
                                         const std::string& text, bool /*istWertFehler*/) {
    const auto spur = logger_.methode("QRXPruefErgebnisAdapter::addHinweis()");
    ergebnis_.addHinweis(wuxo::RegelId(regelId), wuxo::FehlerId(fehlerId), usbFuerHost(feld), feld.getName(),
                         feld.getNummer1(), feld.getNummer2(), ersetzeFeldnamen(text));
    spur.ende();
}

void QRXPruefErgebnisAdapter::addFehler(const std::string& regelId, const std::string& fehlerId,
                                        const FeldSchluessel& feld, const FeldSchluessel& /*zweitesFeld*/,
                                        const std::string& text, bool /*istWertFehler*/) {
    const auto spur = logger_.methode("QRXPruefErgebnisAdapter::addFehler()");
    // Tested before anything else, so a dropped error is neither passed on nor counted.
    if (fehlerId == orvaskrules_18_0::FormalFehlerCode::testIDNummer && istTestfall())
        return;

    const std::string meldung = ersetzeFeldnamen(text);
    logger_.debug("Fuege folgenden Fehler hinzu: regelId = ", regelId, ", fehlerId = ", fehlerId,
                  ", FeldSchluessel = ", feld.getName(), ", Fehlertext = ", HostLogger::AusDemFall{meldung});
    ergebnis_.addFehler(wuxo::RegelId(regelId), wuxo::FehlerId(fehlerId), usbFuerHost(feld), feld.getName(),
                        feld.getNummer1(), feld.getNummer2(), meldung);
    // Counted after the host's call, so an error whose hand-over throws is not included.
    zaehleFehler();
    spur.ende();
}

int QRXPruefErgebnisAdapter::getAnzahlFehler(orvaskrules_18_0::FehlerTyp typ) const {
    constexpr char NAME[] = "QRXPruefErgebnisAdapter::getAnzahlFehler()";
    const auto spur = logger_.methode(NAME);
    const bool gezaehlt = typ == orvaskrules_18_0::FehlerTyp::WERT_FEHLER;
    if (!gezaehlt)
        logger_.debug(NAME, " gerufen fuer FehlerTyp != WERT_FEHLER. Ergebnis ist 0.");
    spur.ende();
    return gezaehlt ? anzahlFehler_ : 0;
}

std::string QRXPruefErgebnisAdapter::ersetzeFeldnamen(const std::string& text) const {
    const auto spur = logger_.methode("QRXPruefErgebnisAdapter::ersetzeFeldnamen()");
    // Without the service the text goes back as it came, so "///" stays in it as well.
    if (!xpathService_) {
        logger_.debug("Kein XPath mapping service bekannt, Feldnamen werden nicht ersetzt.");
        return text;
    }
    // A message may quote a value of the case.
    logger_.debug("Alter Text: ", HostLogger::AusDemFall{text});

    // The split comes before "///" is turned into "$", so such a dollar sign cannot delimit a
    // reference: in "a///b $X/1.2$" only X/1.2 is one, and "a///b " becomes "a$b ". The references
    // found beforehand stay valid, because a piece that liesVerweis() accepts cannot contain
    // "///".
    std::vector<std::string> stuecke = orvaskrules_18_0::split(text, '$');
    const std::vector<Verweis> verweise = findeVerweise(stuecke);
    for (std::string& stueck : stuecke)
        stueck = orvaskrules_18_0::replaceAll(std::move(stueck), MARKE, "$");

    std::map<std::string, std::string> xpaths;
    bool gescheitert = false;
    for (const auto& [position, feld] : verweise) {
        std::string& verweis = stuecke[position];
        // After the first missing XPath the service is not asked again. In "$A/1.1$ and $B/1.1$" B
        // is looked up first; if it has no expression, A keeps its reference too.
        if (!gescheitert && !xpaths.contains(verweis)) {
            std::string xpath = holeXPath(verweis, feld);
            gescheitert = xpath.empty();
            if (!gescheitert)
                xpaths.emplace(verweis, std::move(xpath));
        }
        if (const auto bekannt = xpaths.find(verweis); bekannt != xpaths.end())
            verweis = bekannt->second;
    }

    // After a failure the text still goes to the host, with the unresolved references in their old
    // form.
    std::string neuerText = orvaskrules_18_0::join(stuecke, '$');
    if (!gescheitert) {
        logger_.debug("Neuer Text: ", HostLogger::AusDemFall{neuerText});
        spur.ende();
    }
    return neuerText;
}

std::string QRXPruefErgebnisAdapter::holeXPath(const std::string& verweis,
                                               const wuxo::FeldSchluessel& feld) const {
    std::string xpath = xpathService_->getXPath(feld);
    if (xpath.empty())
        logger_.error("Konnte Feldnamen '", feld.getName(), "' nicht durch einen XPath-Ausdruck ersetzen, ",
                      "da der Mapping-Service keinen Ausdruck zurueckgegeben hat.");
    else
        logger_.debug("Ersetze '\\$", verweis, "\\$' durch '", MARKE, xpath, MARKE, "'.");
    return xpath;
}

// A marker that was not set does not make a test case, so the error about the test number is then
// passed on.
bool QRXPruefErgebnisAdapter::istTestfall() const {
    return testmerker_ != wuxo::TESTMERKER_NICHT_GESETZT && !wuxo::istEchtfall(testmerker_, true);
}

} // namespace checkKafu2011
