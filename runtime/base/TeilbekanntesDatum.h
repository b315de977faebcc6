#pragma once

#include "runtime/base/Datum.h"

#include <string>
#include <string_view>
#include <vector>

// Partly known dates: a day, month or year that the filer does not know is written as zeros.

namespace orvaskrules_18_0 {

/// Which parts a field lets the filer leave open. Each kind includes the one before it.
enum class TeilBekanntArt { BEKANNT, TAG_OPTIONAL, MONAT_OPTIONAL, JAHR_OPTIONAL };

struct DatumTeil {
    /// The letter in a pattern.
    char kennung;
    /// What is written when the part is not known.
    std::string_view nullwert;

    static const DatumTeil JAHR;
    static const DatumTeil MONAT;
    static const DatumTeil TAG;

    /// From 'J', 'M' or 'T'; throws std::runtime_error for any other character.
    static DatumTeil ausReihenfolgeZeichen(char zeichen);

    bool istEnthaltenIn(std::string_view text) const { return text.find(kennung) != text.npos; }
    bool operator==(const DatumTeil& anderer) const { return kennung == anderer.kennung; }
};

inline constexpr DatumTeil DatumTeil::JAHR{'y', "0000"};
inline constexpr DatumTeil DatumTeil::MONAT{'M', "00"};
inline constexpr DatumTeil DatumTeil::TAG{'d', "00"};

/// Empty when the pattern lacks the part or the value ends before it.
std::string getTeilText(const FormatiertesDatum& datum, DatumTeil teil);
bool istTeilUnbekannt(const FormatiertesDatum& datum, DatumTeil teil);

/// True when the value changed. Throws std::runtime_error when a pattern with a separator lacks the part.
bool setzeTeil(FormatiertesDatum& datum, DatumTeil teil, std::string_view text);
/// As setzeTeil, but only for a part that is written as zeros.
bool ersetzeUnbekanntenTeil(FormatiertesDatum& datum, DatumTeil teil, std::string_view text);

/// Makes a calendar date of a partly known one and appends the parts that it had to make up.
void ersetzeUnbekannteTeile(FormatiertesDatum& datum, std::vector<DatumTeil>& ersetzt);
/// Undoes ersetzeUnbekannteTeile.
void setzeNullwerte(FormatiertesDatum& datum, const std::vector<DatumTeil>& teile);

/// Whether the zeros stand where `art` allows them. Sets `meldung` only when they do not.
bool pruefeTeilbekanntesDatum(const FormatiertesDatum& datum, TeilBekanntArt art, std::string& meldung);

} // namespace orvaskrules_18_0
