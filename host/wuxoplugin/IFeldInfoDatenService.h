#pragma once

#include "host/wuxobasis/AuswahllistenInformation.h"
#include "host/wuxobasis/FeldSchluessel.h"
#include "host/wuxobasis/Formular.h"
#include "host/wuxobasis/KennzahlMetaInformation.h"
#include "host/wuxobasis/Unterfallart.h"
#include "host/wuxobasis/Veranlagungszeitraum.h"
#include "host/wuxoplugin/IService.h"

#include <list>
#include <string>

namespace wuxo::wuxoplugin::iface {

/// Answers questions about the fields and forms of a rule set, without validating anything.
class IFeldInfoDatenService : public virtual IService {
public:
    /// False for an unknown field; the record is then left alone.
    virtual bool getFeldInformation(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                    const FeldSchluessel& schluessel,
                                    data::KennzahlMetaInformation& information) = 0;

    /// Replaces `listen` by the selection list of one field or, for an empty name, by those of all fields.
    /// Only an open enumeration has one. False when there is none.
    virtual bool getAuswahllistenInformation(const Unterfallart& unterfallart,
                                             const Veranlagungszeitraum& zeitraum,
                                             const std::string& feldName,
                                             std::list<data::AuswahllistenInformation>& listen) = 0;

    virtual bool istFeldUnterstuetzt(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                     const std::string& feldName) = 0;

    /// In the rule set's order, each with the given sub-case and period.
    virtual std::list<common::Formular> getFormulare(const Unterfallart& unterfallart,
                                                     const Veranlagungszeitraum& zeitraum) = 0;

    /// False for an unknown field. That, and a field that stands on no form, leave `formular` alone.
    virtual bool getFormularZuFeldkennung(const Unterfallart& unterfallart,
                                          const Veranlagungszeitraum& zeitraum, const std::string& feldName,
                                          common::Formular& formular) = 0;

    /// Empty when the rule set does not name its version.
    virtual std::string getVersion(const Unterfallart& unterfallart,
                                   const Veranlagungszeitraum& zeitraum) = 0;
};

} // namespace wuxo::wuxoplugin::iface

namespace wuxo::pluginbasis::intern {

class FeldInfoDatenService : public Service, public virtual wuxoplugin::iface::IFeldInfoDatenService {};

} // namespace wuxo::pluginbasis::intern
