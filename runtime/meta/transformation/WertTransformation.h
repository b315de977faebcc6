#pragma once

#include "runtime/base/IMeta.h"
#include "runtime/meta/transformation/Konvertierungsart.h"

#include <initializer_list>
#include <set>
#include <string>

namespace orvaskrules_18_0 {

/// Converts the values of one type of source field into the notation of a target field. It does not check the
/// result against the target. Transformations have no state, so one instance of each serves the process: each
/// class's `getInstanz`.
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

    /// The values of the kinds that the type allows.
    virtual const std::set<int>& getErlaubteKonvertierungsarten() const = 0;
    /// Throws std::runtime_error for a kind that is not allowed.
    void pruefeKonvertierungsart(Konvertierungsart art, const std::string& feldname) const;

protected:
    WertTransformation() = default;

    static std::set<int> alsMenge(std::initializer_list<Konvertierungsart> arten);
};

/// Texts and open enumerations.
class WertTransformationString final : public WertTransformation {
public:
    WertTransformationString();
    static const WertTransformation* getInstanz();

    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override { return erlaubteArten_; }

private:
    std::set<int> erlaubteArten_;
};

/// Numbers and amounts. Throws std::runtime_error for a number that is too large to compute with.
class WertTransformationZahl final : public WertTransformation {
public:
    WertTransformationZahl();
    static const WertTransformation* getInstanz();

    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override { return erlaubteArten_; }

private:
    std::set<int> erlaubteArten_;
};

class WertTransformationDatum : public WertTransformation {
public:
    WertTransformationDatum();
    static const WertTransformation* getInstanz();

    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override { return erlaubteArten_; }

private:
    std::set<int> erlaubteArten_;
};

/// A date range is a kind of date, with a set of kinds of its own.
class WertTransformationDatumBereich final : public WertTransformationDatum {
public:
    WertTransformationDatumBereich();
    static const WertTransformation* getInstanz();

    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override { return erlaubteArten_; }

private:
    std::set<int> erlaubteArten_;
};

class WertTransformationJa final : public WertTransformation {
public:
    WertTransformationJa();
    static const WertTransformation* getInstanz();

    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override { return erlaubteArten_; }

private:
    std::set<int> erlaubteArten_;
};

class WertTransformationJaNein final : public WertTransformation {
public:
    WertTransformationJaNein();
    static const WertTransformation* getInstanz();

    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override { return erlaubteArten_; }

private:
    std::set<int> erlaubteArten_;
};

class WertTransformationEnumeration final : public WertTransformation {
public:
    WertTransformationEnumeration();
    static const WertTransformation* getInstanz();

    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override { return erlaubteArten_; }

private:
    std::set<int> erlaubteArten_;
};

/// Tax numbers, IBANs and their kin: they have one notation only.
class WertTransformationVordefiniert final : public WertTransformation {
public:
    WertTransformationVordefiniert();
    static const WertTransformation* getInstanz();

    std::string konvertiere(const std::string& wert, const KonvertierungsInformation& info,
                            const IMetaFeld* quellFeld, const IMetaFeld* zielFeld) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override { return erlaubteArten_; }

private:
    std::set<int> erlaubteArten_;
};

/// The transformation for a source field's type; never null. Throws std::runtime_error for an unknown type.
const WertTransformation* getWertTransformation(const std::string& feldtyp);

bool istZahlenFeld(const IMetaFeld& feld);

/// A field without a maximum length leaves the value alone.
std::string kuerzeAufMaxLaenge(const std::string& wert, const IMetaFeld& feld);

} // namespace orvaskrules_18_0
