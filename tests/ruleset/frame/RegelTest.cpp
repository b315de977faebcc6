#include "ruleset/rules/Regel.h"

#include "ruleset/frame/Meta_wuxo_77_2011.h"
#include "runtime/engine/CheckCommand.h"
#include "tests/ruleset/frame/Prueflauf.h"

#include <functional>

namespace {

using namespace testhilfen;
using namespace testing;
using namespace wuxo_77_2011;

const std::string AUSNAHME = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

/// Runs one rule on `fall`. Its condition holds in every row, after `inZeile` has been called with that row.
class Regelrahmen : public Prueflauf, private IValidatorIntern {
protected:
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

    std::function<void(int)> inZeile = [](int) {};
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
    fall = {{"6007012/1.99", "1,00"}};
    EXPECT_THAT(pruefe(Geltung::jedeZeile), SizeIs(99));
}

TEST_F(Regelrahmen, AFailureEndsTheRuleAndIsReportedOnItsFirstRow) {
    inZeile = [](int zeile) {
        if (zeile == 2)
            throw std::overflow_error("zu gross");
    };
    EXPECT_EQ(pruefe(Geltung::jedeZeile), inZeilen({1, 1}));
    EXPECT_EQ(befunde.alle.at(1).text, AUSNAHME + "zu gross");
    EXPECT_TRUE(zurueckgekehrt);

    modus.maxAnzahlWerteFehler = 2;
    EXPECT_EQ(pruefe(Geltung::jedeZeile), inZeilen({1, 1}));
    EXPECT_FALSE(zurueckgekehrt);
}

TEST_F(Regelrahmen, TheMaximumAndForeignExceptionsPass) {
    modus.maxAnzahlWerteFehler = 2;
    EXPECT_EQ(pruefe(Geltung::jedeZeile), inZeilen({1, 2}));
    EXPECT_FALSE(zurueckgekehrt);

    inZeile = [](int) { throw 42; };
    EXPECT_THROW(pruefe(Geltung::mitVordruck), int);
}

TEST_F(Regelrahmen, AMissingApplicationConditionFailsItsRuleAlone) {
    bedingungen.clear();
    fall.entferne("6000017");
    EXPECT_THAT(checkAll(), ElementsAre("600011 6000023/1.1", "600010 6000017/1.1"));
    EXPECT_THAT(befunde.alle.at(0).text,
                AllOf(StartsWith(AUSNAHME), HasSubstr("/KAFU/Neuaufnahmen/Kafu_600011")));
}

} // namespace
