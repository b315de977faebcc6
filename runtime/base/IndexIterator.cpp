#include "runtime/base/IndexIterator.h"

#include <stdexcept>

namespace orvaskrules_18_0 {

IndexIterator::IndexIterator(std::vector<int> von, std::vector<int> bis)
    : von_(std::move(von)), bis_(std::move(bis)), aktuell_(von_) {
    if (von_.empty() || von_.size() != bis_.size())
        throw std::invalid_argument("Die Grenzen eines IndexIterators sind leer oder verschieden lang.");
}

const std::vector<int>& IndexIterator::next() {
    tupel_ = aktuell_;
    weiter();
    return tupel_;
}

void IndexIterator::weiter() {
    if (!zaehleWeiter(aktuell_, von_, bis_))
        hatNaechstes_ = false;
}

bool IndexIterator::fixiereEbene(std::size_t ebene, int wert) {
    if (ebene >= von_.size())
        throw std::out_of_range("Der IndexIterator hat keine Ebene " + std::to_string(ebene) + ".");
    if (wert == 0)
        return true;
    if (wert < von_[ebene] || wert > bis_[ebene])
        return false;
    von_[ebene] = bis_[ebene] = aktuell_[ebene] = wert;
    return true;
}

bool IndexIterator::fixiereIndizes(const std::vector<int>& index) {
    for (std::size_t i = 0; i < index.size(); ++i)
        if (!fixiereEbene(i + 1, index[i]))
            return false;
    return true;
}

} // namespace orvaskrules_18_0
