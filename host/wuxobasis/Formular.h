#pragma once

#include "host/wuxobasis/Unterfallart.h"
#include "host/wuxobasis/Veranlagungszeitraum.h"

#include <string>
#include <utility>

namespace wuxo::common {

/// One form of a sub-case and period. Forms are ordered by their position.
class Formular {
public:
    Formular() = default;
    Formular(const Veranlagungszeitraum& zeitraum, Unterfallart unterfallart, std::string vordruckName,
             long position, long maxAnzahl, long maxUsb)
        : zeitraum_(zeitraum),
          unterfallart_(std::move(unterfallart)),
          vordruckName_(std::move(vordruckName)),
          position_(position),
          maxAnzahl_(maxAnzahl),
          maxUsb_(maxUsb) {}

    Formular(const Formular&) = default;
    Formular& operator=(const Formular&) = default;
    virtual ~Formular() = default;

    virtual bool operator>(const Formular& anderes) const { return anderes < *this; }
    virtual bool operator<(const Formular& anderes) const { return position_ < anderes.position_; }
    virtual bool operator==(const Formular&) const = default;

    const Veranlagungszeitraum& getVeranlagungszeitraum() const { return zeitraum_; }
    const Unterfallart& getUnterfallArt() const { return unterfallart_; }
    const std::string& getVordruckName() const { return vordruckName_; }
    /// Among the forms of the rule set, counted from 0.
    long getPosition() const { return position_; }
    /// How many copies a case may hold.
    long getMaxAnzahl() const { return maxAnzahl_; }
    long getMaxUsb() const { return maxUsb_; }

    void setVeranlagungszeitraum(const Veranlagungszeitraum& zeitraum) { zeitraum_ = zeitraum; }
    void setUnterfallArt(const Unterfallart& unterfallart) { unterfallart_ = unterfallart; }

private:
    Veranlagungszeitraum zeitraum_;
    Unterfallart unterfallart_;
    std::string vordruckName_;
    long position_ = 0;
    long maxAnzahl_ = 0;
    long maxUsb_ = 0;
};

} // namespace wuxo::common
