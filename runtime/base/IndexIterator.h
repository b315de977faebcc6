#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace orvaskrules_18_0 {

/// One step of an odometer: moves the tuple to the next between the bounds. False after the last.
inline bool zaehleWeiter(std::span<int> tupel, std::span<const int> von, std::span<const int> bis) {
    for (std::size_t ebene = tupel.size(); ebene-- > 0;) {
        if (tupel[ebene] < bis[ebene]) {
            ++tupel[ebene];
            return true;
        }
        tupel[ebene] = von[ebene];
    }
    return false;
}

/// Walks the index tuples (USB number, form copy, ..., line) between two bounds like an odometer, the last
/// level fastest. A level whose upper bound lies below its lower one is visited at the lower one, so there is
/// always a first tuple.
class IndexIterator {
public:
    /// Throws std::invalid_argument for bounds that are empty or differ in length.
    IndexIterator(std::vector<int> von, std::vector<int> bis);

    bool hasNext() const { return hatNaechstes_; }
    /// Valid until the next call.
    const std::vector<int>& next();
    /// Skips a tuple.
    void weiter();

    /// Pins a level, unless `wert` is 0. False, and no change, for a value outside the level's bounds.
    /// Throws std::out_of_range for a level that does not exist.
    bool fixiereEbene(std::size_t ebene, int wert);
    /// Pins the levels after the USB level, up to the first that refuses.
    bool fixiereIndizes(const std::vector<int>& index);

private:
    std::vector<int> von_;
    std::vector<int> bis_;
    std::vector<int> aktuell_;
    std::vector<int> tupel_;
    bool hatNaechstes_ = true;
};

} // namespace orvaskrules_18_0
