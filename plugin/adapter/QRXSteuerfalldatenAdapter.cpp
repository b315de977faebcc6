/*
 * Lets the runtime read the host's case, either one value by key or field by field through a
 * wrapper around the host's iterator. Given a result object, the wrapper moves past fields that
 * the rule set does not know, once on construction and again after each next(). In the first walk
 * each skipped row also becomes an error in the host's result object; later walks skip in silence.
 */
#include "plugin/adapter/QRXSteuerfalldatenAdapter.h"

#include "plugin/FehlerNummern.h"
#include "plugin/daten/QRXUtils.h"
#include "runtime/base/FormalFehlerCode.h"

#include <stdexcept>
#include <utility>

namespace checkKafu2011 {

using orvaskrules_18_0::FeldSchluessel;
using wuxo::mindestensEins;
using HostIterator = wuxo::data::SteuerFallFeldWerteIterator;

QRXFeldWerteIteratorAdapter::QRXFeldWerteIteratorAdapter(HostIterator& iterator,
                                                         orvaskrules_18_0::IValidator& validator,
                                                         wuxo::WuxoPruefErgebnis* ergebnis,
                                                         Unbekannte unbekannte)
    : iterator_(iterator), validator_(validator), ergebnis_(ergebnis), unbekannte_(unbekannte) {
    ueberspringeNichtUnterstuetzteFelder();
}

QRXFeldWerteIteratorAdapter::~QRXFeldWerteIteratorAdapter() {
    // The host's iterator must still exist here, since the outcome is written into it. A state
    // other than gueltig is left as it is.
    if (iterator_.zustand == HostIterator::Zustand::gueltig) {
        iterator_.zustand = HostIterator::Zustand::abgebrochen;
        iterator_.geprueft = false;
    }
}

void QRXFeldWerteIteratorAdapter::next() {
    iterator_.next();
    ueberspringeNichtUnterstuetzteFelder();
}

FeldSchluessel QRXFeldWerteIteratorAdapter::getFeldSchluessel() {
    // Stands outside the try block, so that its exception is not wrapped in the message below.
    pruefeGueltigkeit("getFeldSchluessel");
    try {
        const wuxo::FeldSchluessel& feld = iterator_.getFeldSchluessel();
        // The host has 0 where the runtime has OHNE_USB; usbFuerHost() converts the other way for
        // findings.
        return {feld.getName(), mindestensEins(feld.getLfdNr()), mindestensEins(feld.getZeilenindex()),
                feld.getUsb() == 0 ? FeldSchluessel::OHNE_USB
                                   : static_cast<FeldSchluessel::Nummer>(feld.getUsb())};
    } catch (const std::exception& fehler) {
        wirf(std::string(
                 "FeldSchluessel konnte vom Wuxo-SteuerFallFeldWerteIterator nicht abgefragt werden: ") +
             fehler.what());
    }
}

void QRXFeldWerteIteratorAdapter::getWert(std::string& wert) {
    pruefeGueltigkeit("getWert");
    wert = iterator_.getWert();
}

void QRXFeldWerteIteratorAdapter::ueberspringeNichtUnterstuetzteFelder() {
    if (!ergebnis_)
        return;
    // The error is added before the step on, while the iterator still stands on the unknown row.
    // Three rows of one unknown field give three errors.
    for (; iterator_.isValid() && !istUnterstuetzt(iterator_.getName()); iterator_.next())
        if (unbekannte_ == Unbekannte::melden)
            addFehler(iterator_.getFeldSchluessel());
}

bool QRXFeldWerteIteratorAdapter::istUnterstuetzt(const std::string& name) {
    // zuletztUnterstuetzt_ starts out empty, so without the first test an empty name would pass as
    // supported unasked. Only a supported name is remembered; an unknown one is asked about again
    // on each row.
    if (!name.empty() && name == zuletztUnterstuetzt_)
        return true;
    if (!QRXUtils::istFeldUnterstuetzt(&validator_, name))
        return false;
    zuletztUnterstuetzt_ = name;
    return true;
}

void QRXFeldWerteIteratorAdapter::addFehler(const wuxo::FeldSchluessel& feld) {
    constexpr char TEXT[] =
        "Das angegebene Feld wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt.";

    const auto spur = logger_.methode("QRXFeldWerteIteratorAdapter::addFehler()");
    logger_.debug("Fuege folgenden Fehler hinzu: fehlerCode = ", FehlerNummer::FELD_NICHT_UNTERSTUETZT,
                  ", FeldSchluessel = ", HostLogger::AusDemFall{feld.getName()}, ", Fehlertext = ", TEXT);
    // This goes straight to the host's object and not through QRXPruefErgebnisAdapter, so
    // getAnzahlFehler() there does not include it. ergebnis_ is not null here, because the calling
    // loop is not reached without it.
    ergebnis_->addFehler(wuxo::RegelId(orvaskrules_18_0::FormalFehlerCode::formalePruefung),
                         wuxo::FehlerId(FehlerNummer::FELD_NICHT_UNTERSTUETZT), feld.getUsb(), feld.getName(),
                         mindestensEins(feld.getLfdNr()), mindestensEins(feld.getZeilenindex()), TEXT);
    spur.ende();
}

void QRXFeldWerteIteratorAdapter::pruefeGueltigkeit(const char* operation) {
    if (!iterator_.isValid())
        wirf(std::string("QRXFeldWerteIteratorAdapter::") + operation +
             "() aufgerufen, obwohl isValid() false ist.");
}

void QRXFeldWerteIteratorAdapter::wirf(const std::string& text) const {
    logger_.error(text);
    throw std::runtime_error(text);
}

void QRXSteuerfalldatenAdapter::getWert(const FeldSchluessel& schluessel, std::string& wert) {
    const auto spur = logger_.methode("QRXSteuerfalldatenAdapter::getWert()");
    const std::string& name = schluessel.getName();
    const FeldSchluessel::Nummer lfdNr = schluessel.getNummer1();
    const FeldSchluessel::Nummer zeile = schluessel.getNummer2();
    bool gefunden = false;
    wert = schluessel.hatUsb()
               ? fall_.getWert(gefunden, static_cast<int>(schluessel.getUsb()), name, lfdNr, zeile)
               : fall_.getWert(gefunden, name, lfdNr, zeile);
    logger_.debug("Feldwert fuer Feldschluessel (", name, ", ", lfdNr, ", ", zeile,
                  "): ", HostLogger::AusDemFall{wert});
    spur.ende();
}

orvaskrules_18_0::IFeldWerteIterator* QRXSteuerfalldatenAdapter::getFeldWerteIterator() {
    // The first call gets melden and leaves verschweigen for the later ones, even if the first
    // walk is broken off.
    const Unbekannte unbekannte = std::exchange(unbekannte_, Unbekannte::verschweigen);
    // Nothing here keeps the pointer, so deleting it is up to the caller; that also runs the
    // destructor that marks an unfinished walk.
    return new QRXFeldWerteIteratorAdapter(fall_.getFeldWerteIterator(), validator_, &ergebnis_, unbekannte);
}

} // namespace checkKafu2011
