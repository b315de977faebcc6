/*
 * Converts numbers and amounts for a target field: decimal places, rounding, sign and decimal
 * separator. NONE is pure text work and keeps every digit, while the other computing kinds go
 * through RationalNumber. On that path the source's separator becomes a point for reading, and the
 * comma of the printed number becomes the target's separator at the end. Stellen carries the
 * target's limits for decimal places through the helpers.
 */
#include "runtime/base/MetaEntity.h"
#include "runtime/base/MetaSchluessel.h"
#include "runtime/base/RationalNumber.h"
#include "runtime/base/Texte.h"
#include "runtime/meta/transformation/WertTransformation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

using enum Konvertierungsart;

struct Rundungsschritt {
    Konvertierungsart art;
    Rundung rundung;
    bool wechseltVorzeichen;
};

// Splits each rounding kind into a rounding mode and an optional change of sign, so one function
// serves all six. VORZEICHEN_WECHSEL is absent because it does not round to a whole number.
constexpr Rundungsschritt RUNDUNGEN[] = {
    {RUNDEN, Rundung::RUNDEN, false},
    {AUFRUNDEN, Rundung::AUFRUNDEN, false},
    {ABRUNDEN, Rundung::ABRUNDEN, false},
    {RUNDEN_UND_VORZEICHEN_WECHSEL, Rundung::RUNDEN, true},
    {AUFRUNDEN_UND_VORZEICHEN_WECHSEL, Rundung::AUFRUNDEN, true},
    {ABRUNDEN_UND_VORZEICHEN_WECHSEL, Rundung::ABRUNDEN, true},
};

/// The decimal places of a target; none for one that is no number.
struct Stellen {
    // For a target that is no number both limits stay 0, and the attributes for decimal places are
    // not read.
    explicit Stellen(const IMetaFeld& feld) {
        if (istZahlenFeld(feld)) {
            mindestens = wertAls<int>(feld, KEY_Nachkommastellen);
            hoechstens = wertAls<int>(feld, KEY_MaxNachkommastellen);
        }
    }

    int mindestens = 0;
    int hoechstens = 0;
};

// "12,50" gives 2 and "12," gives 0, whereas "12" gives nothing; callers need that difference to
// know whether a separator is present.
std::optional<int> zaehleStellenNach(const std::string& text, char trenner) {
    const std::size_t position = text.find(trenner);
    if (position == std::string::npos)
        return std::nullopt;
    return static_cast<int>(text.size() - position - 1);
}

/// Nothing for a text without a decimal separator.
std::optional<int> zaehleNachkommastellen(const std::string& text) {
    const std::optional<int> nachPunkt = zaehleStellenNach(text, '.');
    return nachPunkt ? nachPunkt : zaehleStellenNach(text, ',');
}

// Pads and never shortens: for two places "12" becomes "12,00", "12,5" becomes "12,50" and
// "12,345" stays.
std::string ergaenzeNachkommastellen(std::string text, int anzahl, char trenner) {
    if (anzahl <= 0)
        return text;
    const std::optional<int> vorhanden = zaehleNachkommastellen(text);
    if (!vorhanden)
        text += trenner;
    // Without the lower bound of 0, a text with surplus places would turn a negative count into a
    // huge size.
    return text.append(static_cast<std::size_t>(std::max(anzahl - vorhanden.value_or(0), 0)), '0');
}

// Removes trailing zeros until the given number of places is left: "12,5000" with 2 gives "12,50",
// and "12,00" with 0 gives "12".
std::string entferneNachkommaNullen(std::string text, int behalte) {
    const std::optional<int> vorhanden = zaehleNachkommastellen(text);
    // Without a separator the zeros belong to the whole number, so "100" must stay.
    if (!vorhanden)
        return text;
    // Counting the places keeps the loop behind the separator: "10,0" loses one zero and not the
    // one of the 10.
    for (int stellen = *vorhanden; stellen > behalte && text.ends_with('0'); --stellen)
        text.pop_back();
    if (text.ends_with('.') || text.ends_with(','))
        text.pop_back();
    return text;
}

// Expects the field's own separator and hands RationalNumber a point; the message shows the value
// as it was given.
RationalNumber leseZahl(const std::string& wert, char trenner) {
    const RationalNumber zahl(replaceChar(wert, trenner, '.'));
    // An invalid number would print as a text, which a text field would accept as its value.
    if (zahl.istUngueltig())
        throw std::runtime_error("Der Wert '" + wert + "' ist als Zahl nicht darstellbar.");
    return zahl;
}

// Works on its own copy of the number. After the rounding to 0 places, toString has nothing left
// to round and merely adds the target's minimum of decimal places.
std::string rundeGanzzahlig(RationalNumber zahl, const Rundungsschritt& schritt, Stellen stellen) {
    zahl.runde(0, schritt.rundung);
    if (schritt.wechseltVorzeichen)
        zahl.negiere();
    return zahl.toString(stellen.mindestens, schritt.rundung);
}

std::string wechsleVorzeichen(const std::string& wert, char trenner, Stellen stellen) {
    RationalNumber zahl = leseZahl(wert, trenner);
    zahl.negiere();
    // Without a minimum, the source's places count, up to the target's maximum: "12,347" with at
    // most 2 places is printed as "-12,35". "12,50" is printed as "-12,50" and then loses its
    // zero.
    const int anzahl = stellen.mindestens != 0
                           ? stellen.mindestens
                           : std::min(zaehleStellenNach(wert, trenner).value_or(0), stellen.hoechstens);
    return entferneNachkommaNullen(zahl.toString(anzahl, Rundung::RUNDEN), stellen.mindestens);
}

} // namespace

// TRUNCATE and WERTE_ZUORDNUNG are refused for numbers. transformiere handles KONSTANTE_ZUORDNUNG
// before it looks at this set.
WertTransformationZahl::WertTransformationZahl()
    : erlaubteArten_(alsMenge({NONE, ABRUNDEN, ABRUNDEN_UND_VORZEICHEN_WECHSEL, AUFRUNDEN,
                               AUFRUNDEN_UND_VORZEICHEN_WECHSEL, RUNDEN, RUNDEN_UND_VORZEICHEN_WECHSEL,
                               VORZEICHEN_WECHSEL})) {}

const WertTransformation* WertTransformationZahl::getInstanz() {
    static const WertTransformationZahl instanz;
    return &instanz;
}

std::string WertTransformationZahl::konvertiere(const std::string& wert,
                                                const KonvertierungsInformation& info,
                                                const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const {
    const Stellen stellen(*zielFeld);
    // Both separators are read before the kind is examined, so both fields need the attribute
    // whatever the kind, even a text field as target.
    const char quellTrenner = wertAls<char>(*quellFeld, KEY_DezimalTrenner);
    const char zielTrenner = wertAls<char>(*zielFeld, KEY_DezimalTrenner);
    const Konvertierungsart art = info.getArt();

    // Matters for direct calls of konvertiere; transformiere returns the constant itself.
    if (art == KONSTANTE_ZUORDNUNG)
        return info.getParameter();
    // Pads with the source's separator first, so that one replacement then converts old and new
    // separators alike: "12,5" with a minimum of 2 and a point in the target gives "12.50".
    if (art == NONE)
        return replaceChar(ergaenzeNachkommastellen(wert, stellen.mindestens, quellTrenner), quellTrenner,
                           zielTrenner);
    if (art == VORZEICHEN_WECHSEL)
        return replaceChar(wechsleVorzeichen(wert, quellTrenner, stellen), ',', zielTrenner);

    // NONE, constants and the plain change of sign are done by now. A kind without a row can get
    // here through a direct call, since transformiere tests the kind beforehand.
    const auto schritt = std::ranges::find(RUNDUNGEN, art, &Rundungsschritt::art);
    if (schritt == std::end(RUNDUNGEN))
        throw std::runtime_error("Konvertierungsart '" + intToString(static_cast<int>(art)) +
                                 "' für Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    return replaceChar(rundeGanzzahlig(leseZahl(wert, quellTrenner), *schritt, stellen), ',', zielTrenner);
}

} // namespace orvaskrules_18_0
