#pragma once

#include "ruleset/frame/Validator_wuxo_77_2011.h"
#include "runtime/base/ValidierungsModus.h"
#include "tests/support/Befunde.h"
#include "tests/support/Erklaerung.h"
#include "tests/support/FesteBedingung.h"
#include "tests/support/Protokoll.h"

#include <gmock/gmock.h>

namespace testhilfen {

using namespace orvaskrules_18_0;
using Texte = std::vector<std::string>;

/// Checks `fall`, at first a sound statement with three rows. Each check starts with an empty sink and log.
class Prueflauf : public testing::Test {
protected:
    /// Both give the findings in their short form.
    Texte checkAll() {
        beginne();
        validator.checkAll(fall, bedingungen, befunde, modus, protokoll);
        return befunde.kurz();
    }

    Texte check(const Texte& relevante) {
        std::set<FeldSchluessel> schluessel;
        for (const std::string& text : relevante)
            schluessel.emplace(text);
        beginne();
        validator.check(fall, schluessel, bedingungen, befunde, modus, protokoll);
        return befunde.kurz();
    }

    /// What follows `anfang` in each log line that starts with it.
    Texte zeilenNach(std::string_view anfang) const {
        Texte reste;
        for (const std::string& zeile : protokoll.zeilen)
            if (zeile.starts_with(anfang))
                reste.push_back(zeile.substr(anfang.size()));
        return reste;
    }

    FesteBedingung keineNeuaufnahme{false};
    wuxo_77_2011::Validator_wuxo_77_2011 validator;
    Fall fall = vollstaendigeErklaerung(3);
    ApplikationsBedingungen bedingungen = {{"SteuerfallIstNeuaufnahme", &keineNeuaufnahme}};
    ValidierungsModus modus;
    Befunde befunde;
    Protokoll protokoll;

private:
    void beginne() {
        befunde.alle.clear();
        protokoll.zeilen.clear();
    }
};

} // namespace testhilfen
