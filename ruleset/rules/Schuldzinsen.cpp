/*
 * Builds the rules that retrace the interest calculation from the declared figures. Withdrawals
 * less the subtotal of profit and contributions give ENTNAHMESALDO, whose sign decides whether it
 * continues as UEBERENTNAHME or within UNTERENTNAHMEN. The accumulated balance then leads to
 * NICHT_ABZIEHBAR, a second calculation leads to HOECHSTBETRAG, and the lower of the two is
 * NIEDRIGERER_BETRAG. Every step is checked against the entries on the form, not against a
 * recalculated earlier step. The functions cover steps that depend on a sign, a tolerance or a
 * fixed amount; plain sums and missing entries are handled by conditions from Regelmuster.h.
 */
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// The sheet that works out the non-deductible debt interest under § 4 Abs. 4a EStG.

namespace wuxo_77_2011 {
namespace {

// The sign separates the rules: from 0 upwards ueberentnahmeNichtUebernommen() applies, below 0
// the three conditions built on negativ().
constexpr Feld ENTNAHMESALDO = "6012601";          // Kz 41.130: negative for an under-withdrawal
constexpr Feld UEBERENTNAHME = "6012901";          // Kz 41.300
// Holds under-withdrawals as a positive amount, which is why unterentnahmenZuGering() reverses the
// sign of ENTNAHMESALDO before comparing.
constexpr Feld UNTERENTNAHMEN = "6012701";         // Kz 41.320
constexpr Feld REST = "6013201";                   // Kz 41.340: under-withdrawals less losses
constexpr Feld ABGEZOGENER_REST = "6013202";       // Kz 41.350
constexpr Feld KUMULIERTER_SALDO = "6013301";      // Kz 41.360
constexpr Feld NICHT_ABZIEHBAR = "6013401";        // Kz 41.370
constexpr Feld SCHULDZINSEN = "6013501";           // Kz 41.400
constexpr Feld ZINSEN_ANLAGEVERMOEGEN = "6013601"; // Kz 41.410
constexpr Feld KUERZUNGSBETRAG = "6013701";        // Kz 41.420
constexpr Feld HOECHSTBETRAG = "6013801";          // Kz 41.430
constexpr Feld NIEDRIGERER_BETRAG = "6013901";     // Kz 41.150

// Serves the rules in which one field must repeat a known value. The expected value may be a
// constant, as for KUERZUNGSBETRAG, or another field, as for UEBERENTNAHME and ABGEZOGENER_REST.
Bedingung fehltOderUngleich(Feld feld, const Zahl& sollwert) {
    // A blank field is a fault in its own right here, unlike in WerteUngleich, which applies only
    // where both values are given. Callers therefore have to establish first that the expected
    // value itself applies.
    return nichtVorhanden(feld) || (vorhanden(feld) && feld != sollwert);
}

// Includes the presence check, so callers need not repeat it for the same field.
Bedingung negativ(Feld feld) {
    return vorhanden(feld) && feld < zahl("0");
}

Bedingung negativerRestAbgezogen() {
    // Any entry in ABGEZOGENER_REST is a fault once REST is negative, even 0, since only its
    // presence is tested. Positive amounts are the concern of positiverRestNichtAbgezogen(), and a
    // REST of 0 meets neither condition.
    return vorhanden(REST) && vorhanden(ABGEZOGENER_REST) && REST < zahl("0");
}

Bedingung zinsenTrotzUnterentnahme() {
    // With a balance of -1000 the only accepted entry is 0, not -60. Balances from 0 upwards are
    // checked by zinsenNichtSechsProzent(), and a blank NICHT_ABZIEHBAR is left to row 606438.
    return vorhanden(KUMULIERTER_SALDO) && vorhanden(NICHT_ABZIEHBAR) && KUMULIERTER_SALDO < zahl("0") &&
           NICHT_ABZIEHBAR != zahl("0");
}

Bedingung kuerzungsbetragFalsch() {
    // The mere presence of SCHULDZINSEN calls for the fixed amount, whatever the interest comes
    // to: interest of 500 still requires 2050 here, and a blank field is a fault too.
    return vorhanden(SCHULDZINSEN) && fehltOderUngleich(KUERZUNGSBETRAG, zahl("2050"));
}

/// An amount that is not given counts as 0, and so is the lower one.
Bedingung nichtDerNiedrigereBetrag() {
    // Amounts of 600 and 400 call for 400. If only the 600 is given, the expected entry is 0. With
    // both blank there is nothing to compare, and row 606468 reports the entry instead.
    return vorhanden(NIEDRIGERER_BETRAG) && einesVorhanden({NICHT_ABZIEHBAR, HOECHSTBETRAG}) &&
           NIEDRIGERER_BETRAG != minimum(NICHT_ABZIEHBAR, HOECHSTBETRAG);
}

Bedingung ueberentnahmeNichtUebernommen() {
    // A balance of exactly 0 belongs here as well, so UEBERENTNAHME must then be entered as 0 and
    // not left blank. A balance of 3000 requires 3000.
    return vorhanden(ENTNAHMESALDO) && ENTNAHMESALDO >= zahl("0") &&
           fehltOderUngleich(UEBERENTNAHME, ENTNAHMESALDO);
}

Bedingung positiverRestNichtAbgezogen() {
    // A REST of 800 must reappear as 800 in ABGEZOGENER_REST; leaving that field blank is also a
    // fault.
    return vorhanden(REST) && REST > zahl("0") && fehltOderUngleich(ABGEZOGENER_REST, REST);
}

/// Tolerates one cent on either side.
Bedingung zinsenNichtSechsProzent() {
    // For a balance of 10000 this is 600, so entries from 599.99 to 600.01 pass, while 599.98 and
    // 600.02 are faults.
    const Zahl sechsProzent = KUMULIERTER_SALDO * zahl("0.06");
    // The balance must not be negative, because 6 percent of it would then be negative too,
    // whereas zinsenTrotzUnterentnahme() demands 0 in that case.
    return vorhanden(KUMULIERTER_SALDO) && vorhanden(NICHT_ABZIEHBAR) && KUMULIERTER_SALDO >= zahl("0") &&
           (NICHT_ABZIEHBAR < sechsProzent - zahl("0.01") || NICHT_ABZIEHBAR > sechsProzent + zahl("0.01"));
}

/// For a difference that is not positive, 0 is accepted too.
Bedingung hoechstbetragFalsch() {
    // Interest of 5000, of which 1000 is for fixed assets, and a reduction of 2050 give 1950.
    const Zahl differenz = SCHULDZINSEN - ZINSEN_ANLAGEVERMOEGEN - KUERZUNGSBETRAG;
    // One of the three inputs is enough for the check to apply, but the result must be given; row
    // 606458 covers a blank one. A difference of 1950 accepts only 1950. For 2500 - 1000 - 2050 =
    // -550, both -550 and 0 pass and 100 is a fault.
    return einesVorhanden({SCHULDZINSEN, ZINSEN_ANLAGEVERMOEGEN, KUERZUNGSBETRAG}) &&
           vorhanden(HOECHSTBETRAG) && differenz != HOECHSTBETRAG &&
           (differenz > zahl("0") || (HOECHSTBETRAG != zahl("0") && differenz <= zahl("0")));
}

Bedingung ueberentnahmeTrotzUnterentnahme() {
    // Either a blank field or an entry of 0 is accepted beside a negative balance; anything else
    // would claim an over-withdrawal in the same year.
    return negativ(ENTNAHMESALDO) && vorhanden(UEBERENTNAHME) && UEBERENTNAHME != zahl("0");
}

Bedingung unterentnahmeNichtUebernommen() {
    // Only the missing entry is reported here; whether an existing one is large enough is decided
    // by unterentnahmenZuGering().
    return negativ(ENTNAHMESALDO) && nichtVorhanden(UNTERENTNAHMEN);
}

Bedingung unterentnahmenZuGering() {
    // A balance of -400 requires at least 400, so 300 is a fault. A larger entry such as 900
    // passes, because the field also takes in the under-withdrawals of earlier years.
    return negativ(ENTNAHMESALDO) && vorhanden(UNTERENTNAHMEN) && ENTNAHMESALDO * zahl("-1") > UNTERENTNAHMEN;
}

// Links the list of assets to the profit correction: a disposal of shares that is only partly
// taxed has to show up in the correction fields.
Bedingung anteilsabgangOhneKorrektur() {
    const Feld abgaenge = "6007421";                       // Kz 40.505
    const Feld steuerlicheAbgaenge = "6007428";            // Kz 40.508
    const Felder gewinnkorrektur = {"6006902", "6006903"}; // Kz 25.261, Kz 25.262
    // The part left out of the tax amount triggers the rule. Disposals of 5000 with 3000 in the
    // tax column leave 2000 and need a correction; equal amounts leave 0 and need none.
    return einesVorhanden({abgaenge, steuerlicheAbgaenge}) && abgaenge - steuerlicheAbgaenge > zahl("0") &&
           nichtVorhanden(gewinnkorrektur);
}

} // namespace

// The calculation rows apply only where the result is given, so the second group reports results
// without inputs and inputs without results. Row 607420, for example, expects 20000 - 26000 =
// -6000 in 6012601. The subtotal appears twice on the sheet, as 6012401 and 6012402; row 607414
// requires both and 607415 compares them. The last group ties the sheet to the main form: 606473
// reports a lower amount that was not carried over to 6007102, and 606476 one carried over with a
// different value.
Regelzeilen regelnSchuldzinsen() {
    return {
        // The amounts of the sheet agree with each other
        {"606425", "6013202", negativerRestAbgezogen(),
         "Der verbleibende Betrag ist nur dann in die Berechnung der kumulierten Über-/Unterentnahmen zu "
         "übernehmen, wenn er positiv ist. Ein negativer Betrag verbleibt zur Verrechnung in den "
         "Folgejahren."},
        {"606426", "6013401", zinsenTrotzUnterentnahme(),
         "Nicht abziehbare Schuldzinsen i. H. von 6% der Überentnahmen sind mit dem Wert 0 zu erklären, "
         "wenn sich ein negativer Betrag bei den kumulierten Über-/ Unterentnahmen ergibt."},
        {"606461", "6013701", kuerzungsbetragFalsch(),
         "Werden bei der Höchstbetragsberechnung tatsächlich angefallene Schuldzinsen d. lfd. Wj. "
         "angegeben, so sind gem. § 4 Abs. 4a Satz 4 EStG beim Kürzungsbetrag 2050,00 Euro anzugeben."},
        {"606475", "6013901", nichtDerNiedrigereBetrag(),
         "In Kz 41.150 (Niedriger Betrag aus Kz 41.370 und Kz 41.430) wurde nicht der niedrigere Betrag "
         "aus den Kz 41.370 (Nicht abziehbare Schuldzinsen 6% der Überentnahmen) und Kz 41.430 "
         "(Höchstbetrag der nicht abziehbaren Schuldzinsen) eingetragen."},
        {"606481", "6012601", ueberentnahmeNichtUebernommen(),
         "Der zu Kennzahl 41.130 angegebene Wert entspricht nicht dem Wert zur Kennzahl 41.300."},
        {"607410", "6012401", SummeUngleichEinzelwerte{{"6012201", "6012301"}, "6012401"},
         "Die Zwischensumme (KZ 41.220) aus Gewinn (Kz 41.200) und Einlagen einschl. Sach-, Leistungs- "
         "und Nutzungseinlagen (Kz 41.210) im laufenden Wirtschaftsjahr stimmt nicht mit der sich "
         "rechnerisch ergebenden Summe aus den erklärten Werten überein."},
        {"607415", "6012401", WerteUngleich{"6012401", "6012402"},
         "Der zur Kennzahl 41.220 angegebene Wert entspricht nicht dem Wert zu Kennzahl 41.120."},
        {"607420", "6012601", RechenwertUngleichAngabe{Formel("6012501") - "6012402", "6012601"},
         "Der angegebene Betrag der Über-/Unterentnahme des lfd. Wirtschaftsjahres (Kz 41.130) stimmt "
         "nicht mit der Differenz aus den Entnahmen einschl. Sach-, Leistungs- und Nutzungsentnahmen "
         "(Kz 41.100) und der Zwischensumme (Summe Gewinn und Einlagen; Kz 41.120) überein."},
        {"607426", "6013201", positiverRestNichtAbgezogen(),
         "Der zur Kennzahl 41.340 eingegebene verbleibende Betrag entspricht nicht dem Wert zur Kennzahl "
         "41.350."},
        {"607430", "6013301", RechenwertUngleichAngabe{Formel("6012901") + "6013001" - "6013202", "6013301"},
         "Der angegebene Betrag der kumulierten Über-/ Unterentnahmen (Kz 41.360) stimmt nicht mit dem "
         "sich anhand der erklärten Einzelbeträge ergebenden Betrag überein."},
        {"607440", "6013401", zinsenNichtSechsProzent(),
         "Die angegebenen nicht abziehbaren Schuldzinsen (Kz 41.370) entsprechen nicht 6 % der "
         "kumulierten Über-/Unterentnahmen (Kz 41.360)."},
        {"607450", "6013201", RechenwertUngleichAngabe{Formel("6012701") - "6012801", "6013201"},
         "Der bei der Ermittlung des Hinzurechnungsbetrages angegebene verbleibende Betrag (c; Kz 41.340) "
         "entspricht nicht der Differenz aus Unterentnahmen des laufenden und der vorangegangenen "
         "Wirtschaftsjahre (a; Kz 41.320) - Verlust des Wirtschaftsjahres und des vorangegangenen "
         "Wirtschaftsjahres (b; Kz 41.330)."},
        {"607460", "6013801", hoechstbetragFalsch(),
         "Der bei der Höchstbetragsberechnung angegebene Höchstbetrag stimmt nicht mit dem sich anhand "
         "der erklärten Einzelbeträge ergebenden Betrag überein."},

        // Items and their result are given together
        {"606408", "6012401", EinzelwerteOhneSumme{{"6012201", "6012301"}, "6012401"},
         "Gewinn (Kz 41.200) und/oder Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen "
         "(Kz 41.210) im laufenden Wirtschaftsjahr angegeben, die Zwischensumme (KZ 41.220) wurde jedoch "
         "nicht erklärt."},
        {"606409", "6012401", AngabeOhneFolgeangabe{"6012401", {"6012201", "6012301"}},
         "Es wurde die Zwischensumme (Kz 41.220) angegeben, es wurden jedoch weder Gewinn (Kz 41.200) "
         "noch Einlagen einschließlich. Sach-, Leistungs- und Nutzungseinlagen (Kz 41.210) erklärt."},
        {"607414", "6012402", NichtGemeinsamAngegeben{"6012401", "6012402"},
         "Die Zwischensumme (Kz 41.220) aus Gewinn (Kz 41.200) und Einlagen einschl. Sach-, Leistungs- "
         "und Nutzungseinlagen (Kz 41.210) im laufenden Wirtschaftsjahr und die Kennzahl 41.120 müssen "
         "gemeinsam angegeben werden."},
        {"606418", "6012601", EinzelwerteOhneSumme{{"6012501", "6012402"}, "6012601"},
         "Entnahmen einschl. Sach-, Leistungs- und Nutzungsentnahmen (Kz 41.100) und/oder Zwischensumme "
         "(Kz 41.120) angegeben, die Über-/Unterentnahme des lfd. Wirtschaftsjahres (Kz 41.130) wurde "
         "jedoch nicht erklärt."},
        {"606419", "6012601", AngabeOhneFolgeangabe{"6012601", {"6012501", "6012402"}},
         "Es wurde die Über-/Unterentnahme des lfd. Wirtschaftsjahres (Kz 41.130) angegeben, es wurden "
         "aber weder Entnahmen einschl. Sach-, Leistungs- und Nutzungsentnahmen (Kz 41.100) noch die "
         "Zwischensumme (Kz 41.120) erklärt."},
        {"606428", "6013301", EinzelwerteOhneSumme{{"6012901", "6013001", "6013202"}, "6013301"},
         "Überentnahme des laufenden Wirtschaftsjahres (Kz 41.300), Überentnahmen der vorangegangenen "
         "Wirtschaftsjahre (Kz 41.310) und/oder verbleibenden Betrag (Kz 41.350) angegeben, die "
         "kumulierte Über-/Unterentnahme (Kz 41.360) wurde jedoch nicht erklärt."},
        {"606429", "6013301", AngabeOhneFolgeangabe{"6013301", {"6012901", "6013001", "6013202"}},
         "Kumulierte Über-/Unterentnahme angegeben (Kz 41.360) aber keine Einzelbeträge (Kz 41.300, "
         "41.310, 41.350)."},
        {"606438", "6013401", AngabeOhneFolgeangabe{"6013301", "6013401"},
         "Kumulierte Über-/Unterentnahme angegeben (Kz 41.360), die nicht abziehbaren Schuldzinsen "
         "(Kz 41.370) wurden jedoch nicht erklärt."},
        {"606439", "6013401", AngabeOhneFolgeangabe{"6013401", "6013301"},
         "Nicht abziehbare Schuldzinsen (Kz 41.370) angegeben, die kumulierte Über-/Unterentnahme "
         "(Kz 41.360) wurde jedoch nicht erklärt."},
        {"606448", "6013201", EinzelwerteOhneSumme{{"6012701", "6012801"}, "6013201"},
         "Unterentnahmen des laufenden und der vorangegangenen Wirtschaftsjahre (Kz 41.320) und/oder "
         "Verlust des laufenden und des vorangegangenen Wirtschaftsjahres (Kz 41.330) angegeben, der "
         "verbleibende Betrag (Kz 41.340) wurde jedoch nicht erklärt."},
        {"606449", "6013201", AngabeOhneFolgeangabe{"6013201", {"6012701", "6012801"}},
         "Es wurde der verbleibende Betrag (Kz 41.340) angegeben, es wurden jedoch weder Unterentnahmen "
         "des laufenden und der vorangegangenen Wirtschaftsjahre (Kz 41.320) noch ein Verlust des "
         "laufenden und des vorangegangenen Wirtschaftsjahres (Kz 41.330) erklärt."},
        {"606458", "6013801", EinzelwerteOhneSumme{{"6013501", "6013601"}, "6013801"},
         "Bei der Höchstbetragsberechnung wurden Einzelwerte (Kz 41.400, 41.410) angegeben, der "
         "Höchstbetrag der nicht abziehbaren Schuldzinsen (Kz 41.430) wurde jedoch nicht angegeben."},
        {"606459", "6013801", AngabeOhneFolgeangabe{"6013801", {"6013501", "6013601"}},
         "Bei der Höchstbetragsberechnung wurde der Höchstbetrag der nicht abziehbaren Schuldzinsen "
         "(Kz 41.430) angegeben, es wurden jedoch keine Einzelwerte (Kz 41.400, 41.410) erklärt."},
        {"606468", "6013901", AngabeOhneFolgeangabe{"6013901", {"6013401", "6013801"}},
         "Betrag der nicht abziehbaren übrigen Schuldzinsen (Kz 41.150) angegeben, jedoch weder 6 v. H. "
         "der nicht abziehbaren Schuldzinsen (Kz 41.370) noch Höchstbetrag der nicht abziehbaren "
         "Schuldzinsen (Kz 41.430) erklärt."},
        {"606469", "6013901", EinzelwerteOhneSumme{{"6013401", "6013801"}, "6013901"},
         "Es wurden 6 v. H. der nicht abziehbaren Schuldzinsen (Kz 41.370) und/oder der Höchstbetrag der "
         "nicht abziehbaren Schuldzinsen (Kz 41.430) erklärt, der Betrag der nicht abziehbaren übrigen "
         "Schuldzinsen (Kz 41.150) wurde jedoch nicht angegeben."},

        // An under-withdrawal of the current year
        {"606491", "6012601", ueberentnahmeTrotzUnterentnahme(),
         "Es wurde für das laufende Wirtschaftsjahr eine Unterentnahme (Kz 41.130) errechnet. Bei der "
         "Ermittlung des Hinzurechnungsbetrages wurde jedoch eine Überentnahme (Kz 41.300) angegeben."},
        {"606492", "6012701", unterentnahmeNichtUebernommen(),
         "Es wurden Unterentnahmen des laufenden Wirtschaftsjahres (Kz 41.130) angegeben, in Kennzahl "
         "41.320 (Unterentnahmen des laufenden und der vorangegangenen Wirtschaftsjahre) wurde jedoch "
         "kein Eintrag vorgenommen."},
        {"606493", "6012601", unterentnahmenZuGering(),
         "Die in Kz 41.320 eingetragenen Unterentnahmen sind geringer als die Unterentnahmen des "
         "laufenden Wirtschaftsjahres (Kz 41.130)."},

        // The sheet agrees with the rest of the form
        {"606473", "6013901", AngabeOhneFolgeangabe{"6013901", "6007102"},
         "Der anzusetzende niedrigere Betrag bei den Schuldzinsen (Kz 41.150) wurde nicht als "
         "Hinzurechnungsbetrag nach § 4 Abs. 4a EStG (Kz 25.271) übertragen."},
        {"606476", "6013901", WerteUngleich{"6013901", "6007102"},
         "Der anzusetzende niedrigere Betrag bei den Schuldzinsen (Kz 41.150) entspricht nicht dem "
         "Hinzurechnungsbetrag nach § 4 Abs. 4a EStG (Kz 25.271)."},
        {"600647", "6007421", anteilsabgangOhneKorrektur(),
         "Es liegen Eintragungen zum Anlagenabgang bei Unternehmensanteilen vor, deren Erträge dem "
         "Teileinkünfteverfahren oder § 8b KStG unterliegen (Kz 40.505, Kz 40.508), es wurden aber keine "
         "Eintragungen zur Korrektur des Gewinns (Kz 25.261, Kz 25.262) vorgenommen."},
        {"606600", "6006601", WerteUngleich{"6012501", "6006601"},
         "Die Entnahmen in Kz 41.100 entsprechen nicht den Entnahmen in Kz 29.122."},
        {"606610", "6006701", WerteUngleich{"6012301", "6006701"},
         "Die Einlagen in Kz 41.210 entsprechen nicht den Einlagen in Kz 29.123."},
    };
}

} // namespace wuxo_77_2011
