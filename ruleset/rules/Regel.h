#pragma once

#include "ruleset/rules/Bedingung.h"

#include <string>
#include <string_view>
#include <vector>

namespace wuxo_77_2011 {

/// When a full check evaluates a rule.
enum class Geltung {
    /// Once, if the case holds the form.
    mitVordruck,
    /// Once and before the others, also for a case without the form.
    jederFall,
    /// For each row of the lists, if the case holds the form.
    jedeZeile
};

/// A rule as its group states it: where the condition holds, the message is reported on the error field.
struct Regelzeile {
    const char* nummer;
    const char* fehlerfeld;
    Bedingung bedingung;
    const char* meldung;
    Geltung geltung = Geltung::mitVordruck;
};

/// A rule that is ready to run. It keeps nothing from one case to the next.
class Regel {
public:
    Regel(std::string_view gruppenpfad, Regelzeile zeile);

    /// "Kafu_600250"
    const std::string& getId() const { return id_; }
    const std::string& getFehlerfeld() const { return fehlerfeld_; }
    Geltung getGeltung() const { return geltung_; }

    /// `index` holds the form copy and perhaps the row, 0 for any; it restricts only a rule for each row.
    /// A standard exception ends the rule and becomes its finding, except for
    /// MaximaleAnzahlFehlerErreichtException, which passes.
    void pruefe(RegelBasis& basis, const std::vector<int>& index) const;

private:
    void pruefeZeilen(RegelBasis& basis, const std::vector<int>& index) const;
    /// False when the evaluation failed.
    bool pruefeInstanz(RegelBasis& basis, const Tupel& tupel) const;

    Bedingung bedingung_;
    Geltung geltung_;
    std::string nummer_;
    std::string id_;
    std::string pfad_;
    std::string fehlerfeld_;
    std::string meldung_;
};

} // namespace wuxo_77_2011
