/*
 * Checks how values of source fields become assignments to target fields, and which target fields
 * a set of source values calls for. A test describes its definitions through definiere, sends
 * values with fuelle or zielfelder to getWertParams of the source metadata, and compares the
 * answer as text. In between, uebernimm takes over the returned objects and beschreibe renders
 * them. Definitions collect in quelle.definitionen, so a test that works through several cases
 * clears them before each one. The answers also depend on the provider being present in the
 * register.
 */
#include "runtime/base/Exceptions.h"
#include "runtime/base/Texte.h"
#include "runtime/meta/zuordnung/Feldliste.h"
#include "runtime/meta/zuordnung/MetaZuordnung.h"
#include "runtime/meta/zuordnung/Narp.h"
#include "runtime/meta/zuordnung/ZuordnungsAnfragen.h"
#include "runtime/meta/zuordnung/ZuordnungsInstanz.h"
#include "tests/runtime/meta/Modell.h"
#include "tests/runtime/meta/TestQuelldatenart.h"
#include "tests/support/Protokoll.h"

#include <gmock/gmock.h>

namespace {

using namespace testhilfen;
using enum Wiederholungsart;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Parameter = std::vector<boost::any>;
using Texte = std::vector<std::string>;
using Werte = std::vector<std::pair<const char*, const char*>>;

// Keeps the order of the range. For a std::set of pointers that is the order of addresses, so such
// results must be compared without regard to order.
Texte alsTexte(const auto& felder) {
    Texte texte;
    for (const IIdentifier* feld : felder)
        texte.push_back(alsText(*feld));
    return texte;
}

/// "a[1,1];b[1,1] > c[1,1]=value", with a "?" at the end when the user decides.
std::string beschreibe(const IMetaZuordnung& zuordnung) {
    std::string text = join(alsTexte(wertAls<MetaZuordnung::Quelleinheit>(zuordnung, KEY_Quelleinheit)), ';');
    // One " > " part for each group of target fields. An empty value leaves a bare "=" at the end
    // of its part.
    for (const auto& [felder, wert] : wertAls<MetaZuordnung::Zieleinheit>(zuordnung, KEY_Zieleinheit))
        text += " > " + join(alsTexte(felder), ';') + '=' + wert;
    return wertAls<bool>(zuordnung, KEY_BenutzerEntscheidet) ? text + '?' : text;
}

// Takes ownership of the assignments in the answer and deletes them, so it may be called once per
// answer; afterwards the pointers in it dangle.
std::vector<Texte> uebernimm(const boost::any& antwort) {
    std::vector<Texte> listen;
    for (const auto& liste : boost::any_cast<const Einfuelldaten&>(antwort)) {
        // Added before the inner loop, so that an empty list would show up as an empty entry and
        // not vanish.
        listen.emplace_back();
        // The temporary unique_ptr deletes the assignment at the end of the statement, when
        // beschreibe has already copied its text.
        for (const IMetaZuordnung* zuordnung : liste)
            listen.back().push_back(beschreibe(*std::unique_ptr<const IMetaZuordnung>(zuordnung)));
    }
    return listen;
}

// With leerBeiFehler a value that does not suit the target is replaced by an empty one instead of
// failing the whole request. A target field that does not exist fails regardless.
ZielfeldEintrag nach(const char* felder, Konvertierungsart art = Konvertierungsart::NONE,
                     bool leerBeiFehler = false) {
    return {felder, KonvertierungsInformation(art), leerBeiFehler};
}

class Zuordnung : public testing::Test {
protected:
    // The map is keyed by pointer, so naming the same field twice gives two entries. The pointers
    // refer into identifier_ and stay valid until the test ends.
    AufruferWerte werte(const Werte& eintraege) {
        AufruferWerte ergebnis;
        for (const auto& [feld, wert] : eintraege)
            ergebnis[&identifier_.emplace_back(parseIdentifier(feld))] = wert;
        return ergebnis;
    }

    // One inner list comes back for each definition that yields assignments; definitions without a
    // result leave no empty list.
    std::vector<Texte> fuelle(const Werte& quellwerte, const Werte& zielwerte = {}) {
        return uebernimm(
            quelle.meta.getWertParams(KEY_ZuordnungEinfuelldaten, {werte(quellwerte), werte(zielwerte)}));
    }

    // Returns the raw answer, for the cases where it is an empty boost::any and zielfelder would
    // throw in its cast.
    boost::any frageZielfelder(const Parameter& parameter) {
        return quelle.meta.getWertParams(KEY_ZuordnungBenoetigteZielFelder, parameter);
    }

    // Takes either a map from werte or an IDaten*. As daten already is a boost::any, it is copied
    // into the list and not wrapped a second time.
    Texte zielfelder(const boost::any& daten) {
        return alsTexte(
            boost::any_cast<std::set<const IIdentifier*>>(frageZielfelder({daten, ergebnis, logger})));
    }

    TestQuelldatenart quelle;
    FehlerIds fehler;
    Protokoll protokoll;
    // Declared with the interface type because boost::any remembers the exact static type: &fehler
    // would be stored as FehlerIds* and not be recognised as IErgebnis*. The same goes for logger.
    IErgebnis* ergebnis = &fehler;
    ILogger* logger = &protokoll;

private:
    // A list, because its elements keep their addresses when more are added. A vector would move
    // them and break the keys of maps already handed out.
    std::list<IdentifierImpl> identifier_;
};

TEST(Feldliste, ReadsItemsWithoutUsb) {
    std::vector<const IIdentifier*> liste;
    // An empty text is valid and adds nothing, so both items found below come from the second
    // call, which appends to the same list.
    parseIdentifierListe("", liste);
    parseIdentifierListe("6000601[1,23];/Q/a[0]", liste);
    const IdentifierMenge besitzer({liste.begin(), liste.end()});
    EXPECT_THAT(alsTexte(liste), ElementsAre("6000601[1,23]", "/Q/a[0]"));
}

TEST(Feldliste, RefusesMalformedTextAndAppendsNothing) {
    // Covers a trailing separator, missing or unclosed brackets, a missing name, empty, negative
    // or non-numeric indices, text after the bracket, and a number beyond 32 bits.
    for (const char* text : {"a[1];", "a[1,23", "a", "a[", "[1]", "a[]", "a[1,]", "a[x]", "a[-1]", "a[1][2]",
                             "a[99999999999]"}) {
        std::vector<IdentifierImpl> felder;
        EXPECT_THROW(parseFeldListe(text, felder), std::runtime_error) << text;
        // "a[1];" starts with a complete item, yet the list stays empty. Items may therefore not
        // reach the caller before the whole text has been read.
        EXPECT_THAT(felder, IsEmpty()) << text;
    }
}

TEST(MetaZuordnung, HasNoNameAndOnlyItsThreeKeys) {
    const MetaZuordnung zuordnung({}, {}, true);
    EXPECT_EQ(zuordnung.getName(), "MetaEntity");
    // The name is available through getName alone; as a key it is refused. The three keys that do
    // work are those read by beschreibe.
    EXPECT_THROW(zuordnung.getWert(KEY_Name), SchluesselNichtDefiniertException);
}

TEST(ZuordnungsSchluessel, MatchesAnyPieceOfTheKeys) {
    // A part of a key is enough, and even "#" matches, so a true result does not mean that the
    // text is a complete key.
    for (const char* text : {"ZielDatenart", "ZuordnungReferenzierteQuellfelder", "Zuordnung", "#"})
        EXPECT_TRUE(istZuordnungsSchluessel(text)) << text;
    EXPECT_FALSE(istZuordnungsSchluessel("Pflichtfeld"));
}

TEST_F(Zuordnung, AnnualTaxKindAssignsEachValueToItsOwnFieldUnexamined) {
    // Two separate identifiers for a[1,1] with the same value, which end up as a single
    // assignment: fields are compared by content and not by address.
    AufruferWerte gegeben = werte({{"b[1,2]", " "}, {"a[1,1]", "x"}, {"a[1,1]", "x"}});
    // Differs from a[1,1] in its last number alone, and that makes it a field of its own with its
    // own list.
    const IdentifierImpl mitUsb("a", 1, 1, 3);
    gegeben[&mitUsb] = "";
    const auto& ziel = quelle.ziel.datenart();

    // The blank and the empty value are taken over as they are, and the superfluous 42 is ignored.
    // The lists come back ordered by field, not in the order of entry.
    EXPECT_THAT(
        uebernimm(ziel.getWertParams(KEY_ZuordnungEinfuelldaten, {gegeben, 42})),
        ElementsAre(Texte{"a[1,1] > a[1,1]=x"}, Texte{"a[1,1]@3 > a[1,1]@3="}, Texte{"b[1,2] > b[1,2]= "}));
    EXPECT_THAT(uebernimm(ziel.getWertParams(KEY_ZuordnungEinfuelldaten, {AufruferWerte()})), IsEmpty());
}

TEST_F(Zuordnung, OtherKindsRefuseTheRequests) {
    const Modell ohneJahressteuer({}, {});
    EXPECT_THAT(
        [&] { ohneJahressteuer.datenart.getWertParams(KEY_ZuordnungEinfuelldaten, {AufruferWerte()}); },
        scheitertMit(
            "Der Schlüssel 'ZuordnungEinfuelldaten' darf nur für Quelldatenarten aufgerufen werden."));
    // The empty parameter list draws no complaint, so the key is judged before the parameters.
    EXPECT_THAT(
        [&] { quelle.ziel.datenart().getWertParams(KEY_ZuordnungBenoetigteZielFelder, {}); },
        scheitertMit(
            "Der Schlüssel 'ZuordnungBenoetigteZielFelder' darf nur für Quelldatenarten aufgerufen werden."));
}

TEST_F(Zuordnung, NamesTheFaultyParameter) {
    const std::string anzahl = "Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss ";
    const std::string erster = "Der erste zusätzlich zum Schlüssel übergebene Parameter muss ";
    const std::string zweiter = "Der zweite zusätzlich zum Schlüssel übergebene Parameter muss ";
    const std::string quelleNull = erster + "die Quellfelder enthalten und darf nicht null sein.";
    const std::string quelleFehlt = erster + "die Quellfelder enthalten und darf nicht empty sein.";
    const std::string zielFehlt = zweiter + "die Zielfelder enthalten und darf nicht empty sein.";
    const std::string ergebnisFehlt =
        zweiter + "eine Instanz von IErgebnis enthalten und darf nicht null sein.";
    const std::string keineWerte =
        "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein.";
    // An empty boost::any, as opposed to leer, which is a map without entries and a valid
    // parameter.
    const boost::any nichts;
    const AufruferWerte leer;
    const AufruferWerte mitNull{{nullptr, "1"}};

    // Sends each parameter list to the given metadata and expects the message paired with it.
    const auto pruefe = [](const IMetaDatenartVZApp& meta, const char* schluessel,
                           const std::vector<std::pair<Parameter, std::string>>& faelle) {
        for (const auto& fall : faelle)
            EXPECT_THAT([&] { meta.getWertParams(schluessel, fall.first); }, scheitertMit(fall.second));
    };
    // Parameter(1) is a list with one empty element, not a list holding the number 1. An empty
    // element and a map with a null key get the same message here.
    pruefe(
        quelle.ziel.datenart(), KEY_ZuordnungEinfuelldaten,
        {{{}, anzahl + "mindestens 1 sein"},
         {Parameter(1), quelleNull},
         {{mitNull}, quelleNull},
         {{42, leer},
          "Die zusätzlich zum Schlüssel übergebene Parameter muss vom Typ std::map<PIIdentifer, std::string> sein."}});
    // The rows fix the order of the checks: the count, then empty parameters, then types. With
    // {42, nichts} the missing target is reported although the source has the wrong type as well.
    // A null key counts as a missing parameter.
    pruefe(quelle.meta, KEY_ZuordnungEinfuelldaten,
           {{{leer}, anzahl + "2 sein"},
            {{leer, leer, leer}, anzahl + "2 sein"},
            {{nichts, nichts}, quelleFehlt},
            {{42, nichts}, zielFehlt},
            {{42, leer}, keineWerte},
            {{leer, 42}, keineWerte},
            {{mitNull, leer}, quelleFehlt},
            {{leer, mitNull}, zielFehlt}});
    // Here the first parameter may be a map or an IDaten*, and a null IDaten* counts as empty. If
    // both types are wrong, as in {42, 42}, the first one is named.
    pruefe(quelle.meta, KEY_ZuordnungBenoetigteZielFelder,
           {{Parameter(1), anzahl + "zwei oder drei sein."},
            {Parameter(4), anzahl + "zwei oder drei sein."},
            {{nichts, nichts}, quelleFehlt},
            {{42, nichts}, ergebnisFehlt},
            {{42, 42}, erster + "vom Typ IDaten* oder std::map<PIIdentifier, std::string> sein."},
            {{static_cast<IDaten*>(nullptr), ergebnis}, quelleFehlt},
            {{mitNull, ergebnis}, quelleFehlt},
            {{leer, 42}, zweiter + "vom Typ IErgebnis* sein."},
            {{leer, static_cast<IErgebnis*>(nullptr)}, ergebnisFehlt},
            {{leer, ergebnis, static_cast<const ILogger*>(logger)},
             "Der dritte zusätzlich zum Schlüssel übergebene Parameter muss vom Typ const ILogger* sein."}});
}

TEST_F(Zuordnung, ChecksSourceValuesAndThenTargetValues) {
    // The message for target values inserts ", null" at this point, because the text "null" is
    // allowed as a source value but not as a target value.
    const std::string ungueltig = " wurde ein ungültiger Wert übergeben. Der Leerstring";
    const std::string nichtErlaubt = " und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.";
    // The first row is wrong on both sides and must report the source. The last two show that each
    // side is checked in its own notation: "1,5" fails for the source and "1.5" for the target.
    const struct {
        Werte quellwerte;
        Werte zielwerte;
        std::string meldung;
    } faelle[] = {
        {{{"/Q/name[1,1]", "   "}}, {{"text[1,1]", ""}}, "Für das Feld /Q/name" + ungueltig + nichtErlaubt},
        {{{"/Q/name[1,1]", "null"}},
         {{"text[1,1]", "null"}},
         "Für das Feld text" + ungueltig + ", null" + nichtErlaubt},
        {{}, {{"text[1,1]", "\t"}}, "Für das Feld text" + ungueltig + ", null" + nichtErlaubt},
        {{{"text[1,1]", "a"}}, {}, "Feld text unbekannt."},
        {{{"/Q/name[1,1,1]", "a"}}, {}, "Anzahl der Indizes für Feld /Q/name muss 2 sein."},
        {{}, {{"text[1]", "a"}}, "Anzahl der Indizes für Feld text muss zwei sein."},
        {{{"/Q/zahl[1,1]", "1,5"}}, {}, "Der Wert '1,5' ist für das Feld '/Q/zahl' nicht gültig."},
        {{}, {{"zahl[1,1]", "1.5"}}, "Der Wert '1.5' ist für das Feld '/F/G/zahl' nicht gültig."},
    };
    for (const auto& fall : faelle)
        EXPECT_THAT([&] { fuelle(fall.quellwerte, fall.zielwerte); }, scheitertMit(fall.meldung));
}

TEST_F(Zuordnung, NeedsARegisteredProviderAndKeepsTheFirst) {
    {
        // A second provider for the same data kind must not replace the entry of the first.
        const TestQuelldatenart zweite;
        EXPECT_EQ(getQuelldatenartregister().at("QUELLE-2011").first, &quelle);
    }
    // Without the entry, both kinds of request must fail, even when no values are passed.
    getQuelldatenartregister().clear();
    const auto nichtRegistriert = scheitertMit("Die Quelldatenart 'QUELLE-2011' ist nicht registriert.");
    EXPECT_THAT([&] { fuelle({}); }, nichtRegistriert);
    EXPECT_THAT([&] { zielfelder(werte({})); }, nichtRegistriert);
    EXPECT_THROW(registriere(&quelle, nullptr), std::runtime_error);
}

// Values exist for the repetitions 2, 3 and 7, while the definition names 3. ERSTE takes the
// lowest one present, 2, although 7 was entered first; JEDE takes all three; FEST stays with 3.
// FEST_JE_WIEDERHOLUNG also stays with 3 but yields one assignment per repetition present, and the
// value appears after the first of them only if werteWiederholen is set.
TEST_F(Zuordnung, RepeatsAUnitByItsKind) {
    const auto zeile = [](int nummer, const std::string& wert) {
        return "/Q/name[1," + std::to_string(nummer) + "] > text[1,1]=" + wert;
    };
    const struct {
        Wiederholungsart art;
        bool werteWiederholen;
        Texte erwartet;
    } faelle[] = {
        {ERSTE_NACHRANGIG, false, {zeile(2, "b")}},
        {JEDE, false, {zeile(2, "b"), zeile(3, "c"), zeile(7, "g")}},
        {FEST_JE_WIEDERHOLUNG, false, {zeile(3, "c"), zeile(3, ""), zeile(3, "")}},
        {FEST_JE_WIEDERHOLUNG, true, {zeile(3, "c"), zeile(3, "c"), zeile(3, "c")}},
        {FEST, false, {zeile(3, "c")}},
        {ERSTE, false, {zeile(2, "b")}},
    };
    for (const auto& fall : faelle) {
        // Without this, the definitions of earlier rows would add lists of their own to the
        // answer.
        quelle.definitionen.clear();
        quelle.definiere({{"/Q/name[1,3]", fall.art, {nach("text[1,1]")}}}, "", fall.werteWiederholen);
        EXPECT_THAT(fuelle({{"/Q/name[1,7]", "g"}, {"/Q/name[1,2]", "b"}, {"/Q/name[1,3]", "c"}}),
                    ElementsAre(fall.erwartet));
    }
}

TEST_F(Zuordnung, SubordinateUnitsCountOnlyAloneAndUnitsWithoutTargetsNever) {
    // The final true makes the user decide, which shows as "?" in the expected text.
    quelle.definiere({{"/Q/ort[1,1]", ERSTE_NACHRANGIG, {nach("text2[1,1]")}, true},
                      {"/Q/name[1,1]", JEDE, {nach("text[1,1]")}},
                      {"/Q/zahl[1,1]", JEDE, {}}});

    // Nothing but the subordinate unit has usable values, so its lowest repetition, 2, counts for
    // the whole definition. The name follows to index 2 and stays empty there.
    EXPECT_THAT(fuelle({{"/Q/ort[1,2]", "Ulm"}, {"/Q/ort[1,3]", "Hof"}, {"/Q/zahl[1,1]", "1"}}),
                ElementsAre(Texte{"/Q/ort[1,2] > text2[1,1]=Ulm?", "/Q/name[1,2] > text[1,1]="}));
    // Now the name has a value at 3, and that alone decides: the place moves to 3 as well and
    // gives Hof, although 2 is present and lower.
    EXPECT_THAT(fuelle({{"/Q/ort[1,2]", "Ulm"}, {"/Q/ort[1,3]", "Hof"}, {"/Q/name[1,3]", "Eva"}}),
                ElementsAre(Texte{"/Q/ort[1,3] > text2[1,1]=Hof?", "/Q/name[1,3] > text[1,1]=Eva"}));
    // A unit without targets yields no assignment, and its value does not set off a repetition for
    // the others either.
    EXPECT_THAT(fuelle({{"/Q/zahl[1,1]", "1"}}), IsEmpty());
}

TEST_F(Zuordnung, ConvertsOneSourceAndJoinsSeveral) {
    // One source feeds four groups: 12.5 becomes 12,50 for two fields at once, is rounded up to
    // 13, is replaced by the constant X, and is emptied for the date, which cannot take it.
    quelle.definiere({{"/Q/zahl[1,1]",
                       FEST,
                       {nach("betrag[1,1];summe[2,1]"),
                        nach("zahl[1,1]", Konvertierungsart::AUFRUNDEN),
                        {"ja[1,1]", KonvertierungsInformation("X"), false},
                        nach("datum[1,1]", Konvertierungsart::NONE, true)}}});
    // No value is given for this source, so the definition leaves no list in the answer.
    quelle.definiere({{"/Q/datum[1,1]", FEST, {nach("datum[1,1]")}}});
    // Several sources are joined by a blank in the order of the definition, not of the values
    // given, and the missing /Q/name[1,2] leaves no extra blank. "Ulm Eva" reaches farbe as its
    // first four characters, so the blank stays at the end. The text "null" passes into the number
    // field betrag as it is.
    quelle.definiere(
        {{"/Q/ort[1,1];/Q/name[1,2];/Q/name[1,1]", FEST, {nach("text[1,1]"), nach("farbe[1,1]")}},
         {"/Q/name[1,3]", FEST, {nach("betrag[1,1]")}}});

    EXPECT_THAT(
        fuelle({{"/Q/zahl[1,1]", "12.5"},
                {"/Q/name[1,1]", "Eva"},
                {"/Q/ort[1,1]", "Ulm"},
                {"/Q/name[1,3]", "null"}}),
        ElementsAre(
            Texte{"/Q/zahl[1,1] > betrag[1,1];summe[2,1]=12,50 > zahl[1,1]=13 > ja[1,1]=X > datum[1,1]="},
            Texte{"/Q/ort[1,1];/Q/name[1,2];/Q/name[1,1] > text[1,1]=Ulm Eva > farbe[1,1]=Ulm ",
                  "/Q/name[1,3] > betrag[1,1]=null"}));
}

TEST_F(Zuordnung, TakesTheLowestVariantThatTheProviderChooses) {
    // The empty entry marks the end of the targets, just as nullptr ends the list of source units.
    const ZielfeldEintrag nachText[] = {nach("text[1,1]"), {}};
    const ZielfeldEintrag nachText2[] = {nach("text2[1,1]"), {}};
    // Variant 0 has no targets at all; variants 1 and 2 lead to different fields, so the result
    // tells which one was taken.
    const Zieleinheitsdefinition ziele[] = {{nullptr, false}, {nachText, false}, {nachText2, false}};
    const Zieleinheitsdefinition* varianten[] = {&ziele[0], &ziele[1], &ziele[2]};
    const char* einheiten[] = {"/Q/name[1,1]", nullptr};
    quelle.definitionen.push_back(
        {42, einheiten, varianten, "", 3, 1, &quelle.ziel.datenart(), false, {FEST}, {0}});
    // Has to be done by hand for a definition that is not built through definiere; without it the
    // request fails for lack of metadata.
    quelle.definitionen.back().setQuellMeta(&quelle.meta);
    // Sets what the provider will answer and then sends the same request each time.
    const auto waehle = [&](const TestQuelldatenart::Kandidaten& auswahl) {
        quelle.auswahl = auswahl;
        return fuelle({{"/Q/name[1,1]", "Eva"}}, {{"ja[1,1]", "X"}});
    };

    // Both 2 and 1 are on offer, and the lower number wins whatever the order of entry.
    EXPECT_THAT(waehle({{2, {}}, {1, {}}}), ElementsAre(Texte{"/Q/name[1,1] > text[1,1]=Eva"}));
    EXPECT_EQ(quelle.letzteKennung, 42u);
    // The provider receives the target values keyed by the field itself, so the comparison can use
    // a newly parsed identifier.
    EXPECT_EQ(quelle.letzteZielwerte, (Feldwerte{{parseIdentifier("ja[1,1]"), "X"}}));
    // Choosing the variant without targets, or none at all, is no error and gives no assignments.
    EXPECT_THAT(waehle({{0, {}}}), IsEmpty());
    EXPECT_THAT(waehle({}), IsEmpty());
    // Three variants are numbered 0 to 2, so 3 is the first number out of range.
    EXPECT_THAT([&] { waehle({{3, {}}}); }, scheitertMit("Die Zuordnung 42 hat keine Variante 3."));
    EXPECT_THROW(ZuordnungsDefinition(42, einheiten, varianten, "", 3, 1, nullptr, false, {FEST}, {}),
                 std::runtime_error);
}

// The sound units come first, so that the leak checker sees a failure half-way.
TEST_F(Zuordnung, FailsAsAWholeOnAFaultyUnit) {
    const TestQuelldatenart::Einheit gut{"/Q/name[1,1]", FEST, {nach("text[1,1]")}};
    // The row with "nirgends" sets leerBeiFehler and must fail nonetheless, since the flag covers
    // values and not unknown fields. Index positions count from 0: /Q/name[1,1] has none at 2, and
    // /Q/ort[1] none at 1, the position used unless another is given.
    const std::pair<TestQuelldatenart::Einheit, const char*> faelle[] = {
        {{"/Q/name[1,1]", Wiederholungsart(5), {nach("text[1,1]")}}, "Unbekannte Wiederholungsart 5"},
        {{"/Q/name[1,1]", FEST, {nach("betrag[1,1]")}},
         "Der Wert 'Eva' ist für das Zielfeld '/F/G/betrag' nicht gültig."},
        {{"/Q/name[1,1]", FEST, {nach("nirgends[1,1]", Konvertierungsart::NONE, true)}},
         "Feld nirgends unbekannt."},
        {{"/Q/name[1,1]", FEST, {nach("")}}, "Die Feldliste einer Zuordnung ist leer."},
        {{"/Q/name[1,1]", FEST, {nach("text[1,1]")}, false, 2},
         "Das Feld /Q/name hat keinen Index an der Position 2."},
        {{"/Q/ort[1]", JEDE, {nach("text[1,1]")}}, "Das Feld /Q/ort hat keinen Index an der Position 1."},
    };
    const auto frage = [&] { fuelle({{"/Q/name[1,1]", "Eva"}}); };
    for (const auto& [einheit, meldung] : faelle) {
        quelle.definitionen.clear();
        quelle.definiere({gut});
        quelle.definiere({gut, einheit});
        EXPECT_THAT(frage, scheitertMit(meldung));
    }
    // The last pass of the loop left its two definitions in place. The first one now lacks its
    // metadata and is reported before the fault in the second is reached.
    quelle.definitionen.front().setQuellMeta(nullptr);
    EXPECT_THAT(frage, scheitertMit("Für das Feld /Q/name fehlen die Metadaten."));
}

// A definition is concerned as soon as one of its source fields has a value. The name of the field
// decides, not its indices: a value at /Q/zahl[2,9] or one with the indices 4,4 matches the
// definitions for /Q/zahl[1,1].
TEST_F(Zuordnung, ListsEachTargetOfTheDefinitionsConcernedOnce) {
    quelle.definiere({{"/Q/zahl[1,1]", FEST, {}}}, "betrag[1,1];summe[1,1]");
    quelle.definiere({{"/Q/name[1,1]", FEST, {}}, {"/Q/zahl[1,1]", FEST, {}}}, "summe[1,1];summe[2,1]");
    // None of the values belongs to this definition, so datum[1,1] must not appear.
    quelle.definiere({{"/Q/datum[1,1]", FEST, {}}}, "datum[1,1]");
    NarpDatenImpl daten;
    daten.addWert(IdentifierImpl("/Q/zahl", 4, 4, 2), "1");

    // summe[1,1] stands in two definitions but is expected once.
    const auto erwartet = UnorderedElementsAre("betrag[1,1]", "summe[1,1]", "summe[2,1]");
    EXPECT_THAT(zielfelder(werte({{"/Q/zahl[2,9]", "1"}})), erwartet);
    EXPECT_THAT(zielfelder(static_cast<IDaten*>(&daten)), erwartet);
    // If no definition is concerned, the answer is an empty boost::any and not an empty set, which
    // is why zielfelder cannot be used here.
    EXPECT_TRUE(frageZielfelder({werte({{"/Q/ort[1,1]", "Ulm"}}), ergebnis}).empty());
}

TEST_F(Zuordnung, OnlyAValueErrorOfTheSourceRulesEmptiesTheTargets) {
    quelle.definiere({{"/Q/name[1,1]", FEST, {}}}, "text[1,1]");
    NarpDatenImpl daten;
    daten.addWert(parseIdentifier("/Q/name[1,1]"), "falsch");

    // This value causes a warning without an error. "fehlt" also records an error and still keeps
    // the targets; "falsch" is the one that removes them.
    EXPECT_THAT(zielfelder(werte({{"/Q/name[1,1]", "testIDNummer"}})), ElementsAre("text[1,1]"));
    EXPECT_THAT(zielfelder(werte({{"/Q/name[1,1]", "fehlt"}})), ElementsAre("text[1,1]"));
    // The answer is a set without entries here, unlike the empty boost::any for values that
    // concern no definition.
    EXPECT_THAT(zielfelder(static_cast<IDaten*>(&daten)), IsEmpty());
    // The errors and log lines of all three requests add up, in the order in which they were sent.
    EXPECT_THAT(fehler.ids, ElementsAre("fehlt", "falsch"));
    EXPECT_THAT(protokoll.zeilen, ElementsAre("WARN testIDNummer", "WARN fehlt", "WARN falsch"));
}

TEST_F(Zuordnung, LogsToStandardErrorWithoutALoggerAndNowhereWithANullOne) {
    testing::internal::CaptureStderr();
    frageZielfelder({werte({{"/Q/name[1,1]", "laut"}}), ergebnis});
    // The cast is needed so that boost::any holds a null ILogger*; a bare nullptr would have a
    // type of its own. Leaving the parameter out means standard error, passing null means silence.
    frageZielfelder({werte({{"/Q/name[1,1]", "leise"}}), ergebnis, static_cast<ILogger*>(nullptr)});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::laut\n");
}

} // namespace
