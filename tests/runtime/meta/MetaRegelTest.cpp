/*
 * Checks what a rule's metadata says about the rule and which field instances it refers to. The
 * record is asked key by key, with names already resolved to fields and forms. For the references,
 * the helpers pass one instance as parameter, and the rule takes from it the indexes and the USB
 * number that its own references leave open. The resulting set of pointers is copied into plain
 * identifiers, which the matchers can compare by value.
 */
#include "runtime/meta/MetaRegel.h"

#include "tests/runtime/meta/Modell.h"
#include "tests/testregelwerk/TestMeta.h"

namespace orvaskrules_18_0 {
namespace {

using testhilfen::scheitertMit;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class MetaRegelTest : public testing::Test {
protected:
    const IMetaRegel& regel(const std::string& name) const { return *meta.datenart().getMetaRegel(name); }

    std::vector<IdentifierImpl> referenzen(const std::string& name,
                                           const std::vector<boost::any>& parameter) const {
        const IdentifierMenge menge(boost::any_cast<std::set<const IIdentifier*>>(
            regel(name).getWertParams("ReferenzierteFeldIdentifier", parameter)));
        // The copies are made while menge still exists, so the result does not depend on the
        // pointers in the answer.
        std::vector<IdentifierImpl> kopien;
        for (const IIdentifier* feld : menge.get())
            kopien.emplace_back(*feld);
        return kopien;
    }

    std::vector<IdentifierImpl> referenzenBei(const std::string& name, const IIdentifier& instanz) const {
        // The any receives a const IIdentifier*, the static type of this address; a pointer to the
        // derived class would be another type for a cast.
        return referenzen(name, {&instanz});
    }

    const testhilfen::TestMeta meta;
};

TEST_F(MetaRegelTest, AnswersItsRecordWithTheReferencesResolved) {
    const IMetaRegel& summe = regel("Summenregel");

    EXPECT_EQ(wertAls<std::string>(summe, "PfadName"), "/F/G/Summenregel");
    EXPECT_EQ(wertAls<std::string>(summe, "Fehlercode"), "100");
    EXPECT_EQ(wertAls<std::string>(summe, "Regelart"), "FEHLER");
    EXPECT_EQ(boost::any_cast<std::string>(summe.getWertParams("Fehlertext", {42})),
              "Die Summe stimmt nicht.");
    // The four limits are unsigned long, and the cast must name that type.
    const auto zahl = [&](const char* schluessel) { return wertAls<unsigned long>(summe, schluessel); };
    EXPECT_THAT((std::vector{zahl("LfdNrStart"), zahl("LfdNrEnde"), zahl("ZeileStart"), zahl("ZeileEnde")}),
                ElementsAre(1, 3, 2, 99));

    EXPECT_EQ(wertAls<const IMetaVordruck*>(summe, "Vordruck")->getName(), "F");
    EXPECT_EQ(wertAls<const IMetaFeld*>(summe, "Fehlerfeld")->getName(), "summe");
    EXPECT_THAT(wertAls<std::vector<std::string>>(summe, "RefAppl"), ElementsAre("SteuerfallIstNeuaufnahme"));
    EXPECT_THAT(wertAls<std::vector<Vordruck>>(summe, "RefVordrucke"), ElementsAre(Vordruck{"U", 2}));
    // ElementsAre compares the order too, so "posten2" has to come before "posten".
    EXPECT_THAT(testhilfen::namenVon(summe.getRefFelder().at("Summanden")), ElementsAre("posten2", "posten"));

    EXPECT_TRUE(wertAls<bool>(regel("UsbRegel"), "UsbRegelMuster"));
    // A rule without an error field answers with a null pointer, which callers have to test.
    EXPECT_EQ(wertAls<const IMetaFeld*>(regel("UsbRegel"), "Fehlerfeld"), nullptr);
}

TEST_F(MetaRegelTest, FillsThePlaceholdersOfItsReferencesFromAnInstance) {
    EXPECT_THAT(referenzenBei("Summenregel", IdentifierImpl("/F/G/posten", 3, 7, 5)),
                UnorderedElementsAre(IdentifierImpl("/F/G/posten", 1, 7, KEIN_USB),
                                     IdentifierImpl("/F/G/summe", 3, 1, KEIN_USB)));
    EXPECT_THAT(referenzenBei("UsbRegel", IdentifierImpl("anderes", std::vector{2}, 5)),
                ElementsAre(IdentifierImpl("/U/G/usbBetrag", 2, 4, 5)));
}

TEST_F(MetaRegelTest, RefusesAnInstanceThatDoesNotFit) {
    const auto indexPasstNicht =
        scheitertMit("Index des Parameter passt nicht zu den referenzierten Feldern.");

    EXPECT_THAT(
        [&] {
            // Three indexes are too many for these references, and the single index below is too
            // few, because "posten" needs a line.
            referenzenBei("Summenregel", IdentifierImpl("/F/G/summe", {1, 2, 3}, KEIN_USB));
        },
        indexPasstNicht);
    EXPECT_THAT([&] { referenzenBei("Summenregel", IdentifierImpl("anderes", std::vector{3}, KEIN_USB)); },
                indexPasstNicht);
    EXPECT_THAT([&] { referenzenBei("UsbRegel", IdentifierImpl("anderes", 1, 1, KEIN_USB)); },
                scheitertMit("USB des Parameter passt nicht zu den referenzierten Feldern."));
}

TEST_F(MetaRegelTest, RefusesAnythingButOneIdentifier) {
    const auto falscherTyp = scheitertMit("Falscher Datentyp fuer Parameter (erwartet: IIdentifer.)");

    EXPECT_THAT([&] { referenzen("UsbRegel", {}); }, scheitertMit("Anzahl der Parameter muss 1 sein"));
    EXPECT_THAT([&] { referenzen("UsbRegel", {42}); }, falscherTyp);
    // A null identifier is refused with the same message as a value of a foreign type.
    EXPECT_THAT([&] { referenzen("UsbRegel", {PIIdentifier{nullptr}}); }, falscherTyp);
}

} // namespace
} // namespace orvaskrules_18_0
