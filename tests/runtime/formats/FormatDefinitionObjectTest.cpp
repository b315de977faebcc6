/*
 * Checks values whose rules are chosen by a type name, such as tax numbers, bank codes or mail
 * addresses. The record carries the name, and the probe hands the value to the matching check and
 * returns its code and message. Tax number checks also need the tables in defdaten, which the
 * fixture owns and lends to each probe it makes. The tests separate a wrong value, which is a
 * finding, from absent tables, which are not the value's fault.
 */
#include "tests/runtime/fieldtypes/TestDefdaten.h"
#include "tests/runtime/formats/FormatProbe.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using namespace testhilfen;
using testing::ElementsAre;

class FormatDefinitionObjectTest : public testing::Test {
protected:
    // The probe keeps a pointer to the fixture's tables, so it must not outlive the test. The
    // lengths 7 and 8 bind mail addresses, but not the 11 digits of an IDNr or the 2 letters of a
    // state code.
    FormatProbe probeFuer(std::string_view feldtyp, const Einstellungen& einstellungen = {}) const {
        FormatProbe probe(FormatBeschreibungObject{7, 8, feldtyp}, einstellungen);
        probe.defdaten = &defdaten_;
        return probe;
    }

    const Einstellungen mitAnzeige_{{"KonvertiereSteuernummer", "j"}};
    TestDefdaten defdaten_;
};

TEST_F(FormatDefinitionObjectTest, HandsAValueToTheCheckOfItsType) {
    const struct {
        const char *feldtyp, *gueltig, *code;
    } faelle[] = {
        {"Steuernummer", "9181081508155", "ungueltigeSteuernummer"},
        {"Bundessteuernummer", "9116081508157", "ungueltigeBundessteuernummer"},
        {"Bundesfinanzamtsnummer", "9181", "ungueltigeBundesfinanzamtsnummer"},
        {"Laenderkuerzel", "BY", "ungueltigesLänderkürzel"},
        {"UStIdNr", "DE136695976", "ungueltigeUStIDNr"},
        {"EMail", "ab@c.de", "ungueltigeEmail"},
        {"IDNr", "86095742719", "ungueltigeIDNummer"},
        {"IBAN", "DE89370400440532013000", "ungueltigeIBAN"},
        {"BIC", "ABCDDEFFXXX", "ungueltigeBIC"},
        {"DATUM_MMJJ", "12.11", "ungueltigesDatumMMJJ"},
        {"DATUM_TTMMJJ", "31.12.11", "ungueltigesDatumTTMMJJ"},
    };
    for (const auto& [feldtyp, gueltig, code] : faelle) {
        SCOPED_TRACE(feldtyp);
        FormatProbe probe = probeFuer(feldtyp);
        EXPECT_EQ(probe.parameter("Feldtyp"), feldtyp);
        EXPECT_EQ(probe.pruefe(gueltig).code, "");
        // "0" is wrong for each of the types listed, so one value is enough to reach all their
        // codes.
        const auto urteil = probe.pruefe("0");
        EXPECT_EQ(urteil.ergebnis, FormatErgebnis::UNGUELTIG);
        EXPECT_EQ(urteil.code, code);
        EXPECT_THAT(urteil.meldung, testing::HasSubstr("'$%1$'"));
        EXPECT_THAT(probe.protokoll.zeilen, ElementsAre("DEBUG Formatpruefung fuer FeldObject scheiterte."));
    }
    // The type name is matched with its exact case. A name that matches no check accepts the
    // value.
    EXPECT_EQ(probeFuer("iban").pruefe("0").code, "");
}

TEST_F(FormatDefinitionObjectTest, AnAddressMustAlsoFitTheLengths) {
    // Both addresses are well formed and fail on length alone: 6 characters fall below 7, and 9
    // exceed 8.
    EXPECT_EQ(probeFuer("EMail").pruefe("a@b.de").code, "stringZuKurz");
    EXPECT_EQ(probeFuer("EMail").pruefe("abcd@e.de").meldung,
              "Das Feld '$%1$' darf maximal 8 Zeichen enthalten.");
}

TEST_F(FormatDefinitionObjectTest, ATestIdentificationNumberIsReportedAndKept) {
    FormatProbe probe = probeFuer("IDNr");
    const auto urteil = probe.pruefe("02476291358");
    // This third outcome carries a code and a message although the value stays valid. A caller
    // that takes a filled code for a rejection would refuse it. No failure is traced either.
    EXPECT_EQ(urteil.ergebnis, FormatErgebnis::GUELTIG_MIT_BEFUND);
    EXPECT_EQ(urteil.code, "testIDNummer");
    EXPECT_EQ(urteil.meldung,
              "Feld '$%1$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
    EXPECT_THAT(probe.protokoll.zeilen, testing::IsEmpty());
}

TEST_F(FormatDefinitionObjectTest, ATaxNumberIsConvertedOnlyOnRequest) {
    // The slashes go, a 0 is inserted after 9181 and the part from "@" on is dropped: 9181, 0, 815
    // and 08155 give 9181081508155. Without the setting the number is left as it is, and a
    // Bundessteuernummer stays unchanged even with it.
    FormatProbe probe = probeFuer("Steuernummer", mitAnzeige_);
    EXPECT_EQ(probe.pruefe("9181/815/08155@91").code, "");
    EXPECT_EQ(probe.vonDarstellung("9181/815/08155@91"), "9181081508155");
    EXPECT_EQ(probe.zurDarstellung("9181081508155"), "9181/815/08155@91");
    EXPECT_EQ(probe.vonDarstellung(""), "");
    EXPECT_EQ(probeFuer("Steuernummer").zurDarstellung("9181081508155"), "9181081508155");
    EXPECT_EQ(probeFuer("Bundessteuernummer", mitAnzeige_).zurDarstellung("9116081508157"), "9116081508157");
}

TEST_F(FormatDefinitionObjectTest, EveryWrongTaxNumberIsAFinding) {
    const std::pair<Einstellungen, const char*> faelle[] = {
        {{}, "5400081508150"},              // no such state
        {mitAnzeige_, "9181081508155"},     // no "@"
        {mitAnzeige_, "9181-815-08155@91"}, // not the state's display form
        {mitAnzeige_, "9181/815/08156@91"}, // wrong check digit
        {mitAnzeige_, "5400/815/08150@91"}, // converts to a number of no state
    };
    // Failures during conversion and failures of the number itself must end in the same finding.
    // An exception from the conversion must not reach the caller here.
    for (const auto& [einstellungen, wert] : faelle) {
        const auto urteil = probeFuer("Steuernummer", einstellungen).pruefe(wert);
        EXPECT_EQ(urteil.code, "ungueltigeSteuernummer") << wert;
        EXPECT_EQ(urteil.meldung, "Feld '$%1$': Sie haben eine ungültige Steuernummer angegeben.");
    }
}

TEST_F(FormatDefinitionObjectTest, MissingTaxNumberDataAreNotBlamedOnTheValue) {
    const FormatBeschreibungObject steuernummer{13, 13, "Steuernummer"};
    // These probes get no tables. Without conversion the check lets even "x" pass, while a
    // conversion that needs them throws.
    EXPECT_EQ(FormatProbe(steuernummer).pruefe("x").code, "");
    EXPECT_THROW(FormatProbe(steuernummer, mitAnzeige_).pruefe("9181/815/08155@91"), std::runtime_error);
}

} // namespace
} // namespace orvaskrules_18_0
