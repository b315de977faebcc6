#pragma once

#include <boost/any.hpp>

#include <stdexcept>
#include <vector>

// The tests with which a keyed request reads its parameters. Each throws std::runtime_error.

namespace orvaskrules_18_0 {

inline void pruefeMindestensEinParameter(const std::vector<boost::any>& parameter) {
    if (parameter.empty())
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
}

inline void pruefeGenauEinParameter(const std::vector<boost::any>& parameter) {
    if (parameter.size() != 1)
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
}

inline void pruefeHoechstensEinParameter(const std::vector<boost::any>& parameter) {
    if (parameter.size() > 1)
        throw std::runtime_error(
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
}

/// Throws `meldung` unless the parameter holds exactly a T.
template <class T>
const T& leseParameter(const boost::any& parameter, const char* meldung) {
    const T* wert = boost::any_cast<T>(&parameter);
    if (!wert)
        throw std::runtime_error(meldung);
    return *wert;
}

} // namespace orvaskrules_18_0
