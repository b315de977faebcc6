#pragma once

#include "runtime/base/DarstellungsInformation.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace orvaskrules_18_0 {

/// The keys that a DarstellungsInformation may hold.
namespace DarstellungsSchluessel {
inline constexpr char DezimalTrenner[] = "DezimalTrenner";
inline constexpr char WertWahr[] = "WertWahr";
inline constexpr char WertFalsch[] = "WertFalsch";
inline constexpr char DatumTrenner[] = "DatumTrenner";
inline constexpr char DatumBereichTrenner[] = "DatumBereichTrenner";
inline constexpr char DatumNullenOptional[] = "DatumNullenOptional";
inline constexpr char DatumReihenfolge[] = "DatumReihenfolge";
inline constexpr char KonvertiereEnumerationen[] = "KonvertiereEnumerationen";
inline constexpr char KonvertiereSteuernummer[] = "KonvertiereSteuernummer";
} // namespace DarstellungsSchluessel

/// What a setting reads that is not given.
inline constexpr char NICHT_ANGEGEBEN[] = "null";

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The setting for all fields, if it is given. Settings for a single field have no effect.
inline std::optional<std::string> leseEinstellung(const DarstellungsInformation& darstellung,
                                                  const char* schluessel) {
    if (darstellung.empty())
        return std::nullopt;
    const std::string& wert = darstellung.getWert(schluessel);
    return wert == NICHT_ANGEGEBEN ? std::nullopt : std::optional(wert);
}

} // namespace orvaskrules_18_0
