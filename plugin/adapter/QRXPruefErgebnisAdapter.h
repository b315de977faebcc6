#pragma once

#include "host/wuxobasis/HostServices.h"
#include "host/wuxobasis/PruefErgebnis.h"
#include "plugin/HostLogger.h"
#include "runtime/base/Ergebnis.h"

#include <string>

namespace checkKafu2011 {

/// Passes the findings of one validation on to the host's result object. It owns nothing that it is given.
class QRXPruefErgebnisAdapter : public orvaskrules_18_0::IPruefErgebnis {
    using FeldSchluessel = orvaskrules_18_0::FeldSchluessel;

public:
    /// `xpathService` may be null.
    QRXPruefErgebnisAdapter(wuxo::WuxoPruefErgebnis& ergebnis,
                            wuxo::service::WuxoXPathMappingService* xpathService, std::string testmerker);
    ~QRXPruefErgebnisAdapter() override;

    void addHinweis(const std::string& regelId, const std::string& fehlerId, const FeldSchluessel& feld,
                    const FeldSchluessel& zweitesFeld, const std::string& text, bool istWertFehler) override;
    /// Drops the error about a test identification number when the case is a test case.
    void addFehler(const std::string& regelId, const std::string& fehlerId, const FeldSchluessel& feld,
                   const FeldSchluessel& zweitesFeld, const std::string& text, bool istWertFehler) override;
    /// Every error that was passed on counts as a WERT_FEHLER.
    int getAnzahlFehler(orvaskrules_18_0::FehlerTyp typ) const override;

    /// Turns each reference `$Name/1.2$` into `$xpath$`, from the end of the text until the host lacks an
    /// XPath. A name that begins with a digit makes no reference. "///" in the message is another spelling of
    /// "$".
    std::string ersetzeFeldnamen(const std::string& text) const;

private:
    /// Empty when the host has none.
    std::string holeXPath(const std::string& verweis, const wuxo::FeldSchluessel& feld) const;
    bool istTestfall() const;
    void zaehleFehler() { ++anzahlFehler_; }

    HostLogger logger_{"wuxo.wuxoqrx.QRXPruefErgebnisAdapter"};
    wuxo::WuxoPruefErgebnis& ergebnis_;
    wuxo::service::WuxoXPathMappingService* xpathService_;
    std::string testmerker_;
    int anzahlFehler_ = 0;
};

} // namespace checkKafu2011
