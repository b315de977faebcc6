#pragma once

#include "ruleset/frame/R_wuxo_77_2011.h"

// The checkers of a partial check, one for each Regelart. Each needs setRegelwerk before its first check, and
// does not own the rule set.

namespace wuxo_77_2011 {

class TVCheckFehler_wuxo_77_2011 final : public orvaskrules_18_0::ITeilValidierungChecker {
public:
    void setRegelwerk(const R_wuxo_77_2011* regelwerk) { regelwerk_ = regelwerk; }
    void check(orvaskrules_18_0::RegelBasis& regelBasis, int validierung,
               const std::vector<int>& indices) override {
        regelwerk_->regelnDesFeldes(regelBasis, validierung, indices);
    }

private:
    const R_wuxo_77_2011* regelwerk_ = nullptr;
};

/// Has nothing to do, since every rule reports errors.
class TVCheckHinweis_wuxo_77_2011 final : public orvaskrules_18_0::ITeilValidierungChecker {
public:
    void setRegelwerk(const R_wuxo_77_2011*) {}
    void check(orvaskrules_18_0::RegelBasis&, int, const std::vector<int>&) override {}
};

class TVCheckAlle_wuxo_77_2011 final : public orvaskrules_18_0::ITeilValidierungChecker {
public:
    void setRegelwerk(const R_wuxo_77_2011* regelwerk) {
        fehler_.setRegelwerk(regelwerk);
        hinweise_.setRegelwerk(regelwerk);
    }
    void check(orvaskrules_18_0::RegelBasis& regelBasis, int validierung,
               const std::vector<int>& indices) override {
        fehler_.check(regelBasis, validierung, indices);
        hinweise_.check(regelBasis, validierung, indices);
    }

private:
    TVCheckFehler_wuxo_77_2011 fehler_;
    TVCheckHinweis_wuxo_77_2011 hinweise_;
};

} // namespace wuxo_77_2011
