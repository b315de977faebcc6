/*
 * Renders one validator call as a debug log line, with the request, the mode, the values and the
 * findings as XML. The two constructors serve two kinds of run; they hide the difference in three
 * function objects, so that the writing code below them is shared. Nothing is rendered at
 * construction: the pointers are kept and read when protokolliereTestfall runs, normally from the
 * destructor, by which time the findings are there. Failures while rendering end in a short
 * substitute line instead of reaching the caller.
 */
#include "runtime/engine/TestfallProtokoll.h"

#include "runtime/base/MetaHilfen.h"
#include "runtime/base/Pfade.h"
#include "runtime/base/Texte.h"
#include "runtime/base/ValidierungsModus.h"

#include <span>

namespace orvaskrules_18_0 {
namespace {

/// No value may end its attribute, begin a new line of the log or make the fragment ill-formed XML.
std::string attribut(std::string_view name, std::string_view wert) {
    // The name is escaped too, because schreibeDarstellungsInfo takes attribute names from data.
    // The leading space lets attributes be strung together without a separator.
    return " " + alsXmlAttribut(name) + "=\"" + alsXmlAttribut(wert) + "\"";
}

// `weitereAttribute` goes in as it is, so it has to come from attribut, which has already escaped
// it.
std::string feldElement(const IIdentifier& feld, const std::string& weitereAttribute = "") {
    return "<Feld" + attribut("name", erzeugePfadText(feld)) + weitereAttribute + "/>";
}

/// Empty for a value without a name.
template <class Aufzaehlung>
std::string_view nameVon(Aufzaehlung wert, std::span<const std::string_view> namen) {
    // The cast turns a negative value into a huge index, so one comparison covers both ends of the
    // range.
    const auto index = static_cast<std::size_t>(wert);
    return index < namen.size() ? namen[index] : "";
}

// Pads a day or month: 7 becomes "07", 12 stays "12".
std::string zweistellig(int zahl) {
    return (zahl < 10 ? "0" : "") + std::to_string(zahl);
}

/// Rewrites what stands between dollar signs, unless it is empty.
template <class Ersatz>
std::string ersetzeSchluessel(const std::string& text, Ersatz ersatz) {
    // Splitting at the sign puts the keys at the odd positions: "Feld '$a$' fehlt" gives "Feld '",
    // "a" and "' fehlt", and only "a" is rewritten.
    std::vector<std::string> teile = split(text, '$');
    for (std::size_t i = 1; i < teile.size(); i += 2)
        if (!teile[i].empty())
            teile[i] = ersatz(teile[i]);
    // Joining puts the dollar signs back, so the replaced text still stands between them.
    return join(teile, '$');
}

} // namespace

// Of the pointers, `ergebnis` is followed here already and must not be null. `relevanteFelder` is
// followed only when a partial check is written, so a full check does not need it.
TestfallProtokoll::TestfallProtokoll(ISteuerfalldaten* steuerfall,
                                     const std::set<FeldSchluessel>* relevanteFelder,
                                     const ApplikationsBedingungen* bedingungen,
                                     const PruefErgebnisWrapper* ergebnis, const ValidierungsModus* modus,
                                     ILogger* logger, const IMetaDataValidierung* metaDaten,
                                     bool vollstaendig)
    : bedingungen_(bedingungen),
      eintraege_(&ergebnis->getEintraege()),
      modus_(modus),
      logger_(logger),
      metaDaten_(metaDaten),
      vollstaendig_(vollstaendig) {
    // The lambdas copy the pointers, not what they point to, so they show the state at the time of
    // writing.
    schreibeRelevanteFelder_ = [=] {
        std::string xml;
        for (const FeldSchluessel& schluessel : *relevanteFelder)
            xml += feldElement(IdentifierImplForLogging(schluessel, metaDaten));
        return xml;
    };
    schreibeWerte_ = [=] {
        std::string xml;
        // The iterator is owned here and deleted at the end of the loop, also when a value throws.
        for (const std::unique_ptr<IFeldWerteIterator> werte(steuerfall->getFeldWerteIterator());
             werte->isValid(); werte->next()) {
            const IdentifierImplForLogging feld(werte->getFeldSchluessel(), metaDaten);
            std::string wert;
            werte->getWert(wert);
            xml += feldElement(feld, attribut("wert", wert));
        }
        return xml;
    };
    schreibeMeldung_ = [=](const std::string& text) { return erzeugeMeldungsText(text, metaDaten); };
}

// Differs from the other constructor in where names come from: the identifiers are at hand, so the
// meta data are not needed to turn keys into paths.
TestfallProtokoll::TestfallProtokoll(const DatenWrapper* daten,
                                     const std::set<const IIdentifier*>* relevanteFelder,
                                     const ApplikationsBedingungen* bedingungen,
                                     const ErgebnisWrapper* ergebnis, const ValidierungsModus* modus,
                                     ILogger* logger, const IMetaDataValidierung* metaDaten,
                                     bool vollstaendig)
    : bedingungen_(bedingungen),
      eintraege_(&ergebnis->getEintraege()),
      modus_(modus),
      logger_(logger),
      metaDaten_(metaDaten),
      vollstaendig_(vollstaendig) {
    schreibeRelevanteFelder_ = [=] {
        std::string xml;
        for (const IIdentifier* feld : *relevanteFelder)
            xml += feldElement(*feld);
        return xml;
    };
    schreibeWerte_ = [=] {
        std::string xml;
        for (const std::unique_ptr<IDatenIterator> werte(daten->getIterator()); werte->isValid();
             werte->next())
            xml +=
                feldElement(werte->getIdentifier(), attribut("wert", daten->getWert(werte->getIdentifier())));
        return xml;
    };
    // The paths come from a table in `daten`. A key that is not in it stays in the text unchanged,
    // whereas erzeugeMeldungsText throws for what is no key.
    schreibeMeldung_ = [=](const std::string& text) {
        const auto& pfade = daten->getFeldSchluesselTexte();
        return ersetzeSchluessel(
            text, [&](const std::string& teil) { return pfade.contains(teil) ? pfade.at(teil) : teil; });
    };
}

// Runs in the destructor, possibly while another exception is on its way, where an escaping
// exception would end the program. Hence the two nested handlers.
void TestfallProtokoll::protokolliereTestfall() const noexcept {
    try {
        if (!logger_->isDebugEnabled())
            return;
        // Built outside the inner try so that the substitute line can carry the same header. If
        // the header itself fails, the outer handler ends the call without a log entry.
        const std::string kopf = erzeugeTestfallKopf(metaDaten_);
        try {
            // Rendering finishes before the logger is called, so a failure in schreibeTestfall
            // leaves no half-written line.
            logger_->debug(kopf + schreibeTestfall());
        } catch (...) {
            logger_->debug(kopf + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
        }
    } catch (...) {
        // The logger itself has failed, so there is nobody to tell.
    }
}

std::string TestfallProtokoll::schreibeTestfall() const {
    std::string xml = R"(<Testfall aktiv="ja" nr="0" beschreibung="")" +
                      attribut("methodName", vollstaendig_ ? "checkAll" : "check") + ">";
    // A full check has no selection of fields to show, and its set is not touched.
    if (!vollstaendig_)
        xml += schreibeRelevanteFelder_();
    // Only the names of the conditions are written; their values are left out.
    for (const auto& [name, bedingung] : *bedingungen_)
        xml += "<ApplBed" + attribut("appl", name) + "/>";
    xml += schreibeDarstellungsInfo();
    xml += schreibeModus();
    xml += "<Daten>" + schreibeWerte_() + "</Daten>";
    xml += "<Ergebnis>" + schreibeErgebnis() + "</Ergebnis>";
    xml += "</Testfall>'";
    return xml;
}

// All entries become attributes of one element, named by their keys; without entries the element
// is left out altogether.
std::string TestfallProtokoll::schreibeDarstellungsInfo() const {
    if (modus_->darstellungsInformation.empty())
        return "";
    std::string xml = "<DarstellungsInfo";
    for (const auto& [schluesselUndFeld, wert] : modus_->darstellungsInformation) {
        const auto& [schluessel, feld] = schluesselUndFeld;
        xml += attribut(schluessel, wert);
        // An entry meant for a single field is still written, but the XML has no place for the
        // field, so a warning names it.
        if (!feld.empty())
            logger_->warn(
                "Die DarstellungsInformation '" + schluessel + "' wurde für das Feld '" + feld +
                "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation für nur ein "
                "Feld definiert ist.");
    }
    return xml + " />";
}

std::string TestfallProtokoll::schreibeModus() const {
    // The position of a name is the numeric value of its enumerator. Whoever reorders or extends
    // the enumerations must adapt these two lists; a value past the end is written as an empty
    // attribute.
    static constexpr std::string_view pruefungsarten[] = {
        "nurFormalOhnePflichtFeldPruefung", "gesamtPruefungMitAbbruchBeiFormalenFehlern", "gesamtPruefung"};
    static constexpr std::string_view regelarten[] = {"FEHLER", "HINWEIS", "ALLE"};
    // Split into its parts to write the German order: day 5, month 3 and year 2021 give
    // "05.03.2021".
    const auto datum = modus_->aktuellesDatumFuerTest.year_month_day();
    return "<Modus" + attribut("pruefungsart", nameVon(modus_->pruefungsart, pruefungsarten)) +
           attribut("regelart", nameVon(modus_->regelart, regelarten)) +
           attribut("maxAnzahlWerteFehler", std::to_string(modus_->maxAnzahlWerteFehler)) +
           attribut("maxAnzahlAuslassungsFehler", std::to_string(modus_->maxAnzahlAuslassungsFehler)) +
           attribut("aktuellesDatumFuerTest", zweistellig(datum.day) + "." + zweistellig(datum.month) + "." +
                                                  std::to_string(datum.year)) +
           "/>";
}

// Writes the findings in the order in which they were recorded. Keys in a message are replaced by
// paths first and the result is escaped afterwards, so special characters in a path are covered as
// well.
std::string TestfallProtokoll::schreibeErgebnis() const {
    std::string xml;
    for (const ProtokollEintrag& eintrag : *eintraege_)
        xml += "<Fehler" + attribut("name", erzeugePfadText(eintrag.feld)) +
               attribut("meldungsart", eintrag.istFehler ? "Fehler" : "Hinweis") +
               attribut("id", eintrag.fehlerId) + attribut("regel", eintrag.regelId) +
               attribut("kategory", eintrag.istWertFehler ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER") +
               attribut("fehlerText", schreibeMeldung_(eintrag.text)) + "/>";
    return xml;
}

std::string erzeugeTestfallKopf(const IMetaDataValidierung* metaDaten) {
    // The apostrophe at the end opens the quotation that schreibeTestfall closes.
    return "Validierungsergebnis (" + metaDaten->getAnwendung() + "_" + metaDaten->getDatenart() + "_" +
           getVZOderAppVersion(metaDaten) + " " + metaDaten->getVersion() + "):  '";
}

std::string erzeugeMeldungsText(const std::string& text, const IMetaDataValidierung* metaDaten) {
    return ersetzeSchluessel(text, [&](const std::string& schluessel) {
        // One bad key makes the whole text fail, since the exception leaves ersetzeSchluessel
        // before anything is joined.
        return erzeugePfadText(IdentifierImplForLogging(FeldSchluessel(schluessel), metaDaten));
    });
}

} // namespace orvaskrules_18_0
