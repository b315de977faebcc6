/*
 * Checks the one-line XML record of a validation run that a TestfallProtokoll hands to its logger.
 * The object is built before the validation and writes when it goes out of scope, so findings
 * added in between are part of the record. The tests compare a whole record, let the writing fail,
 * run the newer interface, and read a record back with expat. The fixture's wrapper stores
 * findings in lauf.befunde, which a test can inspect afterwards.
 */
#include "runtime/engine/TestfallProtokoll.h"

#include "runtime/engine/ErgebnisFacade.h"
#include "tests/testregelwerk/Testlauf.h"

#include <expat.h>
#include <gmock/gmock.h>

#include <map>
#include <memory>

namespace orvaskrules_18_0 {
namespace {

using testhilfen::Protokoll;
using testing::ElementsAre;
using testing::HasSubstr;

// The heading opens a quote that is closed after the XML; the exception text in LetsNoExceptionOut
// leaves it open.
const std::string KOPF = "DEBUG Validierungsergebnis (test_TEST_2011 1.0):  '";

struct Testfall : testing::Test {
    void schreibe(ILogger& logger) {
        const TestfallProtokoll testfall(&lauf.fall, &relevante, &lauf.bedingungen, &wrapper, &lauf.modus,
                                         &logger, lauf.meta.sicht(), false);
    }

    testhilfen::Testlauf lauf;
    PruefErgebnisWrapper wrapper{&lauf.befunde, lauf.meta.sicht()};
    const FeldSchluessel posten{"posten.4"};
    const std::set<FeldSchluessel> relevante{posten};
    Protokoll protokoll;
};

TEST_F(Testfall, IsOneLineThatNoValueCanBreakOutOf) {
    // The value holds an ampersand, a quote, angle brackets and a line break. In the record they
    // become references, except for >, which may stand as it is in an attribute.
    lauf.fall = {{"fremd@3", "1"}, {"text", "A & B\"/><x\n>"}};
    lauf.bedingungen["Neu"] = nullptr;
    lauf.modus.darstellungsInformation.setWert("DezimalTrenner", ",");
    lauf.modus.maxAnzahlWerteFehler = 7;
    lauf.modus.aktuellesDatumFuerTest = {2014, 3, 5};
    // $posten/1.4$ becomes the full path in the record alone; $$ encloses no key and stays. The
    // check of kurz() after the writing shows that the stored finding keeps its short key.
    wrapper.addHinweis("R", "1", posten, posten, "Betrag $posten/1.4$ $$ fehlt", false);

    schreibe(protokoll);
    EXPECT_THAT(lauf.befunde.kurz(), ElementsAre("1 posten/1.4"));
    EXPECT_THAT(
        protokoll.zeilen,
        ElementsAre(
            KOPF +
            R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="check">)"
            R"(<Feld name="/[]/F[1]/G[]/posten[4]"/><ApplBed appl="Neu"/>)"
            R"(<DarstellungsInfo DezimalTrenner="," />)"
            R"(<Modus pruefungsart="gesamtPruefung" regelart="ALLE" maxAnzahlWerteFehler="7" )"
            R"(maxAnzahlAuslassungsFehler="0" aktuellesDatumFuerTest="05.03.2014"/>)"
            R"(<Daten><Feld name="/[3]/[1]/[1]" wert="1"/>)"
            R"(<Feld name="/[]/F[1]/G[]/text[1]" wert="A &amp; B&quot;/>&lt;x&#10;>"/></Daten>)"
            R"(<Ergebnis><Fehler name="/[]/F[1]/G[]/posten[4]" meldungsart="Hinweis" id="1" regel="R" )"
            R"(kategory="AUSLASSUNGS_FEHLER" fehlerText="Betrag $/[]/F[1]/G[]/posten[4]$ $$ fehlt"/>)"
            R"(</Ergebnis></Testfall>')"));
}

TEST_F(Testfall, LetsNoExceptionOut) {
    // The placeholder holds no usable key, so building the record throws. The logger then gets one
    // sentence in place of the XML, not half a record.
    wrapper.addFehler("R", "1", posten, posten, "$kein/Schluessel$", true);
    schreibe(protokoll);
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre(KOPF + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: "));

    struct : Protokoll {
        // Here the logger itself fails. An exception that left the destructor would end the
        // program, so it has to be caught inside.
        void debug(const std::string&) override { throw std::runtime_error("voll"); }
    } defekt;
    EXPECT_NO_THROW(schreibe(defekt));
}

TEST_F(Testfall, OfTheNewInterfaceUsesTheKeyTextsThatWereHandedOut) {
    DatenImpl werte;
    werte.addWert(IdentifierImpl("/F/G/text", 1, 2, -2), "a ");
    DatenWrapper daten(&werte);
    ErgebnisFacade befunde;
    ErgebnisWrapper ergebnis(&befunde);
    const std::set<const IIdentifier*> keine;
    {
        const TestfallProtokoll testfall(&daten, &keine, &lauf.bedingungen, &ergebnis, &lauf.modus,
                                         &protokoll, lauf.meta.sicht(), true);
        lauf.erzeugeCommand(nullptr).validiereNeueSchnittstelle(&daten, {}, &ergebnis);
    }
    EXPECT_EQ(befunde.getAnzahlFehler(FehlerTyp::WERT_FEHLER), 1);
    EXPECT_THAT(protokoll.zeilen,
                ElementsAre(AllOf(HasSubstr(R"(<Daten><Feld name="/[]/F[1]/G[]/text[2]" wert="a "/>)"),
                                  HasSubstr("Der Wert des Feldes '$/[]/F[1]/G[]/text[2]$' darf"))));
}

/// The attributes of the element "Feld", as an XML parser reads them in UTF-8; throws for what is not
/// well-formed. Each byte is one character, as in Latin-1.
std::map<std::string, std::string> liesFeld(const std::string& xml) {
    using Leser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)>;
    // Naming the encoding makes expat take each byte as one character, where the bytes from 0x80
    // would not be valid UTF-8. The unique_ptr also frees the parser when the throw below leaves
    // the function.
    const Leser leser(XML_ParserCreate("ISO-8859-1"), XML_ParserFree);
    std::map<std::string, std::string> feld;
    XML_SetUserData(leser.get(), &feld);
    // expat calls a plain C function, so the lambda captures nothing and gets the map as user
    // data. The attributes come as name and value in turn up to a null pointer, hence the steps of
    // two.
    XML_SetStartElementHandler(leser.get(), [](void* ziel, const XML_Char* name, const XML_Char** attribute) {
        if (std::string_view(name) == "Feld")
            for (; *attribute; attribute += 2)
                (*static_cast<std::map<std::string, std::string>*>(ziel))[attribute[0]] = attribute[1];
    });
    if (XML_Parse(leser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) != XML_STATUS_OK)
        throw std::runtime_error(XML_ErrorString(XML_GetErrorCode(leser.get())));
    return feld;
}

/// What a reader gets back for the bytes: each the same character, but a control character that XML cannot
/// hold its control picture, U+2400 plus its code.
std::string gelesen(const std::string& bytes) {
    std::string utf8;
    for (const char zeichen : bytes) {
        const auto code = static_cast<unsigned char>(zeichen);
        const bool inXml = code >= 0x20 || code == '\t' || code == '\n' || code == '\r';
        // Byte 0x01 becomes U+2401, in UTF-8 E2 90 81; byte 0xE4 keeps its code and becomes C3 A4.
        const unsigned zeichenCode = inXml ? code : 0x2400u + code;
        if (zeichenCode < 0x80) {
            utf8 += static_cast<char>(zeichenCode);
        } else if (zeichenCode < 0x800) {
            utf8 += static_cast<char>(0xC0 | (zeichenCode >> 6));
            utf8 += static_cast<char>(0x80 | (zeichenCode & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (zeichenCode >> 12));
            utf8 += static_cast<char>(0x80 | ((zeichenCode >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (zeichenCode & 0x3F));
        }
    }
    return utf8;
}

TEST_F(Testfall, IsWellFormedXmlOnOneLineWhateverBytesANameOrAValueHolds) {
    std::string alle;
    for (int code = 0; code < 256; ++code)
        alle += static_cast<char>(code);
    // A slash would part the name into levels.
    std::string name = alle;
    std::erase(name, '/');

    DatenImpl werte;
    werte.addWert(IdentifierImpl("/F/G/" + name, 1, 2, -2), alle);
    DatenWrapper daten(&werte);
    ErgebnisFacade befunde;
    ErgebnisWrapper ergebnis(&befunde);
    // With no relevant fields the record has a single Feld element, the one under Daten. A second
    // one would overwrite its attributes in the map of liesFeld.
    const std::set<const IIdentifier*> keine;
    const TestfallProtokoll testfall(&daten, &keine, &lauf.bedingungen, &ergebnis, &lauf.modus, &protokoll,
                                     lauf.meta.sicht(), true);

    std::string xml = testfall.schreibeTestfall();
    ASSERT_TRUE(xml.ends_with("</Testfall>'"));
    // The last quote belongs to the log text and would be a parse error in the XML.
    xml.pop_back();
    // A raw line break would split the log line, and a parser would hand a raw break or tab in an
    // attribute back as a space. References avoid both.
    EXPECT_EQ(xml.find_first_of("\n\r"), std::string::npos);
    std::map<std::string, std::string> feld;
    ASSERT_NO_THROW(feld = liesFeld(xml));
    EXPECT_EQ(feld["wert"], gelesen(alle));
    EXPECT_EQ(feld["name"], gelesen("/[]/F[1]/G[]/" + name + "[2]"));
}

} // namespace
} // namespace orvaskrules_18_0
