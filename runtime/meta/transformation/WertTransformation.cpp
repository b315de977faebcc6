/*
 * Rewrites a value from the notation of its source field into that of a target field.
 * getWertTransformation finds the shared instance for the source's type in a table; its
 * transformiere settles constants, tests the kind and then calls the type's own konvertiere. Where
 * a type has no special rule for the target, the value comes back unchanged, and judging it is
 * left to the caller. The instances hold nothing but their set of allowed kinds, which does not
 * change after construction.
 */
#include "runtime/meta/transformation/WertTransformation.h"

#include "runtime/base/MetaEntity.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/Texte.h"

#include <stdexcept>
#include <string_view>

namespace orvaskrules_18_0 {

namespace {

using enum Konvertierungsart;

struct FeldtypTransformation {
    std::string_view feldtyp;
    const WertTransformation* (*getInstanz)();
};

// Source types are matched exactly, including case. The table holds functions instead of
// instances, so it can be constexpr and each instance is built at its first use. A new field type
// needs a row here, or getWertTransformation throws for it.
constexpr FeldtypTransformation TRANSFORMATIONEN[] = {
    {"String", WertTransformationString::getInstanz},
    {"NichtAbgeschlosseneEnumeration", WertTransformationString::getInstanz},
    {"Zahl", WertTransformationZahl::getInstanz},
    {"GeldBetragOhneCent", WertTransformationZahl::getInstanz},
    {"GeldBetragMitCent", WertTransformationZahl::getInstanz},
    {"Datum", WertTransformationDatum::getInstanz},
    {"DatumBereich", WertTransformationDatumBereich::getInstanz},
    {"Ja", WertTransformationJa::getInstanz},
    {"JaNein", WertTransformationJaNein::getInstanz},
    {"Enumeration", WertTransformationEnumeration::getInstanz},
    {"EMail", WertTransformationVordefiniert::getInstanz},
    {"BIC", WertTransformationVordefiniert::getInstanz},
    {"IBAN", WertTransformationVordefiniert::getInstanz},
    {"Bundesfinanzamtsnummer", WertTransformationVordefiniert::getInstanz},
    {"Laenderkuerzel", WertTransformationVordefiniert::getInstanz},
    {"Steuernummer", WertTransformationVordefiniert::getInstanz},
    {"UStIdNr", WertTransformationVordefiniert::getInstanz},
    {"DATUM_MMJJ", WertTransformationVordefiniert::getInstanz},
    {"DATUM_TTMMJJ", WertTransformationVordefiniert::getInstanz},
    {"Bundessteuernummer", WertTransformationVordefiniert::getInstanz},
    {"IDNr", WertTransformationVordefiniert::getInstanz},
};

// Returns a reference, not a copy, and dereferences the field, so the field must not be null.
const std::string& getText(const IMetaFeld* feld, const char* schluessel) {
    return wertAls<std::string>(*feld, schluessel);
}

bool hatTyp(const IMetaFeld* feld, std::string_view feldtyp) {
    return getText(feld, KEY_Feldtyp) == feldtyp;
}

// Fills the target format with pieces of the value, each cut at the place where its first letter
// stands in the source format. "24.12.2020" from TT.MM.JJJJ to JJJJMMTT takes "24" at 0, "12" at 3
// and "2020" at 6 and gives "20201224". The value must therefore line up with its format character
// by character.
std::string formatiereDatumUm(std::string_view wert, std::string_view quellFormat,
                              std::string_view zielFormat) {
    std::string ergebnis(zielFormat);
    // Parts that the target does not name are skipped and may be missing in the source. For a part
    // that only the target has, find yields npos and substr throws std::out_of_range.
    for (const std::string_view teil : {"TT", "MM", "JJJJ"})
        if (zielFormat.find(teil.front()) != std::string_view::npos)
            ergebnis = replaceAll(ergebnis, teil, wert.substr(quellFormat.find(teil.front()), teil.size()));
    return ergebnis;
}

/// The format of a date range: two halves, and between them the middle character if there is one.
struct BereichsFormat {
    // TT.MM.JJJJ-TT.MM.JJJJ has 21 characters and splits into 10, 1 and 10; JJJJMMTTJJJJMMTT has
    // 16 and splits into 8, 0 and 8. Both halves must be equally long, and a separator can be one
    // character at most.
    explicit BereichsFormat(const std::string& format)
        : von(format.substr(0, format.size() / 2)),
          trenner(format.substr(von.size(), format.size() % 2)),
          bis(format.substr(von.size() + trenner.size())) {}

    // The declaration order matters: the constructor computes trenner from von, and bis from both.
    std::string von;
    std::string trenner;
    std::string bis;
};

} // namespace

std::string WertTransformation::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                              const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const {
    // Must come before the other steps: this kind skips the test of allowed kinds and works with
    // null fields, which getText below would dereference.
    if (info.getArt() == KONSTANTE_ZUORDNUNG)
        return info.getParameter();
    pruefeKonvertierungsart(info.getArt(), getText(quellFeld, KEY_Name));
    return konvertiere(wert, info, quellFeld, zielFeld);
}

// Usable without a conversion too; the field name serves the message alone.
void WertTransformation::pruefeKonvertierungsart(Konvertierungsart art, const std::string& feldname) const {
    if (!getErlaubteKonvertierungsarten().contains(static_cast<int>(art)))
        throw std::runtime_error("Die Konvertierungsart '" + konvertierungsartToString(art) +
                                 "' wird für das Feld '" + feldname + "' nicht unterstützt\n");
}

std::set<int> WertTransformation::alsMenge(std::initializer_list<Konvertierungsart> arten) {
    std::set<int> menge;
    for (const Konvertierungsart art : arten)
        menge.insert(static_cast<int>(art));
    return menge;
}

// The pointer refers to a static instance, so the caller must not delete it.
const WertTransformation* getWertTransformation(const std::string& feldtyp) {
    for (const FeldtypTransformation& eintrag : TRANSFORMATIONEN)
        if (eintrag.feldtyp == feldtyp)
            return eintrag.getInstanz();
    throw std::runtime_error("Der Feldtyp '" + feldtyp + "' wird nicht unterstützt.");
}

// Covers the three types that WertTransformationZahl serves as sources; its rules for decimal
// places ask this about the target.
bool istZahlenFeld(const IMetaFeld& feld) {
    return hatTyp(&feld, "Zahl") || hatTyp(&feld, "GeldBetragMitCent") || hatTyp(&feld, "GeldBetragOhneCent");
}

// A missing attribute counts as 0, and values below 1 mean no limit. With a limit of 5, "Beispiel"
// becomes "Beisp", while "Bei" stays whole.
std::string kuerzeAufMaxLaenge(const std::string& wert, const IMetaFeld& feld) {
    const boost::any& attribut = feld.getWert(KEY_MaxLaenge);
    const int maxLaenge = attribut.empty() ? 0 : boost::any_cast<int>(attribut);
    return maxLaenge < 1 ? wert : wert.substr(0, static_cast<std::size_t>(maxLaenge));
}

// The one type that allows TRUNCATE. transformiere answers KONSTANTE_ZUORDNUNG before it consults
// the set, so that entry matters to those who query the set or call pruefeKonvertierungsart
// directly.
WertTransformationString::WertTransformationString()
    : erlaubteArten_(alsMenge({NONE, KONSTANTE_ZUORDNUNG, TRUNCATE})) {}

const WertTransformation* WertTransformationString::getInstanz() {
    static const WertTransformationString instanz;
    // Built at the first call, which C++ makes thread-safe, and kept until the program ends; the
    // other getInstanz methods work the same way.
    return &instanz;
}

std::string WertTransformationString::konvertiere(const std::string& wert,
                                                  const KonvertierungsInformation& info, const IMetaFeld*,
                                                  const IMetaFeld* zielFeld) const {
    // The target is touched for TRUNCATE alone; the source field is not used.
    return info.getArt() == TRUNCATE ? kuerzeAufMaxLaenge(wert, *zielFeld) : wert;
}

WertTransformationDatum::WertTransformationDatum() : erlaubteArten_(alsMenge({NONE, KONSTANTE_ZUORDNUNG})) {}

const WertTransformation* WertTransformationDatum::getInstanz() {
    static const WertTransformationDatum instanz;
    return &instanz;
}

std::string WertTransformationDatum::konvertiere(const std::string& wert, const KonvertierungsInformation&,
                                                 const IMetaFeld* quellFeld,
                                                 const IMetaFeld* zielFeld) const {
    // The type is compared exactly, so a DatumBereich target also receives the single date
    // unchanged.
    if (!hatTyp(zielFeld, "Datum"))
        return wert;
    return formatiereDatumUm(wert, getText(quellFeld, KEY_Format), getText(zielFeld, KEY_Format));
}

// Fills this class's own set; the base class has a separate private one of the same name, which
// the override of the getter hides from callers.
WertTransformationDatumBereich::WertTransformationDatumBereich()
    : erlaubteArten_(alsMenge({NONE, KONSTANTE_ZUORDNUNG})) {}

const WertTransformation* WertTransformationDatumBereich::getInstanz() {
    static const WertTransformationDatumBereich instanz;
    return &instanz;
}

// Converts the two dates separately, since formatiereDatumUm looks for the first place of a letter
// and would take both dates from the first half. "01.02.2020-03.04.2021" into JJJJMMTTJJJJMMTT
// gives "20200201", an empty separator and "20210403".
std::string WertTransformationDatumBereich::konvertiere(const std::string& wert,
                                                        const KonvertierungsInformation&,
                                                        const IMetaFeld* quellFeld,
                                                        const IMetaFeld* zielFeld) const {
    if (!hatTyp(zielFeld, "DatumBereich"))
        return wert;
    const BereichsFormat quelle(getText(quellFeld, KEY_Format));
    const BereichsFormat ziel(getText(zielFeld, KEY_Format));
    const std::string von = wert.substr(0, quelle.von.size());
    // Skips the source's separator by length without comparing it. A value too short to reach this
    // position throws std::out_of_range.
    const std::string bis = wert.substr(quelle.von.size() + quelle.trenner.size());
    return formatiereDatumUm(von, quelle.von, ziel.von) + ziel.trenner +
           formatiereDatumUm(bis, quelle.bis, ziel.bis);
}

WertTransformationJa::WertTransformationJa() : erlaubteArten_(alsMenge({NONE, KONSTANTE_ZUORDNUNG})) {}

const WertTransformation* WertTransformationJa::getInstanz() {
    static const WertTransformationJa instanz;
    return &instanz;
}

std::string WertTransformationJa::konvertiere(const std::string& wert, const KonvertierungsInformation&,
                                              const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const {
    // A JaNein target qualifies as well, since it also has a notation for true. Any value other
    // than the source's true notation is passed on as it is.
    if ((hatTyp(zielFeld, "Ja") || hatTyp(zielFeld, "JaNein")) && wert == getText(quellFeld, KEY_WertWahr))
        return getText(zielFeld, KEY_WertWahr);
    return wert;
}

WertTransformationJaNein::WertTransformationJaNein()
    : erlaubteArten_(alsMenge({NONE, KONSTANTE_ZUORDNUNG})) {}

const WertTransformation* WertTransformationJaNein::getInstanz() {
    static const WertTransformationJaNein instanz;
    return &instanz;
}

// Swaps the source's notation for the target's: with "1" and "2" in the source and "J" and "N" in
// the target, "2" becomes "N". A value that matches neither is left alone.
std::string WertTransformationJaNein::konvertiere(const std::string& wert, const KonvertierungsInformation&,
                                                  const IMetaFeld* quellFeld,
                                                  const IMetaFeld* zielFeld) const {
    if (!hatTyp(zielFeld, "JaNein"))
        return wert;
    // True is tried first and would win if both notations of the source were equal.
    for (const char* schluessel : {KEY_WertWahr, KEY_WertFalsch})
        if (wert == getText(quellFeld, schluessel))
            return getText(zielFeld, schluessel);
    return wert;
}

WertTransformationEnumeration::WertTransformationEnumeration()
    : erlaubteArten_(alsMenge({NONE, KONSTANTE_ZUORDNUNG, WERTE_ZUORDNUNG})) {}

const WertTransformation* WertTransformationEnumeration::getInstanz() {
    static const WertTransformationEnumeration instanz;
    return &instanz;
}

std::string WertTransformationEnumeration::konvertiere(const std::string& wert,
                                                       const KonvertierungsInformation& info,
                                                       const IMetaFeld* quellFeld,
                                                       const IMetaFeld* zielFeld) const {
    // With NONE, or for a target of another type, the table is not even requested.
    if (info.getArt() != WERTE_ZUORDNUNG || !(hatTyp(zielFeld, "String") || hatTyp(zielFeld, "Enumeration")))
        return wert;
    // The source field holds the tables and chooses one by the target's name. If it answers with
    // another type, any_cast throws boost::bad_any_cast.
    const auto tabelle = boost::any_cast<std::map<std::string, std::string>>(
        quellFeld->getWertParams(KEY_WertZuordnung, {getText(zielFeld, KEY_Name)}));
    const auto eintrag = tabelle.find(wert);
    // A value without an entry is kept and not treated as an error.
    return eintrag == tabelle.end() ? wert : eintrag->second;
}

WertTransformationVordefiniert::WertTransformationVordefiniert()
    : erlaubteArten_(alsMenge({NONE, KONSTANTE_ZUORDNUNG})) {}

const WertTransformation* WertTransformationVordefiniert::getInstanz() {
    static const WertTransformationVordefiniert instanz;
    return &instanz;
}

// Ignores both fields, so a target of a different type gets the value unchanged too.
std::string WertTransformationVordefiniert::konvertiere(const std::string& wert,
                                                        const KonvertierungsInformation&, const IMetaFeld*,
                                                        const IMetaFeld*) const {
    return wert;
}

} // namespace orvaskrules_18_0
