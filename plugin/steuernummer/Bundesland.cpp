#include "plugin/steuernummer/Bundesland.h"

#include <algorithm>
#include <iterator>

namespace wuxo::pluginbasis::common {
namespace {

struct BundeslandEintrag {
    int landNr;
    int bufaPraefix;
    std::string_view name;
    std::string_view kuerzel;
};

constexpr BundeslandEintrag bundeslaender[] = {
    {Bundesland::BADEN_WUERTTEMBERG, 28, "Baden-Wuertemberg", "BW"},
    {Bundesland::BAYERN, 91, "Bayern", "BY"},
    {Bundesland::BAYERN, 92, "Bayern", "BY"},
    {Bundesland::BERLIN, 11, "Berlin", "BE"},
    {Bundesland::BRANDENBURG, 30, "Brandenburg", "BB"},
    {Bundesland::BREMEN, 24, "Bremen", "HB"},
    {Bundesland::HAMBURG, 22, "Hamburg", "HH"},
    {Bundesland::HESSEN, 26, "Hessen", "HE"},
    {Bundesland::MECKLENBURG_VORPOMMERN, 40, "Mecklenburg-Vorpommern", "MV"},
    {Bundesland::NIEDERSACHSEN, 23, "Niedersachsen", "ND"},
    {Bundesland::NORDRHEIN_WESTFALEN, 51, "Nordrhein-Westfalen", "NW"},
    {Bundesland::NORDRHEIN_WESTFALEN, 52, "Nordrhein-Westfalen", "NW"},
    {Bundesland::NORDRHEIN_WESTFALEN, 53, "Nordrhein-Westfalen", "NW"},
    {Bundesland::NORDRHEIN_WESTFALEN, 54, "Nordrhein-Westfalen", "NW"},
    {Bundesland::NORDRHEIN_WESTFALEN, 55, "Nordrhein-Westfalen", "NW"},
    {Bundesland::NORDRHEIN_WESTFALEN, 56, "Nordrhein-Westfalen", "NW"},
    {Bundesland::RHEINLAND_PFALZ, 27, "Rheinland-Pfalz", "RP"},
    {Bundesland::SAARLAND, 10, "Saarland", "SL"},
    {Bundesland::SACHSEN, 32, "Sachsen", "SN"},
    {Bundesland::SACHSEN_ANHALT, 31, "Sachsen-Anhalt", "ST"},
    {Bundesland::SCHLESWIG_HOLSTEIN, 21, "Schleswig-Holstein", "SH"},
    {Bundesland::THUERINGEN, 41, "Thueringen", "TH"},
    {Bundesland::BUNDESAMT, 5, "Bundesamt fuer Finanzen", "BF"},
};

/// The first row with this value in the column, or null.
template <class Wert>
const BundeslandEintrag* suche(Wert BundeslandEintrag::*spalte, Wert wert) {
    const auto eintrag = std::ranges::find(bundeslaender, wert, spalte);
    return eintrag == std::end(bundeslaender) ? nullptr : eintrag;
}

} // namespace

Bundesland::Bundesland(int landNr) : landNr_(landNr) {
    if (const BundeslandEintrag* eintrag = suche(&BundeslandEintrag::landNr, landNr)) {
        name_ = eintrag->name;
        kuerzel_ = eintrag->kuerzel;
    }
}

Bundesland Bundesland::bundeslandZuPraefix(int praefix) {
    const BundeslandEintrag* eintrag = suche(&BundeslandEintrag::bufaPraefix, praefix);
    return Bundesland(eintrag ? eintrag->landNr : BUNDESAMT);
}

std::string Bundesland::kuerzelZuPraefix(int praefix) {
    const BundeslandEintrag* eintrag = suche(&BundeslandEintrag::bufaPraefix, praefix);
    return std::string(eintrag ? eintrag->kuerzel : "");
}

bool Bundesland::istKuerzel(std::string_view text) {
    return suche(&BundeslandEintrag::kuerzel, text) != nullptr;
}

} // namespace wuxo::pluginbasis::common
