#pragma once

#include <map>
#include <string>
#include <utility>

namespace orvaskrules_18_0 {

/// How the caller writes its values: separators, the order of a date, the texts for yes and no.
/// Nothing is tested here; that happens when a DarstellungsInformationIntern is made of it.
class DarstellungsInformation {
public:
    /// (key, field) to value. The empty field stands for all fields.
    using Eintraege = std::map<std::pair<std::string, std::string>, std::string>;

    /// Replaces an earlier entry. Throws std::runtime_error for an empty key.
    void setWert(const std::string& schluessel, const std::string& feld, const std::string& wert);
    void setWert(const std::string& schluessel, const std::string& wert) { setWert(schluessel, "", wert); }

    /// The entry of exactly this pair; "null" when there is none.
    const std::string& getWert(const std::string& schluessel, const std::string& feld = "") const;

    bool empty() const { return eintraege_.empty(); }
    Eintraege::const_iterator begin() const { return eintraege_.begin(); }
    Eintraege::const_iterator end() const { return eintraege_.end(); }

private:
    Eintraege eintraege_;
};

} // namespace orvaskrules_18_0
