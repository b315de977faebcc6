#pragma once

#include "runtime/base/IMeta.h"
#include "runtime/meta/transformation/Konvertierungsart.h"

#include <set>
#include <string>

namespace orvaskrules_18_0 {

/// Converts the values of one type of source field into the notation of a target field. It does not check the
/// result against the target.
class WertTransformation {
public:
    virtual ~WertTransformation() = default;

    /// KONSTANTE_ZUORDNUNG serves every type and reads neither field; otherwise neither may be null.
    /// Throws std::runtime_error for a kind that the type does not allow, boost::bad_any_cast for a missing
    /// attribute, and std::out_of_range for a date that lacks a part of the target's format.
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info,
                              const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const;

    /// The conversion alone, without the test of the kind.
    virtual std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                                    const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const = 0;

    const std::set<Konvertierungsart>& getErlaubteKonvertierungsarten() const { return erlaubteArten_; }
    /// Throws std::runtime_error for a kind that is not allowed.
    void pruefeKonvertierungsart(Konvertierungsart art, const std::string& feldname) const;

protected:
    explicit WertTransformation(std::set<Konvertierungsart> erlaubteArten)
        : erlaubteArten_(std::move(erlaubteArten)) {}

private:
    std::set<Konvertierungsart> erlaubteArten_;
};

/// Transformations have no state, so one instance of each serves the process.
template <typename Transformation>
class WertTransformationMitInstanz : public WertTransformation {
public:
    static const WertTransformation* getInstanz() {
        static const Transformation instanz;
        return &instanz;
    }

protected:
    using WertTransformation::WertTransformation;
};

/// Texts and open enumerations.
class WertTransformationString final : public WertTransformationMitInstanz<WertTransformationString> {
public:
    WertTransformationString();
    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
};

/// Numbers and amounts. Throws std::runtime_error for a number that is too large to compute with.
class WertTransformationZahl final : public WertTransformationMitInstanz<WertTransformationZahl> {
public:
    WertTransformationZahl();
    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
};

class WertTransformationDatum final : public WertTransformationMitInstanz<WertTransformationDatum> {
public:
    WertTransformationDatum();
    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
};

class WertTransformationDatumBereich final
    : public WertTransformationMitInstanz<WertTransformationDatumBereich> {
public:
    WertTransformationDatumBereich();
    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
};

class WertTransformationJa final : public WertTransformationMitInstanz<WertTransformationJa> {
public:
    WertTransformationJa();
    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
};

class WertTransformationJaNein final : public WertTransformationMitInstanz<WertTransformationJaNein> {
public:
    WertTransformationJaNein();
    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
};

class WertTransformationEnumeration final
    : public WertTransformationMitInstanz<WertTransformationEnumeration> {
public:
    WertTransformationEnumeration();
    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
};

/// Tax numbers, IBANs and their kin: they have one notation only.
class WertTransformationVordefiniert final
    : public WertTransformationMitInstanz<WertTransformationVordefiniert> {
public:
    WertTransformationVordefiniert();
    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
};

/// The transformation for a source field's type; never null. Throws std::runtime_error for an unknown type.
const WertTransformation* getWertTransformation(const std::string& feldtyp);

bool istZahlenFeld(const IMetaFeld& feld);

/// A field without a maximum length leaves the value alone.
std::string kuerzeAufMaxLaenge(const std::string& wert, const IMetaFeld& feld);

} // namespace orvaskrules_18_0
