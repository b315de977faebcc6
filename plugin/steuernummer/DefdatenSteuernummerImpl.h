#pragma once

#include "plugin/steuernummer/SteuernummerFormat.h"
#include "runtime/base/IDefdatenSteuernummer.h"

#include <array>
#include <string>
#include <vector>

// The runtime's view of the states' tables and of the host's tax offices. A `lade...` that throws leaves its
// object as it was.

namespace checkKafu2011 {

class FormatierungImpl final : public orvaskrules_18_0::IFormatierung {
public:
    void ladeFormat(int praefix);

    int getLaengeBezirk() const override { return zeile_.laengeBezirk; }
    int getLaengeFinanzamt() const override { return zeile_.laengeFinanzamt; }
    int getLaengePruefziffer() const override { return zeile_.laengePruefziffer; }
    int getLaengeUnterscheidungsnummer() const override { return zeile_.laengeUnterscheidungsnummer; }
    const std::string& getPraefix() const override { return praefix_; }
    const std::string& getTrenner1() const override { return trenner1_; }
    const std::string& getTrenner2() const override { return trenner2_; }
    const std::string& getSuffix() const override { return suffix_; }

private:
    SteuernummerFormatZeile zeile_{};
    std::string praefix_;
    std::string trenner1_;
    std::string trenner2_;
    std::string suffix_;
};

class PruefziffernverfahrenDefinitionImpl final : public orvaskrules_18_0::IPruefziffernverfahrenDefinition {
public:
    void ladeVerfahren(int praefix, int bufaNr, int bezirk);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getFaktoren() const override { return faktoren_; }
    const std::vector<int>& getSummanden() const override { return summanden_; }

private:
    std::string name_;
    std::vector<int> faktoren_;
    std::vector<int> summanden_;
};

class FinanzamtAdresseImpl final : public orvaskrules_18_0::IFinanzamtAdresse {
public:
    /// Asks the host. The address is empty when the host has no data service for tax offices.
    void ladeFinanzamt(int bufaNr);

    const std::string& getAdressteil1() const override { return teile_[0]; }
    const std::string& getAdressteil2() const override { return teile_[1]; }
    const std::string& getAdressteil3() const override { return teile_[2]; }
    const std::string& getAdressteil4() const override { return teile_[3]; }

private:
    std::array<std::string, 4> teile_;
};

/// Belongs to one validation. Making it allocates nothing; each answer is loaded when it is asked for.
class DefdatenSteuernummerImpl final : public orvaskrules_18_0::IDefdatenSteuernummer {
public:
    const orvaskrules_18_0::IFormatierung& getFormatierung(int praefix) const override;
    bool pruefeBufaNr(int bufaNr) const override;
    const orvaskrules_18_0::IPruefziffernverfahrenDefinition&
    getPruefziffernverfahren(int praefix, int bufaNr, int bezirk) const override;
    const orvaskrules_18_0::IFinanzamtAdresse& getFinanzamtAdresse(int bufaNr) const override;
    std::string getBundeslandKuerzel(int praefix) const override;
    const std::vector<orvaskrules_18_0::Negativmuster>& getNegativmuster(int praefix) const override;
    bool istBundeslandKuerzel(const std::string& kuerzel) const override;

private:
    // The latest answer of each kind.
    mutable FormatierungImpl formatierung_;
    mutable PruefziffernverfahrenDefinitionImpl verfahren_;
    mutable FinanzamtAdresseImpl adresse_;
    mutable std::vector<orvaskrules_18_0::Negativmuster> negativmuster_;
};

} // namespace checkKafu2011
