/*
 * Stores the caller's notation settings in a map under key and field, and answers a lookup without
 * an entry with a fixed text.
 */
#include "runtime/base/DarstellungsInformation.h"

#include <stdexcept>

namespace orvaskrules_18_0 {

void DarstellungsInformation::setWert(const std::string& schluessel, const std::string& feld,
                                      const std::string& wert) {
    if (schluessel.empty())
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" + schluessel +
            "', Wert = '" + wert + "')");
    eintraege_[{schluessel, feld}] = wert;
}

const std::string& DarstellungsInformation::getWert(const std::string& schluessel,
                                                    const std::string& feld) const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string keinWert = "null";
    // There is no fallback to the empty field here.
    const auto eintrag = eintraege_.find({schluessel, feld});
    return eintrag == eintraege_.end() ? keinWert : eintrag->second;
}

} // namespace orvaskrules_18_0
