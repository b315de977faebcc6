#pragma once

/// The host's numbers for the errors that the plug-in reports itself, outside the rule set.
namespace checkKafu2011::FehlerNummer {

inline constexpr long FELD_IN_STAMMDATEN_GESPERRT = 9985;
inline constexpr long FELD_NICHT_UNTERSTUETZT = 10061;
inline constexpr long VORSATZ_FEHLERHAFT = 10072;
inline constexpr long SIGNATURFELD_GESETZT = 10441;
inline constexpr long SIGNATURFELD_FEHLT = 10442;

} // namespace checkKafu2011::FehlerNummer
