#pragma once

#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/meta/ValidatorFeldData.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace testhilfen {

/// Matches a callable that throws a std::runtime_error with exactly this text.
inline auto scheitertMit(const std::string& text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(text));
}

/// A data kind made of tables that a test writes down itself.
struct Modell {
    Modell(std::span<const orvaskrules_18_0::FormatEintrag> formate,
           const orvaskrules_18_0::RegelwerkTabellen& tabellen)
        : feldData(formate, tabellen.felder), datenart(tabellen, &feldData, nullptr) {}

    orvaskrules_18_0::ValidatorFeldData feldData;
    orvaskrules_18_0::MetaDatenartVZApp datenart;
};

template <class Element>
std::vector<std::string> namenVon(const std::vector<const Element*>& elemente) {
    std::vector<std::string> namen;
    for (const Element* element : elemente)
        namen.push_back(element->getName());
    return namen;
}

} // namespace testhilfen
