/*
 * Stands between the caller's objects and the rules. Values come from the delegate or the
 * adapter's own map, findings go on to the sink unless they are filtered out, and log lines go to
 * the source logger or to the standard error stream.
 */
#include "runtime/meta/zuordnung/Narp.h"

#include "runtime/base/FormalFehlerCode.h"
#include "runtime/base/Pfade.h"

#include <iostream>
#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

/// True for a finding that is not passed on; its identifiers, which belong to the receiver, are then gone.
bool verwirfTestIDNummer(const std::string& fehlerId, IIdentifier* feld, IIdentifier* zweitesFeld) {
    // After true the caller must not touch either pointer again; after false both are still alive
    // and go on to the sink.
    if (fehlerId != FormalFehlerCode::testIDNummer)
        return false;
    delete feld;
    delete zweitesFeld;
    return true;
}

} // namespace

std::string NarpDatenImpl::getWert(const IIdentifier& feld) const {
    if (delegate_)
        return delegate_->getWert(feld);
    // A field without an entry reads as the empty string, not as an error.
    const auto eintrag = werte_.find(IdentifierImpl(feld));
    return eintrag == werte_.end() ? std::string() : eintrag->second;
}

std::string NarpDatenImpl::getFeldSchluesselText(const IIdentifier& feld) const {
    return delegate_ ? delegate_->getFeldSchluesselText(feld) : erzeugeEbenenPfadText(feld);
}

IDatenIterator* NarpDatenImpl::getIterator() const {
    // The caller must delete the iterator. Without a delegate it points into werte_, so it must
    // not outlive this object or a call of setWerte.
    return delegate_ ? delegate_->getIterator() : new NarpDatenIteratorImpl(werte_);
}

void NarpDatenImpl::addWert(const IIdentifier& feld, std::string wert) {
    if (delegate_)
        throw std::runtime_error("NarpDatenImpl enthält ein Delegate und es wurde addWert aufgerufen.");
    werte_.try_emplace(IdentifierImpl(feld), std::move(wert));
}

void NarpErgebnisImpl::addHinweis(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                                  IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) {
    if (!verwirfTestIDNummer(fehlerId, feld, zweitesFeld))
        ziel_->addHinweis(regelId, fehlerId, feld, zweitesFeld, text, typ);
}

void NarpErgebnisImpl::addFehler(const std::string& regelId, const std::string& fehlerId, IIdentifier* feld,
                                 IIdentifier* zweitesFeld, const std::string& text, FehlerTyp typ) {
    if (!verwirfTestIDNummer(fehlerId, feld, zweitesFeld))
        ziel_->addFehler(regelId, fehlerId, feld, zweitesFeld, text, typ);
}

} // namespace orvaskrules_18_0

NarpLoggerImpl::NarpLoggerImpl(ILogger* quelle) : quelle_(quelle) {
    // Without a source the defaults of the members stay: warn, error and fatal on, the others off.
    if (!quelle)
        return;
    debug_ = quelle->isDebugEnabled();
    info_ = quelle->isInfoEnabled();
    trace_ = quelle->isTraceEnabled();
    warn_ = quelle->isWarnEnabled();
    error_ = quelle->isErrorEnabled();
    fatal_ = quelle->isFatalEnabled();
}

// With a source, aktiv is ignored and the source itself decides what to do with the line; the flag
// and the prefix count only for the standard error stream.
void NarpLoggerImpl::schreibe(Stufe stufe, bool aktiv, const char* praefix, const std::string& text) {
    if (quelle_)
        (quelle_->*stufe)(text);
    else if (aktiv)
        std::cerr << praefix << text << std::endl;
}
