#include "plugin/steuernummer/SteuernummerFormat.h"

#include "host/wuxobasis/Finanzamt.h"
#include "plugin/steuernummer/Bundesland.h"
#include "runtime/base/IDefdatenSteuernummer.h"
#include "runtime/base/Texte.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

namespace checkKafu2011 {
namespace {

using namespace orvaskrules_18_0::Pruefziffernverfahren;
using wuxo::pluginbasis::common::Bundesland;
using wuxo::pluginbasis::common::Finanzamt;

constexpr SteuernummerFormatZeile formate[] = {
    {.praefix = 28, .trenner1 = "", .verfahren = zweier},
    {.praefix = 91, .verfahren = elfer},
    {.praefix = 92, .verfahren = elfer},
    {.praefix = 11, .verfahren = elfer},
    {.praefix = 30, .verfahren = elfer},
    {.praefix = 24, .trenner1 = " ", .trenner2 = " ", .verfahren = elfer},
    {.praefix = 22, .verfahren = elfer},
    {.praefix = 26, .anzeigePraefix = "0", .trenner1 = " ", .trenner2 = " ", .verfahren = zweier},
    {.praefix = 40, .verfahren = elfer},
    {.praefix = 23, .verfahren = elfer},
    {.praefix = 51, .laengeBezirk = 4, .laengeUnterscheidungsnummer = 3, .verfahren = elferNrw},
    {.praefix = 52, .laengeBezirk = 4, .laengeUnterscheidungsnummer = 3, .verfahren = elferNrw},
    {.praefix = 53, .laengeBezirk = 4, .laengeUnterscheidungsnummer = 3, .verfahren = elferNrw},
    {.praefix = 27, .verfahren = elferModifiziert},
    {.praefix = 10, .verfahren = elfer},
    {.praefix = 32, .verfahren = elfer},
    {.praefix = 31, .verfahren = elfer},
    {.praefix = 21, .verfahren = zweier},
    {.praefix = 41, .verfahren = elfer},
};

/// One value for each digit before the check digit.
using ZwoelfWerte = std::array<int, 12>;

struct FaktorenZeile {
    int praefix;
    ZwoelfWerte faktoren;
};

constexpr FaktorenZeile faktorenTabelle[] = {
    {28, {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}}, {91, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},
    {92, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},          {30, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},
    {24, {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},          {22, {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},
    {26, {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}}, {40, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},
    {23, {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}},          {51, {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}},
    {52, {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}},          {53, {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}},
    {27, {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}},          {10, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},
    {32, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},          {31, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},
    {21, {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}}, {41, {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}},
};

constexpr ZwoelfWerte berlinA = {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2};
constexpr ZwoelfWerte berlinB = {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2};

struct SummandenZeile {
    int praefix;
    ZwoelfWerte summanden;
};

constexpr SummandenZeile summandenTabelle[] = {
    {28, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}},
    {26, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}},
    {21, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}},
};

constexpr NegativmusterZeile bezirkUnter100 = {"[0-9]{4}00[0-9]{7}", "Ungültiger Bezirk (Bezirk < 100) !"};
constexpr NegativmusterZeile bezirkGesperrt = {"[0-9]{5}(000|998|999)[0-9]{5}",
                                               "Die Bezirke 000, 998 und 999 sind gesperrt."};

constexpr NegativmusterZeile negativmusterBezirke[] = {bezirkUnter100, bezirkGesperrt};
constexpr NegativmusterZeile negativmusterBayern[] = {
    {"[0-9]{4}09{8}", "Steuernummer mit Aufbau 9xxx099999999 ist in Bayern ungültig."},
    bezirkUnter100,
    bezirkGesperrt,
};
constexpr NegativmusterZeile negativmusterNrw[] = {
    {"[0-9]{9}000[0-9]{1}",
     "In NRW muss die Kombination aus Unterscheidungsnummer und Prüfziffer immer größer als 0009 sein."},
    {"[0-9]{5}(0000|0998|0999)[0-9]{4}", "Die Bezirke 0000, 0998 und 0999 sind gesperrt."},
};

template <class Zeile, std::size_t anzahl>
const Zeile& zeileDesLandes(const Zeile (&tabelle)[anzahl], int praefix) {
    const auto zeile = std::ranges::find(tabelle, praefix, &Zeile::praefix);
    if (zeile == std::end(tabelle))
        throw std::runtime_error("Bundesland existiert nicht.");
    return *zeile;
}

const ZwoelfWerte& berlinerFaktoren(int bufaNr, int bezirk) {
    const auto istEinesVon = [bufaNr](std::initializer_list<int> aemter) {
        return std::ranges::find(aemter, bufaNr) != aemter.end();
    };
    const bool mittlererBezirk = bezirk >= 201 && bezirk <= 693;

    if (istEinesVon({1127, 1129, 1130}))
        return berlinA;
    if (istEinesVon({1113, 1114, 1117, 1119, 1120, 1121, 1123, 1124, 1125}))
        return mittlererBezirk ? berlinB : berlinA;
    if (bufaNr == 1116)
        return mittlererBezirk || (bezirk >= 1 && bezirk <= 29) ? berlinB : berlinA;
    if (istEinesVon({1118, 1131, 1132, 1133, 1134, 1135, 1136, 1137}))
        return berlinB;
    throw std::runtime_error("Bufanummer existiert nicht.");
}

/// In a template the letters "a" to "m" stand for the 13 digits of the number.
std::string_view druckVorlage(const Bundesland& land, std::string_view steuernummer) {
    switch (land.getLandNr()) {
    case Bundesland::BADEN_WUERTTEMBERG:
        return "cdfgh/ijklm";
    case Bundesland::BAYERN:
    case Bundesland::BRANDENBURG:
    case Bundesland::MECKLENBURG_VORPOMMERN:
    case Bundesland::SACHSEN:
    case Bundesland::SACHSEN_ANHALT:
    case Bundesland::THUERINGEN:
        return "bcd/fgh/ijklm";
    case Bundesland::BERLIN:
    case Bundesland::HAMBURG:
    case Bundesland::NIEDERSACHSEN:
    case Bundesland::RHEINLAND_PFALZ:
    case Bundesland::SCHLESWIG_HOLSTEIN:
        return "cd/fgh/ijklm";
    case Bundesland::BREMEN:
        return "cd fgh ijklm";
    case Bundesland::HESSEN:
        return "0cd fgh ijklm";
    case Bundesland::NORDRHEIN_WESTFALEN:
        return "bcd/fghi/jklm";
    case Bundesland::SAARLAND: {
        const bool hatPruefziffer = steuernummer.size() >= 13 && Finanzamt::istZiffer(steuernummer[12]);
        return hatPruefziffer ? "bcd/fgh/ijklm" : "cd fgh ijkl";
    }
    default:
        return "";
    }
}

} // namespace

const SteuernummerFormatZeile& sucheFormatZeile(int praefix) {
    return zeileDesLandes(formate, praefix);
}

std::span<const int> sucheFaktoren(int praefix, int bufaNr, int bezirk) {
    if (Bundesland::bundeslandZuPraefix(praefix) == Bundesland::BERLIN)
        return berlinerFaktoren(bufaNr, bezirk);
    return zeileDesLandes(faktorenTabelle, praefix).faktoren;
}

std::span<const int> sucheSummanden(int praefix) {
    const auto zeile = std::ranges::find(summandenTabelle, praefix, &SummandenZeile::praefix);
    if (zeile == std::end(summandenTabelle))
        return {};
    return zeile->summanden;
}

std::span<const NegativmusterZeile> sucheNegativmuster(int praefix) {
    switch (Bundesland::bundeslandZuPraefix(praefix).getLandNr()) {
    case Bundesland::BAYERN:
        return negativmusterBayern;
    case Bundesland::BRANDENBURG:
    case Bundesland::MECKLENBURG_VORPOMMERN:
    case Bundesland::SAARLAND:
    case Bundesland::SACHSEN:
    case Bundesland::SACHSEN_ANHALT:
    case Bundesland::THUERINGEN:
        return negativmusterBezirke;
    case Bundesland::NORDRHEIN_WESTFALEN:
        return negativmusterNrw;
    default:
        return {};
    }
}

std::string formatiereSteuernummerFuerOberflaeche(std::string_view steuernummer) {
    const auto praefix = orvaskrules_18_0::alsInt(steuernummer.substr(0, 2));
    if (!praefix)
        return "";

    std::string anzeige(druckVorlage(Bundesland::bundeslandZuPraefix(*praefix), steuernummer));
    for (char& zeichen : anzeige) {
        if (zeichen < 'a')
            continue;
        const auto stelle = static_cast<std::size_t>(zeichen - 'a');
        if (stelle >= steuernummer.size())
            return "";
        zeichen = steuernummer[stelle];
    }
    return anzeige;
}

} // namespace checkKafu2011
