#pragma once

#include <boost/any.hpp>

#include <vector>

// The data kind's keyed requests about mandatory fields. A set is consistent when it is not empty and names
// at most one USB number; for any other set the answer is empty.

namespace orvaskrules_18_0 {

class MetaDatenartVZApp;

/// The instances that become mandatory with a set of instances, each as a std::set<FeldSchluessel>.
/// Any failure gives the empty answer.
boost::any getPflichtfeld(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& parameter);

/// As getPflichtfeld, over std::set<const IIdentifier*>. The answer's identifiers are named by their paths
/// and belong to the caller.
boost::any getPflichtFelder(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& parameter);

/// For two std::set<FeldSchluessel>, a bool: whether the second, a part of the first, is required where the
/// first is given. A second set that is no such part, and any failure, give the empty answer.
boost::any getPflichtmenge(const MetaDatenartVZApp& datenart, const std::vector<boost::any>& parameter);

/// As getPflichtmenge, over std::set<const IIdentifier*>, but a failure throws std::runtime_error.
boost::any getPflichtmengenPruefung(const MetaDatenartVZApp& datenart,
                                    const std::vector<boost::any>& parameter);

} // namespace orvaskrules_18_0
