/*
 * Turns date texts into calendar dates and back, guided by a pattern that says where day, month
 * and year stand. The parsing functions split the text into a DatumPartsList, sort its numbers by
 * letter into Teile and build the date from them. They differ in how they treat a misfit:
 * parseDatumStreng throws, parseDatum returns not_a_date_time and erzeugeDatum falls back on
 * default parts. istDatumGueltig goes its own way and reads fixed positions. Only
 * ergaenzeJahrhundert depends on the clock.
 */
#include "runtime/base/Datum.h"

#include "runtime/base/Texte.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace orvaskrules_18_0 {

using boost::gregorian::date;

namespace {

// These limits apply only in pruefeDatumPartsList, so parseDatum and erzeugeDatum do not enforce
// them.
constexpr int ERSTES_JAHR = 1800;
constexpr int LETZTES_JAHR = 9999;

/// The parts that a pattern holds.
struct Teile {
    std::optional<int> tag;
    std::optional<int> monat;
    std::optional<int> jahr;
};

// A part missing from the list stays empty, which later steps tell apart from a zero. Any letter
// other than 'd' and 'M' counts as the year.
Teile ordneZu(const DatumPartsList& datumPartsList) {
    Teile teile;
    for (const auto& [buchstabe, zahl] : datumPartsList)
        (buchstabe == 'd' ? teile.tag : buchstabe == 'M' ? teile.monat : teile.jahr) = zahl;
    return teile;
}

bool istSchaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

/// A day without a month is tested against January, the month that it gets when the date is built.
bool gibtEsTagUndMonat(const Teile& teile) {
    static constexpr std::array MONATSLAENGEN{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int monat = teile.monat.value_or(1);
    // Must come before the table access below, which uses the month as an index.
    if (monat < 1 || monat > 12)
        return false;
    // Without a year there is no leap day, so 29 February fails until a year is known.
    const bool schalttag = monat == 2 && teile.jahr && istSchaltjahr(*teile.jahr);
    const int tag = teile.tag.value_or(1);
    return tag >= 1 && tag <= MONATSLAENGEN[static_cast<std::size_t>(monat - 1)] + (schalttag ? 1 : 0);
}

// Checks nothing itself: the calendar type throws for a day such as 31 February. An empty list
// yields 1 January 1970, so callers that must notice a misfit test for it first.
date baueDatum(const DatumPartsList& datumPartsList) {
    const Teile teile = ordneZu(datumPartsList);
    // No part has more than four digits.
    const auto zahl = [](std::optional<int> teil, int vorgabe) {
        return static_cast<unsigned short>(teil.value_or(vorgabe));
    };
    return date(zahl(teile.jahr, 1970), zahl(teile.monat, 1), zahl(teile.tag, 1));
}

/// Reads the value where the pattern holds `kuerzel`, if it does. False when no number stands there.
bool liesAnPosition(std::string_view wert, std::string_view format, std::string_view kuerzel,
                    std::optional<int>& teil) {
    const std::size_t position = format.find(kuerzel);
    if (position == format.npos)
        return true;
    // Needs a value as long as the pattern, since substr throws when the position lies beyond the
    // end.
    const std::string_view ziffern = wert.substr(position, kuerzel.size());
    teil = alsInt(ziffern);
    return nurZiffern(ziffern);
}

std::string zweistellig(int zahl) {
    return (zahl < 10 ? "0" : "") + intToString(zahl);
}

} // namespace

// An empty list passes, because missing parts count as valid.
bool pruefeDatumPartsList(const DatumPartsList& datumPartsList) {
    const Teile teile = ordneZu(datumPartsList);
    return gibtEsTagUndMonat(teile) &&
           (!teile.jahr || (*teile.jahr >= ERSTES_JAHR && *teile.jahr <= LETZTES_JAHR));
}

// Looks at the shape only: "31.02.2024" fits "dd.MM.yyyy" although there is no such day.
bool istParsebar(const FormatiertesDatum& datum) {
    return !erzeugeDatumPartsList(datum.wert, datum.format).empty();
}

date parseDatumStreng(const FormatiertesDatum& datum) {
    const DatumPartsList datumPartsList = erzeugeDatumPartsList(datum.wert, datum.format);
    // Has to precede the check of the parts, which would let an empty list through.
    if (datumPartsList.empty())
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    if (!pruefeDatumPartsList(datumPartsList))
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig.");
    return baueDatum(datumPartsList);
}

date erzeugeDatum(const FormatiertesDatum& datum) {
    return baueDatum(erzeugeDatumPartsList(datum.wert, datum.format));
}

// Takes its own copy, because completing the year changes both texts.
date parseDatum(FormatiertesDatum datum, int jahr) {
    ergaenzeJahr(datum, jahr);
    const DatumPartsList datumPartsList = erzeugeDatumPartsList(datum.wert, datum.format);
    if (datumPartsList.empty())
        return date(boost::gregorian::not_a_date_time);
    // "31.02." with the year 2023 fits the pattern, but the calendar rejects it and the result is
    // not_a_date_time.
    try {
        return baueDatum(datumPartsList);
    } catch (const std::out_of_range&) {
        return date(boost::gregorian::not_a_date_time);
    }
}

bool istDatumGueltig(std::string_view wert, std::string_view format) {
    if (wert.size() != format.size())
        return false;
    // "yy" is also found inside "yyyy", so the long form is looked for first; otherwise 2024 would
    // be read as 20.
    const bool vierstellig = enthaelt(format, "yyyy");
    Teile teile;
    if (!liesAnPosition(wert, format, "dd", teile.tag) || !liesAnPosition(wert, format, "MM", teile.monat) ||
        !liesAnPosition(wert, format, vierstellig ? "yyyy" : "yy", teile.jahr))
        return false;
    // Without a month only a year may stand there; a day alone, or a day with a year, is refused.
    if (!teile.monat)
        return teile.jahr && !teile.tag;
    if (teile.jahr && !vierstellig)
        teile.jahr = ergaenzeJahrhundert(*teile.jahr);
    return gibtEsTagUndMonat(teile);
}

int ergaenzeJahrhundert(int zweistelligesJahr) {
    const int heute = boost::gregorian::day_clock::local_day().year();
    // If the current year is 2025, 25 gives 2025, while 26 first gives 2026 and then, being later,
    // 1926.
    const int jahr = heute - heute % 100 + zweistelligesJahr;
    return jahr > heute ? jahr - 100 : jahr;
}

std::string formatiereDatum(const date& datum, std::string_view format) {
    const std::string_view trenner = ermittleTrenner(format);
    const auto [jahr, monat, tag] = datum.year_month_day();
    std::vector<std::string> teile;
    for (const char buchstabe : ermittleReihenfolge(format))
        teile.push_back(buchstabe == 'd'   ? zweistellig(tag)
                        : buchstabe == 'M' ? zweistellig(monat)
                                           : intToString(jahr));
    // A pattern without any part still gives day, month and year, here without leading zeros.
    if (teile.empty())
        teile = {intToString(tag), intToString(monat), intToString(jahr)};

    std::string text = join(teile, trenner);
    // The join sets separators only between parts, so "dd.MM." needs its last point added:
    // "05.03.".
    if (format.ends_with(trenner))
        text += trenner;
    return text;
}

void ergaenzeJahr(FormatiertesDatum& datum, int jahr) {
    if (enthaelt(datum.format, "y"))
        return;
    // A copy, since the view would point into the pattern that is extended below.
    const std::string trenner(ermittleTrenner(datum.format));
    // Only the pattern's end is tested, so both texts must already agree there, which
    // gleicheTrennerAn ensures. "24.12" with "dd.MM" and 2023 becomes "24.12.2023" with
    // "dd.MM.yyyy".
    if (!datum.format.ends_with(trenner)) {
        datum.format += trenner;
        datum.wert += trenner;
    }
    datum.format += "yyyy";
    datum.wert += intToString(jahr);
}

void gleicheTrennerAn(FormatiertesDatum& datum) {
    const std::string trenner(ermittleTrenner(datum.format));
    const bool wertEndet = datum.wert.ends_with(trenner);
    if (wertEndet != datum.format.ends_with(trenner))
        (wertEndet ? datum.format : datum.wert) += trenner;
}

// "01.01.-31.03." cut at "-" gives "01.01." and "31.03."; "01013103" with an empty separator gives
// "0101" and "3103". Earlier contents of the vector are kept.
void teileDatumBereich(std::string_view wert, std::string_view trenner, std::vector<std::string>& haelften) {
    std::string erste(wert);
    std::string zweite(wert);
    if (trenner.empty()) {
        erste.erase(wert.size() / 2);
        zweite.erase(0, wert.size() / 2);
    } else if (const std::size_t position = wert.find(trenner); position != wert.npos) {
        erste.erase(position);
        zweite.erase(0, position + 1);
    }
    haelften.push_back(std::move(erste));
    haelften.push_back(std::move(zweite));
}

} // namespace orvaskrules_18_0
