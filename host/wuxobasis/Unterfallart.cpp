/*
 * Builds a sub-case from a number or a text.
 */
#include "host/wuxobasis/Unterfallart.h"

#include "host/wuxoutil/Texte.h"

namespace wuxo {

Unterfallart::Unterfallart(int nummer) : nummer_(nummer), text_(wuxoutil::int2String(nummer)) {}

// The text stays as given, and equality compares it along with the number.
Unterfallart::Unterfallart(const std::string& text)
    : nummer_(wuxoutil::isNumeric(text) ? wuxoutil::string2Int(text) : OHNE_NUMMER), text_(text) {}

} // namespace wuxo
