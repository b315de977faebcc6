#pragma once

#include <string>
#include <vector>

namespace testhilfen {

/// What one rule has to say to small cases, written in the notation of `mit`. Other rules may report on them
/// too.
struct Probe {
    std::string regel;
    /// The key on which the rule reports.
    std::string feld;
    /// Cases that the rule reports, once. None of them has a value that the finding does not depend on.
    std::vector<std::string> meldet;
    /// Cases on which it is silent.
    std::vector<std::string> schweigt;
};

/// Worked out from what each rule demands of a statement, never from its code. A rule may have several
/// entries.
const std::vector<Probe>& alleProben();

} // namespace testhilfen
