#pragma once

#include "host/wuxoplugin/IFeldInfoDatenService.h"
#include "plugin/HostLogger.h"
#include "runtime/base/IMeta.h"
#include "runtime/base/IValidator.h"

#include <list>
#include <map>
#include <string>

namespace checkKafu2011 {

/// Answers the host's questions from the meta data of a rule set, whatever sub-case and period they name.
/// An attribute of an unexpected type reaches the host as boost::bad_any_cast.
class QRXDatenService final : public wuxo::pluginbasis::intern::FeldInfoDatenService {
    using Unterfallart = wuxo::Unterfallart;
    using Veranlagungszeitraum = wuxo::Veranlagungszeitraum;
    using Formular = wuxo::common::Formular;
    using Auswahllisten = std::list<wuxo::data::AuswahllistenInformation>;

public:
    /// The validator outlives the service.
    explicit QRXDatenService(orvaskrules_18_0::IValidator* validator);
    /// For a rule set whose validator is no IValidator. The meta data outlive the service.
    explicit QRXDatenService(const orvaskrules_18_0::IMetaDatenartVZApp& meta);
    ~QRXDatenService() override;

    bool getFeldInformation(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                            const wuxo::FeldSchluessel& schluessel,
                            wuxo::data::KennzahlMetaInformation& information) override;
    bool getAuswahllistenInformation(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                     const std::string& feldName, Auswahllisten& listen) override;
    bool istFeldUnterstuetzt(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                             const std::string& feldName) override;
    std::list<Formular> getFormulare(const Unterfallart& unterfallart,
                                     const Veranlagungszeitraum& zeitraum) override;
    bool getFormularZuFeldkennung(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                  const std::string& feldName, Formular& formular) override;
    std::string getVersion(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum) override;

private:
    void fuelleFormularCache();

    /// Both are false when they meet a field that the rule set does not know.
    bool sammleAuswahlliste(const std::string& feldName, Auswahllisten& listen) const;
    bool sammleAlleAuswahllisten(Auswahllisten& listen) const;

    void logFeldUnbekannt(const std::string& feld) const;

    /// By name. Each form still has placeholders for its sub-case and period.
    std::map<std::string, Formular> formularCache_;
    const orvaskrules_18_0::IMetaDatenartVZApp* meta_;
    HostLogger logger_{"QRXDatenService"};
};

} // namespace checkKafu2011
