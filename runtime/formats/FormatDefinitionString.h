#pragma once

#include "runtime/base/Muster.h"
#include "runtime/formats/FormatBeschreibungen.h"
#include "runtime/formats/FormatDefinition.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace orvaskrules_18_0 {

/// Free text, a closed enumeration, or an open one.
class FormatDefinitionString final : public FormatDefinition {
public:
    /// Throws boost::xpressive::regex_error for a faulty pattern.
    explicit FormatDefinitionString(const FormatBeschreibungString* beschreibung);
    /// Throws std::out_of_range when there are display values, but too few.
    explicit FormatDefinitionString(const FormatBeschreibungEnumeration* beschreibung);
    /// Throws boost::bad_lexical_cast when the maximum length is no number.
    explicit FormatDefinitionString(const FormatBeschreibungNichtAbgeschlosseneEnumeration* beschreibung);

    FormatTyp getTyp() const override { return FormatTyp::STRING; }
    /// The lengths to report for a field, which need not be those that the check enforces.
    int getMinLaenge() const { return feldMinLaenge_; }
    int getMaxLaenge() const { return feldMaxLaenge_; }

    std::string convert(const std::string& wert, const DarstellungsInformationIntern& darstellung,
                        bool zurDarstellung,
                        const IDefdatenSteuernummer* defdatenSteuernummer) const override;

private:
    struct Enumeration {
        std::vector<std::string> werte;
        std::vector<std::string> oberflaechenwerte;
        std::map<std::string, std::string> zurDarstellung;
        std::map<std::string, std::string> vonDarstellung;
    };

    std::optional<Befund> pruefe(const std::string& wert, const Umgebung& umgebung) const override;
    bool istErlaubt(const std::string& wert, const DarstellungsInformationIntern& darstellung) const;
    bool zeigtOberflaechenwerte(const DarstellungsInformationIntern& darstellung) const;

    int minLaenge_ = KEINE_VORGABE;
    int maxLaenge_ = KEINE_VORGABE;
    int feldMinLaenge_ = KEINE_VORGABE;
    int feldMaxLaenge_ = KEINE_VORGABE;
    bool zeilenumbruch_ = false;
    std::string fehlertext_;
    std::optional<Muster> muster_;
    /// The longest value on which `muster_` may be tried.
    std::size_t musterGrenze_ = 0;
    /// Only for a closed enumeration.
    std::optional<Enumeration> enumeration_;
};

/// Makes a message of a format's own error text: "$Feld$" becomes "$%1$", and "$Feld.Wert$" the value.
std::string ersetzeFeldPlatzhalter(const std::string& fehlertext, const std::string& wert);

} // namespace orvaskrules_18_0
