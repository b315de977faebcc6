#pragma once

#include "ruleset/rules/Regel.h"

#include <vector>

namespace wuxo_77_2011 {

inline constexpr int VERANLAGUNGSJAHR = 2011;

/// The application condition by which the caller says that a case has no tax number yet.
inline constexpr char STEUERFALL_IST_NEUAUFNAHME[] = "SteuerfallIstNeuaufnahme";

/// Every rule, group by group and row by row. That is the order of their findings. Built on the first call.
const std::vector<Regel>& getRegeln();

using Regelzeilen = std::vector<Regelzeile>;

// Each group stands in the file of its name.
Regelzeilen regelnSummenpruefung();
Regelzeilen regelnSchuldzinsen();
Regelzeilen regelnWirtschaftsgutEinzelaufstellung();
Regelzeilen regelnAnlagegueterSummenpruefung();
Regelzeilen regelnPruefungUebertraege();
Regelzeilen regelnAllgemeineAngaben();
Regelzeilen regelnNeuaufnahmen();
Regelzeilen regelnSachbereich20();
Regelzeilen regelnSachbereich25();
Regelzeilen regelnSachbereich27();
Regelzeilen regelnSachbereich29();
Regelzeilen regelnSachbereich15();

} // namespace wuxo_77_2011
