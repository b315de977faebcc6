/*
 * Collects the findings of a run in memory, so that a test can compare them once the run is over.
 * Befunde turns each call of the result interface into a Befund, appended in order of arrival, and
 * answers the question for the number of errors from that same list.
 */
#pragma once

#include "runtime/base/Ergebnis.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testhilfen {

// Tests fill this by position, so the order of the members is part of its use.
struct Befund {
    bool istFehler;
    std::string regelId;
    std::string fehlerId;
    /// The key in its text form.
    std::string feld;
    std::string text;
    bool istWertFehler;

    // Compares all members, which lets ElementsAre check whole findings.
    bool operator==(const Befund&) const = default;
};

/// A sink that keeps what it receives.
class Befunde : public orvaskrules_18_0::IPruefErgebnis {
    using FeldSchluessel = orvaskrules_18_0::FeldSchluessel;

public:
    void addHinweis(const std::string& regelId, const std::string& fehlerId, const FeldSchluessel& feld,
                    const FeldSchluessel&, const std::string& text, bool istWertFehler) override {
        alle.push_back({false, regelId, fehlerId, feld.toString(), text, istWertFehler});
    }
    void addFehler(const std::string& regelId, const std::string& fehlerId, const FeldSchluessel& feld,
                   const FeldSchluessel&, const std::string& text, bool istWertFehler) override {
        alle.push_back({true, regelId, fehlerId, feld.toString(), text, istWertFehler});
    }
    // Hints are left out of the count. A type other than WERT_FEHLER counts the errors that are
    // not value errors.
    int getAnzahlFehler(orvaskrules_18_0::FehlerTyp typ) const override {
        const bool wertFehler = typ == orvaskrules_18_0::FehlerTyp::WERT_FEHLER;
        return static_cast<int>(std::ranges::count_if(alle, [&](const Befund& befund) {
            return befund.istFehler && befund.istWertFehler == wertFehler;
        }));
    }

    /// Each finding as its error id and its key: "600253 6001201/1.1".
    std::vector<std::string> kurz() const {
        std::vector<std::string> zeilen;
        for (const Befund& befund : alle)
            zeilen.push_back(befund.fehlerId + " " + befund.feld);
        return zeilen;
    }

    // Kept in order of arrival, which the tests rely on.
    std::vector<Befund> alle;
};

} // namespace testhilfen
