#pragma once

#include <set>
#include <string>

namespace wuxo::data {

/// The order of a German dictionary: case does not count, an umlaut counts as its vowel and sharp s as "ss".
/// Texts that tie are ordered by their bytes, so that a set keeps both.
struct GermanLexOrderCompare {
    bool operator()(const std::string& links, const std::string& rechts) const;
};

using AuswahllistenWerte = std::set<std::string, GermanLexOrderCompare>;

/// The values that the host offers for an open enumeration.
class AuswahllistenInformation {
public:
    AuswahllistenInformation() = default;
    AuswahllistenInformation(const AuswahllistenInformation&) = default;
    AuswahllistenInformation& operator=(const AuswahllistenInformation&) = default;
    virtual ~AuswahllistenInformation() = default;

    const std::string& getFeldName() const { return feldName_; }
    const AuswahllistenWerte& getEnumerationSet() const { return werte_; }

    void setFeldName(const std::string& name) { feldName_ = name; }
    void setEnumerationSet(const AuswahllistenWerte& werte) { werte_ = werte; }

private:
    std::string feldName_;
    AuswahllistenWerte werte_;
};

} // namespace wuxo::data
