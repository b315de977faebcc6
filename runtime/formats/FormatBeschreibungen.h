#pragma once

#include "runtime/base/TeilbekanntesDatum.h"

#include <span>
#include <string_view>

// The constant records from which a rule set's format definitions are made. A definition copies what it
// needs.

namespace orvaskrules_18_0 {

/// In place of a number of places or a length: the format sets none.
inline constexpr int KEINE_VORGABE = -1;

struct FormatBeschreibungZahl {
    /// Whether negative values are allowed.
    bool vorzeichen = false;
    bool nullErlaubt = false;
    bool fuehrendeNullen = false;
    int vorkommastellen = KEINE_VORGABE;
    /// The exact number of decimal places, or the least one when there is a `maxNachkommastellen`.
    int nachkommastellen = KEINE_VORGABE;
    int maxNachkommastellen = KEINE_VORGABE;
    /// The check enforces the two `pruef` lengths; the other two are only reported.
    int pruefMinLaenge = KEINE_VORGABE;
    int minLaenge = KEINE_VORGABE;
    int pruefMaxLaenge = KEINE_VORGABE;
    int maxLaenge = KEINE_VORGABE;
    bool geldBetrag = false;
    /// Decimal texts; empty for no limit.
    std::string_view minWert;
    std::string_view maxWert;
};

struct FormatBeschreibungString {
    /// The check enforces these two lengths; the two `feld` lengths are only reported.
    int minLaenge = KEINE_VORGABE;
    int maxLaenge = KEINE_VORGABE;
    int feldMinLaenge = KEINE_VORGABE;
    int feldMaxLaenge = KEINE_VORGABE;
    /// A regular expression for the whole value, or empty.
    std::string_view muster;
    /// The message when the value does not match; may hold "$Feld$" and "$Feld.Wert$".
    std::string_view fehlertext;
    bool zeilenumbruch = false;
};

struct FormatBeschreibungEnumeration {
    /// The message for a value that is not listed; may hold "$Feld$" and "$Feld.Wert$".
    std::string_view fehlertext;
    std::span<const std::string_view> werte;
    /// What the user sees for each of `werte`, or empty.
    std::span<const std::string_view> oberflaechenwerte;
};

/// A list of suggestions; any other text is accepted too.
struct FormatBeschreibungNichtAbgeschlosseneEnumeration {
    std::string_view freitextBezeichnung;
    /// As decimal text.
    std::string_view maxLaenge;
    std::span<const std::string_view> werte;
};

struct FormatBeschreibungDatum {
    std::string_view format;
    /// Whether years before 1900 are refused.
    bool mitWertpruefung = false;
    TeilBekanntArt teilBekanntArt = TeilBekanntArt::BEKANNT;
};

struct FormatBeschreibungDatumBereich {
    /// The pattern of each of the two dates.
    std::string_view format;
    /// Whether the years and the order of the two dates are checked.
    bool mitWertpruefung = false;
    std::string_view bereichTrenner;
};

struct FormatBeschreibungJa {
    std::string_view wertWahr;
};

struct FormatBeschreibungJaNein {
    std::string_view wertWahr;
    std::string_view wertFalsch;
};

struct FormatBeschreibungObject {
    int minLaenge = KEINE_VORGABE;
    int maxLaenge = KEINE_VORGABE;
    /// The name of a predefined field type, such as "Steuernummer".
    std::string_view feldtyp;
};

enum class FormatArt {
    ZAHL,
    STRING,
    DATUM,
    DATUM_BEREICH,
    JA,
    JA_NEIN,
    OBJECT,
    ENUMERATION,
    NICHT_ABGESCHLOSSENE_ENUMERATION,
    /// Marks the end of a table.
    ENDE
};

/// A row of a format table. The record's type gives the kind, so a table reads `{&BETRAG, &DATUM, {}}`.
struct FormatEintrag {
    /// The end marker.
    constexpr FormatEintrag() = default;
    constexpr FormatEintrag(const FormatBeschreibungZahl* b) : art(FormatArt::ZAHL), beschreibung(b) {}
    constexpr FormatEintrag(const FormatBeschreibungString* b) : art(FormatArt::STRING), beschreibung(b) {}
    constexpr FormatEintrag(const FormatBeschreibungDatum* b) : art(FormatArt::DATUM), beschreibung(b) {}
    constexpr FormatEintrag(const FormatBeschreibungDatumBereich* b)
        : art(FormatArt::DATUM_BEREICH), beschreibung(b) {}
    constexpr FormatEintrag(const FormatBeschreibungJa* b) : art(FormatArt::JA), beschreibung(b) {}
    constexpr FormatEintrag(const FormatBeschreibungJaNein* b) : art(FormatArt::JA_NEIN), beschreibung(b) {}
    constexpr FormatEintrag(const FormatBeschreibungObject* b) : art(FormatArt::OBJECT), beschreibung(b) {}
    constexpr FormatEintrag(const FormatBeschreibungEnumeration* b)
        : art(FormatArt::ENUMERATION), beschreibung(b) {}
    constexpr FormatEintrag(const FormatBeschreibungNichtAbgeschlosseneEnumeration* b)
        : art(FormatArt::NICHT_ABGESCHLOSSENE_ENUMERATION), beschreibung(b) {}

    constexpr bool istEnde() const { return beschreibung == nullptr || art >= FormatArt::ENDE; }

    FormatArt art = FormatArt::ENDE;
    /// Fields name their format by this address.
    const void* beschreibung = nullptr;
};

} // namespace orvaskrules_18_0
