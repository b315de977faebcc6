/*
 * Reads a JSON case file into a WuxoErklSteuerFall without building a document in between.
 * liesFallDatei loads the bytes and lets the parser drive FallLeser: each key looks up where its
 * value belongs and leaves that in ziel_, and the callback for the value then stores it there or
 * rejects it. The stack ebenen_ holds the open objects and supplies the path for error messages.
 * Every rejection leaves by an exception, so a callback that returns at all returns true.
 */
#include "apps/kafu-check/FallDatei.h"

#include "apps/kafu-check/Windows1252.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace kafu_check {
namespace {

using nlohmann::json;
using wuxo::data::WuxoErklSteuerFall;

/// The objects of a case file.
enum class Objekt { wurzel, vorsatz, datenLieferant, felder };

/// What the next value has to be, and where it goes: an object, a header text, a header number or a field.
using Ziel = std::variant<Objekt, std::string*, int*, wuxo::FeldSchluessel>;

/// Every entry but the fields, by its object and its name.
std::map<std::pair<Objekt, std::string>, Ziel> eintraegeVon(WuxoErklSteuerFall& fall) {
    using enum Objekt;
    // The targets point into the case that was passed in, so it has to stay in place for as long
    // as the map is used. A new header entry needs only a line here; its pointer type decides
    // whether a text or a number is accepted.
    return {
        {{wurzel, "vorsatz"}, vorsatz},
        {{wurzel, "felder"}, felder},
        {{vorsatz, "vorsatzKennung"}, &fall.kopf.vorsatzKennung},
        {{vorsatz, "versandart"}, &fall.kopf.versandart},
        {{vorsatz, "testmerker"}, &fall.kopf.testmerker},
        {{vorsatz, "copyright"}, &fall.vorsatz.copyright},
        {{vorsatz, "freigabeJaNein"}, &fall.vorsatz.freigabeJaNein},
        {{vorsatz, "neuaufnahmeKennung"}, &fall.vorsatz.neuaufnahmeKennung},
        {{vorsatz, "vorsatzLangtext"}, &fall.vorsatz.vorsatzLangtext},
        {{vorsatz, "vorsatzText0100070"}, &fall.vorsatz.vorsatzText0100070},
        {{vorsatz, "vorsatzText0100071"}, &fall.vorsatz.vorsatzText0100071},
        {{vorsatz, "adresseRueckuebermittlung"}, &fall.vorsatz.adresseRueckuebermittlung},
        {{vorsatz, "jaNeinAngabe"}, &fall.vorsatz.jaNeinAngabe},
        {{vorsatz, "bufaNr"}, &fall.vorsatz.bufaNr},
        {{vorsatz, "datenLieferant"}, datenLieferant},
        {{datenLieferant, "name"}, &fall.vorsatz.datenLieferant.name},
        {{datenLieferant, "strasse"}, &fall.vorsatz.datenLieferant.strasse},
        {{datenLieferant, "plz"}, &fall.vorsatz.datenLieferant.plz},
        {{datenLieferant, "ort"}, &fall.vorsatz.datenLieferant.ort},
    };
}

/// Fills a case while the file is parsed. A parsed document would already have lost a key that is given
/// twice.
class FallLeser final : public json::json_sax_t {
public:
    explicit FallLeser(WuxoErklSteuerFall& fall) : fall_(fall), eintraege_(eintraegeVon(fall)) {}

    bool start_object(std::size_t) override {
        // Right after a key, ziel_ says what that key calls for; at the start of the file it is
        // wurzel, so the top level has to be an object too.
        const auto* const objekt = std::get_if<Objekt>(&ziel_);
        if (!objekt)
            return falscheArt();
        ebenen_.push_back({*objekt});
        return true;
    }

    bool end_object() override {
        ebenen_.pop_back();
        // The stack is empty only once the outermost object has closed. A file without "vorsatz"
        // is accepted, one without "felder" is not.
        if (ebenen_.empty() && !gelesen_.contains({Objekt::wurzel, "felder"}))
            verwirf("the entry \"felder\" is missing");
        return true;
    }

    bool key(std::string& name) override {
        // The name is recorded before the lookup, so that a rejected key already appears in the
        // path of the message.
        ebenen_.back().eintrag = name;
        ziel_ = ebenen_.back().objekt == Objekt::felder ? feldZu(name) : eintragZu(name);
        return true;
    }

    bool string(std::string& wert) override {
        if (const auto* const feld = std::get_if<wuxo::FeldSchluessel>(&ziel_))
            fall_.setWert(*feld, alsText(wert), false);
        else if (const auto* const text = std::get_if<std::string*>(&ziel_))
            **text = alsText(wert);
        else
            return falscheArt();
        return true;
    }

    // The parser delivers negative integers here and all others as unsigned. Integers too large
    // for 64 bits arrive at number_float and are rejected there.
    bool number_integer(json::number_integer_t wert) override { return zahl(wert); }
    bool number_unsigned(json::number_unsigned_t wert) override { return zahl(wert); }

    bool null() override { return falscheArt(); }
    bool boolean(bool) override { return falscheArt(); }
    bool number_float(json::number_float_t, const std::string&) override { return falscheArt(); }
    bool binary(json::binary_t&) override { return falscheArt(); }
    bool start_array(std::size_t) override { return falscheArt(); }
    // Cannot be reached, since start_array has already thrown, but the interface demands it.
    bool end_array() override { return falscheArt(); }

    bool parse_error(std::size_t position, const std::string&, const json::exception& fehler) override {
        // The parser's text begins with its own error id, and ends with raw input of any length and encoding.
        std::string_view text = fehler.what();
        // Cuts a prefix such as "[json.exception.parse_error.101] ".
        text.remove_prefix(text.find("] ") + 2);
        // The parser also reports a number that overflows through this callback. That text has no
        // line and quotes the input, so it is replaced by one with the byte position.
        if (!text.starts_with("parse error at line"))
            throw std::runtime_error("parse error at byte " + std::to_string(position) +
                                     ": number too large");
        throw std::runtime_error(std::string(text.substr(0, text.find("; last read"))));
    }

private:
    struct Ebene {
        Objekt objekt;
        /// The name of the entry that is being read.
        std::string eintrag;
    };

    Ziel eintragZu(const std::string& name) {
        const auto eintrag = eintraege_.find({ebenen_.back().objekt, name});
        if (eintrag == eintraege_.end())
            verwirf("unknown entry");
        // The set is keyed by object and name together, so equal names in different objects do not
        // collide. Header objects cannot be opened twice either, as their own key passes through
        // here.
        if (!gelesen_.insert(eintrag->first).second)
            verwirf("given twice");
        return eintrag->second;
    }

    // Duplicates are looked up in the case under the parsed key, not under the spelling in the
    // file. The value of an earlier key is already stored by the time the next key arrives.
    Ziel feldZu(const std::string& name) const {
        const std::string text = alsText(name);
        try {
            const auto feld = wuxo::FeldSchluessel::parse(text);
            bool vorhanden = false;
            fall_.getWert(vorhanden, feld.getUsb(), feld.getName(), feld.getLfdNr(), feld.getZeilenindex());
            // verwirf throws a std::runtime_error, which the handler below does not catch, so this
            // message is not replaced by the one about the key's form.
            if (vorhanden)
                verwirf("given twice");
            return feld;
        } catch (const std::invalid_argument&) {
            verwirf("not a field key such as \"6007014/1.3\"");
        }
    }

    bool zahl(auto wert) {
        const auto* const ziel = std::get_if<int*>(&ziel_);
        // std::in_range compares correctly for signed and unsigned input. For example, 3000000000
        // for "bufaNr" exceeds 2147483647 and is rejected instead of wrapping to a negative
        // number.
        if (!ziel || !std::in_range<int>(wert))
            return falscheArt();
        **ziel = static_cast<int>(wert);
        return true;
    }

    // The parser has already rejected malformed UTF-8, which meets the precondition of ausUtf8.
    // What can still fail is a character outside the code page, and here that error gains its
    // place in the file.
    std::string alsText(const std::string& utf8) const {
        try {
            return ausUtf8(utf8);
        } catch (const std::invalid_argument& fehler) {
            verwirf(fehler.what());
        }
    }

    // Declared bool, though it never returns, so that the callbacks can end with "return
    // falscheArt()".
    [[noreturn]] bool falscheArt() const {
        if (std::holds_alternative<Objekt>(ziel_))
            verwirf("expected an object");
        verwirf(std::holds_alternative<int*>(ziel_) ? "expected a whole number of 32 bits"
                                                    : "expected a text");
    }

    // A second "bufaNr" gives "vorsatz"."bufaNr": given twice. Dumping each name as JSON quotes it
    // and escapes control characters in it.
    [[noreturn]] void verwirf(const std::string& grund) const {
        std::string ort;
        for (const Ebene& ebene : ebenen_)
            ort += (ort.empty() ? "" : ".") + json(ebene.eintrag).dump();
        throw std::runtime_error((ort.empty() ? "top level" : ort) + ": " + grund);
    }

    WuxoErklSteuerFall& fall_;
    std::map<std::pair<Objekt, std::string>, Ziel> eintraege_;
    std::set<std::pair<Objekt, std::string>> gelesen_;
    std::vector<Ebene> ebenen_;
    Ziel ziel_ = Objekt::wurzel;
};

std::string liesDatei(const std::string& pfad) {
    const auto schliesse = [](std::FILE* datei) { std::fclose(datei); };
    const std::unique_ptr<std::FILE, decltype(schliesse)> datei(std::fopen(pfad.c_str(), "rb"), schliesse);
    std::string inhalt;
    std::array<char, 16384> puffer;
    // A file that could not be opened skips the loop and is reported below. The position of a zero
    // byte counts from 1 over the whole file: offset 5 in the second block gives 16384 + 5 + 1 =
    // 16390.
    while (const std::size_t laenge = datei ? std::fread(puffer.data(), 1, puffer.size(), datei.get()) : 0) {
        // The parser would take a zero byte for the end of the file, and ignore the rest.
        if (const auto null = std::string_view(puffer.data(), laenge).find('\0');
            null != std::string_view::npos)
            throw std::runtime_error("parse error at byte " + std::to_string(inhalt.size() + null + 1) +
                                     ": zero byte");
        inhalt.append(puffer.data(), laenge);
    }
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
    if (!datei || std::ferror(datei.get()))
        throw std::runtime_error(std::string("cannot be read: ") + std::strerror(errno));
    return inhalt;
}

} // namespace

WuxoErklSteuerFall liesFallDatei(const std::string& pfad) {
    WuxoErklSteuerFall fall;
    FallLeser leser(fall);
    // The result can be ignored, because FallLeser throws instead of returning false.
    json::sax_parse(liesDatei(pfad), &leser);
    return fall;
}

} // namespace kafu_check
