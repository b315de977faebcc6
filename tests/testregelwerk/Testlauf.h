#pragma once

#include "runtime/engine/CheckCommand.h"
#include "runtime/rules/RegelBasis.h"
#include "tests/support/Befunde.h"
#include "tests/support/Fall.h"
#include "tests/support/Protokoll.h"
#include "tests/testregelwerk/TestMeta.h"

#include <functional>
#include <optional>
#include <set>

namespace testhilfen {

/// One validation over the test rule set, whose only rule is a function of the test's.
class Testlauf : public orvaskrules_18_0::IValidatorIntern {
    using RegelBasis = orvaskrules_18_0::RegelBasis;
    using ValidierungsModus = orvaskrules_18_0::ValidierungsModus;

public:
    using Regel = std::function<void(RegelBasis&)>;
    using RelevanteFelder = std::map<std::string, orvaskrules_18_0::IdentifierImpl>;

    explicit Testlauf(Fall werte = {}, TestMeta::Optionen optionen = {})
        : fall(std::move(werte)), meta(optionen) {}

    /// Makes the run a partial check.
    Testlauf& nur(std::initializer_list<std::string_view> schluessel) {
        relevante.emplace(schluessel.begin(), schluessel.end());
        return *this;
    }

    /// Runs over the case; true when the rule was called.
    bool starte(Regel regel = nullptr) {
        auto command = erzeugeCommand(std::move(regel));
        if (relevante)
            command.teilvalidiereAlteSchnittstelle(&fall, *relevante, bedingungen, &befunde);
        else
            command.validiereAlteSchnittstelle(&fall, bedingungen, &befunde);
        return gelaufen_;
    }

    /// What the function answers when it runs as the rule.
    template <class Frage>
    auto frage(Frage frage) {
        std::optional<std::invoke_result_t<Frage, RegelBasis&>> antwort;
        starte([&](RegelBasis& basis) { antwort = frage(basis); });
        return antwort.value();
    }

    orvaskrules_18_0::CheckCommand erzeugeCommand(Regel regel) {
        regel_ = std::move(regel);
        gelaufen_ = false;
        return {this, modus, meta.sicht(), &protokoll};
    }

    Fall fall;
    TestMeta meta;
    ValidierungsModus modus;
    orvaskrules_18_0::ApplikationsBedingungen bedingungen;
    std::optional<std::set<FeldSchluessel>> relevante;

    Protokoll protokoll{Protokoll::INFO};
    Befunde befunde;
    /// What a partial check handed to the rule set.
    RelevanteFelder relevanteFelder;

private:
    void alleRegeln(RegelBasis& basis, const ValidierungsModus&) override {
        gelaufen_ = true;
        basis.setzeRegel("/F/G/Probe", orvaskrules_18_0::Regelart::FEHLER, false);
        if (regel_)
            regel_(basis);
    }
    void relevanteRegeln(RegelBasis& basis, const ValidierungsModus& laufModus,
                         const RelevanteFelder& felder) override {
        relevanteFelder = felder;
        alleRegeln(basis, laufModus);
    }

    Regel regel_;
    bool gelaufen_ = false;
};

} // namespace testhilfen
