#pragma once

#include "host/wuxobasis/HostServices.h"
#include "host/wuxoplugin/IValidierungsService.h"
#include "plugin/HostLogger.h"
#include "runtime/base/IValidator.h"

#include <memory>
#include <set>
#include <vector>

namespace checkKafu2011 {

using wuxo::Unterfallart;
using wuxo::Veranlagungszeitraum;
using wuxo::WuxoPruefErgebnis;
using wuxo::data::WuxoSteuerFallBase;

/// The check service of any form: it runs a rule set's validator over the host's case. Every int that it
/// answers is a wuxo::PruefStatus.
class QRXValidierungsService : public wuxo::pluginbasis::intern::ValidierungsService {
public:
    /// The validator outlives the service.
    explicit QRXValidierungsService(orvaskrules_18_0::IValidator& validator);
    ~QRXValidierungsService() override;

    /// A std::exception out of the validator is logged and fails the case; any other passes on.
    int validate(WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                 const Veranlagungszeitraum& zeitraum, WuxoPruefErgebnis& ergebnis,
                 void* reserviert1 = nullptr, void* reserviert2 = nullptr) override;

    /// A form's chance to end the validation before it starts, by another status than BESTANDEN.
    virtual int validateSignaturfeldVersandart(WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                                               const Veranlagungszeitraum& zeitraum,
                                               WuxoPruefErgebnis& ergebnis);

    /// The first condition of a name counts; a later one is dropped.
    void addApplikationsBedingung(const char* name,
                                  std::unique_ptr<orvaskrules_18_0::IApplikationsBedingung> bedingung);

    /// Reports the fields that the host's master data do not allow.
    int pruefeMasterDatenService(WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                                 const Veranlagungszeitraum& zeitraum, WuxoPruefErgebnis& ergebnis) const;

    /// Adds the keys of the case's first-page fields, for the partial check.
    int sammleUfaVzFeldSchluessel(WuxoSteuerFallBase& fall, const Unterfallart& unterfallart,
                                  const Veranlagungszeitraum& zeitraum,
                                  std::set<orvaskrules_18_0::FeldSchluessel>& schluessel) const;

protected:
    const HostLogger& logger() const { return logger_; }

private:
    /// Null when the host has none, or fails to make one.
    std::unique_ptr<wuxo::service::WuxoXPathMappingService>
    holeXPathMappingService(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum) const;
    /// Null, and a mark in `abschnitt`, when the host has none.
    std::unique_ptr<wuxo::service::WuxoUfaVzDatenService>
    holeDatenService(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                     const char* abschnitt) const;

    HostLogger logger_{"QRXlogger"};
    orvaskrules_18_0::IValidator& validator_;
    orvaskrules_18_0::ApplikationsBedingungen applikationsBedingungen_;
    /// Owns what the map points to.
    std::vector<std::unique_ptr<orvaskrules_18_0::IApplikationsBedingung>> eigeneBedingungen_;
};

} // namespace checkKafu2011
