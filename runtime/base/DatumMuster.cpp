// What a date pattern says, and how a text is matched against it.

#include "runtime/base/Datum.h"
#include "runtime/base/Texte.h"

#include <algorithm>
#include <array>

namespace orvaskrules_18_0 {

namespace {

/// How a part is written in a pattern, and which digits stand for it.
struct Zahlenfeld {
    std::string_view kuerzel;
    std::string_view ausdruck;
    std::size_t minZiffern;
    std::size_t maxZiffern;
    /// Holds when all of `maxZiffern` are written.
    char hoechsteErsteZiffer;
};

/// A longer `kuerzel` stands before the one that it begins with.
constexpr std::array<Zahlenfeld, 5> ZAHLENFELDER{{
    {"MM", "([0-1][0-9])", 2, 2, '1'},
    {"M", "([0-1]?[0-9])", 1, 2, '1'},
    {"dd", "([0-3][0-9])", 2, 2, '3'},
    {"d", "([0-3]?[0-9])", 1, 2, '3'},
    {"yyyy", "([0-9]{4})", 4, 4, '9'},
}};

/// Matches a text as the expression of erzeugeDatumRegex does, greedily and with backtracking. It recurses
/// once for each element of the pattern, whatever the length of the text.
class Zerleger {
public:
    explicit Zerleger(std::string_view trenner) : trenner_(trenner) { zahlen_.reserve(3); }

    std::vector<int> zerlege(std::string_view wert, std::string_view format) && {
        if (!passt(wert, format) || unbekanntesZeichen_)
            return {};
        std::ranges::reverse(zahlen_);
        return std::move(zahlen_);
    }

private:
    bool passt(std::string_view wert, std::string_view format) {
        if (wert.empty() || format.empty())
            return wert.empty() && format.empty();
        if (!trenner_.empty() && format[0] == trenner_[0])
            return passtMitGruppe(wert, 1, format.substr(1));
        for (const Zahlenfeld& feld : ZAHLENFELDER)
            if (format.starts_with(feld.kuerzel))
                return passtMitZahl(wert, feld, format.substr(feld.kuerzel.size()));
        // Any other character stands for itself; a point stands for any, as in a regular expression.
        return (format[0] == wert[0] || format[0] == '.') && passt(wert.substr(1), format.substr(1));
    }

    bool passtMitZahl(std::string_view wert, const Zahlenfeld& feld, std::string_view restFormat) {
        for (std::size_t laenge = std::min(feld.maxZiffern, wert.size()); laenge >= feld.minZiffern;
             --laenge) {
            const bool zuGross = laenge == feld.maxZiffern && wert[0] > feld.hoechsteErsteZiffer;
            if (!zuGross && nurZiffern(wert.substr(0, laenge)) && passtMitGruppe(wert, laenge, restFormat))
                return true;
        }
        return false;
    }

    /// A group is noted only when the rest has matched too, so the groups arrive from the last to the first.
    bool passtMitGruppe(std::string_view wert, std::size_t laenge, std::string_view restFormat) {
        if (!passt(wert.substr(laenge), restFormat))
            return false;
        notiere(wert.substr(0, laenge));
        return true;
    }

    void notiere(std::string_view gruppe) {
        if (gruppe == trenner_)
            return;
        int zahl = 0;
        for (const char zeichen : gruppe) {
            unbekanntesZeichen_ |= !istZiffer(zeichen);
            zahl = zahl * 10 + (istZiffer(zeichen) ? ziffernWert(zeichen) : 0);
        }
        zahlen_.push_back(zahl);
    }

    std::string_view trenner_;
    std::vector<int> zahlen_;
    /// Neither the separator nor a digit stands in a separator's place.
    bool unbekanntesZeichen_ = false;
};

/// The position of the two-letter form, else of the one-letter form.
std::size_t findeTeil(std::string_view format, std::string_view kuerzel) {
    const std::size_t position = format.find(kuerzel);
    return position != format.npos ? position : format.find(kuerzel[0]);
}

} // namespace

std::string_view ermittleTrenner(std::string_view format) {
    const auto trenner =
        std::ranges::find_if(format, [](char z) { return z != 'd' && z != 'M' && z != 'y'; });
    return std::string_view(trenner, format.end()).substr(0, 1);
}

std::string ermittleReihenfolge(std::string_view format) {
    std::array positionen{findeTeil(format, "dd"), findeTeil(format, "MM"), format.find("yyyy")};
    std::ranges::sort(positionen);
    std::string reihenfolge;
    for (const std::size_t position : positionen)
        if (position != format.npos)
            reihenfolge += format[position];
    return reihenfolge;
}

bool hatTagUndMonatOhneJahr(std::string_view format) {
    return enthaelt(format, "d") && enthaelt(format, "M") && !enthaelt(format, "y");
}

Muster erzeugeDatumRegex(std::string_view format) {
    std::string ausdruck = replaceAll(std::string(format), ermittleTrenner(format), "(.)");
    for (const Zahlenfeld& feld : ZAHLENFELDER)
        ausdruck = replaceAll(std::move(ausdruck), feld.kuerzel, feld.ausdruck);
    return Muster(ausdruck);
}

std::vector<int> zerlegeDatum(std::string_view wert, std::string_view format) {
    return Zerleger(ermittleTrenner(format)).zerlege(wert, format);
}

DatumPartsList erzeugeDatumPartsList(std::string_view wert, std::string_view format) {
    const std::string reihenfolge = ermittleReihenfolge(format);
    const std::vector<int> zahlen = zerlegeDatum(wert, format);
    if (zahlen.size() != reihenfolge.size())
        return {};
    DatumPartsList datumPartsList(zahlen.size());
    for (std::size_t i = 0; i < zahlen.size(); ++i)
        datumPartsList[i] = {reihenfolge[i], zahlen[i]};
    return datumPartsList;
}

} // namespace orvaskrules_18_0
