#include "host/wuxobasis/FeldSchluessel.h"

#include <algorithm>
#include <charconv>
#include <ranges>
#include <stdexcept>

namespace wuxo {
namespace {

bool istZiffer(char zeichen) {
    return zeichen >= '0' && zeichen <= '9';
}

/// Takes `trenner` and the digits behind it off the end of the text, if they stand there and fit 31 bits: a
/// larger number would turn negative in the runtime's indices, so its text is no key.
template <class Zahl>
void nimmZahlAmEnde(std::string_view& text, char trenner, Zahl& zahl) {
    const auto position = text.find_last_not_of("0123456789");
    if (position == std::string_view::npos || text[position] != trenner)
        return;
    std::int32_t wert = 0;
    if (std::from_chars(text.data() + position + 1, text.data() + text.size(), wert).ec == std::errc()) {
        zahl = static_cast<Zahl>(wert);
        text = text.substr(0, position);
    }
}

bool istName(std::string_view text) {
    const auto punktVorZiffer = [](char erstes, char zweites) { return erstes == '.' && istZiffer(zweites); };
    return !text.empty() && text.front() != '.' && text.find_first_of("/@*") == std::string_view::npos &&
           std::ranges::adjacent_find(text, punktVorZiffer) == text.end();
}

} // namespace

FeldSchluessel::~FeldSchluessel() = default;

FeldSchluessel FeldSchluessel::parse(std::string_view text) {
    int usb = 0;
    Nummer zeile = 1;
    Nummer lfdNr = 1;
    std::string_view name = text;
    nimmZahlAmEnde(name, '@', usb);
    nimmZahlAmEnde(name, '.', zeile);
    nimmZahlAmEnde(name, '/', lfdNr);
    if (!istName(name) || text.ends_with('.'))
        throw std::invalid_argument("Ungueltige Feldschluesselbeschreibung: '" + std::string(text) + "'");
    return {usb, std::string(name), lfdNr, zeile};
}

bool FeldSchluessel::operator==(const FeldSchluessel& anderer) const {
    return lfdNr_ == anderer.lfdNr_ && zeile_ == anderer.zeile_ && name_ == anderer.name_ &&
           getUsb() == anderer.getUsb();
}

bool FeldSchluessel::operator!=(const FeldSchluessel& anderer) const {
    return !(*this == anderer);
}

std::string FeldSchluessel::toString() const {
    const std::string text = name_ + '/' + std::to_string(lfdNr_) + '.' + std::to_string(zeile_);
    return getUsb() == 0 ? text : text + '@' + std::to_string(index_);
}

FeldSchluesselListe::~FeldSchluesselListe() = default;

std::vector<FeldSchluessel> FeldSchluesselListe::parseFeldSchluesselListe(std::string_view text) {
    std::vector<FeldSchluessel> schluessel;
    for (const auto teil : std::views::split(text, ','))
        schluessel.push_back(FeldSchluessel::parse(std::string_view(teil.begin(), teil.end())));
    return schluessel;
}

} // namespace wuxo
