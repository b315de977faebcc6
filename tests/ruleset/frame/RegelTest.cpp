/*
 * Tests how a rule runs over rows, reports and fails, first mostly with a made-up rule and then
 * with real ones. Regelrahmen passes itself to CheckCommand as the inner validator: pruefe stores
 * its arguments, CheckCommand calls back alleRegeln, and that builds the rule, whose condition
 * calls inZeile with the row. Tests steer the rule through inZeile and read the findings and
 * zurueckgekehrt afterwards. The Bedingungsform tests run the whole rule set on altered statements
 * and pick out one finding.
 */
#include "ruleset/rules/Regel.h"

#include "ruleset/frame/Meta_wuxo_77_2011.h"
#include "runtime/engine/CheckCommand.h"
#include "tests/ruleset/frame/Prueflauf.h"

#include <algorithm>
#include <functional>

namespace {

using namespace testhilfen;
using namespace testing;
using namespace wuxo_77_2011;

const std::string AUSNAHME = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

/// Runs one rule on `fall`. Its condition holds in every row, after `inZeile` has been called with that row.
class Regelrahmen : public Prueflauf, private IValidatorIntern {
protected:
    // The callback alleRegeln gets neither argument, so both are parked in members. The findings
    // are cleared here because this path does not go through beginne.
    Texte pruefe(Geltung geltung, std::vector<int> index = {1}) {
        geltung_ = geltung;
        index_ = std::move(index);
        befunde.alle.clear();
        CheckCommand(this, modus, Meta_wuxo_77_2011::getInstanz().getMetaDataValidierung(), &protokoll)
            .validiereAlteSchnittstelle(&fall, bedingungen, &befunde);
        return befunde.kurz();
    }

    static Texte inZeilen(std::initializer_list<int> zeilen) {
        Texte befunde;
        for (const int zeile : zeilen)
            befunde.push_back("1 6007011/1." + std::to_string(zeile));
        return befunde;
    }

    // Must hold a callable: an empty std::function would throw when called and look like a failure
    // of the rule.
    std::function<void(int)> inZeile = [](int) {};
    // Stays false when an exception leaves the rule, which tells a failure handled inside it from
    // an abandoned run.
    bool zurueckgekehrt = false;

private:
    void alleRegeln(RegelBasis& basis, const ValidierungsModus&) override {
        const Bedingung immer([this](RegelBasis&, const Tupel& tupel) {
            inZeile(tupel.back());
            return true;
        });
        zurueckgekehrt = false;
        Regel("/KAFU/Probe", {"1", "6007011", immer, "Meldung", geltung_}).pruefe(basis, index_);
        zurueckgekehrt = true;
    }
    void relevanteRegeln(RegelBasis&, const ValidierungsModus&,
                         const std::map<std::string, IdentifierImpl>&) override {}

    Geltung geltung_{};
    std::vector<int> index_;
};

TEST_F(Regelrahmen, ASingleRuleReportsOnceWhateverTheIndex) {
    pruefe(Geltung::mitVordruck, {2, 7});
    EXPECT_THAT(befunde.alle, ElementsAre(Befund{true, "Kafu_1", "1", "6007011/1.1", "Meldung", true}));
}

TEST_F(Regelrahmen, TheIndexAndTheDataLimitTheRows) {
    // The first number picks the form copy and the second the row, with 0 or no second number
    // setting no limit. {1, 3} keeps row 3; {1, 4} and {2} point beyond the data and give nothing.
    const std::pair<std::vector<int>, Texte> faelle[] = {
        {{0}, inZeilen({1, 2, 3})},
        {{1}, inZeilen({1, 2, 3})},
        {{1, 0}, inZeilen({1, 2, 3})},
        {{1, 3}, inZeilen({3})},
        {{1, 4}, {}},
        {{2}, {}},
    };
    for (const auto& [index, erwartet] : faelle)
        EXPECT_EQ(pruefe(Geltung::jedeZeile, index), erwartet) << PrintToString(index);

    fall = {};
    EXPECT_EQ(pruefe(Geltung::jedeZeile), inZeilen({1}));
    // One value in row 99 of a different field is enough to have 99 rows judged.
    fall = {{"6007012/1.99", "1,00"}};
    EXPECT_THAT(pruefe(Geltung::jedeZeile), SizeIs(99));
}

TEST_F(Regelrahmen, AFailureEndsTheRuleAndIsReportedOnItsFirstRow) {
    inZeile = [](int zeile) {
        if (zeile == 2)
            throw std::overflow_error("zu gross");
    };
    // Row 1 reports, row 2 throws and row 3 is not reached. The failure is booked on row 1 too,
    // hence the same place twice.
    EXPECT_EQ(pruefe(Geltung::jedeZeile), inZeilen({1, 1}));
    EXPECT_EQ(befunde.alle.at(1).text, AUSNAHME + "zu gross");
    EXPECT_TRUE(zurueckgekehrt);

    // Now the failure is itself the second finding, which reaches the maximum and ends the run
    // instead of returning from the rule.
    modus.maxAnzahlWerteFehler = 2;
    EXPECT_EQ(pruefe(Geltung::jedeZeile), inZeilen({1, 1}));
    EXPECT_FALSE(zurueckgekehrt);
}

TEST_F(Regelrahmen, TheMaximumAndForeignExceptionsPass) {
    // Reaching the maximum must leave the rule without being taken for a failure, which would add
    // a finding on row 1.
    modus.maxAnzahlWerteFehler = 2;
    EXPECT_EQ(pruefe(Geltung::jedeZeile), inZeilen({1, 2}));
    EXPECT_FALSE(zurueckgekehrt);

    // An int is no std::exception, so the rule does not turn it into a finding and it reaches the
    // caller.
    inZeile = [](int) { throw 42; };
    EXPECT_THROW(pruefe(Geltung::mitVordruck), int);
}

TEST_F(Regelrahmen, AMissingApplicationConditionFailsItsRuleAlone) {
    bedingungen.clear();
    // Gives the later rule 600010 something to report, which proves that the run goes on after
    // 600011 has failed.
    fall.entferne("6000017");
    EXPECT_THAT(checkAll(), ElementsAre("600011 6000023/1.1", "600010 6000017/1.1"));
    EXPECT_THAT(befunde.alle.at(0).text,
                AllOf(StartsWith(AUSNAHME), HasSubstr("/KAFU/Neuaufnahmen/Kafu_600011")));
}

using Bedingungsform = Prueflauf;

// 607702: the rows of Kz 40.101 against their total, which is set wrong in every case.
TEST_F(Bedingungsform, AFaultyItemSilencesTheSumOnlyWithinTheRowsOfTheData) {
    const struct {
        const char* zeigt;
        std::vector<std::pair<const char*, const char*>> zusaetzlich;
        bool meldet;
    } faelle[] = {
        {"sound items", {}, true},
        {"a faulty item in a row of the data", {{"6007014/1.2", "-1,00"}}, false},
        {"a faulty item below the data", {{"6007014/1.4", "-1,00"}}, true},
        {"a faulty item in a row that another field fills",
         {{"6007014/1.4", "-1,00"}, {"6007011/1.4", "Regal"}},
         false},
    };
    const std::string befund = "607702 6007015/1.1";
    for (const auto& [zeigt, zusaetzlich, meldet] : faelle) {
        // Each case needs a fresh statement, or earlier changes would add up. The data has three
        // rows. A faulty item alone in row 4 does not lengthen it, but the text Regal in that row
        // does, and then the sum falls silent.
        fall = vollstaendigeErklaerung(3);
        fall.setze("6007015", "0,00");
        for (const auto& [schluessel, wert] : zusaetzlich)
            fall.setze(schluessel, wert);
        const Texte befunde = checkAll();
        EXPECT_EQ(std::ranges::count(befunde, befund), meldet ? 1 : 0) << zeigt;
    }
}

// 600013: street, postcode and town are given together or not at all. A rejected one is passed over, so the
// others are judged on their own.
TEST_F(Bedingungsform, EntriesThatGoTogetherAreJudgedWithoutTheRejectedOnes) {
    // One character more than 6000023 accepts. It must outlive the table, which keeps its c_str
    // pointer.
    const std::string zuLang(31, 'a');
    const struct {
        const char* zeigt;
        std::vector<std::pair<const char*, const char*>> aenderungen;
        bool meldet;
    } faelle[] = {
        {"an address without its town", {{"6000025", nullptr}}, true},
        {"a rejected street and no town", {{"6000023", zuLang.c_str()}, {"6000025", nullptr}}, true},
        {"a rejected street alone",
         {{"6000023", zuLang.c_str()}, {"6000024", nullptr}, {"6000025", nullptr}},
         false},
        {"street and town with a rejected postcode", {{"6000024", "0106a"}}, false},
    };
    for (const auto& [zeigt, aenderungen, meldet] : faelle) {
        fall = vollstaendigeErklaerung(3);
        // A null value removes the field. What is left after rejection decides: a bare postcode is
        // reported, nothing at all is not, and street and town beside a rejected postcode pass.
        for (const auto& [schluessel, wert] : aenderungen)
            wert ? fall.setze(schluessel, wert) : fall.entferne(schluessel);
        const Texte befunde = checkAll();
        EXPECT_EQ(std::ranges::count(befunde, "600013 6000023/1.1"), meldet ? 1 : 0) << zeigt;
    }
}

} // namespace
