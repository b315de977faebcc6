/*
 * Turns a short text notation into cases and runs them through the validator. `mit` edits a copy
 * of a case, and `Pruefung` hands it to a full or a partial check and returns the findings. The
 * same object is registered as the application condition that the validator can ask, so a test
 * sets the answer through a public member before it checks.
 */
#pragma once

#include "ruleset/frame/Validator_wuxo_77_2011.h"
#include "runtime/base/ValidierungsModus.h"
#include "tests/support/Befunde.h"
#include "tests/support/Fall.h"
#include "tests/support/Protokoll.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace testhilfen {

inline std::vector<std::string> woerter(const std::string& text) {
    std::vector<std::string> ergebnis;
    std::istringstream eingabe(text);
    for (std::string wort; eingabe >> wort;)
        ergebnis.push_back(wort);
    return ergebnis;
}

/// `fall` with the entries "6000401=1000,00 6007014/1.3=5,00". A key without "=" is taken out.
inline Fall mit(Fall fall, const std::string& eintraege) {
    for (const std::string& eintrag : woerter(eintraege)) {
        // Only the first "=" splits, so a value may contain another. "6000401=" sets an empty
        // value instead of taking the key out.
        if (const auto gleich = eintrag.find('='); gleich != std::string::npos)
            fall.setze(eintrag.substr(0, gleich), eintrag.substr(gleich + 1));
        else
            fall.entferne(eintrag);
    }
    return fall;
}

/// Checks cases through the validator's public interface, as a host does.
class Pruefung : private orvaskrules_18_0::IApplikationsBedingung {
public:
    Befunde vollstaendig(Fall fall) {
        Befunde befunde;
        validator_.checkAll(fall, bedingungen(), befunde, {}, protokoll);
        return befunde;
    }

    Befunde teilweise(Fall fall, const std::set<FeldSchluessel>& relevante) {
        Befunde befunde;
        validator_.check(fall, relevante, bedingungen(), befunde, {}, protokoll);
        return befunde;
    }

    /// One pattern for each field of the form, which stands for all its rows.
    std::set<FeldSchluessel> alleFelder() const {
        std::set<FeldSchluessel> felder;
        for (const std::string& name : validator_.getFeldnamen())
            felder.emplace(name, 1, 0);
        return felder;
    }

    bool istNeuaufnahme = true;
    Protokoll protokoll{Protokoll::AUS};

private:
    // Holds a pointer to the object itself, so it is built for each call and stays right for a
    // copied `Pruefung`.
    orvaskrules_18_0::ApplikationsBedingungen bedingungen() { return {{"SteuerfallIstNeuaufnahme", this}}; }

    bool pruefe(orvaskrules_18_0::ISteuerfalldaten*, const FeldSchluessel&, const std::set<FeldSchluessel>&,
                const std::set<FeldSchluessel>&, orvaskrules_18_0::ILogger*) override {
        return istNeuaufnahme;
    }

    wuxo_77_2011::Validator_wuxo_77_2011 validator_;
};

} // namespace testhilfen
