/*
 * Serves the verifier tests with tax-number data from public fields, so that a test sets a value
 * and the next call sees it. Many getters return references into the object, which must therefore
 * outlive their use. Only state 91 has a format and a short name; procedure, blocking patterns and
 * offices are answered without regard to the state.
 */
#pragma once

#include "runtime/base/IDefdatenSteuernummer.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace testhilfen {

/// Tax-number data with a single state, prefix 91, in which a test may change every detail.
struct TestDefdaten final : orvaskrules_18_0::IDefdatenSteuernummer {
    struct Format final : orvaskrules_18_0::IFormatierung {
        int getLaengeBezirk() const override { return 3; }
        int getLaengeFinanzamt() const override { return laengeFinanzamt; }
        int getLaengePruefziffer() const override { return 1; }
        int getLaengeUnterscheidungsnummer() const override { return 4; }
        const std::string& getPraefix() const override { return praefix; }
        const std::string& getTrenner1() const override { return trenner1; }
        const std::string& getTrenner2() const override { return trenner2; }
        const std::string& getSuffix() const override { return suffix; }

        // 4 shows the whole office number 9181, 2 only its last digits 81.
        int laengeFinanzamt = 4;
        std::string praefix;
        std::string trenner1 = "/";
        std::string trenner2 = "/";
        std::string suffix;
    };

    struct Verfahren final : orvaskrules_18_0::IPruefziffernverfahrenDefinition {
        const std::string& getName() const override { return name; }
        const std::vector<int>& getFaktoren() const override { return faktoren; }
        const std::vector<int>& getSummanden() const override { return summanden; }

        std::string name = "11er-Verfahren";
        // One factor for each of the twelve digits before the check digit; the zeros leave out the
        // first and the fifth.
        std::vector<int> faktoren = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
        // May stay empty for the default procedure; the 2er-Verfahren needs twelve.
        std::vector<int> summanden;
    };

    const Format& getFormatierung(int praefix) const override {
        if (praefix != 91)
            throw std::runtime_error("Bundesland existiert nicht.");
        return format;
    }
    // Knows every number but one, so a test makes an office unknown by naming it in
    // unbekanntesAmt.
    bool pruefeBufaNr(int bufaNr) const override { return bufaNr != unbekanntesAmt; }
    const Verfahren& getPruefziffernverfahren(int, int, int) const override { return verfahren; }
    const orvaskrules_18_0::IFinanzamtAdresse& getFinanzamtAdresse(int) const override {
        throw std::logic_error("no check needs an address");
    }
    // An unknown state gives an empty text here, not the exception of getFormatierung.
    std::string getBundeslandKuerzel(int praefix) const override { return praefix == 91 ? "BY" : ""; }
    const std::vector<orvaskrules_18_0::Negativmuster>& getNegativmuster(int) const override {
        return negativmuster;
    }
    bool istBundeslandKuerzel(const std::string& kuerzel) const override { return kuerzel == "BY"; }

    Format format;
    Verfahren verfahren;
    int unbekanntesAmt = 9199;
    std::vector<orvaskrules_18_0::Negativmuster> negativmuster;
};

} // namespace testhilfen
