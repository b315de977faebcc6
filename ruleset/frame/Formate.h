/*
 * Defines the formats of the fields as constants in two layers. The inner namespace holds the
 * descriptions with lengths, patterns and values; the outer one pairs each description's address
 * with a letter under the same name. Field rows use the outer constants, and FORMAT_TABELLE lists
 * their descriptions for the format data.
 */
#pragma once

#include "runtime/formats/FormatBeschreibungen.h"

// The formats that the fields of the form have.

namespace wuxo_77_2011::formate {

using namespace orvaskrules_18_0;

struct Format {
    /// The letter by which the host knows the format.
    char kennzeichen;
    // Refers to a description with static storage, so a Format can be copied freely and its copies
    // share that description.
    FormatEintrag eintrag;
};

namespace beschreibung {

// Sets the maximum twice, for the value and for the field, so the two cannot drift apart. The
// minimum of 1 excludes an empty text.
constexpr FormatBeschreibungString text(int maxLaenge, std::string_view muster = {},
                                        std::string_view fehlertext = {}) {
    return {.maxLaenge = maxLaenge,
            .feldMinLaenge = 1,
            .feldMaxLaenge = maxLaenge,
            .muster = muster,
            .fehlertext = fehlertext};
}

// The lengths follow from the digits: 12 before the separator, the separator and 2 after it make
// 15, and a sign makes 16. The minimum of 4 is one digit, the separator and two decimals.
constexpr FormatBeschreibungZahl betragMitCent(bool vorzeichen) {
    return {.vorzeichen = vorzeichen,
            .nullErlaubt = true,
            .vorkommastellen = 12,
            .nachkommastellen = 2,
            .maxNachkommastellen = 2,
            .minLaenge = 4,
            .maxLaenge = vorzeichen ? 16 : 15,
            .geldBetrag = true};
}

inline constexpr auto TEXT_999 = text(999);
inline constexpr auto TEXT_60 = text(60);
inline constexpr auto TEXT_30 = text(30);
inline constexpr auto TEXT_29 = text(29);
inline constexpr auto TEXT_25 = text(25);
inline constexpr auto BETRAG = betragMitCent(false);
inline constexpr auto SALDO = betragMitCent(true);
inline constexpr FormatBeschreibungZahl ZIFFER = {
    .nullErlaubt = true, .nachkommastellen = 0, .minLaenge = 1, .pruefMaxLaenge = 1, .maxLaenge = 1};
// A no has its own value "2" and so differs from a field left blank; JA and KREUZ know just the
// value for yes.
inline constexpr FormatBeschreibungJaNein JA_NEIN = {.wertWahr = "1", .wertFalsch = "2"};
inline constexpr FormatBeschreibungObject STEUERNUMMER = {
    .minLaenge = 13, .maxLaenge = 13, .feldtyp = "Steuernummer"};
inline constexpr FormatBeschreibungJa JA = {.wertWahr = "1"};
inline constexpr FormatBeschreibungDatum TAG_UND_MONAT = {.format = "dd.MM."};
inline constexpr FormatBeschreibungDatum DATUM = {.format = "dd.MM.yyyy", .mitWertpruefung = true};
inline constexpr auto POSTLEITZAHL =
    text(5, "\\d+", "Das Feld '$Feld$' enthält enthält eine ungültige Postleitzahl.");
inline constexpr FormatBeschreibungJa KREUZ = {.wertWahr = "X"};

} // namespace beschreibung

// The qualified name is needed, since TEXT_999 alone would mean the constant being defined. The
// text formats share the letter C, so the letter does not tell their lengths.
inline constexpr Format TEXT_999 = {'C', &beschreibung::TEXT_999};
inline constexpr Format TEXT_60 = {'C', &beschreibung::TEXT_60};
inline constexpr Format TEXT_30 = {'C', &beschreibung::TEXT_30};
inline constexpr Format TEXT_29 = {'C', &beschreibung::TEXT_29};
inline constexpr Format TEXT_25 = {'C', &beschreibung::TEXT_25};
/// An amount that is never negative.
inline constexpr Format BETRAG = {'%', &beschreibung::BETRAG};
/// An amount of either sign.
inline constexpr Format SALDO = {'P', &beschreibung::SALDO};
inline constexpr Format ZIFFER = {'U', &beschreibung::ZIFFER};
inline constexpr Format JA_NEIN = {'Y', &beschreibung::JA_NEIN};
inline constexpr Format STEUERNUMMER = {'A', &beschreibung::STEUERNUMMER};
inline constexpr Format JA = {'J', &beschreibung::JA};
inline constexpr Format TAG_UND_MONAT = {'T', &beschreibung::TAG_UND_MONAT};
inline constexpr Format DATUM = {'D', &beschreibung::DATUM};
inline constexpr Format POSTLEITZAHL = {'O', &beschreibung::POSTLEITZAHL};
inline constexpr Format KREUZ = {'X', &beschreibung::KREUZ};

// A new format has to be added here as well, because FeldData passes on this list and does not
// collect formats from the rows.
inline constexpr FormatEintrag FORMAT_TABELLE[] = {
    TEXT_999.eintrag, TEXT_60.eintrag,       TEXT_30.eintrag, TEXT_29.eintrag,      TEXT_25.eintrag,
    BETRAG.eintrag,   SALDO.eintrag,         ZIFFER.eintrag,  JA_NEIN.eintrag,      STEUERNUMMER.eintrag,
    JA.eintrag,       TAG_UND_MONAT.eintrag, DATUM.eintrag,   POSTLEITZAHL.eintrag, KREUZ.eintrag,
};

} // namespace wuxo_77_2011::formate
