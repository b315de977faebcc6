/*
 * Holds the rules against the table `alleProben()`: `fallMit` turns the text of a case into data,
 * `Pruefung` checks it, and `felder` filters the findings down to one rule. `fuerJedenFall`
 * supplies the expected keys, one for a reporting case and none for a silent one. The first test
 * makes the others complete, as it compares the rules that ran with those in the table. The last
 * one pins the messages.
 */
#include "tests/ruleset/rules/Proben.h"
#include "tests/ruleset/rules/Pruefung.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace testhilfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The entries and, in a row below theirs, a name that no rule objects to. It keeps the form present and
/// their rows in view, whichever of them is rejected.
Fall fallMit(const std::string& eintraege) {
    Fall fall = mit({}, eintraege);
    FeldSchluessel::Nummer zeile = 1;
    // The row found so far is also the lower bound of the clamp, so it never falls: values in rows
    // 4 and 1 give 5 and leave it at 5. A value in row 99 keeps the name in row 99, and without
    // entries it goes to row 1.
    for (const auto& [schluessel, wert] : fall.werte)
        zeile = std::clamp<FeldSchluessel::Nummer>(schluessel.getNummer2() + 1, zeile, 99);
    fall.werte[FeldSchluessel("6007424", 1, zeile)] = "Anteil";
    return fall;
}

/// The keys on which the rule reported; "formalePruefung" gives those of the formal findings.
std::vector<std::string> felder(const Befunde& befunde, const std::string& regelId) {
    // Order and duplicates are kept, so a rule that reports twice on one key fails the comparison.
    std::vector<std::string> ergebnis;
    for (const Befund& befund : befunde.alle)
        if (befund.regelId == regelId)
            ergebnis.push_back(befund.feld);
    return ergebnis;
}

std::string regelId(const Probe& probe) {
    return "Kafu_" + probe.regel;
}

/// Calls `pruefe(probe, fall, erwartet)` for every case of the table, with the keys that the rule reports on.
template <class Funktion>
void fuerJedenFall(Funktion pruefe) {
    for (const Probe& probe : alleProben()) {
        const auto pruefeAlle = [&](const auto& faelle, const std::vector<std::string>& erwartet) {
            for (const std::string& fall : faelle) {
                SCOPED_TRACE(probe.regel + " on \"" + fall + "\"");
                pruefe(probe, fall, erwartet);
            }
        };
        // Brought into the full form that findings use, as 6000601 becomes 6000601/1.1.
        pruefeAlle(probe.meldet, {FeldSchluessel(probe.feld).toString()});
        pruefeAlle(probe.schweigt, {});
    }
}

TEST(Regeln, TheTableLeavesNoRuleOut) {
    Pruefung pruefung;
    // The rules that ran are read from the trace lines, so the log has to be switched before the
    // check.
    pruefung.protokoll = Protokoll(Protokoll::TRACE);
    pruefung.vollstaendig(fallMit(""));
    // A multiset, so that a rule that runs twice does not match its single entry in the set below.
    std::multiset<std::string> gelaufen;
    for (const std::string_view zeile : pruefung.protokoll.zeilen)
        if (const std::string_view anfang = "TRACE Kafu_"; zeile.starts_with(anfang))
            gelaufen.emplace(zeile.substr(anfang.size(), 6));

    std::set<std::string> erprobt;
    for (const Probe& probe : alleProben())
        if (!probe.meldet.empty() && !probe.schweigt.empty())
            erprobt.insert(probe.regel);

    EXPECT_THAT(erprobt, SizeIs(297));
    EXPECT_THAT(gelaufen, testing::ElementsAreArray(erprobt));
}

TEST(Regeln, EachReportsOnItsFieldAndOnlyBeyondItsLimits) {
    Pruefung pruefung;
    fuerJedenFall([&](const Probe& probe, const std::string& fall, const auto& erwartet) {
        const Befunde befunde = pruefung.vollstaendig(fallMit(fall));
        // Otherwise a rule could owe its silence to a rejected value.
        EXPECT_THAT(felder(befunde, "formalePruefung"), IsEmpty());
        EXPECT_EQ(felder(befunde, regelId(probe)), erwartet);
    });
}

TEST(Regeln, APartialCheckOfAllFieldsReachesEachOfThem) {
    Pruefung pruefung;
    const std::set<FeldSchluessel> alle = pruefung.alleFelder();
    // `front()` needs at least one reporting case in every entry of the table.
    for (const Probe& probe : alleProben())
        EXPECT_THAT(felder(pruefung.teilweise(fallMit(probe.meldet.front()), alle), regelId(probe)),
                    ElementsAre(FeldSchluessel(probe.feld).toString()))
            << probe.regel;
}

// A rejected value is neither present nor absent, and not zero either: also not in the second of two
// comparisons.
TEST(Regeln, NoneReportsWhenOneOfItsValuesWasRejected) {
    Pruefung pruefung;
    fuerJedenFall([&](const Probe& probe, const std::string& fall, const auto&) {
        for (const std::string& eintrag : woerter(fall)) {
            const std::string feld = eintrag.substr(0, eintrag.find('='));
            // The appended entry replaces the value by an empty one, which is rejected:
            // "6000023=Ring" becomes "6000023=Ring 6000023=".
            const Befunde befunde = pruefung.vollstaendig(fallMit(fall + " " + feld + "="));
            EXPECT_THAT(felder(befunde, "formalePruefung"), ElementsAre(FeldSchluessel(feld).toString()));
            EXPECT_THAT(felder(befunde, regelId(probe)), IsEmpty()) << feld << " rejected";
        }
    });
}

TEST(Regeln, EachHasAnErrorMessageOfItsOwnWithItsSlipsOfWording) {
    Pruefung pruefung;
    std::map<std::string, std::string> meldungen;
    for (const Probe& probe : alleProben())
        for (const Befund& befund : pruefung.vollstaendig(fallMit(probe.meldet.front())).alle) {
            EXPECT_TRUE(befund.istFehler && befund.istWertFehler) << befund.regelId;
            EXPECT_EQ(befund.regelId, "Kafu_" + befund.fehlerId);
            // Also records other rules that the case sets off; a later text for the same id
            // replaces the earlier one.
            meldungen[befund.fehlerId] = befund.text;
        }
    // Walks a sorted map, so the rule numbers come in ascending order.
    const auto regelnMit = [&](auto merkmal) {
        std::vector<std::string> regeln;
        for (const auto& [regel, text] : meldungen)
            if (merkmal(text))
                regeln.push_back(regel);
        return regeln;
    };

    std::set<std::string> verschiedene;
    for (const auto& [regel, text] : meldungen)
        verschiedene.insert(text);
    // As many texts as rules, so no two rules share one.
    EXPECT_THAT(verschiedene, SizeIs(297));
    // These counts and lists pin the wording as it is, so changing a text means changing them as
    // well.
    EXPECT_THAT(regelnMit([](const std::string& text) { return text.find('"') != text.npos; }), SizeIs(16));
    EXPECT_THAT(regelnMit([](const std::string& text) { return text.find("  ") != text.npos; }),
                ElementsAre("600899"));
    EXPECT_THAT(regelnMit([](const std::string& text) { return !text.ends_with('.'); }),
                ElementsAre("600018", "600210", "604020"));
    EXPECT_THAT(meldungen["606891"], HasSubstr("Wirtschaftsgüter: Andere:Buchwert am Ende"));
}

} // namespace
} // namespace testhilfen
