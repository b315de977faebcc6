#pragma once

#include "runtime/base/Datum.h"
#include "runtime/base/TeilbekanntesDatum.h"

#include <span>
#include <string>

namespace orvaskrules_18_0 {

class ValidationLogger;
struct IMetaDataValidierung;

/// The end of a range for which a date stands. It decides how a date without day or month is completed.
class BereichsGrenze {
public:
    static const BereichsGrenze ANFANG;
    static const BereichsGrenze ENDE;

    constexpr explicit BereichsGrenze(bool anfang) : wert_(anfang ? 0 : 1) {}
    constexpr explicit BereichsGrenze(int wert) : wert_(wert) {}

    /// Also the index of this end among the halves of teileDatumBereich.
    constexpr int getWert() const { return wert_; }
    /// The first or the last month of a year.
    std::string getMonatText() const { return wert_ == 0 ? "01" : "12"; }

    bool operator==(const BereichsGrenze&) const = default;

private:
    int wert_;
};

inline constexpr BereichsGrenze BereichsGrenze::ANFANG{0};
inline constexpr BereichsGrenze BereichsGrenze::ENDE{1};

// Where the next four need the last day of a month that does not exist, they throw as erzeugeDatum does.

/// "28" to "31".
std::string letzterTagDesMonats(const FormatiertesDatum& datum);
/// Puts a month and a day in front of a value and a pattern that lack them.
void ergaenzeFuerBereichsGrenze(FormatiertesDatum& datum, BereichsGrenze grenze);
/// Replaces a month and a day that are written as zeros.
void ergaenzeTeilbekanntesDatum(FormatiertesDatum& datum, BereichsGrenze grenze);
/// parseDatum for one half of a range, whose pattern may lack day and month too.
boost::gregorian::date parseDatumBereichsGrenze(FormatiertesDatum datum, BereichsGrenze grenze, int jahr);

/// The pattern of a whole value of the field, such as "dd.MM.yyyy-dd.MM.yyyy".
/// Throws std::runtime_error when the field is unknown or holds no date range.
std::string createDatumBereichFormat(const IMetaDataValidierung& metaDaten, const std::string& feldName);

/// The days from `von` to `bis`, both included. A range that ends before it begins overlaps nothing.
class DatumBereich {
public:
    /// Throws std::runtime_error for not_a_date_time. Logs nothing.
    DatumBereich(const boost::gregorian::date& von, const boost::gregorian::date& bis,
                 const ValidationLogger& logger);

    bool ueberschneidet(const DatumBereich& anderer) const;
    bool ueberschneidetEinen(std::span<const DatumBereich> andere) const;

private:
    boost::gregorian::date von_;
    boost::gregorian::date bis_;
};

} // namespace orvaskrules_18_0
