#pragma once

#include "runtime/base/FeldSchluessel.h"

#include <set>
#include <string>

namespace orvaskrules_18_0 {

/// The properties of a source data kind: one whose values fill the fields of another.
class QuelldatenartMerkmale {
public:
    /// `vz` is 0 for no year. The last two texts are field lists such as "a[1,1];b[1,2]"; a malformed one
    /// throws std::runtime_error.
    QuelldatenartMerkmale(std::string datenart, std::string langName, int vz, std::string appVersion,
                          std::string version, std::string branchUrsprung, bool vzBasiert,
                          char dezimaltrenner, const std::string& quellfelder,
                          const std::string& referenzierteQuellfelder);

    const std::string& getDatenart() const { return datenart_; }
    const std::string& getLangName() const { return langName_; }
    int getVZ() const { return vz_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getBranchUrsprung() const { return branchUrsprung_; }
    bool istVZbasiert() const { return vzBasiert_; }
    char getDezimaltrenner() const { return dezimaltrenner_; }

    // The identifiers live as long as this record.
    const std::set<const IIdentifier*>& getZuordnungQuellfelder() const {
        return zuordnungQuellfelder_.get();
    }
    const std::set<const IIdentifier*>& getZuordnungReferenzierteQuellfelder() const {
        return zuordnungReferenzierteQuellfelder_.get();
    }

private:
    std::string datenart_;
    std::string langName_;
    int vz_;
    std::string appVersion_;
    std::string version_;
    std::string branchUrsprung_;
    bool vzBasiert_;
    char dezimaltrenner_;
    IdentifierMenge zuordnungQuellfelder_;
    IdentifierMenge zuordnungReferenzierteQuellfelder_;
};

} // namespace orvaskrules_18_0
