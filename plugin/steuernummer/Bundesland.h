#pragma once

#include <string>
#include <string_view>

namespace wuxo::pluginbasis::common {

/// A federal state, or the federal office.
class Bundesland {
public:
    enum Nummer {
        BUNDESAMT,
        BADEN_WUERTTEMBERG,
        BAYERN,
        BERLIN,
        BRANDENBURG,
        BREMEN,
        HAMBURG,
        HESSEN,
        MECKLENBURG_VORPOMMERN,
        NIEDERSACHSEN,
        NORDRHEIN_WESTFALEN,
        RHEINLAND_PFALZ,
        SAARLAND,
        SACHSEN,
        SACHSEN_ANHALT,
        SCHLESWIG_HOLSTEIN,
        THUERINGEN
    };

    /// Name and abbreviation are empty for a number that is no state's.
    explicit Bundesland(int landNr);
    Bundesland(const Bundesland&) = default;
    Bundesland& operator=(const Bundesland&) = default;
    virtual ~Bundesland() = default;

    /// The state whose tax-office numbers begin with these two digits; the federal office when there is none.
    static Bundesland bundeslandZuPraefix(int praefix);
    /// Empty for a prefix that neither a state nor the federal office has.
    static std::string kuerzelZuPraefix(int praefix);
    static bool istKuerzel(std::string_view text);

    int getLandNr() const { return landNr_; }
    std::string getName() const { return std::string(name_); }
    std::string getKuerzel() const { return std::string(kuerzel_); }

    bool operator==(const Bundesland& anderes) const { return landNr_ == anderes.landNr_; }
    bool operator==(int landNr) const { return landNr_ == landNr; }

private:
    int landNr_;
    std::string_view name_;
    std::string_view kuerzel_;
};

} // namespace wuxo::pluginbasis::common
