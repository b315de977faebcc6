#pragma once

#include "runtime/base/Muster.h"
#include "runtime/base/ValidationLogger.h"
#include "runtime/base/ValidierungsModus.h"
#include "runtime/base/Vergleiche.h"
#include "runtime/rules/FeldReferenz.h"
#include "runtime/rules/ValidierungsKontext.h"
#include "runtime/rules/Wahrheitswert.h"
#include "runtime/rules/Wertfunktionen.h"

#include <exception>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvaskrules_18_0 {

class BereichsGrenze;

enum class WertStatus {
    LEER,
    VORHANDEN,
    /// The value failed the formal check, or lies outside a partial check. It is neither present nor absent.
    UNGUELTIG
};

/// The entries of one line of a list, each with whether it is present.
struct ZeilenWerte {
    using Texte = std::vector<std::pair<std::string, bool>>;
    using Zahlen = std::vector<std::pair<RationalNumber, bool>>;

    Texte texte;
    Zahlen zahlen;
};

/// What every rule works with: the values of the run, the operators over them, and the way to report a
/// finding.
///
/// Reading a value sets a flag: `leer` when it is empty, `fehlt` when it is invalid. The next comparison
/// folds the flags into its answer and clears them, so a value that is compared twice must be read twice.
/// Presence tests neither set nor clear a flag.
///
/// An operator over references has two forms. One takes them parsed and returns its answer. The other, in the
/// calling form of generated rules, parses their text, writes the answer into its first argument and returns
/// that.
class RegelBasis {
public:
    using date = boost::gregorian::date;

    /// Everything handed in outlives the rule base.
    RegelBasis(IValidatorIntern* regelwerk, ValidierungsKontext* kontext, IErgebnis* ergebnis,
               const ValidierungsModus* modus, ILogger* logger, const std::string& regelPfad,
               const IMetaDataValidierung* metaDaten);
    RegelBasis(const RegelBasis&) = delete;
    RegelBasis& operator=(const RegelBasis&) = delete;

    // ---- The run and the running rule (RegelBasis.cpp)

    /// Starts a rule and clears the flags. A rule of the kind FEHLER reports errors, any other hints. With
    /// `usbAusVerwaltung` its findings carry delivered USB numbers instead of internal ones.
    void setzeRegel(const std::string& regelPfad, Regelart regelTyp, bool usbAusVerwaltung);
    void loescheFlags() { leer_ = fehlt_ = strengeSumme_ = false; }
    void setzeLeer() { leer_ = true; }
    void setzeFehlt() { fehlt_ = true; }
    /// Makes the strict aggregates set a flag for the first instance that is not present, also beyond the
    /// data.
    void setzeStrengeSumme() { strengeSumme_ = true; }
    bool istStrengeSumme() const { return strengeSumme_; }

    IValidatorIntern* getRegelwerk() const { return regelwerk_; }
    const ValidierungsKontext& getKontext() const { return *kontext_; }
    const ValidationLogger& getValidationLogger() const { return logger_; }
    ILogger* getLogger() const { return logger_.getLogger(); }
    void logRegelNichtAusgewertet(const std::string& grund) const {
        logger_.logRegelNichtAusgewertet(regelPfad_, grund);
    }

    /// Turns the run into a partial check over the context's relevant instances.
    void initTeilvalidierung();
    static bool istRelevant(const IIdentifier& feld, const ValidierungsKontext& kontext);
    bool istUsbBereichZulaessig(const std::string& feldname) const;

    // ---- References (RegelBasis.cpp)

    /// Replaces "e" and "z". Throws std::out_of_range when the tuple lacks their entry.
    static std::string loeseFeldReferenzAuf(const Tupel& tupel, const std::string& referenz);
    static void loeseFeldReferenzListeAuf(const Tupel& tupel, const std::string& liste,
                                          std::vector<std::string>& referenzen);
    /// Throws boost::bad_lexical_cast for a range.
    static IdentifierImpl erzeugeIdentifier(const Tupel& tupel, const std::string& referenz);

    /// Cuts the ranges down to the data. With `teilvalidierungBeachten` a level that a partial check
    /// restricts stays as written, so that the instances outside that check are met and count as invalid.
    void begrenzeAufDaten(FeldReferenz& referenz, bool teilvalidierungBeachten) const;

    // ---- Values (Werte.cpp). An empty or invalid one reads as the empty text or as 0, and sets its flag.

    const std::string& getWert(const IIdentifier& feld);
    RationalNumber getWertAlsZahl(const IIdentifier& feld);
    /// Of the first instance that the reference names.
    const std::string& getWert(const Tupel& tupel, const Referenz& referenz);
    RationalNumber getWertAlsZahl(const Tupel& tupel, const Referenz& referenz);

    RationalNumber getWertAlsBetrag(const IIdentifier& feld);
    RationalNumber getWertRunden(const IIdentifier& feld, int kommastellen);
    RationalNumber getWertAufrunden(const IIdentifier& feld, int kommastellen);
    RationalNumber getWertAbrunden(const IIdentifier& feld, int kommastellen);
    RationalNumber getLaenge(const IIdentifier& feld);

    /// The characters from `von` up to before `bis`; empty when the value does not have them.
    std::string getTeilWert(const IIdentifier& feld, int von, int bis);
    std::string getTeilWertSicher(const IIdentifier& feld, int von, int bis) {
        return getTeilWert(feld, von, bis);
    }
    RationalNumber getTeilWertAlsZahl(const IIdentifier& feld, int von, int bis);

    /// Neither sets a flag.
    WertStatus getWertStatus(const IIdentifier& feld) const;
    bool istGueltig(const IIdentifier& feld) const { return getWertStatus(feld) != WertStatus::UNGUELTIG; }
    /// Sets the flag of a status; false for VORHANDEN, which has none.
    bool uebernimmStatus(WertStatus status);
    /// 0, and sets `fehlt`.
    RationalNumber fehlenderWert();

    /// A missing value unless the instance is present.
    RationalNumber getErstenIndexAlsZahl(const IIdentifier& feld);
    RationalNumber getVordruckZaehler(const std::string& vordruck, int nummer) const;
    /// In a partial check these four are a missing value. Otherwise the ...Leer forms set `leer`.
    RationalNumber getVordruckZaehlerWert(const std::string& vordruck, int nummer);
    RationalNumber getVordruckZaehlerLeer(const std::string& vordruck, int nummer);
    RationalNumber getMaxInstanz();
    RationalNumber getMaxInstanzLeer();
    int getMaxIndex(int ebene) const { return kontext_->getMaxIndex(static_cast<std::size_t>(ebene)); }

    // ---- Comparisons (Werte.cpp). They consume the flags.

    Wahrheitswert werteAus(bool bedingung);
    Wahrheitswert vergleiche(Vergleichsoperator op, const RationalNumber& a, const RationalNumber& b);
    Wahrheitswert vergleiche(Vergleichsoperator op, const std::string& a, const std::string& b);
    Wahrheitswert vergleiche(Vergleichsoperator op, const date& a, const date& b);

    /// All four clear the flags, but only the two ...NichtInMenge tests fold them into their answer.
    Wahrheitswert istTextInMenge(const Tupel& tupel, const Referenz& referenz, const Textmenge& menge);
    Wahrheitswert istTextNichtInMenge(const Tupel& tupel, const Referenz& referenz, const Textmenge& menge);
    Wahrheitswert istWertInMenge(const Tupel& tupel, const Referenz& referenz, const Zahlenmenge& menge);
    Wahrheitswert istWertNichtInMenge(const Tupel& tupel, const Referenz& referenz, const Zahlenmenge& menge);

    /// FALSCH for an empty value. Leaves the flags alone.
    static Wahrheitswert passtNichtZuMuster(const std::string& wert, const Muster& muster);

    // ---- Presence (Vorhandensein.cpp)

    /// Every instance, over the ranges as written.
    Wahrheitswert istVorhanden(const Tupel& tupel, const ReferenzListe& liste) const;
    /// Every instance is absent: an invalid one makes this FALSCH, as it does istVorhanden.
    Wahrheitswert istNichtVorhanden(const Tupel& tupel, const ReferenzListe& liste) const;
    /// These four pass over invalid instances.
    Wahrheitswert istEinesVorhanden(const Tupel& tupel, const ReferenzListe& liste) const;
    Wahrheitswert istEinesNichtVorhanden(const Tupel& tupel, const ReferenzListe& liste) const;
    Wahrheitswert istTeilweiseVorhanden(const Tupel& tupel, const ReferenzListe& liste) const;
    Wahrheitswert istMehrAlsEinesVorhanden(const Tupel& tupel, const ReferenzListe& liste) const;
    Wahrheitswert istNichtGenauEinesVorhanden(const Tupel& tupel, const ReferenzListe& liste) const;
    /// The line has an entry while the line before it has none.
    Wahrheitswert zeilenNichtAufsteigend(const Tupel& tupel, const ReferenzListe& liste) const;
    /// The lines with an entry are 1 to n.
    Wahrheitswert sindZeilenLueckenlos(const Tupel& tupel, const ReferenzListe& liste) const;

    /// `instanz` is a USB number. A number that is 0 stands for any.
    Wahrheitswert& istVordruckVorhanden(Wahrheitswert& ergebnis, const std::string& vordruck,
                                        unsigned laufendeNummer, unsigned instanz) const;
    /// Both are FALSCH in a partial check.
    Wahrheitswert& istVordruckNichtVorhanden(Wahrheitswert& ergebnis, const std::string& vordruck,
                                             unsigned laufendeNummer, unsigned instanz) const;
    Wahrheitswert& istVordrucknummerierungLueckenhaft(Wahrheitswert& ergebnis, const std::string& vordruck,
                                                      unsigned, unsigned instanz) const;

    // ---- Aggregates (Aggregate.cpp). An invalid instance sets `fehlt` and ends the walk.

    RationalNumber summe(const Tupel& tupel, const ReferenzListe& liste);
    RationalNumber maximumWert(const Tupel& tupel, const ReferenzListe& liste);
    RationalNumber maximumWertStreng(const Tupel& tupel, const ReferenzListe& liste);
    RationalNumber minimumWert(const Tupel& tupel, const ReferenzListe& liste);
    RationalNumber minimumWertStreng(const Tupel& tupel, const ReferenzListe& liste);
    /// Of the present instances.
    RationalNumber anzahl(const Tupel& tupel, const ReferenzListe& liste);
    RationalNumber anzahlStreng(const Tupel& tupel, const ReferenzListe& liste);
    /// The highest line in which one of the fields has a value.
    RationalNumber anzahlZeilen(const Tupel& tupel, const ReferenzListe& liste);
    RationalNumber anzahlZeilenStreng(const Tupel& tupel, const ReferenzListe& liste);

    /// Of the set's only element. For any other size they log an error and give 0.
    RationalNumber rundenOp(const Zahlenmenge& menge, int kommastellen) const;
    RationalNumber abrundenOp(const Zahlenmenge& menge, int kommastellen) const;
    RationalNumber aufrundenOP(const Zahlenmenge& menge, int kommastellen) const;
    RationalNumber absOp(const Zahlenmenge& menge) const;

    // ---- Lists against sets and against themselves (Listen.cpp)

    bool istZahlenReferenz(const Referenz& referenz) const;

    /// The values count as numbers when the list's first field is a number field, and else as texts.
    Wahrheitswert alleWerteInMenge(const Tupel& tupel, const ReferenzListe& liste, const Textmenge& menge);
    Wahrheitswert einWertNichtInMenge(const Tupel& tupel, const ReferenzListe& liste, const Textmenge& menge);
    Wahrheitswert alleWerteInWertenVon(const Tupel& tupel, const ReferenzListe& liste,
                                       const ReferenzListe& andere);
    Wahrheitswert einWertNichtInWertenVon(const Tupel& tupel, const ReferenzListe& liste,
                                          const ReferenzListe& andere);
    Wahrheitswert hatDoppelteTexte(const Tupel& tupel, const ReferenzListe& liste);
    Wahrheitswert hatDoppelteWerte(const Tupel& tupel, const ReferenzListe& liste);

    /// The list names a tax number, then the state's abbreviation or the number of the tax office.
    Wahrheitswert istBundeslandUngleichSteuernummer(const Tupel& tupel, const ReferenzListe& liste);
    Wahrheitswert istFinanzamtUngleichSteuernummer(const Tupel& tupel, const ReferenzListe& liste);

    /// Whether another line holds the same entries. The rule keeps the last three arguments from line to
    /// line; the sets start empty, and `berechnet` with one false.
    Wahrheitswert istZeileDoppelt(const Tupel& tupel, const ReferenzListe& liste,
                                  std::set<int>& gleicheZeilen, std::set<int>& gleicheZeilenLeer,
                                  std::vector<bool>& berechnet);
    /// WAHR_LEER for equal lines with gaps. Throws std::invalid_argument for lists of unequal length.
    static Wahrheitswert vergleicheWertlisten(const ZeilenWerte::Texte& texte1,
                                              const ZeilenWerte::Texte& texte2,
                                              const ZeilenWerte::Zahlen& zahlen1,
                                              const ZeilenWerte::Zahlen& zahlen2);

    // ---- Dates (Datumsoperatoren.cpp). An empty or invalid value reads as not_a_date_time.

    /// A partly known date counts as its first day; a pattern without a year gets the assessment year.
    date getWertAlsDatum(const Tupel& tupel, const Referenz& referenz, const std::string& muster);
    date& getWertAlsDatum(date& ergebnis, const IIdentifier& feld, const std::string& muster);
    /// A partly known date counts as its first day with `anfang`, and else as its last.
    date& getWertAlsDatumMitGrenze(date& ergebnis, const IIdentifier& feld, bool anfang, int,
                                   const char* muster);
    date& getDatum(date& ergebnis, const std::string& text, const std::string& muster) const;
    /// `muster` is that of the whole range. Throws std::runtime_error for a field that is no date range.
    date& getDatumsbereichAnfang(date& ergebnis, const IIdentifier& feld, const std::string& muster);
    date& getDatumsbereichEnde(date& ergebnis, const IIdentifier& feld, const std::string& muster);
    Wahrheitswert ueberschneidenSichDatumsbereiche(const Tupel& tupel, const ReferenzListe& liste);

    date getAktuellesDatum() const { return modus_->aktuellesDatumFuerTest; }
    date getBezugsdatum() const { return *metaDaten_->getBezugsdatum(); }
    /// Of the whole parts of the numbers. Throws std::out_of_range for what is no date.
    static date erzeugeDatumAusZahlen(const RationalNumber& jahr, const RationalNumber& monat,
                                      const RationalNumber& tag);
    /// The day is 100 * a + b.
    static date erzeugeDatumAusTeilen(const RationalNumber& jahr, const RationalNumber& monat,
                                      const RationalNumber& a, const RationalNumber& b);
    static RationalNumber getTageDifferenz(const date& a, const date& b) { return tageDifferenz(a, b); }
    static RationalNumber getMonatsDifferenz(const date& a, const date& b) { return monatsDifferenz(a, b); }
    static RationalNumber getJahresDifferenz(const date& a, const date& b) { return jahresDifferenz(a, b); }

    // ---- Findings (Meldungen.cpp). One that reaches the maximum of its kind is stored, and then
    // MaximaleAnzahlFehlerErreichtException is thrown. The kind is WERT_FEHLER unless it is given.

    void addFehler(const std::string& feld, const Tupel& tupel, const std::string& fehlerId,
                   const std::string& text);
    void addFehler(const std::string& feld, const Tupel& tupel, const std::string& fehlerId, FehlerTyp typ,
                   const std::string& text);
    void addFehler(const IIdentifier& feld, const std::string& fehlerId, const std::string& text);
    void fuegeFehlerEin(const IIdentifier& feld, const std::string& fehlerId, FehlerTyp typ,
                        const std::string& text);
    /// Reports that the running rule failed. The exception's text is not searched for placeholders.
    void addFehlerFuerException(const IIdentifier& feld, const std::string& fehlerId,
                                const std::exception& e);
    void pruefeMaximaleAnzahl(FehlerTyp typ) const;

    /// Replaces what stands between dollar signs: nothing by "$", "#1" by that index of the field, "#+1" by
    /// its line plus 1, a reference by its key between dollar signs, a reference with ".Wert" by its value.
    std::string ersetzePlatzhalter(const IIdentifier& feld, const std::string& text) const;
    std::string loesePlatzhalterAuf(const std::string& platzhalter, const IIdentifier& feld) const;
    /// The value as delivered, or else the zero of the field's format.
    std::string getWertText(const IIdentifier& feld) const;

    /// Throws ValidatorException when the caller has given no condition of that name. Leaves the flags alone.
    Wahrheitswert pruefeApplikationsbedingung(const std::string& name, const IIdentifier& feld) const;

    // ---- The same operators over the texts of their references (Textformen.cpp)

    Wahrheitswert& istVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel, const std::string& liste) const;
    Wahrheitswert& istNichtVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                     const std::string& liste) const;
    Wahrheitswert& istEinesVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                     const std::string& liste) const;
    Wahrheitswert& istEinesNichtVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                          const std::string& liste) const;
    Wahrheitswert& istTeilweiseVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                         const std::string& liste) const;
    Wahrheitswert& istMehrAlsEinesVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                            const std::string& liste) const;
    Wahrheitswert& istNichtGenauEinesVorhanden(Wahrheitswert& ergebnis, const Tupel& tupel,
                                               const std::string& liste) const;
    Wahrheitswert& zeilenNichtAufsteigend(Wahrheitswert& ergebnis, const Tupel& tupel,
                                          const std::string& liste) const;
    Wahrheitswert& sindZeilenLueckenlos(Wahrheitswert& ergebnis, const Tupel& tupel,
                                        const std::string& liste) const;
    RationalNumber& summe(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste);
    RationalNumber& maximumWert(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste);
    RationalNumber& maximumWertStreng(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste);
    RationalNumber& minimumWert(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste);
    RationalNumber& minimumWertStreng(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste);
    RationalNumber& anzahl(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste);
    RationalNumber& anzahlStreng(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste);
    RationalNumber& anzahlZeilen(RationalNumber& ergebnis, const Tupel& tupel, const std::string& liste);
    RationalNumber& anzahlZeilenStreng(RationalNumber& ergebnis, const Tupel& tupel,
                                       const std::string& liste);
    Wahrheitswert& istTextInMenge(Wahrheitswert& ergebnis, const Tupel& tupel, const std::string& referenz,
                                  const Textmenge& menge);
    Wahrheitswert& istTextNichtInMenge(Wahrheitswert& ergebnis, const Tupel& tupel,
                                       const std::string& referenz, const Textmenge& menge);
    Wahrheitswert& istWertInMenge(Wahrheitswert& ergebnis, const Tupel& tupel, const std::string& referenz,
                                  const Zahlenmenge& menge);
    Wahrheitswert& istWertNichtInMenge(Wahrheitswert& ergebnis, const Tupel& tupel,
                                       const std::string& referenz, const Zahlenmenge& menge);
    Wahrheitswert& alleWerteInMenge(Wahrheitswert& ergebnis, const Tupel& tupel, const std::string& liste,
                                    const Textmenge& menge);
    Wahrheitswert& einWertNichtInMenge(Wahrheitswert& ergebnis, const Tupel& tupel, const std::string& liste,
                                       const Textmenge& menge);
    Wahrheitswert& alleWerteInWertenVon(Wahrheitswert& ergebnis, const Tupel& tupel, const std::string& liste,
                                        const Textmenge& mengeMitListe);
    Wahrheitswert& einWertNichtInWertenVon(Wahrheitswert& ergebnis, const Tupel& tupel,
                                           const std::string& liste, const Textmenge& mengeMitListe);
    Wahrheitswert& hatDoppelteTexte(Wahrheitswert& ergebnis, const Tupel& tupel, const std::string& liste);
    Wahrheitswert& hatDoppelteWerte(Wahrheitswert& ergebnis, const Tupel& tupel, const std::string& liste);
    Wahrheitswert& istBundeslandUngleichSteuernummer(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                     const std::string& liste);
    Wahrheitswert& istFinanzamtUngleichSteuernummer(Wahrheitswert& ergebnis, const Tupel& tupel,
                                                    const std::string& liste);
    Wahrheitswert& istZeileDoppelt(Wahrheitswert& ergebnis, const Tupel& tupel, const std::string& liste,
                                   std::set<int>& gleicheZeilen, std::set<int>& gleicheZeilenLeer,
                                   std::vector<bool>& berechnet);
    date& getWertAlsDatum(date& ergebnis, const Tupel& tupel, const std::string& referenz,
                          const std::string& muster);
    /// The second argument has no effect. FALSCH for an empty pattern.
    static Wahrheitswert& passtNichtZuMuster(Wahrheitswert& ergebnis, int, const std::string& wert,
                                             const std::string& muster);
    /// The references are resolved already.
    Wahrheitswert& ueberschneidenSichDatumsbereiche(Wahrheitswert& ergebnis,
                                                    const std::vector<std::string>& referenzen);

private:
    /// One instance, as the operators see it.
    struct Vorkommen {
        WertStatus status;
        /// Null unless the instance is present.
        const Feldwert* wert;
        int zeile;

        bool istVorhanden() const { return status == WertStatus::VORHANDEN; }
        bool istLeer() const { return status == WertStatus::LEER; }
        bool istUngueltig() const { return status == WertStatus::UNGUELTIG; }
    };

    /// How far an operator walks the ranges of its references.
    enum class Umfang { WIE_GESCHRIEBEN, DATEN, DATEN_ODER_TEILVALIDIERUNG };

    Vorkommen untersuche(const FeldDaten* daten, std::span<const int> tupel) const;
    Vorkommen untersuche(const IIdentifier& feld) const;
    Vorkommen untersucheErstes(const FeldReferenz& referenz) const;

    /// Visit the instances in order, up to the first for which `trifft` is true. Defined in Vorkommen.h.
    template <class Praedikat>
    bool gibtEs(const FeldReferenz& referenz, Praedikat trifft) const;
    template <class Praedikat>
    bool gibtEs(const Tupel& tupel, const ReferenzListe& liste, Umfang umfang, Praedikat trifft) const;

    /// Whether a partial check leaves the range of a level below the USB level and above the line to be cut.
    bool istEbeneFrei(std::size_t ebene) const;

    const std::string& lies(const Vorkommen& vorkommen);
    RationalNumber liesZahl(const Vorkommen& vorkommen);
    date liesDatum(const Vorkommen& vorkommen, const std::string& name, const std::string& muster);
    date liesBereichsGrenze(const Vorkommen& vorkommen, const std::string& name, const std::string& muster,
                            BereichsGrenze grenze);

    void pruefeStrengeSumme(const Tupel& tupel, const ReferenzListe& liste);
    template <class Sammler>
    void sammleSummanden(const Tupel& tupel, const ReferenzListe& liste, Sammler nimm);
    Zahlenmenge sammleZahlen(const Tupel& tupel, const ReferenzListe& liste);
    RationalNumber einzigesElement(const Zahlenmenge& menge, const char* operation) const;

    template <class Praedikat>
    bool giltFuerAlleWerte(const Tupel& tupel, const ReferenzListe& liste, bool& eingeschraenkt,
                           Praedikat erfuellt);
    bool sammleWerte(const Tupel& tupel, const ReferenzListe& liste, Textmenge& werte, bool& eingeschraenkt);
    std::vector<std::string> sammleErsteWerte(const Tupel& tupel, const ReferenzListe& liste);
    std::optional<ZeilenWerte> liesZeile(const Tupel& tupel, const ReferenzListe& liste, int zeile);

    void melde(const IIdentifier& feld, const std::string& fehlerId, FehlerTyp typ,
               const std::string& meldung);
    IdentifierImpl benenneFuerAufrufer(const IIdentifier& feld) const;

    IValidatorIntern* regelwerk_;
    ValidierungsKontext* kontext_;
    IErgebnis* ergebnis_;
    const ValidierungsModus* modus_;
    const IMetaDataValidierung* metaDaten_;
    ValidationLogger logger_;

    /// Only in a partial check: for each level from the USB level to the line, whether its ranges may be cut
    /// down to the data, because no relevant instance fixes it.
    std::optional<std::vector<bool>> teilMaske_;

    std::string regelPfad_;
    Regelart regelTyp_ = Regelart::FEHLER;
    bool usbAusVerwaltung_ = false;
    bool leer_ = false;
    bool fehlt_ = false;
    bool strengeSumme_ = false;
};

} // namespace orvaskrules_18_0
