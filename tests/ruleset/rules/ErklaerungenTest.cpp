/*
 * Checks whole statements, from an empty one to the largest, against the exact list of findings
 * that the validator gives. `mit` builds a case from text, often as a change to a statement that
 * passes, so that the findings come from the change alone. `Pruefung` runs it in full, or in part
 * with a set of relevant keys, and `kurz()` turns each finding into a string of rule and key. The
 * lists are compared in order, so another sequence of findings fails too.
 */
#include "tests/ruleset/rules/Pruefung.h"
#include "tests/support/Erklaerung.h"

#include <gmock/gmock.h>

namespace testhilfen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Liste = std::vector<std::string>;

/// The least that passes: a business that did nothing all year.
Fall kleinsteErklaerung() {
    // Blanks separate the entries, so no value here may contain one. The tests that change this
    // statement rely on it passing as it stands, which the row "nothing" confirms.
    return mit({},
               "6000016=Lindner 6000026=2893081508152 6000017=Tischlerei 6000013=3 6000019=2 6001201=0,00 "
               "6005301=0,00 6005501=0,00 6005601=0,00 6006801=0,00 6007002=0,00 6007202=0,00");
}

TEST(Erklaerungen, CompleteAndConsistentOnesPass) {
    Pruefung pruefung;
    for (const int zeilen : {1, 2, 10, 99}) {
        SCOPED_TRACE(zeilen);
        for (const Fall& fall : {vollstaendigeErklaerung(zeilen), groessteErklaerung(zeilen)}) {
            // A fixed part of 202 values plus 87 for each row: 289 for one row, 8815 for 99. An
            // incomplete fixture would fail here.
            EXPECT_THAT(fall.werte, SizeIs(202 + 87 * zeilen));
            EXPECT_THAT(pruefung.vollstaendig(fall).kurz(), IsEmpty());
            EXPECT_THAT(pruefung.teilweise(fall, pruefung.alleFelder()).kurz(), IsEmpty());
        }
    }
}

TEST(Erklaerungen, OneCentIsNoticedAmongTheLargestAmounts) {
    const Fall fall = groessteErklaerung(99);
    // Stops here if the fixture holds another amount, as the next change would then not be one
    // cent.
    ASSERT_EQ(fall.werte.at(FeldSchluessel("6007015")), "999999999999,99");
    EXPECT_THAT(Pruefung().vollstaendig(mit(fall, "6007015=999999999999,98")).kurz(),
                ElementsAre("607702 6007015/1.1", "608006 6007023/1.1"));
}

// In the sum cases 6007013 claims 9,00 against one accepted item of 5,00. Rule 607707 stays silent
// while an accepted value elsewhere in row 2 makes the rejected x count, and reports once nothing
// accepted reaches that row. In the case of the total, five entries of 1,00 add up to the claimed
// 5,00 and 600604 still reports, as not all of them are its items.
TEST(Erklaerungen, AChangeGivesExactlyItsFindings) {
    const struct {
        const char* zeigt;
        // Applied to the smallest statement. 6007012/1.5 means row 5, and a key without a row
        // means row 1.
        const char* aenderung;
        // In the order reported, the formal findings before those of the rules.
        Liste befunde;
    } faelle[] = {
        {"nothing", "", {}},
        {"an amount needs its cents", "6000401=1000", {"zahlOhneDezimalTrenner 6000401/1.1"}},
        {"and a comma before them", "6000401=1000.00", {"zahlHatUngueltigeZeichen 6000401/1.1"}},
        {"day and month need their closing dot",
         "6000302=01.07 6000303=30.06.2011",
         {"datumFormatFalsch 6000302/1.1"}},
        {"a long postcode never reaches its rule",
         "6000023=Ring 6000024=010670 6000025=Ulm",
         {"stringZuLang 6000024/1.1"}},
        {"a short one does", "6000023=Ring 6000024=1067 6000025=Ulm", {"600014 6000024/1.1"}},
        {"two parts of the address call for the third", "6000023=Ring 6000025=Ulm", {"600013 6000023/1.1"}},
        {"a rejected part of the address does not excuse a missing one",
         "6000023=Ring 6000024=D-1067",
         {"stringFalschesMuster 6000024/1.1", "600013 6000023/1.1"}},
        {"disposals cannot cancel out, as they have no sign",
         "6007011=Acker 6007020=5,00 6007020/1.2=-5,00 6007021=0,00",
         {"zahlMitVorzeichen 6007020/1.2", "607705 6007021/1.1", "600051 6000019/1.1"}},
        {"nor has the maximum of the debt interest",
         "6013501=1000,00 6013701=2050,00 6013801=-1050,00",
         {"zahlMitVorzeichen 6013801/1.1"}},
        {"a rejected item silences its sum",
         "6007011=Acker 6007012=5,00 6007012/1.2=x 6007011/1.2=Wiese 6007013=9,00",
         {"zahlHatUngueltigeZeichen 6007012/1.2"}},
        {"also when only another list reaches its row",
         "6007011=Acker 6007012=5,00 6007012/1.2=x 6007511/1.2=Aktie 6007013=9,00",
         {"zahlHatUngueltigeZeichen 6007012/1.2"}},
        {"but not beyond the last row with an accepted value",
         "6007011=Acker 6007012=5,00 6007012/1.2=x 6007013=9,00",
         {"zahlHatUngueltigeZeichen 6007012/1.2", "607707 6007013/1.1"}},
        {"a value in a row that does not exist is absent, not rejected",
         "6000016 6000016/1.2=Lindner",
         {"zuGrosseZeile 6000016/1.2", "600035 6000016/1.1"}},
        {"each row without a name is reported",
         "6007012/1.2=1,00 6007012/1.5=1,00 6007011/1.5=Acker 6007012/1.99=1,00 6007013=3,00",
         {"606500 6007011/1.2", "606500 6007011/1.99"}},
        {"expenses that are not deductible are no items of the total",
         "6004001=1,00 6004101=1,00 6005102=1,00 6004301=1,00 6005302=1,00 6005301=5,00 6005601=5,00 "
         "6006801=-5,00 6007002=-5,00 6007202=-5,00",
         {"600604 6005301/1.1"}},
        {"depreciation needs no asset register",
         "6001901=0,00 6002001=0,00 6002101=0,00 6002201=0,00 6003302=0,00",
         {}},
        {"a loss", "6001601=5,00 6005301=5,00 6005601=5,00 6006801=-5,00 6007002=-5,00 6007202=-5,00", {}},
    };
    Pruefung pruefung;
    for (const auto& fall : faelle)
        EXPECT_EQ(pruefung.vollstaendig(mit(kleinsteErklaerung(), fall.aenderung)).kurz(), fall.befunde)
            << fall.zeigt;
}

TEST(Erklaerungen, OnlyANewCaseNeedsAnAddressOrATaxNumber) {
    // The key alone takes the tax number out, and the smallest statement has no address, so
    // neither is left.
    const Fall fall = mit(kleinsteErklaerung(), "6000026");
    Pruefung pruefung;
    EXPECT_THAT(pruefung.vollstaendig(fall).kurz(), ElementsAre("600011 6000023/1.1"));
    pruefung.istNeuaufnahme = false;
    EXPECT_THAT(pruefung.vollstaendig(fall).kurz(), IsEmpty());
}

// 600011 reports on 6000023 but stands for address and tax number together. 6005501 and 6005601,
// which the smallest statement sets to zero, are not demanded.
TEST(Erklaerungen, AnEmptyOneIsAskedForTheRequiredEntries) {
    EXPECT_THAT(Pruefung().vollstaendig({}).kurz(),
                ElementsAre("600035 6000016/1.1", "600011 6000023/1.1", "600253 6001201/1.1",
                            "600597 6005301/1.1", "600640 6006801/1.1", "600641 6007002/1.1",
                            "600642 6007202/1.1", "600010 6000017/1.1", "600019 6000013/1.1",
                            "600050 6000019/1.1"));
}

TEST(Erklaerungen, APartialCheckDecidesOnlyWhatTheRelevantFieldsAllow) {
    // Holds several faults at once: 6000017 missing, 6000401 rejected, two items without a name,
    // and items of 2,00 where 3,00 is claimed. Each row below uncovers only what its relevant
    // fields can prove.
    const Fall fall =
        mit(kleinsteErklaerung(), "6000017 6000401=x 6007012=1,00 6007012/1.2=1,00 6007013=3,00");
    const struct {
        // Row 0 matches any row, so 6007012/1.0 covers every item, while 6007012 covers row 1
        // only.
        const char* relevante;
        Liste befunde;
    } faelle[] = {
        {"6000401 6000017", {"zahlHatUngueltigeZeichen 6000401/1.1", "600010 6000017/1.1"}},
        {"6007013 6007012/1.0", {"607707 6007013/1.1"}},
        {"6007013", {}},                     // without its items
        {"6007012/1.0", {}},                 // without the field that the rule reports on
        {"6007013 6007012 6007012/1.2", {}}, // the other 97 rows are unknown
        {"6007011/1.0 6007012/1.0", {"606500 6007011/1.1", "606500 6007011/1.2"}},
        {"6007011/1.2 6007012/1.0", {"606500 6007011/1.2"}},
    };
    Pruefung pruefung;
    for (const auto& [relevante, befunde] : faelle) {
        std::set<FeldSchluessel> schluessel;
        for (const std::string& feld : woerter(relevante))
            schluessel.emplace(feld);
        EXPECT_EQ(pruefung.teilweise(fall, schluessel).kurz(), befunde) << relevante;
    }
}

} // namespace
} // namespace testhilfen
