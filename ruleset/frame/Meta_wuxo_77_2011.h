#pragma once

#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/meta/ValidatorFeldData.h"

namespace wuxo_77_2011 {

/// The meta data of the rule set. They describe forms and fields, but no rules.
class Meta_wuxo_77_2011 final : public orvaskrules_18_0::IMetaDatenartVZApp {
public:
    /// The one instance, built on the first call.
    static const Meta_wuxo_77_2011& getInstanz();

    const std::set<std::string>* getSchluesselMenge() const override {
        return datenart_.getSchluesselMenge();
    }
    const std::string& getName() const override { return datenart_.getName(); }
    const boost::any& getWert(const std::string& schluessel) const override {
        return datenart_.getWert(schluessel);
    }
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        return datenart_.getWertParams(schluessel, parameter);
    }
    const std::vector<const orvaskrules_18_0::IMetaVordruck*>& getVordrucke() const override {
        return datenart_.getVordrucke();
    }
    /// Takes a field's name or its path.
    const orvaskrules_18_0::IMetaFeld* getMetaFeld(const std::string& name) const override {
        return datenart_.getMetaFeldZuNameOderPfad(name);
    }
    const orvaskrules_18_0::IMetaRegel* getMetaRegel(const std::string& name) const override {
        return datenart_.getMetaRegel(name);
    }

    const orvaskrules_18_0::IMetaDataValidierung* getMetaDataValidierung() const {
        return datenart_.getMetaDataValidierung();
    }

private:
    Meta_wuxo_77_2011();

    orvaskrules_18_0::MetaDatenartVZApp datenart_;
};

/// The format definitions of the fields, built on the first call.
const orvaskrules_18_0::ValidatorFeldData& getFeldData();

} // namespace wuxo_77_2011
