/*
 * Checks which rules run, in what order and for what kind of check, mainly by reading the trace
 * log. checkAll or check runs the rule set, a rule that finishes leaves a timing line, and
 * gelaufeneRegeln cuts these lines down to rule numbers. The two lists hold the order of a full
 * check. The last test looks at the findings instead, to show which values a partial check takes
 * into account.
 */
#include "runtime/base/Texte.h"
#include "tests/ruleset/frame/Prueflauf.h"

namespace {

using namespace testhilfen;
using namespace testing;

// These ten run in a full check even on an empty case. The 0 in brackets is the count from the
// timing line.
constexpr char FUER_JEDEN_FALL[] =
    "600035(0) 600011(0) 600253(0) 600597(0) 600640(0) 600641(0) 600642(0) 600010(0) 600019(0) 600050(0)";

// The literals join into one text, so each line but the last needs its blank at the end, or two
// numbers would merge. The order counts, as the full check is compared with it.
constexpr char FUER_DEN_VORDRUCK[] =
    // Summenpruefung
    "607702 607703 607705 607706 607707 607712 607713 607715 607716 607717 607718 607722 607723 607725 "
    "607726 607727 607728 607732 607733 607735 607736 607737 607742 607743 607745 607746 607747 607748 "
    "607772 607773 607774 607776 607777 607778 607779 607782 607783 607784 607786 607787 607788 607789 "
    "607792 607793 607794 607796 607797 607798 607799 607802 607803 607804 607805 607806 607807 607808 "
    "607809 607810 607812 607813 607814 607815 607816 607822 607823 607824 607825 607834 607837 607840 "
    "608006 608010 608015 608021 608030 608055 608060 608065 608067 608068 608070 608075 608080 607861 "
    "607862 607863 607864 607865 607866 607867 607868 607869 607870 607871 607872 "
    // Schuldzinsen
    "606425 606426 606461 606475 606481 607410 607415 607420 607426 607430 607440 607450 607460 606408 "
    "606409 607414 606418 606419 606428 606429 606438 606439 606448 606449 606458 606459 606468 606469 "
    "606491 606492 606493 606473 606476 600647 606600 606610 "
    // WirtschaftsgutEinzelaufstellung
    "606500 606501 606502 606503 606504 606507 606508 606509 606510 606511 606512 606513 606514 606400 "
    "606515 "
    // AnlagegueterSummenpruefung
    "607700 606700 606707 606708 606709 606710 606717 606718 606719 606720 606727 606728 606729 606730 "
    "606737 606738 606739 606740 606747 606748 606749 606750 606757 606758 606759 606760 606767 606768 "
    "606871 606872 606873 606874 606875 606876 606877 606878 606879 606880 606881 606882 606883 606884 "
    "606885 606886 606887 606888 606889 606890 606891 606901 606902 606903 606911 606912 606913 606914 "
    "606915 606921 606931 606932 606933 606934 606935 606941 606942 606943 606944 606951 606952 606955 "
    "606956 606957 606958 608046 608071 606839 606836 606837 "
    // PruefungUebertraege
    "604010 604020 604030 604040 607846 604008 604009 604018 604019 604028 604029 604038 604039 606840 "
    "606846 607847 607848 607849 607850 607851 "
    // Neuaufnahmen
    "600013 600014 "
    // Sachbereich20
    "600210 600240 600250 600251 600260 600271 "
    // Sachbereich25
    "600546 600632 600573 600561 600575 600604 600643 600646 600644 600645 600572 600650 600651 600652 "
    "600653 "
    // Sachbereich27
    "600862 600872 600873 600874 600875 600859 600878 600883 600899 600891 "
    // Sachbereich29
    "600901 "
    // Sachbereich15
    "600018 600021 600022 600023 600024 600025 600051 600043 600614";

class Regellauf : public Prueflauf {
protected:
    /// By their timing lines; with the count where it is not 1.
    Texte gelaufeneRegeln() const {
        Texte regeln;
        // A line such as TRACE Kafu_600035(0): 12 microsec becomes 600035(0). Trace lines with
        // another ending are passed over.
        for (const std::string& zeile : zeilenNach("TRACE Kafu_"))
            if (zeile.ends_with(" microsec"))
                regeln.push_back(zeile.substr(0, zeile.find(": ")));
        return regeln;
    }
};

TEST_F(Regellauf, AFullCheckRunsEveryRuleOnceInItsPlace) {
    // Both kinds give the same list, since the rule set has no hint rules.
    for (const Regelart art : {Regelart::FEHLER, Regelart::ALLE}) {
        modus.regelart = art;
        EXPECT_THAT(checkAll(), IsEmpty());
        EXPECT_EQ(join(gelaufeneRegeln(), ' '), std::string(FUER_JEDEN_FALL) + " " + FUER_DEN_VORDRUCK);
    }
}

TEST_F(Regellauf, WithoutAnAcceptedValueOfTheFormOnlyTenRulesRun) {
    // The third case does fill a field of the form, but its text is no amount and is rejected, so
    // the form still counts as empty.
    const Fall faelle[] = {{}, {{"0100070", "Kopf"}}, {{"6000101", "kein Betrag"}}};
    for (const Fall& ohneVordruck : faelle) {
        fall = ohneVordruck;
        checkAll();
        EXPECT_EQ(join(gelaufeneRegeln(), ' '), FUER_JEDEN_FALL);
    }
}

TEST_F(Regellauf, ThereAreNoHintRules) {
    modus.regelart = Regelart::HINWEIS;
    // Rule 600035 would report this gap if it ran.
    fall.entferne("6000016");
    EXPECT_THAT(checkAll(), IsEmpty());
    EXPECT_THAT(gelaufeneRegeln(), IsEmpty());
    EXPECT_THAT(check({"6000016"}), IsEmpty());
    EXPECT_THAT(gelaufeneRegeln(), IsEmpty());
}

TEST_F(Regellauf, AnUnknownKindOfRulesIsRefused) {
    const auto wirft = ThrowsMessage<std::runtime_error>(StrEq("Regelart 3 wird nicht unterstuetzt."));
    modus.regelart = static_cast<Regelart>(3);
    EXPECT_THAT([&] { checkAll(); }, wirft);
    EXPECT_THAT(gelaufeneRegeln(), IsEmpty());
    // Refused even when there is no relevant field that could lead to a rule.
    EXPECT_THAT([&] { check({}); }, wirft);
}

TEST_F(Regellauf, TheFindingThatReachesTheMaximumIsTheLast) {
    fall = {};
    modus.maxAnzahlWerteFehler = 2;
    EXPECT_THAT(checkAll(), ElementsAre("600035 6000016/1.1", "600253 6001201/1.1"));
    // 600253 ran but is not listed: its finding reached the maximum and broke it off before a
    // timing line was written.
    EXPECT_THAT(gelaufeneRegeln(), ElementsAre("600035(0)", "600011(0)"));
    // The partial check has another order, 600019 ahead of 600035, and stops before 600010 can
    // report 6000017.
    EXPECT_THAT(check({"6000013", "6000016", "6000017"}),
                ElementsAre("600019 6000013/1.1", "600035 6000016/1.1"));
}

TEST_F(Regellauf, APartialCheckRunsTheRulesThatReportOnItsFields) {
    // The order within and between groups is that of the lists: 607804, 600647, 606400 and 606914
    // come from the first four groups in turn. A rule for every case runs among the groups here,
    // as 600597 does between 604040 and 600604. It also loses its (0), because a field named
    // without a copy counts as copy 1.
    const struct {
        const char* zeigt;
        Texte relevante;
        const char* regeln;
    } faelle[] = {
        {"the order of the group", {"6012601"}, "606481 607420 606418 606419 606491 606493"},
        {"the order of the groups", {"6007421"}, "607804 600647 606400 606914"},
        {"a rule for every case keeps its place", {"6005301"}, "604040 600597 600604 600614"},
        {"fields by name", {"6000017", "6000013"}, "600018 600019 600021 600024 600010"},
        {"once for several rows", {"6007011/1.1", "6007011/1.3"}, "606500"},
        {"the count is the form copy", {"6000016/2.1"}, "600035(2)"},
        {"fields that no rule reports on", {"0100070", "6007012", "6017403", "6000021"}, ""},
    };
    for (const Regelart art : {Regelart::FEHLER, Regelart::ALLE}) {
        modus.regelart = art;
        for (const auto& [zeigt, relevante, regeln] : faelle) {
            check(relevante);
            EXPECT_EQ(join(gelaufeneRegeln(), ' '), regeln) << zeigt;
        }
    }
}

TEST_F(Regellauf, APartialCheckOfAllFieldsRunsEveryRuleOnce) {
    check(validator.getFeldnamen());
    // The partial check counts copy 1, which the log leaves out, so (0) has to go. The rules for
    // every case stand in other places here, hence the comparison without order, which still
    // catches a rule that runs twice.
    const std::string alle = replaceAll(FUER_JEDEN_FALL, "(0)", "") + " " + FUER_DEN_VORDRUCK;
    EXPECT_THAT(gelaufeneRegeln(), UnorderedElementsAreArray(split(alle, ' ')));
}

TEST_F(Regellauf, APartialCheckJudgesOnlyRelevantValues) {
    fall.setze("6005501", "0,01");
    // 604030 needs both fields to be relevant: without 6001201 the same amount goes unreported.
    EXPECT_THAT(check({"6005501", "6001201"}), ElementsAre("604030 6005501/1.1"));
    EXPECT_THAT(check({"6005501"}), IsEmpty());

    fall.entferne("6007011/1.2");
    fall.entferne("6007011/1.3");
    // Row 3 lacks the value as well, but 6007011/1.3 is not among the relevant fields.
    EXPECT_THAT(check({"6007011/1.2", "6007012/1.2", "6007012/1.3"}), ElementsAre("606500 6007011/1.2"));
    // Row 0 stands for the whole column, so both gaps are found.
    EXPECT_THAT(check({"6007011/1.0", "6007012/1.0"}),
                ElementsAre("606500 6007011/1.2", "606500 6007011/1.3"));
}

} // namespace
