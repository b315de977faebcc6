#pragma once

#include "runtime/base/IValidator.h"

#include <vector>

namespace wuxo_77_2011 {

class Meta_wuxo_77_2011;
class Regel;

/// Decides which rules run, and logs the time that each takes. A run does not change it.
/// Both runs throw std::runtime_error for an unknown Regelart, before any rule.
class R_wuxo_77_2011 final : public orvaskrules_18_0::IValidatorIntern {
public:
    /// The meta data outlive it.
    explicit R_wuxo_77_2011(const Meta_wuxo_77_2011& meta);

    /// First the rules for every case, then, if the case holds the form, all others.
    void alleRegeln(orvaskrules_18_0::RegelBasis& regelBasis,
                    const orvaskrules_18_0::ValidierungsModus& modus) override;
    /// Field by field, the rules that report on it.
    void relevanteRegeln(orvaskrules_18_0::RegelBasis& regelBasis,
                         const orvaskrules_18_0::ValidierungsModus& modus,
                         const std::map<std::string, orvaskrules_18_0::IdentifierImpl>& relevante) override;

    /// Runs the rules that report on the field with the internal number `validierung`, if there is one.
    void regelnDesFeldes(orvaskrules_18_0::RegelBasis& regelBasis, int validierung,
                         const std::vector<int>& indices) const;

private:
    using Regeln = std::vector<const Regel*>;

    const orvaskrules_18_0::IMetaDataValidierung& metaDaten_;
    Regeln fuerJedenFall_;
    Regeln fuerDenVordruck_;
    /// By the internal number of the error field.
    std::vector<Regeln> jeFehlerfeld_;
};

} // namespace wuxo_77_2011
