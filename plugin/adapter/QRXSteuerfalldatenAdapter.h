#pragma once

#include "host/wuxobasis/PruefErgebnis.h"
#include "host/wuxobasis/SteuerFall.h"
#include "plugin/HostLogger.h"
#include "runtime/base/IValidator.h"

#include <string>

namespace checkKafu2011 {

/// The host's iterator as the runtime's. It keeps the fields that the rule set does not know away from the
/// runtime. It owns nothing that it is given.
class QRXFeldWerteIteratorAdapter : public orvaskrules_18_0::IFeldWerteIterator {
public:
    /// What becomes of an unknown field besides being skipped.
    enum class Unbekannte { melden, verschweigen };

    /// Without a result object nothing is skipped.
    QRXFeldWerteIteratorAdapter(wuxo::data::SteuerFallFeldWerteIterator& iterator,
                                orvaskrules_18_0::IValidator& validator, wuxo::WuxoPruefErgebnis* ergebnis,
                                Unbekannte unbekannte = Unbekannte::melden);
    /// Marks a walk that has not reached its end as abandoned.
    ~QRXFeldWerteIteratorAdapter() override;

    bool isValid() override { return iterator_.isValid(); }
    void next() override;
    /// Both throw std::runtime_error unless isValid().
    orvaskrules_18_0::FeldSchluessel getFeldSchluessel() override;
    void getWert(std::string& wert) override;

private:
    void ueberspringeNichtUnterstuetzteFelder();
    bool istUnterstuetzt(const std::string& name);
    void addFehler(const wuxo::FeldSchluessel& feld);
    void pruefeGueltigkeit(const char* operation);
    [[noreturn]] void wirf(const std::string& text) const;

    HostLogger logger_{"wuxo.wuxoqrx.QRXFeldWerteIteratorAdapter"};
    wuxo::data::SteuerFallFeldWerteIterator& iterator_;
    orvaskrules_18_0::IValidator& validator_;
    wuxo::WuxoPruefErgebnis* ergebnis_;
    Unbekannte unbekannte_;
    /// The rows of a field follow each other, so the rule set is asked once for all of them.
    std::string zuletztUnterstuetzt_;
};

/// The host's case as the runtime reads it, for one validation. It owns nothing that it is given.
class QRXSteuerfalldatenAdapter : public orvaskrules_18_0::ISteuerfalldaten {
public:
    QRXSteuerfalldatenAdapter(wuxo::data::WuxoSteuerFallBase& fall, orvaskrules_18_0::IValidator& validator,
                              wuxo::WuxoPruefErgebnis& ergebnis)
        : fall_(fall), validator_(validator), ergebnis_(ergebnis) {}

    void getWert(const orvaskrules_18_0::FeldSchluessel& schluessel, std::string& wert) override;
    /// Only the first iterator reports unknown fields: the debug log walks the case again, and must not
    /// change the findings.
    orvaskrules_18_0::IFeldWerteIterator* getFeldWerteIterator() override;

private:
    using Unbekannte = QRXFeldWerteIteratorAdapter::Unbekannte;

    HostLogger logger_{"wuxo.wuxoqrx.QRXSteuerfalldatenAdapter"};
    wuxo::data::WuxoSteuerFallBase& fall_;
    orvaskrules_18_0::IValidator& validator_;
    wuxo::WuxoPruefErgebnis& ergebnis_;
    Unbekannte unbekannte_ = Unbekannte::melden;
};

} // namespace checkKafu2011
