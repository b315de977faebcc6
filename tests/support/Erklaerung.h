/*
 * Builds a Fall whose totals agree with their items, with amounts held as whole cents. Buchhalter
 * runs through the form section by section and books each amount twice: as a number in werte_,
 * from which later totals are worked out, and as text in fall_, which is the result. The order of
 * the sections is fixed by this, since a total or a transfer needs its sources in werte_ first.
 * Two functions at the end choose between varied amounts and the largest ones.
 */
#pragma once

#include "tests/support/Fall.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>

// Complete statements that pass every check. They hold every field of the form but those that the host or the
// plug-in sets: the header fields, the signature mark and the display form of the tax number.

namespace testhilfen {

using Cent = std::int64_t;

inline constexpr Cent EURO = 100;
// In cents, so this is 999999999999,99 in the form.
inline constexpr Cent HOECHSTER_BETRAG = 999'999'999'999'99;

/// As the form wants it: "-1200,05".
inline std::string betragText(Cent betrag) {
    // The sign is split off first, since -5 / 100 is 0 and would lose it: -5 becomes "-0,05".
    const Cent ohneVorzeichen = betrag < 0 ? -betrag : betrag;
    // Adding 100 to the remainder and dropping the first digit keeps the leading zero: 5 becomes
    // 105 and then "05".
    return (betrag < 0 ? "-" : "") + std::to_string(ohneVorzeichen / EURO) + "," +
           std::to_string(EURO + ohneVorzeichen % EURO).substr(1);
}

/// Fills in the form as a bookkeeper would: the items first, then what follows from them.
/// Every item is a fraction of `umsatz`, chosen so that no limit is passed and no total exceeds `umsatz`.
class Buchhalter {
public:
    // GESTREUT draws each amount below its limit, AUSGESCHOEPFT takes the limit itself.
    enum class Betraege { GESTREUT, AUSGESCHOEPFT };

    // zeilen has to be at least 1, because fuelle divides by it.
    Buchhalter(int zeilen, Cent umsatz, Betraege betraege)
        : zeilen_(zeilen), umsatz_(umsatz), betraege_(betraege) {}

    // Callable on a temporary or moved object, because it gives fall_ away; a Buchhalter serves
    // for one statement. The asset lists and reserves come before income and expenses, which take
    // over their totals, and the profit comes before the interest, which starts from it.
    Fall erklaerung() && {
        allgemeineAngaben();
        grundstuecke();
        beweglicheWirtschaftsgueter();
        sammelposten();
        sonstigeAnlagen();
        ruecklagen();
        einnahmen();
        ausgaben();
        gewinn();
        schuldzinsen();
        // Needs gewinn for the first item and schuldzinsen for the second, so it stands last.
        trageEin("6007202", summe({"6007002", "6007102"}));
        // fall_ is a member and would be copied without the move.
        return std::move(fall_);
    }

private:
    using Feld = std::string_view;
    using Felder = std::initializer_list<Feld>;

    // The field for the single rows and the field for their total; an empty zeile marks a column
    // that the list lacks.
    struct Spalte {
        Feld zeile = {};
        Feld summe = {};
    };

    /// One list of the asset register. The columns that it lacks stay empty.
    struct Liste {
        Feld bezeichnung;
        // Designated initializers have to follow this order, from kosten to ende, when a list is
        // described.
        Spalte kosten = {}, beginn = {}, zugang = {}, sonderAfa = {}, afa = {}, abgang = {}, ende = {};
    };

    void allgemeineAngaben() {
        // Texts and marks go straight into fall_. They have no entry in werte_, so wert and summe
        // cannot be used on them.
        fall_.setze("6000016", "Tischlerei Lindner & Söhne");
        fall_.setze("6000011", "Marta");
        fall_.setze("6000022", "Werkstatt am Mühlbach");
        fall_.setze("6000023", "Mühlweg 12");
        fall_.setze("6000024", "79098");
        fall_.setze("6000025", "Freiburg");
        fall_.setze("6000026", "2893081508152");
        fall_.setze("6000302", "01.01.");
        fall_.setze("6000303", "31.12.2011");
        fall_.setze("6000017", "Tischlerei");
        fall_.setze("6000013", "3"); // a trade
        fall_.setze("6000502", "1"); // sold or given up
        fall_.setze("6000019", "1"); // land was sold
    }

    void grundstuecke() {
        fuelle("Flurstück", {.bezeichnung = "6007011",
                             .kosten = {"6007012", "6007013"},
                             .beginn = {"6007014", "6007015"},
                             .zugang = {"6007016", "6007017"},
                             .abgang = {"6007020", "6007021"},
                             .ende = {"6007022", "6007023"}});
        fuelle("Halle", {.bezeichnung = "6007031",
                         .kosten = {"6007032", "6007033"},
                         .beginn = {"6007034", "6007035"},
                         .zugang = {"6007036", "6007037"},
                         .afa = {"6007038", "6007039"},
                         .abgang = {"6007040", "6007041"},
                         .ende = {"6007042", "6007043"}});
        fuelle("Erbbaurecht", {.bezeichnung = "6007051",
                               .kosten = {"6007052", "6007053"},
                               .beginn = {"6007054", "6007055"},
                               .zugang = {"6007056", "6007057"},
                               .afa = {"6007058", "6007059"},
                               .abgang = {"6007060", "6007061"},
                               .ende = {"6007062", "6007063"}});
        // Adds the column totals that the two calls of fuelle above have just booked; ausgaben
        // carries the result on to 6001901.
        trageEin("6007071", summe({"6007039", "6007059"}));

        fuelle("Bodenanteil", {.bezeichnung = "6007111",
                               .kosten = {"6007112", "6007113"},
                               .beginn = {"6007114", "6007115"},
                               .zugang = {"6007116", "6007117"},
                               .abgang = {"6007120", "6007121"},
                               .ende = {"6007122", "6007123"}});
        fuelle("Arbeitszimmer", {.bezeichnung = "6007131",
                                 .kosten = {"6007132", "6007133"},
                                 .beginn = {"6007134", "6007135"},
                                 .zugang = {"6007136", "6007137"},
                                 .afa = {"6007138", "6007139"},
                                 .abgang = {"6007140", "6007141"},
                                 .ende = {"6007142", "6007143"}});
    }

    void beweglicheWirtschaftsgueter() {
        fuelle("Lieferwagen", {.bezeichnung = "6007311",
                               .kosten = {"6007312", "6007313"},
                               .beginn = {"6007314", "6007315"},
                               .zugang = {"6007316", "6007317"},
                               .sonderAfa = {"6007318", "6007319"},
                               .afa = {"6007320", "6007321"},
                               .abgang = {"6007322", "6007323"},
                               .ende = {"6007324", "6007325"}});
        fuelle("Schreibtisch", {.bezeichnung = "6007331",
                                .kosten = {"6007332", "6007333"},
                                .beginn = {"6007334", "6007335"},
                                .zugang = {"6007336", "6007337"},
                                .sonderAfa = {"6007338", "6007339"},
                                .afa = {"6007340", "6007341"},
                                .abgang = {"6007342", "6007343"},
                                .ende = {"6007344", "6007345"}});
        fuelle("Maschine", {.bezeichnung = "6007351",
                            .kosten = {"6007352", "6007353"},
                            .beginn = {"6007354", "6007355"},
                            .zugang = {"6007356", "6007357"},
                            .sonderAfa = {"6007358", "6007359"},
                            .afa = {"6007360", "6007361"},
                            .abgang = {"6007362", "6007363"},
                            .ende = {"6007364", "6007365"}});
        // Special and ordinary depreciation are totalled apart, because ausgaben transfers them to
        // different items, 6002201 and 6002101.
        trageEin("6007371", summe({"6007319", "6007339", "6007359"}));
        trageEin("6007372", summe({"6007321", "6007341", "6007361"}));
    }

    void sammelposten() {
        // Without an opening value or a disposal, the closing value is the addition less the
        // depreciation. It stays positive, as the addition is at least three eighths of the row's
        // share and the depreciation at most a thirty-second.
        fuelle("Werkzeug", {.bezeichnung = "6007381",
                            .zugang = {"6007384", "6007393"},
                            .afa = {"6007385", "6007394"},
                            .ende = {"6007386", "6007395"}});
        aeltererSammelposten("6017391", "6017392", "6017393", "6017394");
        aeltererSammelposten("6017395", "6017396", "6017397", "6017398");
        aeltererSammelposten("6017400", "6017401", "6017402", "6017403");
        // Takes the release of the current pool and of the three older ones, so it has to follow
        // all four.
        trageEin("6017399", summe({"6007394", "6017393", "6017397", "6017402"}));
    }

    void aeltererSammelposten(Feld kosten, Feld beginn, Feld aufloesung, Feld ende) {
        posten({kosten, beginn}, umsatz_);
        posten({aufloesung}, umsatz_ / 32);
        // The opening value is at least three quarters of umsatz_ and the release at most a
        // thirty-second, so the rest cannot turn negative.
        trageEin(ende, wert(beginn) - wert(aufloesung));
    }

    void sonstigeAnlagen() {
        fuelle("Lizenz", {.bezeichnung = "6007244",
                          .kosten = {"6007245", "6007224"},
                          .beginn = {"6007246", "6007225"},
                          .zugang = {"6007247", "6007226"},
                          .afa = {"6007248", "6007227"},
                          .abgang = {"6007249", "6007228"},
                          .ende = {"6007250", "6007229"}});
        fuelle("Anteil", {.bezeichnung = "6007411",
                          .kosten = {"6007412", "6007413"},
                          .beginn = {"6007414", "6007415"},
                          .zugang = {"6007416", "6007417"},
                          .abgang = {"6007420", "6007421"},
                          .ende = {"6007422", "6007423"}});
        // With a disposal alone the running book value in fuelle goes below zero, but it is not
        // written anywhere, as this list has no closing column.
        fuelle("Verkaufter Anteil", {.bezeichnung = "6007424", .abgang = {"6007427", "6007428"}});
        fuelle("Darlehen", {.bezeichnung = "6007431",
                            .kosten = {"6007432", "6007433"},
                            .beginn = {"6007434", "6007435"},
                            .zugang = {"6007436", "6007437"},
                            .abgang = {"6007440", "6007441"},
                            .ende = {"6007442", "6007443"}});
        // Current assets have no opening book value: their cost takes its place.
        fuelle("Wertpapier", {.bezeichnung = "6007511",
                              .beginn = {"6007512", "6007513"},
                              .zugang = {"6007514", "6007515"},
                              .abgang = {"6007516", "6007517"},
                              .ende = {"6007518", "6007519"}});
    }

    void ruecklagen() {
        const Felder bildung = {"6005901", "6006901", "6005401"};
        const Felder aufloesung = {"6005902", "6006102", "6005402"};
        // Three items of at most a 512th each, for additions and for releases alike. The totals
        // below feed the expenses and the receipts.
        posten(bildung, umsatz_ / 512);
        posten(aufloesung, umsatz_ / 512);
        trageEin("6006301", summe(bildung));
        trageEin("6006302", summe(aufloesung));
        fall_.setze("6006320", "Ersatz für die verkaufte Halle");
    }

    void einnahmen() {
        const Felder kleinere = {"6000101", "6000301", "6000501", "6000701", "6000801", "6000901", "6001001"};
        posten(kleinere, umsatz_ / 100);
        posten({"6000201", "6001102"}, umsatz_ / 200); // contained in other items
        posten({"6000401"}, umsatz_ / 4 * 3);
        trageEin("6000601", prozent(19, wert("6000401")));
        trageEin("6001101", wert("6006302"));
        // The seven small items reach at most 7 percent of umsatz_, the main one 75, its tax 14.25
        // and the released reserves about 0.6. Together that is just under 97 percent, so the
        // total stays within umsatz_. Raising one of these shares means adding them up again.
        trageEin("6001201", summe(kleinere) + summe({"6000401", "6000601", "6001101"}));
    }

    void ausgaben() {
        const Felder laufende = {"6001401", "6001501", "6001601", "6001701", "6001801", "6003102", "6002301",
                                 "6002401", "6003201", "6003703", "6003301", "6003901", "6004003", "6004801",
                                 "6004202", "6004303", "6005001", "6005101", "6004901", "6004002", "6004102",
                                 "6005002", "6003101", "6004302", "6005303", "6002601", "6003702"};
        // Twenty-seven items of at most a 128th each come to about 21 percent of umsatz_.
        posten(laufende, umsatz_ / 128);
        // Booked for completeness but left out of laufende, so they do not enter the total.
        posten({"6004001", "6004101", "6005102", "6004301", "6005302"}, umsatz_ / 512); // not deductible
        posten({"6002701"}, umsatz_ / 256); // journeys from home, which lower the car costs
        fall_.setze("6003121", "Hobelmaschine");

        // Each call copies a total from the asset lists or reserves into its expense item and
        // returns it for the sum. The calls write to different fields, so the order in which they
        // are evaluated does not matter.
        const Cent uebertraege = uebertrage("6007071", "6001901") + uebertrage("6007227", "6002001") +
                                 uebertrage("6007372", "6002101") + uebertrage("6007371", "6002201") +
                                 uebertrage("6017399", "6003302") + uebertrage("6006301", "6005201");
        // At most about 62 percent of umsatz_, while the receipts reach at least 72 even with the
        // lowest draws, so there is a surplus in either mode.
        trageEin("6005301", summe(laufende) + uebertraege - wert("6002701"));
    }

    void gewinn() {
        posten({"6006202", "6006902"}, umsatz_ / 64);
        posten({"6006401", "6004803"}, umsatz_ / 512);
        // With 2,000,000 euros the first limit applies, 15,625 euros; with the largest turnover
        // the second does.
        posten({"6004804"}, std::min(umsatz_ / 128, 200'000 * EURO));
        // Booked as a negative amount, so adding it below lowers the profit.
        trageEin("6006702", -betragBis(umsatz_ / 256));
        // The percentage is taken of the positive amount and negated afterwards, because prozent
        // rounds correctly just for amounts that are not negative.
        trageEin("6006903", -prozent(40, wert("6006902")));
        fall_.setze("6006221", "Hobelmaschine, angeschafft im Mai");
        fall_.setze("6004821", "Geplante Absauganlage");
        fall_.setze("6006721", "Offene Forderungen und Verbindlichkeiten");

        // Both calls also fill in the fields 6005501 and 6005601, so they cannot be replaced by
        // plain wert calls.
        const Cent ueberschuss = uebertrage("6001201", "6005501") - uebertrage("6005301", "6005601");
        trageEin("6006801",
                 ueberschuss + summe({"6006202", "6006401", "6006702"}) - summe({"6004803", "6004804"}));
        // 6006903 is negative, so this sum takes off 40 percent of 6006902.
        trageEin("6007002", summe({"6006801", "6006903"}));
    }

    void schuldzinsen() {
        posten({"6006601"}, umsatz_);
        posten({"6006701", "6013001", "6012701"}, umsatz_ / 8);
        posten({"6012801"}, umsatz_ / 16);

        // The profit has to be final here, since everything below depends on it.
        trageEin("6012401", uebertrage("6007002", "6012201") + uebertrage("6006701", "6012301"));
        // 6012401 was booked one line above and is now copied to 6012402 before it is subtracted.
        trageEin("6012601", uebertrage("6006601", "6012501") - uebertrage("6012401", "6012402"));
        // Three quarters of an eighth is still more than a sixteenth, so the difference is
        // positive for every draw.
        trageEin("6013201", wert("6012701") - wert("6012801"));
        trageEin("6013301",
                 uebertrage("6012601", "6012901") + wert("6013001") - uebertrage("6013201", "6013202"));
        trageEin("6013401", prozent(6, wert("6013301")));

        trageEin("6013501", summe({"6004202", "6004303"}));
        trageEin("6013701", 2050 * EURO);
        // Since 6013501 is 6004202 plus 6004303, what remains is 6004303 less 2050 euros. With an
        // umsatz_ of 2,000,000 euros that item is at least about 11,700, so the result is
        // positive; a much smaller umsatz_ would make it negative.
        trageEin("6013801", wert("6013501") - uebertrage("6004202", "6013601") - wert("6013701"));

        // The smaller of the two amounts counts, and the transfer below puts it where erklaerung
        // picks it up for the last total.
        trageEin("6013901", std::min(wert("6013401"), wert("6013801")));
        uebertrage("6013901", "6007102");
    }

    void fuelle(const std::string& name, const Liste& liste) {
        for (int zeile = 1; zeile <= zeilen_; ++zeile) {
            // Writes one cell and brings the column's total up to date in the same step. A missing
            // column returns 0, so the book value below can be worked out without asking which
            // columns exist.
            const auto buche = [&](const Spalte& spalte, Cent betrag) -> Cent {
                if (spalte.zeile.empty())
                    return 0;
                setze(spalte.zeile, zeile, betragText(betrag));
                // In row 1 the map has no entry yet and supplies 0. Nothing resets the total, so a
                // list may be filled just once.
                trageEin(spalte.summe, werte_[spalte.summe] + betrag);
                return betrag;
            };
            // Row 1 takes what the division leaves over, so the shares add up exactly: 200,000,000
            // cents in three rows give 66,666,668 and twice 66,666,666.
            const Cent anteil = umsatz_ / zeilen_ + (zeile == 1 ? umsatz_ % zeilen_ : 0);

            setze(liste.bezeichnung, zeile, name + " " + std::to_string(zeile));
            buche(liste.kosten, betragBis(anteil));
            // The running book value starts here and is changed by each column down to the
            // disposal. With AUSGESCHOEPFT, addition and disposal cancel out, so the closing value
            // does not exceed anteil. With the lowest opening and addition and the highest
            // deductions, more than half of anteil is still left.
            Cent buchwert = buche(liste.beginn, betragBis(anteil));
            buchwert += buche(liste.zugang, betragBis(anteil / 2));
            buchwert -= buche(liste.sonderAfa, betragBis(anteil / 32));
            buchwert -= buche(liste.afa, betragBis(anteil / 32));
            buchwert -= buche(liste.abgang, betragBis(anteil / 2));
            buche(liste.ende, buchwert);
        }
    }

    /// Between three quarters of `grenze` and all of it; the same sequence on every platform.
    Cent betragBis(Cent grenze) {
        if (betraege_ == Betraege::AUSGESCHOEPFT)
            return grenze;
        // For a limit of 100 the remainder lies between 0 and 25, which gives 75 to 100. The plain
        // remainder is used because the results of the standard distributions differ between
        // libraries. Each call moves the generator on, so a booking added in the middle changes
        // the amounts after it.
        return grenze - static_cast<Cent>(zufall_() % static_cast<std::uint64_t>(grenze / 4 + 1));
    }

    // Adding 50 before the division rounds half a cent up; the amount must not be negative.
    static Cent prozent(int satz, Cent betrag) { return (betrag * satz + 50) / 100; }

    void posten(Felder felder, Cent grenze) {
        // Each field draws an amount of its own, so fields that share a limit still differ under
        // GESTREUT.
        for (const Feld feld : felder)
            trageEin(feld, betragBis(grenze));
    }

    Cent uebertrage(Feld quelle, Feld ziel) {
        trageEin(ziel, wert(quelle));
        return wert(ziel);
    }

    // Throws std::out_of_range when the field has not been booked, so a step in the wrong order
    // fails at once instead of counting as 0.
    Cent wert(Feld feld) const { return werte_.at(feld); }

    Cent summe(Felder felder) const {
        Cent ergebnis = 0;
        for (const Feld feld : felder)
            ergebnis += wert(feld);
        return ergebnis;
    }

    void trageEin(Feld feld, Cent betrag) {
        // Replaces an earlier amount; fuelle adds to it before calling. Writing both maps here
        // keeps number and text in agreement.
        werte_[feld] = betrag;
        setze(feld, 1, betragText(betrag));
    }

    void setze(Feld feld, int zeile, std::string text) {
        // The middle index is fixed at 1: the statement has one copy of each form, and only the
        // line varies.
        fall_.werte[FeldSchluessel(std::string(feld), 1, static_cast<FeldSchluessel::Nummer>(zeile))] =
            std::move(text);
    }

    int zeilen_;
    Cent umsatz_;
    Betraege betraege_;
    // Starts from the default seed, so the same number of rows gives the same statement each time.
    std::mt19937_64 zufall_;
    // The keys are views of string literals, which outlive the map; a view of a temporary string
    // would dangle.
    std::map<Feld, Cent> werte_;
    Fall fall_;
};

/// Every column of every list is filled in `zeilen` rows (1 to 99), with varied amounts.
inline Fall vollstaendigeErklaerung(int zeilen) {
    return Buchhalter(zeilen, 2'000'000 * EURO, Buchhalter::Betraege::GESTREUT).erklaerung();
}

/// The same with the largest amounts: the lists add up to HOECHSTER_BETRAG, and the receipts come close to
/// it.
inline Fall groessteErklaerung(int zeilen) {
    return Buchhalter(zeilen, HOECHSTER_BETRAG, Buchhalter::Betraege::AUSGESCHOEPFT).erklaerung();
}

} // namespace testhilfen
