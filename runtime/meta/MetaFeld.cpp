/*
 * Answers questions about one field from three sources: the plain attribute struct, a keyed store
 * filled from it on first demand, and the format definition. getWert picks the source by key;
 * getWertParams first takes the keys whose answer can depend on a parameter and hands the rest to
 * getWert. Validation and conversion both check a value through findeFormatfehler, with year and
 * decimal separator read from the owning data kind. The constructor looks up the owner's groups to
 * build the list of levels, so those groups must exist before the field.
 */
#include "runtime/meta/MetaFeld.h"

#include "runtime/base/Exceptions.h"
#include "runtime/base/FeldSchluessel.h"
#include "runtime/base/Texte.h"
#include "runtime/base/ValidationLogger.h"
#include "runtime/fieldtypes/Feldtyp.h"
#include "runtime/formats/DarstellungsInformationIntern.h"
#include "runtime/formats/FormatDefinitionDatum.h"
#include "runtime/formats/FormatDefinitionString.h"
#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/meta/Parameter.h"
#include "runtime/meta/transformation/TransformationsAnfrage.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace orvaskrules_18_0 {

namespace {

/// Completes dates in a data kind that has no year of its own.
constexpr int ERSATZJAHR = 2000;

/// The keys that the format definition answers.
constexpr std::string_view FORMAT_SCHLUESSEL[] = {KEY_MinLaenge,
                                                  KEY_MaxLaenge,
                                                  KEY_Feldtyp,
                                                  KEY_Muster,
                                                  KEY_Fehlertext,
                                                  KEY_Zeilenumbruch,
                                                  KEY_Nachkommastellen,
                                                  KEY_MaxNachkommastellen,
                                                  KEY_Vorzeichen,
                                                  KEY_Vorkommastellen,
                                                  KEY_NullErlaubt,
                                                  KEY_FuehrendeNullen,
                                                  KEY_Format,
                                                  KEY_Zusatzpruefung,
                                                  KEY_WertWahr,
                                                  KEY_WertFalsch,
                                                  KEY_EnumerationWerte,
                                                  KEY_EnumerationFreitextBezeichnung,
                                                  KEY_EnumerationOberflaechenwerte,
                                                  KEY_TeilBekanntArt};

// A format key left out of the list would be looked up in the field's own store, where
// speichereAttribute does not put it.
bool istFormatSchluessel(std::string_view schluessel) {
    return std::ranges::find(FORMAT_SCHLUESSEL, schluessel) != std::end(FORMAT_SCHLUESSEL);
}

bool istLaengenSchluessel(std::string_view schluessel) {
    return schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge;
}

// Counts char units, so a character encoded in two bytes counts as two.
int laenge(const std::string& text) {
    return static_cast<int>(text.size());
}

// Matches the exact number only: {0} does not name copy 3 here, so callers ask for BELIEBIG
// separately.
bool nenntKopie(const MetaFeld::LaufendeNummern& nummern, unsigned long lfdNr) {
    return std::ranges::find(nummern, lfdNr) != nummern.end();
}

/// Without a parameter the question is about all copies of the form, else about that of a FeldSchluessel.
bool istPflicht(const MetaFeld::LaufendeNummern& nummern, const std::vector<boost::any>& parameter) {
    pruefeHoechstensEinParameter(parameter);
    // An entry for all copies settles the answer before the parameter's type is looked at. With
    // {2} instead, the answer is false without a parameter, true for copy 2 and false for copy 3.
    if (nenntKopie(nummern, BELIEBIG))
        return true;
    if (parameter.empty())
        return false;
    const auto& instanz = leseParameter<FeldSchluessel>(
        parameter[0], "Falscher Datentyp fuer Parameter (erwartet: FeldSchluessel).");
    return nenntKopie(nummern, instanz.getNummer1());
}

// The result refers into the caller's vector and lives no longer than it. A first parameter that
// is not a std::string makes any_cast throw.
const std::string& leseErstenText(const std::vector<boost::any>& parameter) {
    pruefeMindestensEinParameter(parameter);
    return boost::any_cast<const std::string&>(parameter[0]);
}

const std::string& findeText(const MetaFeld::TexteJeInstanz& texte, unsigned long lfdNr,
                             unsigned long zeile) {
    // Gives the returned reference something lasting to point to when there is no entry. Callers
    // cannot tell a missing entry from an empty text.
    static const std::string leer;
    const auto eintrag = texte.find({lfdNr, zeile});
    return eintrag == texte.end() ? leer : eintrag->second;
}

} // namespace

// validiere has no such data and passes null to the format, so it must sort out these types before
// it checks anything.
bool benoetigtDefdatenSteuernummer(const std::string& feldtyp) {
    return feldtyp == Feldtyp::Steuernummer || feldtyp == Feldtyp::Laenderkuerzel ||
           feldtyp == Feldtyp::Bundesfinanzamtsnummer || feldtyp == Feldtyp::Bundessteuernummer;
}

// The store gets its key set at once but no values, so getSchluesselMenge works without filling
// it. The path is read from attribute_, since the parameter has been moved from by the time the
// body runs.
MetaFeld::MetaFeld(const MetaDatenartVZApp* owner, const IFormatDefinition* formatDefinition,
                   Attribute attribute)
    : owner_(owner),
      formatDefinition_(formatDefinition),
      attribute_(std::move(attribute)),
      speicher_(schluesselDesFeldes()) {
    setPfadeUndMaxIndices(owner);
}

void MetaFeld::setPfadeUndMaxIndices(const MetaDatenartVZApp* meta) {
    const std::string& pfad = getPfadName();
    // Walks the prefixes that end before a slash; starting at 1 skips a leading one. For "/A/B/c"
    // these are "/A" and "/A/B". If only "/A" has a maximum, say 3, and the field allows 1 line,
    // the list becomes ("/A", 3), ("/A/B/c", 1).
    for (auto ende = pfad.find('/', 1); ende != std::string::npos; ende = pfad.find('/', ende + 1)) {
        std::string gruppenPfad = pfad.substr(0, ende);
        // A source data kind has no groups.
        const IMetaContainer* gruppe = meta->getMetaContainer(gruppenPfad);
        // The pointer form of any_cast gives null for an empty attribute instead of throwing, so a
        // group without a maximum index is left out of the list.
        if (const long* maxIndex = gruppe ? boost::any_cast<long>(&gruppe->getWert(KEY_MaxIndex)) : nullptr)
            ebenen_.emplace_back(std::move(gruppenPfad), *maxIndex);
    }
    // The field itself is the innermost level, with its line count as the limit. It is added even
    // when no group was found, so the list is never empty.
    ebenen_.emplace_back(pfad, attribute_.maxZeile);
}

const MetaEntity& MetaFeld::getSpeicher() const {
    // Concurrent first callers wait until the store is full; if filling throws, the next call
    // tries again. The two steps must not call getWert for a key held in this store, as that would
    // enter call_once a second time from within.
    std::call_once(gespeichert_, [this] {
        speichereAttribute();
        speichereLaengen();
    });
    return speicher_;
}

void MetaFeld::speichereAttribute() const {
    speicher_.setWert(KEY_Name, attribute_.name);
    speicher_.setWert(KEY_PfadName, attribute_.pfadName);
    speicher_.setWert(KEY_Vordruck, attribute_.vordruck);
    speicher_.setWert(KEY_KZ, attribute_.kz);
    speicher_.setWert(KEY_SB, attribute_.sb);
    speicher_.setWert(KEY_XPathTemplate, attribute_.xpathTemplate);
    speicher_.setWert(KEY_FormatKennzeichen, attribute_.formatKennzeichen);
    speicher_.setWert(KEY_MaxZeile, attribute_.maxZeile);
    speicher_.setWert(KEY_UniqueName, attribute_.uniqueName);
    speicher_.setWert(KEY_EingefuegtKennzeichen, attribute_.eingefuegtKennzeichen);
    speicher_.setWert(KEY_Sonderdruck, attribute_.sonderdruck);
    speicher_.setWert(KEY_ErsteSeiteFeld, attribute_.ersteSeiteFeld);
    // Only a list that names all copies is stored as true: {1, 2} gives false, although copies 1
    // and 2 are mandatory. getWertParams with a FeldSchluessel tells them apart.
    speicher_.setWert(KEY_Pflichtfeld, nenntKopie(attribute_.pflichtfeld, BELIEBIG));
    speicher_.setWert(KEY_VordruckPflichtfeld, nenntKopie(attribute_.vordruckPflichtfeld, BELIEBIG));
    speicher_.setWert(KEY_VordruckZeilennummer, attribute_.vordruckZeilennummer);
    speicher_.setWert(KEY_DruckText, attribute_.druckText);
    speicher_.setWert(KEY_Validierung, attribute_.validierung);
    speicher_.setWert(KEY_PfadeUndMaxIndices, ebenen_);
}

// A text and an enumeration report other lengths than those that their format checks.
void MetaFeld::speichereLaengen() const {
    // Null for other kinds of format. Then no length is stored, and getWert takes both from the
    // format definition.
    const auto* text = dynamic_cast<const FormatDefinitionString*>(formatDefinition_);
    if (text && getFeldtyp() == "String") {
        speicher_.setWert(KEY_MinLaenge, text->getMinLaenge());
        speicher_.setWert(KEY_MaxLaenge, text->getMaxLaenge());
    } else if (text && getFeldtyp() == "Enumeration") {
        // The lengths follow from the permitted values: "Ja" and "Nein" give 2 and 4.
        const auto& werte =
            boost::any_cast<const std::vector<std::string>&>(text->getWert(KEY_EnumerationWerte));
        // std::ranges::min and max must not be called on an empty range, so an empty list of
        // values reports 0 for both.
        speicher_.setWert(KEY_MinLaenge, werte.empty() ? 0 : laenge(std::ranges::min(werte, {}, laenge)));
        speicher_.setWert(KEY_MaxLaenge, werte.empty() ? 0 : laenge(std::ranges::max(werte, {}, laenge)));
    }
}

const boost::any& MetaFeld::getWert(const std::string& schluessel) const {
    if (schluessel == KEY_DezimalTrenner)
        return owner_->getWert(KEY_Dezimaltrenner);
    // A stored length takes precedence over the format's. The key is tested first so that other
    // format keys are answered without filling the store.
    const bool eigeneLaenge = istLaengenSchluessel(schluessel) && !getSpeicher().getWert(schluessel).empty();
    if (istFormatSchluessel(schluessel) && !eigeneLaenge)
        return formatDefinition_->getWert(schluessel);
    return getSpeicher().getWert(schluessel);
}

// Asks the format directly and not through the store, which lets speichereLaengen use it while the
// store is being filled.
const std::string& MetaFeld::getFeldtyp() const {
    return boost::any_cast<const std::string&>(formatDefinition_->getWert(KEY_Feldtyp));
}

const std::string& MetaFeld::getKZ(unsigned long lfdNr, unsigned long zeile) const {
    return findeText(attribute_.kz, lfdNr, zeile);
}

const std::string& MetaFeld::getSB(unsigned long lfdNr, unsigned long zeile) const {
    return findeText(attribute_.sb, lfdNr, zeile);
}

std::string MetaFeld::getXPath(unsigned long lfdNr, unsigned long zeile) const {
    // XPath counts positions from 1, and 0 stands for all copies elsewhere in this class, so
    // neither number can select a node here.
    if (lfdNr == 0 || zeile == 0)
        throw std::runtime_error(
            "MetaFeld::getXPath(): laufende Nummer und Zeilenangabe müssen ungleich 0 sein");
    const std::string& vorlage = attribute_.xpathTemplate;
    return replaceAll(replaceAll(vorlage, "$#LfdNr$", std::to_string(lfdNr)), "$#Zeile$",
                      std::to_string(zeile));
}

boost::any MetaFeld::getWertParams(const std::string& schluessel,
                                   const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_WertZuordnung)
        return owner_->getWertZuordnung(getPfadName(), leseErstenText(parameter));
    if (schluessel == KEY_Validierung)
        return validiere(leseErstenText(parameter));
    if (schluessel == KEY_WertTransformation)
        return getTransformiertenWert(*this, parameter);
    // Must come before the fallback to getWert, because the lengths of dates and check boxes
    // change with the way they are displayed.
    if (istLaengenSchluessel(schluessel))
        return getLaenge(schluessel, parameter);
    if (schluessel == KEY_Pflichtfeld)
        return istPflicht(attribute_.pflichtfeld, parameter);
    if (schluessel == KEY_VordruckPflichtfeld)
        return istPflicht(attribute_.vordruckPflichtfeld, parameter);
    // For the remaining keys the parameters are ignored, not rejected.
    return getWert(schluessel);
}

std::string MetaFeld::convert(const std::string& wert, const DarstellungsInformation* darstellung,
                              bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const {
    const DarstellungsInformationIntern intern = bereiteVor({});
    // Without a description from the caller, the displayed form is the internal one.
    const DarstellungsInformationIntern angezeigt = darstellung ? bereiteVor(*darstellung) : intern;
    // Done before the check, so that a line break counts as one character in it: "a\r\nb" is
    // checked as three characters, not four.
    const std::string text = replaceAll(wert, "\r\n", "\n");
    const auto konvertiere = [&] {
        return formatDefinition_->convert(text, angezeigt, zurDarstellung, defdaten);
    };

    // A displayed tax number that cannot be converted fails with the conversion's own error.
    std::optional<std::string> steuernummer;
    // The result is kept for the return below, so the conversion does not run twice.
    if (!zurDarstellung && getFeldtyp() == Feldtyp::Steuernummer)
        steuernummer = konvertiere();

    const IdentifierImpl instanz(getName(), 1, 1, KEIN_USB);
    // The value is checked in the form in which it arrives: internal when it is to be displayed,
    // displayed when it is to be read back.
    if (const auto meldung = findeFormatfehler(text, instanz, zurDarstellung ? intern : angezeigt, defdaten))
        throw FormalUngueltigException(
            "Der Wert '" + text +
            "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *meldung);
    // Other values are converted only here, after the format has accepted them.
    return steuernummer ? *steuernummer : konvertiere();
}

boost::any MetaFeld::validiere(const std::string& wert) const {
    // The answer holds an enum value and not a bool, so a caller must look at the type before
    // casting.
    if (benoetigtDefdatenSteuernummer(getFeldtyp()))
        return ValidType::Value::UNGEPRUEFT;
    // An invalid value is reported by the exception; the answer is never false.
    if (findeFormatfehler(wert, IdentifierImpl(getPfadName(), 1, 1, 1), bereiteVor({}), nullptr))
        throw std::runtime_error("Der Wert '" + wert + "' ist für das Feld '" + getPfadName() +
                                 "' nicht gültig.");
    return true;
}

std::optional<std::string> MetaFeld::findeFormatfehler(const std::string& wert, const IIdentifier& instanz,
                                                       const DarstellungsInformationIntern& darstellung,
                                                       const IDefdatenSteuernummer* defdaten) const {
    std::string fehlercode;
    std::string meldung;
    // Results other than UNGUELTIG count as no error. The error code is filled only because the
    // call asks for it, and is dropped.
    const FormatErgebnis ergebnis =
        formatDefinition_->validiere(wert, instanz, fehlercode, darstellung, meldung, defdaten,
                                     ValidationLogger(nullptr), /*hostBasiert=*/false, getJahr());
    // Not by the message: a format's own error text may be empty.
    if (ergebnis != FormatErgebnis::UNGUELTIG)
        return std::nullopt;
    return meldung;
}

int MetaFeld::getJahr() const {
    // A data kind whose KEY_VZ is empty or not a string gets the substitute year instead of an
    // exception.
    const auto* vz = boost::any_cast<std::string>(&owner_->getWert(KEY_VZ));
    return vz ? static_cast<int>(toLong(*vz)) : ERSATZJAHR;
}

DarstellungsInformationIntern MetaFeld::bereiteVor(const DarstellungsInformation& darstellung) const {
    return {wertAls<char>(*owner_, KEY_Dezimaltrenner), darstellung, getJahr()};
}

boost::any MetaFeld::getLaenge(const std::string& schluessel,
                               const std::vector<boost::any>& parameter) const {
    pruefeHoechstensEinParameter(parameter);
    const FormatTyp typ = formatDefinition_->getTyp();
    const bool istDatum = typ == FormatTyp::DATUM || typ == FormatTyp::DATUM_BEREICH;
    const bool istKaestchen = typ == FormatTyp::JA || typ == FormatTyp::JA_NEIN;
    // Other formats ignore the parameter, so its type is checked only for dates and check boxes.
    if (parameter.empty() || !(istDatum || istKaestchen))
        return getWert(schluessel);

    const DarstellungsInformationIntern darstellung = bereiteVor(leseParameter<DarstellungsInformation>(
        parameter[0], "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation)."));
    const auto [min, max] = istDatum ? getDatumLaengen(darstellung) : getKaestchenLaengen(darstellung);
    return schluessel == KEY_MinLaenge ? min : max;
}

MetaFeld::Laengen MetaFeld::getDatumLaengen(const DarstellungsInformationIntern& darstellung) const {
    // The cast to a reference throws std::bad_cast if a format that reports a date type does not
    // implement IDatumFormat.
    const std::string& format = dynamic_cast<const IDatumFormat&>(*formatDefinition_).getFormat();
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(formatDefinition_))
        return {darstellung.getMinLaengeDatumBereich(format, bereich->getBereichTrenner()),
                darstellung.getMaxLaengeDatumBereich(format, bereich->getBereichTrenner())};
    return {darstellung.getMinLaengeDatum(format), darstellung.getMaxLaengeDatum(format)};
}

MetaFeld::Laengen MetaFeld::getKaestchenLaengen(const DarstellungsInformationIntern& darstellung) const {
    // A text missing from the display description is replaced by the format's own, which getWert
    // fetches.
    const auto laengeVon = [this](const std::string& angezeigt, const char* schluessel) {
        return laenge(angezeigt == NICHT_ANGEGEBEN ? wertAls<std::string>(*this, schluessel) : angezeigt);
    };
    const int wahr = laengeVon(darstellung.getWertWahr(), KEY_WertWahr);
    // This type has a single text, so both lengths agree and KEY_WertFalsch is not asked for.
    if (formatDefinition_->getTyp() == FormatTyp::JA)
        return {wahr, wahr};
    const int falsch = laengeVon(darstellung.getWertFalsch(), KEY_WertFalsch);
    // Either text may be the longer one: "Ja" and "Nein" give 2 and 4, "Nein" and "Ja" the same.
    return {std::min(wahr, falsch), std::max(wahr, falsch)};
}

} // namespace orvaskrules_18_0
