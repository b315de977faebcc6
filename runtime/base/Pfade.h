#pragma once

#include "runtime/base/Identifier.h"

#include <string>
#include <string_view>

// The paths of the meta model ("/KAFU/Sachbereich20/Kafu_600250") and the texts that name an instance.

namespace orvaskrules_18_0 {

/// Empty when the text does not begin with "/".
std::string getErstenPfadteil(std::string_view pfad);
/// Empty when the text has no "/".
std::string getLetztenPfadteil(std::string_view pfad);
/// Empty when the text has no "/".
std::string getPfadOhneLetztenTeil(std::string_view pfad);

/// The field-key notation `name/first.last@usb`, in signed numbers. Throws std::out_of_range without an
/// index.
std::string erzeugeFeldSchluesselText(const IIdentifier& feld);

/// An instance named by its path, for the test-case trace: `/[usb]/Form[1]/Group[]/Field[4]`.
std::string erzeugePfadText(const IIdentifier& feld);

/// As erzeugePfadText, but where parts and indices differ in number, indexes only the first and the last
/// part.
std::string erzeugeEbenenPfadText(const IIdentifier& feld);

} // namespace orvaskrules_18_0
