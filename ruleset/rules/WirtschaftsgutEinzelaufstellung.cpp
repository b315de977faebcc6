/*
 * Builds the table of rules that check, row by row, whether a list of assets is filled in
 * completely. An entry joins a rule number, a field number, a condition and a message, and all but
 * one also name a scope. The conditions describe the faulty state and not the wanted one, so the
 * message fits a row for which the condition holds. Nothing is evaluated here: the function only
 * describes the rules and hands them over as data.
 */
#include "ruleset/rules/Regelgruppen.h"
#include "ruleset/rules/Regelmuster.h"

// The asset list: each row that holds an amount names its asset.

namespace wuxo_77_2011 {

// Each call builds the whole table anew and returns it by value, so a caller may keep or change
// its copy. Where ZeileOhneBezeichnung is used, the entry's own field number is also its first
// argument; the two must stay the same, or the message would belong to another field than the one
// tested. The numbers in the inner braces are the amounts of that same list, so a new amount field
// in a list has to be added there as well.
Regelzeilen regelnWirtschaftsgutEinzelaufstellung() {
    // The field numbers follow no fixed step and must not be filled in by pattern: 606500 goes
    // from 6007016 to 6007020, while 606501 runs from 6007032 to 6007042 without a gap. Rule
    // numbers are not tied to the position either, as 606507 follows 606504 and 606400 stands
    // before 606515. Rule 606511 shows the condition written out: a row with 6007427 but without
    // 6007424 meets it, a row with both or neither does not. Rule 606400 differs in kind, pairing
    // two fields and leaving the scope to its default. Adjacent literals are joined without a
    // blank, so each part carries its own.
    return {
        {"606500", "6007011",
         ZeileOhneBezeichnung{"6007011", {"6007012", "6007014", "6007016", "6007020", "6007022"}},
         "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Grund und Boden\" "
         "ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606501", "6007031",
         ZeileOhneBezeichnung{"6007031", {"6007032", "6007034", "6007036", "6007038", "6007040", "6007042"}},
         "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Gebäude\" ist "
         "jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606502", "6007051",
         ZeileOhneBezeichnung{"6007051", {"6007052", "6007054", "6007056", "6007058", "6007060", "6007062"}},
         "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Andere (z.B. "
         "grundstücksgleiche Rechte)\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606503", "6007111",
         ZeileOhneBezeichnung{"6007111", {"6007112", "6007114", "6007116", "6007120", "6007122"}},
         "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Anteil Grund und Boden\" ist jeweils "
         "die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606504", "6007131",
         ZeileOhneBezeichnung{"6007131", {"6007132", "6007134", "6007136", "6007138", "6007140", "6007142"}},
         "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Gebäudeteil\" ist jeweils die "
         "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606507", "6007311",
         ZeileOhneBezeichnung{"6007311",
                              {"6007312", "6007314", "6007316", "6007318", "6007320", "6007322", "6007324"}},
         "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: PKW\" ist jeweils die "
         "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606508", "6007331",
         ZeileOhneBezeichnung{"6007331",
                              {"6007332", "6007334", "6007336", "6007338", "6007340", "6007342", "6007344"}},
         "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Büroeinrichtung\" ist jeweils die "
         "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606509", "6007351",
         ZeileOhneBezeichnung{"6007351",
                              {"6007352", "6007354", "6007356", "6007358", "6007360", "6007362", "6007364"}},
         "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Andere\" ist jeweils die "
         "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606510", "6007411",
         ZeileOhneBezeichnung{"6007411", {"6007412", "6007414", "6007416", "6007420", "6007422"}},
         "Bei der Einzelaufstellung bei \"Finanzanlagen: Anteile an Unternehmen\" ist jeweils die "
         "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        // The only list with a single amount: its row asks whether that amount is given.
        {"606511", "6007424", nichtVorhanden(dieseZeile("6007424")) && vorhanden(dieseZeile("6007427")),
         "Bei der Einzelaufstellung bei \"Finanzanlagen: steuerlich zu berücksichtigende Abgänge\" ist "
         "jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606512", "6007431",
         ZeileOhneBezeichnung{"6007431", {"6007432", "6007434", "6007436", "6007440", "6007442"}},
         "Bei der Einzelaufstellung bei \"Finanzanlagen: Andere\" ist jeweils die Gruppe/Bezeichnung des "
         "Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606513", "6007511", ZeileOhneBezeichnung{"6007511", {"6007512", "6007514", "6007516", "6007518"}},
         "Bei der Einzelaufstellung bei \"Umlaufvermögen\" ist jeweils die Gruppe/Bezeichnung des "
         "Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
        {"606514", "6007381", ZeileOhneBezeichnung{"6007381", {"6007384", "6007385", "6007386"}},
         "Bei der Einzelaufstellung zu Sammelposten des lfd. Jahres ist jeweils die Bezeichnung für den "
         "einzelnen Sammelposten anzugeben.",
         Geltung::jedeZeile},
        {"606400", "6007421", NichtGemeinsamAngegeben{"6007421", "6007428"},
         "Die Kennzahlen 40.505 und 40.508 zum Anlagenabgang bei Unternehmensanteilen wurden nicht "
         "gemeinsam angegeben."},
        {"606515", "6007244",
         ZeileOhneBezeichnung{"6007244", {"6007245", "6007246", "6007247", "6007248", "6007249", "6007250"}},
         "Bei der Einzelaufstellung bei \"Immaterielle Wirtschaftsgüter\" ist jeweils die "
         "Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.",
         Geltung::jedeZeile},
    };
}

} // namespace wuxo_77_2011
