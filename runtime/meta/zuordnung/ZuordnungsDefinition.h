#pragma once

#include "runtime/meta/transformation/Konvertierungsart.h"
#include "runtime/meta/zuordnung/Feldwerte.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// How a source data kind describes its assignments. Field lists are texts as in Feldliste.h.
// A description that does not fit together, or does not fit the meta data, throws std::runtime_error.

namespace orvaskrules_18_0 {

class IQuelldatenartZuordnungen;
class ZuordnungsInstanz;

/// How a source unit repeats. The repetitions are the values that the data have at the units' repetition
/// positions.
enum class Wiederholungsart {
    /// As ERSTE, but its data count only when no unit of another kind has any, and then as one repetition.
    ERSTE_NACHRANGIG,
    /// One assignment for each repetition.
    JEDE,
    /// The unit as it is written, once for each repetition.
    FEST_JE_WIEDERHOLUNG,
    /// The unit as it is written, once.
    FEST,
    /// One assignment, for the lowest repetition.
    ERSTE
};

/// A group of target fields that receive the same value.
class ZielfeldEintrag {
public:
    /// The mark that ends an array of entries.
    ZielfeldEintrag() = default;
    /// With `leerBeiFehler` a failed conversion gives the empty value in place of an exception.
    ZielfeldEintrag(std::string_view feldliste, KonvertierungsInformation konvertierung, bool leerBeiFehler);

    bool istGueltig() const { return gueltig_; }
    const std::vector<IdentifierImpl>& getFelder() const { return felder_; }

    /// The value of a single source field is converted; the joined values of several are only cut to length.
    std::string berechneWert(const std::vector<IdentifierImpl>& quellfelder,
                             const IMetaDatenartVZApp* quellMeta, const IMetaDatenartVZApp* zielMeta,
                             const std::string& quelltext) const;

private:
    std::vector<IdentifierImpl> felder_;
    KonvertierungsInformation konvertierung_{Konvertierungsart::NONE};
    bool gueltig_ = false;
    bool leerBeiFehler_ = false;
};

/// The targets of one source unit in one variant.
class Zieleinheitsdefinition {
public:
    /// Copies the entries up to the end mark; null gives none.
    Zieleinheitsdefinition(const ZielfeldEintrag* eintraege, bool benutzerEntscheidet);

    const std::vector<ZielfeldEintrag>& getEintraege() const { return eintraege_; }
    bool benutzerEntscheidet() const { return benutzerEntscheidet_; }

private:
    std::vector<ZielfeldEintrag> eintraege_;
    bool benutzerEntscheidet_;
};

/// Source units, and the alternative variants of targets that they may fill.
class ZuordnungsDefinition {
public:
    struct Quelleinheit {
        std::vector<IdentifierImpl> felder;
        Wiederholungsart wiederholungsart;
        /// The index position that counts the repetitions.
        std::size_t wiederholungsIndex;
    };

    /// One entry for each source unit.
    using Variante = std::vector<Zieleinheitsdefinition>;

    /// `quelleinheiten` holds one field list for each unit and ends with null. Each variant, and each of the
    /// last two lists, has one entry for each unit. With `werteWiederholen` a FEST_JE_WIEDERHOLUNG unit
    /// fills every repetition, not only the first.
    ZuordnungsDefinition(std::uint32_t kennung, const char* const* quelleinheiten,
                         const Zieleinheitsdefinition* const* varianten, const std::string& zielfelder,
                         std::size_t anzahlVarianten, std::size_t anzahlEintraege,
                         const IMetaDatenartVZApp* zielMeta, bool werteWiederholen,
                         const std::vector<Wiederholungsart>& wiederholungsarten,
                         const std::vector<unsigned long>& wiederholungsIndizes);

    /// Must be called before values are built.
    void setQuellMeta(const IMetaDatenartVZApp* quellMeta) { quellMeta_ = quellMeta; }

    const IMetaDatenartVZApp* getQuellMeta() const { return quellMeta_; }
    const IMetaDatenartVZApp* getZielMeta() const { return zielMeta_; }
    const std::vector<Quelleinheit>& getQuelleinheiten() const { return quelleinheiten_; }
    /// Every field that some variant may fill.
    const std::vector<IdentifierImpl>& getZielfelder() const { return zielfelder_; }
    bool werteWiederholen() const { return werteWiederholen_; }

    /// Whether a field of some unit has a value, in whatever instance.
    bool betrifftDaten(const Feldwerte& quellwerte) const;

    /// Bound to the lowest variant that the source data kind chooses; null when it chooses none.
    std::unique_ptr<ZuordnungsInstanz> erzeugeInstanz(const Feldwerte& quellwerte, const Feldwerte& zielwerte,
                                                      IQuelldatenartZuordnungen& quelldatenart) const;

private:
    std::uint32_t kennung_;
    std::vector<Quelleinheit> quelleinheiten_;
    std::vector<Variante> varianten_;
    const IMetaDatenartVZApp* quellMeta_ = nullptr;
    const IMetaDatenartVZApp* zielMeta_;
    std::vector<IdentifierImpl> zielfelder_;
    bool werteWiederholen_;
};

} // namespace orvaskrules_18_0
