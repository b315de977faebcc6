/*
 * Provides a small source data kind for tests of assignments, with helpers that make identifiers
 * and findings readable. A test creates TestQuelldatenart, which registers itself, then describes
 * units with definiere and presets the candidates in auswahl. When the code under test asks for
 * definitions or variants, the object hands out these prepared values and keeps the arguments it
 * was called with for later checks. Its validation is driven by a single field value, so a test
 * can cause a chosen finding through its data.
 */
#pragma once

#include "runtime/meta/QuelldatenartMerkmale.h"
#include "runtime/meta/zuordnung/Quelldatenart.h"
#include "runtime/meta/zuordnung/ZuordnungsDefinition.h"
#include "tests/testregelwerk/TestMeta.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace testhilfen {

using namespace orvaskrules_18_0;

/// An instance as a field list writes it, then its USB number if it has one: "a[1,2]@3".
inline std::string alsText(const IIdentifier& feld) {
    std::string text = feld.getName();
    // std::exchange yields the bracket for the first index and a comma from then on. The opening
    // bracket depends on an index, so the field needs at least one.
    char trenner = '[';
    for (const int index : feld.getIndices())
        text += std::exchange(trenner, ',') + std::to_string(index);
    return text + ']' + (feld.getUsb() == KEIN_USB ? "" : '@' + std::to_string(feld.getUsb()));
}

/// An IErgebnis that keeps the error ids.
class FehlerIds : public IErgebnis {
public:
    void addHinweis(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                    IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) override {
        // Hints take the same way as errors, so deletion and counting happen in one place. The
        // prefix tells them apart, for example "Hinweis 100".
        addFehler(regelId, "Hinweis " + fehlerId, feld, zweitesFeld, text, typ);
    }
    void addFehler(const std::string&, const std::string& fehlerId, IIdentifier* feld,
                   IIdentifier* zweitesFeld, const std::string&, FehlerTyp typ) override {
        // Takes ownership of both identifiers. Either may be null, but they must not be the same
        // object, which is why callers pass two clones.
        delete feld;
        delete zweitesFeld;
        ids.push_back(fehlerId);
        typen_.push_back(typ);
    }
    int getAnzahlFehler(FehlerTyp typ) const override {
        // Hints are counted as well, because they arrive through addFehler.
        return static_cast<int>(std::ranges::count(typen_, typ));
    }

    std::vector<std::string> ids;

private:
    std::vector<FehlerTyp> typen_;
};

/// The source data kind "QUELLE-2011", registered while it lives. It has a decimal point, and fills TestMeta.
class TestQuelldatenart : public IQuelldatenartZuordnungen, public IQuelldatenartRegelwerk {
public:
    /// A source unit, with the targets that it has in the only variant.
    struct Einheit {
        const char* felder;
        Wiederholungsart art;
        std::vector<ZielfeldEintrag> ziele;
        bool benutzerEntscheidet = false;
        unsigned long wiederholungsIndex = 1;
    };

    // The same object serves both interfaces of the registration.
    TestQuelldatenart() { registriere(this, this); }
    // Empties the whole register, not just this entry, so two of these objects must not live at
    // the same time.
    ~TestQuelldatenart() override { getQuelldatenartregister().clear(); }

    // Takes the units by value because it extends their target lists. Field texts, kinds and
    // repeat indexes go into parallel lists in which position n belongs to unit n.
    void definiere(std::vector<Einheit> einheiten, const std::string& zielfelder = "",
                   bool werteWiederholen = false) {
        std::vector<const char*> felder;
        std::vector<Zieleinheitsdefinition> variante;
        std::vector<Wiederholungsart> arten;
        std::vector<unsigned long> indizes;
        for (Einheit& einheit : einheiten) {
            felder.push_back(einheit.felder);
            // The definition receives a bare pointer without a length, so a default entry closes
            // the list. It must be added before data() is taken, since growing the vector can move
            // its elements.
            einheit.ziele.emplace_back();
            variante.emplace_back(einheit.ziele.data(), einheit.benutzerEntscheidet);
            arten.push_back(einheit.art);
            indizes.push_back(einheit.wiederholungsIndex);
        }
        // Closes the list of field texts in the same way, with a null pointer.
        felder.push_back(nullptr);
        // One variant, which matches the count 1 passed below.
        const Zieleinheitsdefinition* varianten[] = {variante.data()};
        definitionen
            .emplace_back(7, felder.data(), varianten, zielfelder, 1, variante.size(), &ziel.datenart(),
                          werteWiederholen, arten, indizes)
            .setQuellMeta(&meta);
    }

    void waehleVarianten(std::uint32_t kennung, const Feldwerte&, const Feldwerte& zielwerte,
                         Kandidaten& kandidaten) override {
        // Stores the request and answers with the preset candidates, whatever was asked. The
        // second argument is not kept.
        letzteKennung = kennung;
        letzteZielwerte = zielwerte;
        kandidaten = auswahl;
    }
    void getZuordnungsDefinitionen(std::vector<ZuordnungsDefinition*>& liste) override {
        // Hands out addresses of the stored definitions, which remain the property of this object.
        for (ZuordnungsDefinition& definition : definitionen)
            liste.push_back(&definition);
    }
    std::string getName() const override { return "QUELLE-2011"; }
    const IMetaDatenartVZApp* getMetaDaten() const override { return &meta; }

    /// Takes the value of /Q/name[1,1], if there is one, for the id of an error to report.
    void pruefe(IDaten& daten, const ApplikationsBedingungen&, IErgebnis& ergebnis, const ValidierungsModus&,
                ILogger& logger) override {
        // A value "100" gives a warning "100" and an error with that id as WERT_FEHLER, while
        // "fehlt" gives an AUSLASSUNGS_FEHLER. An empty or absent value reports nothing.
        const IdentifierImpl feld("/Q/name", 1, 1, KEIN_USB);
        const std::string id = daten.getWert(feld);
        if (id.empty())
            return;
        logger.warn(id);
        // Two separate clones, because the receiver takes over both pointers.
        ergebnis.addFehler("Regel", id, feld.clone(), feld.clone(), "",
                           id == "fehlt" ? FehlerTyp::AUSLASSUNGS_FEHLER : FehlerTyp::WERT_FEHLER);
    }

private:
    static constexpr FormatBeschreibungZahl ZAHL{.vorzeichen = true,
                                                 .nullErlaubt = true,
                                                 .vorkommastellen = 30,
                                                 .nachkommastellen = 0,
                                                 .maxNachkommastellen = 3};
    static constexpr FormatBeschreibungString TEXT{};
    static constexpr FormatBeschreibungDatum DATUM{.format = "yyyy-MM-dd"};
    static constexpr FormatEintrag FORMATE[] = {&ZAHL, &TEXT, &DATUM};
    // interneNummer equals the position in this table, so a new field goes at the end with the
    // next number.
    static constexpr FeldEintrag FELDER[] = {
        {.interneNummer = 0, .name = "zahl", .pfad = "/Q/zahl", .formatBeschreibung = &ZAHL},
        {.interneNummer = 1, .name = "name", .pfad = "/Q/name", .formatBeschreibung = &TEXT},
        {.interneNummer = 2, .name = "ort", .pfad = "/Q/ort", .formatBeschreibung = &TEXT},
        {.interneNummer = 3, .name = "datum", .pfad = "/Q/datum", .formatBeschreibung = &DATUM}};

    // Must stay ahead of meta, whose initialiser takes its address.
    ValidatorFeldData feldData_{FORMATE, FELDER};

public:
    // Also needed by the initialiser of meta and by definiere, hence its place before meta.
    TestMeta ziel;
    MetaDatenartVZApp meta{QuelldatenartMerkmale("QUELLE", "Quelle", 2011, "", "1", "", true, '.', "", ""),
                           &ziel.datenart(), FELDER, &feldData_, nullptr};
    // A list, because its elements keep their addresses when definiere adds more, and pointers to
    // them are handed out.
    std::list<ZuordnungsDefinition> definitionen;
    // By default there is one candidate, variant 0, which fits the single variant that definiere
    // creates. A test can replace it before the call.
    Kandidaten auswahl{{0, {}}};
    std::uint32_t letzteKennung = 0;
    Feldwerte letzteZielwerte;
};

} // namespace testhilfen
