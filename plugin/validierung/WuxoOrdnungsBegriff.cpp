/*
 * Builds the filing key of a new case and stores it in the case. pruefe() joins the tax office
 * number, a four-letter short form of the name, a formatted field and the header text. The short
 * form comes from normalisiereName(), which strips company words and prefers consonants to vowels.
 * Changing its steps or their order changes the keys.
 */
#include "plugin/validierung/WuxoOrdnungsBegriff.h"

#include "host/wuxoutil/Texte.h"

#include <string_view>

namespace checkKafu2011 {
namespace {

namespace util = wuxo::wuxoutil;

// The order is part of every key that has been filed: "GMBH & CO KG" never matches whole, since "GMBH" goes
// first.
// clang-format off
constexpr std::string_view firmenwortListe[] = {
    "& PARTNER", "& SÖHNE AG", "AKTIENGESELLSCHAFT", "ARBEITSGEMEINSCHAFT", "ARCHITEKTENGEMEINSCHAFT",
    "ARGE", "AUTOHAUS", "BAVARIA", "BAYERISCHE", "BGB-GESELLSCHAFT", "DR.", "DRES.", "ERBENGEMEINSCHAFT",
    "FIRMA", "FOND", "FONDS", "GBR", "GDBR", "GEBR.", "GEBRÜDER", "GEMEINDE", "GEMEINSCHAFT", "GMBH",
    "GMBH & CO KG", "HAUSGEMEINSCHAFT", "HAUSVERWALTUNG", "IMMOBILIENFOND", "IMMOBILIENGESELLSCHAFT",
    "KANZLEI", "KG", "KLINIKUM", "LABORGEMEINSCHAFT", "MARKT", "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG",
    "NORDBAYERISCHE", "NORDDEUTSCHE", "OBJEKTGESELLSCHAFT", "RADIO", "SANIERUNG", "SANIERUNGSOBJEKT",
    "SOZIETÄT", "STADT", "STEUERBERATER", "STEUERBERATUNGSGESELLSCHAFT", "STUDIO", "SÜDBAYERISCHE",
    "SÜDDEUTSCHE", "SÜDMILCH", "TERRA", "TERRAPLAN", "THESAURUS", "UNI", "UNIVERSA", "UNIVERSAL",
    "VEREIN DER", "VEREIN FÜR", "VERLAG", "VERMIETUNGSPOOL", "VERMÖGENSVERWALTUNG",
    "VERWALTUNGSGESELLSCHAFT", "WOHNBAU", "WOHNUNGSEIGENTÜMERGEMEINSCHAFT",
    "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT", "ZWECKBAU", "ZWECKVERBAND",
};
// clang-format on

/// The blank that replaces a word may complete a phrase, also with what stands before it.
std::string ersetzeDurchLeerzeichen(const std::string& text, std::string_view wort) {
    std::string ergebnis;
    for (const char zeichen : text) {
        ergebnis += zeichen;
        // The word must be longer than the one blank that replaces it, or this loop would never
        // end. Matches inside a longer word count too: "STADTLER" becomes " LER".
        while (ergebnis.ends_with(wort))
            ergebnis.replace(ergebnis.size() - wort.size(), wort.size(), " ");
    }
    return ergebnis;
}

void fuelleAuf(std::string& kuerzel, std::size_t laenge, const std::string& text,
               std::string_view buchstaben) {
    for (const char zeichen : text)
        if (kuerzel.size() < laenge && buchstaben.find(zeichen) != std::string_view::npos)
            kuerzel += zeichen;
}

} // namespace

void WuxoOrdnungsBegriffKafu::pruefe(wuxo::data::WuxoErklSteuerFall& fall, const std::string& vorsatzText,
                                     const wuxo::Unterfallart& unterfallart,
                                     const wuxo::Veranlagungszeitraum& zeitraum) const {
    const auto wert = [&](const char* feld) {
        bool gefunden = false;
        return fall.getWert(gefunden, feld, 1, 1);
    };

    // Works on a copy in which only the number is replaced, so the other tax number data go into
    // the key unchanged.
    wuxo::data::SteuernummerDaten daten = fall.getSteuernummerDaten();
    daten.steuernummer =
        wuxo::data::SteuerNummer(util::int2String(fall.getBufaNr()) + normalisiereName(wert("6000016"), 4) +
                                 util::formatNumeric(wert("6000013"), 2) + vorsatzText);
    fall.setOrdnungsBegriff({daten, unterfallart, zeitraum});
}

std::string WuxoOrdnungsBegriffKafu::normalisiereName(const std::string& name, std::size_t laenge) {
    std::string rest = util::toupper(name);
    for (const std::string_view wort : firmenwortListe)
        rest = ersetzeDurchLeerzeichen(rest, wort);
    // Has to follow the word list, whose phrases contain blanks, hyphens and dots. The same holds
    // for SCH below, which is part of "GESELLSCHAFT".
    for (const char zeichen : {' ', '-', '.'})
        rest = util::removeSpecialChars(rest, zeichen);
    rest = util::replacePattern(rest, "SCH", "Y");

    std::string kuerzel;
    // Vowels, taken from the end of the name, only fill the places that the consonants leave.
    // "Schmidt GmbH" becomes "YMIDT" and gives "YMDT"; "Otto Bau" has only T, T and B and gives
    // "TTBU".
    fuelleAuf(kuerzel, laenge, rest, "BCDFGHJKLMNPQRSTVWXYZ");
    fuelleAuf(kuerzel, laenge, util::reverse(rest), "AEIOU");
    return util::formatRight(kuerzel, laenge, 'X');
}

} // namespace checkKafu2011
