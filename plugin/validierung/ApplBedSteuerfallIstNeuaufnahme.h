#pragma once

#include "host/wuxobasis/ErklSteuerFall.h"
#include "runtime/base/IValidator.h"

namespace checkKafu2011 {

/// Whether the tax office has no file on this business yet.
bool istNeuaufnahme(const wuxo::data::WuxoErklSteuerFall& fall);

/// The base of the conditions that look at the host's case, of which the runtime knows nothing.
class ApplikationsBedingungDatenpruefung {
public:
    /// Shows a case to a condition for as long as it lives.
    class MitSteuerfall {
    public:
        MitSteuerfall(ApplikationsBedingungDatenpruefung& bedingung,
                      const wuxo::data::WuxoSteuerFallBase& fall)
            : bedingung_(bedingung) {
            bedingung_.fall_ = &fall;
        }
        MitSteuerfall(const MitSteuerfall&) = delete;
        MitSteuerfall& operator=(const MitSteuerfall&) = delete;
        ~MitSteuerfall() { bedingung_.fall_ = nullptr; }

    private:
        ApplikationsBedingungDatenpruefung& bedingung_;
    };

    virtual ~ApplikationsBedingungDatenpruefung() = default;

    /// Null between validations.
    const wuxo::data::WuxoSteuerFallBase* getSteuerfall() const { return fall_; }

private:
    const wuxo::data::WuxoSteuerFallBase* fall_ = nullptr;
};

class ApplBedSteuerfallIstNeuaufnahme : public orvaskrules_18_0::IApplikationsBedingung,
                                        public ApplikationsBedingungDatenpruefung {
    using FeldSchluessel = orvaskrules_18_0::FeldSchluessel;

public:
    /// Without a declaration to ask, it logs an error and answers true.
    bool pruefe(orvaskrules_18_0::ISteuerfalldaten* steuerfall, const FeldSchluessel& feld,
                const std::set<FeldSchluessel>& relevanteFelder,
                const std::set<FeldSchluessel>& formalFehlerhafteFelder,
                orvaskrules_18_0::ILogger* logger) override;
};

} // namespace checkKafu2011
