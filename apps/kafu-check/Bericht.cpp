/*
 * Renders one checked case as text, either as lines for a reader or as one line of JSON. Both
 * forms walk the findings of the same Pruefung; the readable one closes with a verdict, the JSON
 * one adds the derived values and the ordnungsBegriff. Strings from the host pass through nachUtf8
 * on their way out, whereas the file's name goes out as it came.
 */
#include "apps/kafu-check/Bericht.h"

#include "apps/kafu-check/Windows1252.h"
#include "host/wuxoplugin/IValidierungsService.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>

namespace kafu_check {
namespace {

using Json = nlohmann::ordered_json;
using Meldung = wuxo::WuxoPruefErgebnis::Meldung;

bool istFehler(const Meldung& meldung) {
    return meldung.art == wuxo::WuxoPruefErgebnis::Art::fehler;
}

/// Names and messages can hold what a case file put there, which must neither break a line nor steer a
/// terminal.
std::string ohneSteuerzeichen(const std::string& text) {
    std::string ergebnis;
    for (const char zeichen : text) {
        // Plain char may be signed. Without the cast, codes from 0x80 on would be negative, count
        // as below 0x20 and turn every umlaut into an escape. A line feed becomes the four
        // characters \x0A.
        if (const auto code = static_cast<unsigned char>(zeichen); code < 0x20 || code == 0x7F) {
            std::array<char, 8> ersatz{};
            std::snprintf(ersatz.data(), ersatz.size(), "\\x%02X", code);
            ergebnis += ersatz.data();
        } else {
            ergebnis += zeichen;
        }
    }
    return ergebnis;
}

/// A finding about the header names no instance of a field, and one about the whole case no field.
std::string ortVon(const wuxo::FeldSchluessel& feld) {
    if (feld.getName().empty())
        return "-";
    return feld.getLfdNr() == 0 && feld.getZeilenindex() == 0 ? feld.getName() : feld.toString();
}

std::string zeileZu(const Meldung& meldung) {
    std::string zeile =
        ortVon(meldung.feld) + (istFehler(meldung) ? ": error " : ": hint ") + meldung.fehlerId.text;
    if (!meldung.text.empty())
        zeile += ": " + meldung.text;
    // Codes 0x80 to 0x9F need no escape, because nachUtf8 maps them to printable characters or
    // U+FFFD and not to control characters.
    return nachUtf8(ohneSteuerzeichen(zeile));
}

// Goes by the status and not by the findings, so a passed case can still list hints. The count
// takes errors and hints alike: one error and two hints give "failed with 3 findings".
std::string urteilZu(const Pruefung& pruefung) {
    if (pruefung.status == wuxo::PruefStatus::BESTANDEN)
        return "passed";
    const std::size_t anzahl = pruefung.ergebnis.getMeldungen().size();
    if (anzahl == 0)
        return "failed with status " + std::to_string(pruefung.status) + " and no finding; try --log info";
    return "failed with " + std::to_string(anzahl) + (anzahl == 1 ? " finding" : " findings");
}

// Does without ohneSteuerzeichen, since dump itself escapes the characters below 0x20 and so keeps
// the report on one line.
Json alsJson(const Meldung& meldung) {
    return {{"art", istFehler(meldung) ? "fehler" : "hinweis"},
            {"regelId", nachUtf8(meldung.regelId.text)},
            {"fehlerId", nachUtf8(meldung.fehlerId.text)},
            {"feld", nachUtf8(meldung.feld.getName())},
            {"lfdNr", meldung.feld.getLfdNr()},
            {"zeile", meldung.feld.getZeilenindex()},
            {"text", nachUtf8(meldung.text)}};
}

} // namespace

std::string berichtFuerMenschen(const Pruefung& pruefung) {
    std::string bericht;
    for (const Meldung& meldung : pruefung.ergebnis.getMeldungen())
        bericht += pruefung.datei + ": " + zeileZu(meldung) + '\n';
    return bericht + pruefung.datei + ": " + urteilZu(pruefung) + '\n';
}

std::string berichtAlsJson(const Pruefung& pruefung) {
    Json meldungen = Json::array();
    for (const Meldung& meldung : pruefung.ergebnis.getMeldungen())
        meldungen.push_back(alsJson(meldung));

    // An explicit object prints as {} when nothing was derived; a default Json would print null.
    Json gesetzt = Json::object();
    for (const auto& [feld, wert] : pruefung.fall.getAbgeleiteteWerte())
        gesetzt[nachUtf8(feld.toString())] = nachUtf8(wert);

    const auto& ordnungsBegriff = pruefung.fall.getOrdnungsBegriff();
    // A case without an ordnungsBegriff still gets the key, with null as its value.
    const Json bericht = {{"datei", pruefung.datei},
                          {"status", pruefung.status},
                          {"meldungen", std::move(meldungen)},
                          {"gesetzt", std::move(gesetzt)},
                          {"ordnungsbegriff", ordnungsBegriff
                                                  ? Json(nachUtf8(ordnungsBegriff->steuernummer.getWert()))
                                                  : Json()}};
    // Only the file's name can be other than UTF-8.
    return bericht.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace kafu_check
