/*
 * Holds the values of a case in a sorted map and walks them with one iterator. Writes and lookups
 * pass through the same key completion, so that a copy or line of 0 finds what was stored under 1.
 * Values set by a plug-in are also recorded in a second map, which keeps its entry even when the
 * field itself is cleared.
 */
#include "host/wuxobasis/SteuerFall.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace wuxo {

bool istEchtfall(const std::string& testmerker, bool ohneMerker) {
    // An empty marker counts as none, just like the placeholder; only then does the caller's
    // default decide.
    if (testmerker.empty() || testmerker == TESTMERKER_NICHT_GESETZT)
        return ohneMerker;
    return testmerker == "000000000";
}

} // namespace wuxo

namespace wuxo::data {
namespace {

using Nummer = FeldSchluessel::Nummer;

FeldSchluessel vollerSchluessel(int usb, const std::string& name, Nummer lfdNr, Nummer zeile) {
    return {usb, name, mindestensEins(lfdNr), mindestensEins(zeile)};
}

} // namespace

bool FeldSchluesselOrdnung::operator()(const FeldSchluessel& links, const FeldSchluessel& rechts) const {
    if (const int folge = links.getName().compare(rechts.getName()); folge != 0)
        return folge < 0;
    // The USB number comes last, so the entries of one field that differ only in it lie next to
    // each other.
    return std::tuple(links.getLfdNr(), links.getZeilenindex(), links.getUsb()) <
           std::tuple(rechts.getLfdNr(), rechts.getZeilenindex(), rechts.getUsb());
}

SteuerFallFeldWerteIterator::~SteuerFallFeldWerteIterator() = default;

void SteuerFallFeldWerteIterator::beginne(const FeldWerte& werte) {
    // The end must be set first, because geheZu() compares the new position with it.
    ende_ = werte.end();
    geheZu(werte.begin());
}

void SteuerFallFeldWerteIterator::next() {
    // At the end or after an abort this does nothing, so the position never moves past the end.
    if (zustand == Zustand::gueltig)
        geheZu(std::next(position_));
}

void SteuerFallFeldWerteIterator::geheZu(FeldWerte::const_iterator position) {
    position_ = position;
    zustand = position == ende_ ? Zustand::amEnde : Zustand::gueltig;
    // Each new position starts as unasked, until isValid() is called there.
    geprueft = false;
}

const std::string& SteuerFallFeldWerteIterator::getName() const {
    return position_->first.getName();
}
int SteuerFallFeldWerteIterator::getIndex() const {
    return position_->first.getIndex();
}
Nummer SteuerFallFeldWerteIterator::getLfdNr() const {
    return position_->first.getLfdNr();
}
Nummer SteuerFallFeldWerteIterator::getZeilenindex() const {
    return position_->first.getZeilenindex();
}
const FeldSchluessel& SteuerFallFeldWerteIterator::getFeldSchluessel() const {
    return position_->first;
}
const std::string& SteuerFallFeldWerteIterator::getWert() const {
    return position_->second;
}

WuxoSteuerFallBase::~WuxoSteuerFallBase() = default;

void WuxoSteuerFallBase::setWert(const FeldSchluessel& schluessel, const std::string& wert, bool abgeleitet) {
    const FeldSchluessel feld = vollerSchluessel(schluessel.getUsb(), schluessel.getName(),
                                                 schluessel.getLfdNr(), schluessel.getZeilenindex());
    // This comes before the test for an empty value, so a cleared field is listed as well, with an
    // empty text.
    if (abgeleitet)
        abgeleitete_.insert_or_assign(feld, wert);
    if (abgeleitet && wert.empty()) {
        werte_.erase(feld);
        return;
    }
    // An empty value that is not derived is stored as an entry, and existiertFeld() then answers
    // true for it.
    werte_.insert_or_assign(feld, wert);
    // The highest copy only rises. If copy 3 is cleared later, the count stays 3, and clearing a
    // field never raises it.
    hoechsteLfdNr_ = std::max(hoechsteLfdNr_, feld.getLfdNr());
}

std::string WuxoSteuerFallBase::getWert(bool& gefunden, int usb, const std::string& name, Nummer lfdNr,
                                        Nummer zeile) const {
    const auto eintrag = werte_.find(vollerSchluessel(usb, name, lfdNr, zeile));
    // The flag tells a missing value from a stored empty one, as both return an empty text.
    gefunden = eintrag != werte_.end();
    return gefunden ? eintrag->second : std::string();
}

std::string WuxoSteuerFallBase::getWert(bool& gefunden, const std::string& name, Nummer lfdNr,
                                        Nummer zeile) const {
    return getWert(gefunden, 0, name, lfdNr, zeile);
}

bool WuxoSteuerFallBase::existiertFeld(const std::string& name, Nummer lfdNr, Nummer zeile) const {
    return werte_.contains(vollerSchluessel(0, name, lfdNr, zeile));
}

int WuxoSteuerFallBase::getAnzahlVordrucke(const VordruckId& /*vordruck*/) const {
    // Caps the number before the cast, so that a large copy number cannot turn into a wrong int.
    return static_cast<int>(std::min<Nummer>(hoechsteLfdNr_, std::numeric_limits<int>::max()));
}

SteuerFallFeldWerteIterator& WuxoSteuerFallBase::getFeldWerteIterator() {
    // A second call restarts a walk that is still running, because both callers hold the same
    // object.
    iterator_.beginne(werte_);
    return iterator_;
}

} // namespace wuxo::data
