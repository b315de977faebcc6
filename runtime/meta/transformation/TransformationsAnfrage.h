#pragma once

#include <boost/any.hpp>

#include <string>
#include <vector>

namespace orvaskrules_18_0 {

class MetaFeld;

/// A field's request "WertTransformation". Parameters: the value, the target (a const IMetaFeld*), the name
/// of a Konvertierungsart, and that kind's parameter text. Every failure is a std::runtime_error, and so is a
/// result that is empty or that the target rejects.
std::string getTransformiertenWert(const MetaFeld& quelle, const std::vector<boost::any>& parameter);

} // namespace orvaskrules_18_0
