#pragma once

#include "runtime/base/Muster.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Dates as text. A pattern writes the day "dd" or "d" (one digit allowed), the month "MM" or "M" and the year
// "yyyy"; only istDatumGueltig understands "yy". The first other character of a pattern is its separator.

namespace orvaskrules_18_0 {

struct FormatiertesDatum {
    std::string wert;
    std::string format;
};

/// The numbers of a date, each with its letter 'd', 'M' or 'y', in the order of the pattern.
using DatumPartsList = std::vector<std::pair<char, int>>;

// Patterns

/// One character of `format`, or empty.
std::string_view ermittleTrenner(std::string_view format);
/// The letters of the parts that the pattern holds, in its order: "dMy".
std::string ermittleReihenfolge(std::string_view format);
bool hatTagUndMonatOhneJahr(std::string_view format);
/// Has a group for each part and each separator. Expensive: zerlegeDatum reads the same texts without it.
Muster erzeugeDatumRegex(std::string_view format);

// Reading

/// The numbers in the order of the pattern; empty when the value does not fit.
std::vector<int> zerlegeDatum(std::string_view wert, std::string_view format);
/// Empty unless the value fits and yields one number for each part.
DatumPartsList erzeugeDatumPartsList(std::string_view wert, std::string_view format);
/// Whether the parts that are present form a date from 1800 to 9999. Without a year, February has 28 days.
bool pruefeDatumPartsList(const DatumPartsList& datumPartsList);
bool istParsebar(const FormatiertesDatum& datum);

/// Parts that the pattern lacks are those of 1 January 1970.
/// Throws std::runtime_error when the value does not fit or fails pruefeDatumPartsList.
boost::gregorian::date parseDatumStreng(const FormatiertesDatum& datum);
/// A value that does not fit gives 1 January 1970; a part out of range throws the calendar's
/// std::out_of_range.
boost::gregorian::date erzeugeDatum(const FormatiertesDatum& datum);
/// `jahr` completes a pattern without a year. not_a_date_time when the value does not fit or is no date.
boost::gregorian::date parseDatum(FormatiertesDatum datum, int jahr);

/// Reads each of "dd", "MM" and "yyyy" or "yy" at its position and ignores what stands between them.
bool istDatumGueltig(std::string_view wert, std::string_view format);
/// The latest year that ends in these two digits and does not lie in the future.
int ergaenzeJahrhundert(int zweistelligesJahr);

// Writing and completing

/// Day and month get two digits, also for "d" and "M".
std::string formatiereDatum(const boost::gregorian::date& datum, std::string_view format);
/// Appends the year to value and pattern unless the pattern has one.
void ergaenzeJahr(FormatiertesDatum& datum, int jahr);
/// When only one of value and pattern ends with the separator, appends it to the other.
void gleicheTrennerAn(FormatiertesDatum& datum);

/// Appends the two halves of a range, cut at the first separator, or in the middle when the separator is
/// empty. When it does not occur, both halves are the whole value.
void teileDatumBereich(std::string_view wert, std::string_view trenner, std::vector<std::string>& haelften);

} // namespace orvaskrules_18_0
