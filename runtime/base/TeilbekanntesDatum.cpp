/*
 * Finds, replaces and judges the day, month and year inside a date text in which a part may be
 * written as zeros because it is unknown. The format string tells where a part stands in the
 * value; reading and writing both rely on that lookup and repeat it on each call. Unknown parts
 * can be filled with substitutes, which are recorded in a list, and the same list later serves to
 * put the zeros back. The check classifies how each part is written and looks the combination up
 * in a table of refusals chosen by the kind of date.
 */
#include "runtime/base/TeilbekanntesDatum.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

struct Abschnitt {
    std::size_t anfang;
    std::size_t laenge;
};

/// The piece with that index among those into which the separator cuts the value.
std::optional<Abschnitt> findeStueck(std::string_view wert, std::string_view trenner, std::ptrdiff_t index) {
    std::size_t anfang = 0;
    // Skips one separator per round. In "3.12.2020" index 1 moves anfang to 2, and the next
    // separator at 4 gives the length 2, "12". The last piece runs to the end of the value; too
    // few separators give nullopt.
    for (; index > 0; --index) {
        anfang = wert.find(trenner, anfang);
        if (anfang == wert.npos)
            return std::nullopt;
        ++anfang;
    }
    return Abschnitt{anfang, std::min(wert.find(trenner, anfang), wert.size()) - anfang};
}

/// Where the part stands in the value, unless the value ends before it.
std::optional<Abschnitt> findeTeil(const FormatiertesDatum& datum, DatumTeil teil) {
    const std::string_view format = datum.format;
    const std::string_view trenner = ermittleTrenner(format);
    const std::size_t position = format.find(teil.kennung);
    if (trenner.empty()) {
        // Without a separator, value and format line up character by character. A part missing
        // from the format has the position npos, which is larger than any size, and so ends here
        // as well.
        if (position >= datum.wert.size())
            return std::nullopt;
        // The part spans the first to the last occurrence of its letter: 'M' in "yyyyMMdd" starts
        // at 4 and has the length 5 - 4 + 1 = 2.
        return Abschnitt{position, format.rfind(teil.kennung) - position + 1};
    }
    if (position == format.npos)
        throw std::runtime_error("Illegales TeilbekanntesDatum " + datum.format + ", " + trenner[0]);
    // With separators the part is found by counting those before it in the format, not by its
    // offset, so "3.5.2020" can be read with "dd.MM.yyyy".
    return findeStueck(datum.wert, trenner, std::ranges::count(format.substr(0, position), trenner[0]));
}

/// How a part is written, as bits, so that a row of the tables below can name several ways.
enum Schreibweise : unsigned {
    ZAHL = 1,
    /// "0", which the patterns "d" and "M" let through.
    EINE_NULL = 2,
    /// "00", or "0000" for the year.
    OFFEN = 4,
    NULLEN = EINE_NULL | OFFEN,
    NICHT_OFFEN = ZAHL | EINE_NULL,
    EGAL = ZAHL | EINE_NULL | OFFEN
};

Schreibweise schreibweise(const FormatiertesDatum& datum, DatumTeil teil) {
    const std::string text = getTeilText(datum, teil);
    // The null value is tested first. Whatever is neither that nor "0" counts as ZAHL, including
    // the empty text of a part that is absent.
    return text == teil.nullwert ? OFFEN : text == "0" ? EINE_NULL : ZAHL;
}

// The messages are handed out with the placeholder %1$ still in them; filling it is left to the
// caller.
constexpr char TAG_GENAU_ODER_OFFEN[] =
    "'$%1$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss.";
constexpr char TAG_OFFEN[] =
    "'$%1$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.";
constexpr char MONAT_GENAU_STATT_0[] =
    "'$%1$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
constexpr char MONAT_GENAU_STATT_00[] =
    "'$%1$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
constexpr char MONAT_GENAU_ODER_OFFEN[] =
    "'$%1$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss.";
constexpr char MONAT_OFFEN[] =
    "'$%1$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.";
constexpr char MONAT_UNZULAESSIG[] =
    "'$%1$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig.";
constexpr char JAHR_GENAU[] =
    "'$%1$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.";
constexpr char OFFEN_WIE_MONAT[] =
    "'$%1$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden.";
constexpr char OFFEN_WIE_JAHR[] =
    "'$%1$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden.";

/// A combination that is refused. The first row of a table that applies gives the message.
struct Verbot {
    // A row names only the parts it restricts; the default EGAL shares a bit with each way of
    // writing and so matches them all.
    Schreibweise tag = EGAL;
    Schreibweise monat = EGAL;
    Schreibweise jahr = EGAL;
    const char* meldung;
};

// Only the day may be open: "00.05.2020" passes, while "0.5.2020" is refused by the first row.
constexpr Verbot BEI_TAG_OPTIONAL[] = {
    {.tag = EINE_NULL, .meldung = TAG_GENAU_ODER_OFFEN},
    {.monat = EINE_NULL, .meldung = MONAT_GENAU_STATT_0},
    {.monat = OFFEN, .meldung = MONAT_GENAU_STATT_00},
    {.jahr = OFFEN, .meldung = JAHR_GENAU},
};

// Narrow rows have to precede broader ones, or their message would never appear: "0.00.2020" must
// meet the first row before the second, which would also apply. An open month requires an open
// day, so "00.00.2020" passes and "5.00.2020" does not.
constexpr Verbot BEI_MONAT_OPTIONAL[] = {
    {.tag = EINE_NULL, .monat = OFFEN, .meldung = TAG_OFFEN},
    {.tag = EINE_NULL, .meldung = TAG_GENAU_ODER_OFFEN},
    {.tag = OFFEN, .monat = EINE_NULL, .meldung = MONAT_GENAU_ODER_OFFEN},
    {.monat = EINE_NULL, .meldung = MONAT_UNZULAESSIG},
    {.tag = NICHT_OFFEN, .monat = OFFEN, .meldung = OFFEN_WIE_MONAT},
    {.jahr = OFFEN, .meldung = JAHR_GENAU},
};

// The rows for an open year with a known month or day come first, so "5.0.0000" is told about the
// year and not about the month. "00.00.0000" matches no row and passes.
constexpr Verbot BEI_JAHR_OPTIONAL[] = {
    {.monat = ZAHL, .jahr = OFFEN, .meldung = OFFEN_WIE_JAHR},
    {.tag = ZAHL, .jahr = OFFEN, .meldung = OFFEN_WIE_JAHR},
    {.tag = EINE_NULL, .monat = NULLEN, .meldung = TAG_OFFEN},
    {.tag = EINE_NULL, .meldung = TAG_GENAU_ODER_OFFEN},
    {.tag = OFFEN, .monat = EINE_NULL, .jahr = OFFEN, .meldung = MONAT_OFFEN},
    {.tag = OFFEN, .monat = EINE_NULL, .meldung = MONAT_GENAU_ODER_OFFEN},
    {.monat = EINE_NULL, .meldung = MONAT_UNZULAESSIG},
    {.tag = NICHT_OFFEN, .monat = OFFEN, .meldung = OFFEN_WIE_MONAT},
};

std::span<const Verbot> verbote(TeilBekanntArt art) {
    switch (art) {
    case TeilBekanntArt::TAG_OPTIONAL:
        return BEI_TAG_OPTIONAL;
    case TeilBekanntArt::MONAT_OPTIONAL:
        return BEI_MONAT_OPTIONAL;
    case TeilBekanntArt::JAHR_OPTIONAL:
        return BEI_JAHR_OPTIONAL;
    default:
        // Other kinds have no refusals, so pruefeTeilbekanntesDatum accepts every date for them.
        return {};
    }
}

} // namespace

DatumTeil DatumTeil::ausReihenfolgeZeichen(char zeichen) {
    switch (zeichen) {
    case 'J':
        return JAHR;
    case 'M':
        return MONAT;
    case 'T':
        return TAG;
    default:
        throw std::runtime_error(std::string("Unerlaubte Eingabe ") + zeichen);
    }
}

std::string getTeilText(const FormatiertesDatum& datum, DatumTeil teil) {
    // Keeps findeTeil from throwing over a part that the format lacks. The result is empty in that
    // case and also when the value ends too early.
    if (!teil.istEnthaltenIn(datum.format))
        return {};
    const auto abschnitt = findeTeil(datum, teil);
    return abschnitt ? datum.wert.substr(abschnitt->anfang, abschnitt->laenge) : std::string();
}

// Only the full null value counts as unknown; a single "0" or an absent part does not.
bool istTeilUnbekannt(const FormatiertesDatum& datum, DatumTeil teil) {
    return getTeilText(datum, teil) == teil.nullwert;
}

// Returns true only if the value has changed; a part that cannot be found or already holds the
// text gives false. Unlike getTeilText it does not check the format first, so findeTeil may throw.
// In a format without separators a text of another length would shift the parts behind it.
bool setzeTeil(FormatiertesDatum& datum, DatumTeil teil, std::string_view text) {
    const auto abschnitt = findeTeil(datum, teil);
    if (!abschnitt || datum.wert.compare(abschnitt->anfang, abschnitt->laenge, text) == 0)
        return false;
    datum.wert.replace(abschnitt->anfang, abschnitt->laenge, text);
    return true;
}

bool ersetzeUnbekanntenTeil(FormatiertesDatum& datum, DatumTeil teil, std::string_view text) {
    return istTeilUnbekannt(datum, teil) && setzeTeil(datum, teil, text);
}

void ersetzeUnbekannteTeile(FormatiertesDatum& datum, std::vector<DatumTeil>& ersetzt) {
    // 2000 is a leap year, so a known 29 February remains a real date after the year is filled in.
    static constexpr std::pair<DatumTeil, std::string_view> ERSATZ[] = {
        {DatumTeil::TAG, "01"}, {DatumTeil::MONAT, "01"}, {DatumTeil::JAHR, "2000"}};
    for (const auto& [teil, text] : ERSATZ)
        if (ersetzeUnbekanntenTeil(datum, teil, text))
            ersetzt.push_back(teil);
}

void setzeNullwerte(FormatiertesDatum& datum, const std::vector<DatumTeil>& teile) {
    for (const DatumTeil& teil : teile)
        setzeTeil(datum, teil, teil.nullwert);
}

bool pruefeTeilbekanntesDatum(const FormatiertesDatum& datum, TeilBekanntArt art, std::string& meldung) {
    const Schreibweise tag = schreibweise(datum, DatumTeil::TAG);
    const Schreibweise monat = schreibweise(datum, DatumTeil::MONAT);
    const Schreibweise jahr = schreibweise(datum, DatumTeil::JAHR);
    for (const Verbot& verbot : verbote(art)) {
        // Each part has exactly one bit, and a row applies when all three parts hit its masks. The
        // first such row decides; if none applies, meldung is left untouched.
        if ((verbot.tag & tag) && (verbot.monat & monat) && (verbot.jahr & jahr)) {
            meldung = verbot.meldung;
            return false;
        }
    }
    return true;
}

} // namespace orvaskrules_18_0
