#pragma once

#include "host/wuxobasis/ErklSteuerFall.h"
#include "host/wuxobasis/PruefErgebnis.h"
#include "tests/support/Fall.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Cases and findings on the host's side of the plug-in.

namespace testhilfen {

using wuxo::data::WuxoErklSteuerFall;

/// `hostFall({{"6007014/1.3", "1200,00"}})`
inline WuxoErklSteuerFall hostFall(std::initializer_list<std::pair<std::string_view, std::string>> werte) {
    WuxoErklSteuerFall fall;
    for (const auto& [schluessel, wert] : werte)
        fall.setWert(wuxo::FeldSchluessel::parse(schluessel), wert, false);
    return fall;
}

inline WuxoErklSteuerFall alsHostFall(const Fall& vorlage) {
    WuxoErklSteuerFall fall;
    for (const auto& [feld, wert] : vorlage.werte)
        fall.setWert(wuxo::FeldSchluessel::parse(feld.toString()), wert, false);
    return fall;
}

/// What the plug-in wrote into the case, by the keys' text form.
inline std::map<std::string, std::string> abgeleitet(const wuxo::data::WuxoSteuerFallBase& fall) {
    std::map<std::string, std::string> werte;
    for (const auto& [feld, wert] : fall.getAbgeleiteteWerte())
        werte[feld.toString()] = wert;
    return werte;
}

/// Each finding as its rule id, its error id and its key: "formalePruefung 10061 9999999/1.1".
inline std::vector<std::string> kurz(const wuxo::WuxoPruefErgebnis& ergebnis) {
    std::vector<std::string> zeilen;
    for (const auto& meldung : ergebnis.getMeldungen())
        zeilen.push_back(meldung.regelId.text + " " + meldung.fehlerId.text + " " + meldung.feld.toString());
    return zeilen;
}

} // namespace testhilfen
