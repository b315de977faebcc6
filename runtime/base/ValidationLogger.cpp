/*
 * Composes the standard log lines and measures durations, both only while the trace level is on,
 * so that a normal run builds no texts and reads no clock. A duration takes two calls:
 * getZeitstempel before the work, then logDauer or logDauerMitAnzahl with that value after it.
 */
#include "runtime/base/ValidationLogger.h"

#include "runtime/base/Daten.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace orvaskrules_18_0 {

using Uhr = boost::posix_time::microsec_clock;

void ValidationLogger::logRegelNichtAusgewertet(const std::string& regel, const std::string& grund) const {
    if (isTraceEnabled())
        info("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
}

void ValidationLogger::logRegelFeuert(const std::string& regel, const IIdentifier& feld,
                                      const IDaten& daten) const {
    if (isTraceEnabled())
        info("Regel '" + regel + "' feuert für '" + daten.getFeldSchluesselText(feld) + "'");
}

ValidationLogger::Zeitstempel ValidationLogger::getZeitstempel() const {
    return isTraceEnabled() ? Uhr::local_time() : Zeitstempel();
}

void ValidationLogger::logDauer(std::string_view text, const Zeitstempel& start) const {
    logDauerMitAnzahl(text, 1, start);
}

void ValidationLogger::logDauerMitAnzahl(std::string_view text, int anzahl, const Zeitstempel& start) const {
    if (!isTraceEnabled())
        return;
    // `start` must have been taken with trace on, or there is no real time to subtract. Both times
    // are wall-clock times, so setting the clock in between shifts the result.
    const auto dauer = (Uhr::local_time() - start).total_microseconds();
    const std::string zusatz = anzahl == 1 ? "" : "(" + std::to_string(anzahl) + ")";
    trace(std::string(text) + zusatz + ": " + std::to_string(dauer) + " microsec");
}

} // namespace orvaskrules_18_0
