/*
 * Gathers the rules of all groups into one list that lives as long as the program. The table pairs
 * each path with the function that supplies its rows; on the first request these rows are turned
 * into Regel objects, and later requests get the same list.
 */
#include "ruleset/rules/Regelgruppen.h"

namespace wuxo_77_2011 {
namespace {

struct Regelgruppe {
    std::string_view pfad;
    Regelzeilen (*zeilen)();
};

// The order of the entries decides the order of the findings. A new group runs only once it is
// entered here.
constexpr Regelgruppe REGELGRUPPEN[] = {
    {"/KAFU/Summenpruefung", regelnSummenpruefung},
    {"/KAFU/Schuldzinsen", regelnSchuldzinsen},
    {"/KAFU/WirtschaftsgutEinzelaufstellung", regelnWirtschaftsgutEinzelaufstellung},
    {"/KAFU/AnlagegueterSummenpruefung", regelnAnlagegueterSummenpruefung},
    {"/KAFU/PruefungUebertraege", regelnPruefungUebertraege},
    {"/KAFU/AllgemeineAngaben", regelnAllgemeineAngaben},
    {"/KAFU/Neuaufnahmen", regelnNeuaufnahmen},
    {"/KAFU/Sachbereich20", regelnSachbereich20},
    {"/KAFU/Sachbereich25", regelnSachbereich25},
    {"/KAFU/Sachbereich27", regelnSachbereich27},
    {"/KAFU/Sachbereich29", regelnSachbereich29},
    {"/KAFU/Sachbereich15", regelnSachbereich15},
};

std::vector<Regel> erzeugeRegeln() {
    std::vector<Regel> regeln;
    // The rows are a temporary that lives until the inner loop ends, so their conditions can be
    // moved out instead of copied.
    for (const Regelgruppe& gruppe : REGELGRUPPEN)
        for (Regelzeile& zeile : gruppe.zeilen())
            regeln.emplace_back(gruppe.pfad, std::move(zeile));
    return regeln;
}

} // namespace

const std::vector<Regel>& getRegeln() {
    // The language guarantees that this is initialised only once, also when several threads make
    // the first call together.
    static const std::vector<Regel> regeln = erzeugeRegeln();
    return regeln;
}

} // namespace wuxo_77_2011
