#pragma once

#include <span>
#include <string>
#include <string_view>

// How each federal state lays out and checks its tax numbers. Everything that is returned by reference or as
// a span is constant data.

namespace checkKafu2011 {

struct SteuernummerFormatZeile {
    int praefix;
    int laengeFinanzamt = 4;
    int laengeBezirk = 3;
    int laengeUnterscheidungsnummer = 4;
    int laengePruefziffer = 1;
    std::string_view anzeigePraefix;
    std::string_view trenner1 = "/";
    std::string_view trenner2 = "/";
    std::string_view suffix;
    std::string_view verfahren;
};

/// Numbers that a state never issues.
struct NegativmusterZeile {
    std::string_view muster;
    std::string_view meldung;
};

/// Throws std::runtime_error for a prefix under which no tax numbers are issued.
const SteuernummerFormatZeile& sucheFormatZeile(int praefix);

/// The weights of the twelve digits before the check digit. Only in Berlin do they depend on the tax office
/// and the district. Throws as sucheFormatZeile does, and for an unknown tax office of Berlin.
std::span<const int> sucheFaktoren(int praefix, int bufaNr, int bezirk);

/// Empty unless the state's procedure has summands.
std::span<const int> sucheSummanden(int praefix);

std::span<const NegativmusterZeile> sucheNegativmuster(int praefix);

/// The 13-digit number as the state prints it on its letters: "5133081508153" gives "133/8150/8153". Unlike
/// the runtime's display form it cannot be converted back. The number is not checked; a text that is too
/// short or does not begin with a state's prefix gives the empty text.
std::string formatiereSteuernummerFuerOberflaeche(std::string_view steuernummer);

} // namespace checkKafu2011
