#pragma once

#include "runtime/base/IValidator.h"

#include <memory>

namespace wuxo_77_2011 {

class R_wuxo_77_2011;

/// The validator of the form KAFU for 2011. It is cheap to make: the meta data and the rules, which all
/// validators share, are set up when they are first needed. Every exception of a check is logged and passed
/// on, and leaves no trace in the validator.
class Validator_wuxo_77_2011 final : public orvaskrules_18_0::IValidator {
public:
    Validator_wuxo_77_2011();
    ~Validator_wuxo_77_2011() override;

    /// Both checks write the call as a test case while the logger's debug level is on.
    void checkAll(orvaskrules_18_0::ISteuerfalldaten& steuerfall,
                  const orvaskrules_18_0::ApplikationsBedingungen& bedingungen,
                  orvaskrules_18_0::IPruefErgebnis& ergebnis,
                  const orvaskrules_18_0::ValidierungsModus& modus,
                  orvaskrules_18_0::ILogger& logger) override;
    void check(orvaskrules_18_0::ISteuerfalldaten& steuerfall,
               const std::set<orvaskrules_18_0::FeldSchluessel>& relevanteFelder,
               const orvaskrules_18_0::ApplikationsBedingungen& bedingungen,
               orvaskrules_18_0::IPruefErgebnis& ergebnis, const orvaskrules_18_0::ValidierungsModus& modus,
               orvaskrules_18_0::ILogger& logger) override;

    const orvaskrules_18_0::IMetaDatenartVZApp* getMeta() override;

    const std::string& getFileversion() const override { return fileversion_; }
    const std::string& getVersion() const override { return version_; }
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getVZ() const override { return vz_; }
    const std::string& getUfa() const override { return ufa_; }
    /// In the order of the field table.
    const std::vector<std::string>& getFeldnamen() const override;
    /// Nothing in this rule set depends on the flag.
    void setFlag(bool) override {}
    /// Answers fewer keys than the meta data do.
    boost::any getMerkmal(const std::string& schluessel) const override;

private:
    R_wuxo_77_2011& initialisiere();

    std::string vz_;
    std::string anwendung_;
    std::string ufa_;
    std::string fileversion_;
    std::string version_;
    std::unique_ptr<R_wuxo_77_2011> regelwerk_;
};

} // namespace wuxo_77_2011
