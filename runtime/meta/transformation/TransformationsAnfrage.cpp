/*
 * Answers a field's request to carry a value over into another field. getTransformiertenWert
 * unpacks the untyped parameters and hands them to transformiere, which picks the transformation
 * by the source field's type, runs it and has the target judge the result. Errors are narrowed on
 * the way out, so that a std::exception of another type leaves as std::runtime_error.
 */
#include "runtime/meta/transformation/TransformationsAnfrage.h"

#include "runtime/meta/MetaFeld.h"
#include "runtime/meta/Parameter.h"
#include "runtime/meta/transformation/WertTransformation.h"

#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

constexpr char FALSCHE_PARAMETER[] =
    "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] beinhalten.";

// The validation's return value is ignored: a std::runtime_error is the rejection. Other
// exceptions pass through and become the parameter error in getTransformiertenWert.
bool akzeptiert(const IMetaFeld& feld, const std::string& wert) {
    try {
        feld.getWertParams(KEY_Validierung, {wert});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string transformiere(const std::string& wert, const MetaFeld& quelle, const IMetaFeld& ziel,
                          const std::string& art, const std::string& artParameter) {
    // An unknown field type or kind throws here, outside the try block below, and so keeps its own
    // message.
    const WertTransformation* transformation = getWertTransformation(quelle.getFeldtyp());
    const KonvertierungsInformation info(parseKonvertierungsart(art), artParameter);
    const std::string& zielPfad = wertAls<std::string>(ziel, KEY_PfadName);

    std::string ergebnis;
    try {
        // A kind that the source type does not allow also fails in this call, so its message is
        // replaced by the one with the value and both paths.
        ergebnis = transformation->transformiere(wert, info, &quelle, &ziel);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + wert + "' kann nicht vom Quellfeld '" + quelle.getPfadName() +
                                 "' ins Zielfeld '" + zielPfad + "' transformiert werden.");
    }

    // A tax number and its kin cannot be judged without the data of the federal states.
    const bool gueltig = benoetigtDefdatenSteuernummer(quelle.getFeldtyp()) || akzeptiert(ziel, ergebnis);
    // An empty result is refused even where the target would accept it, for example
    // KONSTANTE_ZUORDNUNG with an empty parameter.
    if (!gueltig || ergebnis.empty())
        throw std::runtime_error("Der Wert '" + ergebnis + "' ist für das Zielfeld '" + zielPfad +
                                 "' nicht gültig.");
    return ergebnis;
}

} // namespace

std::string getTransformiertenWert(const MetaFeld& quelle, const std::vector<boost::any>& parameter) {
    if (parameter.size() < 4)
        throw std::runtime_error(FALSCHE_PARAMETER);
    // The target is read and tested for null first, because transformiere takes it by reference.
    const IMetaFeld* ziel = leseParameter<const IMetaFeld*>(parameter[1], FALSCHE_PARAMETER);
    if (!ziel)
        throw std::runtime_error(FALSCHE_PARAMETER);

    const auto text = [&](std::size_t i) {
        return leseParameter<std::string>(parameter[i], FALSCHE_PARAMETER);
    };
    try {
        return transformiere(text(0), quelle, *ziel, text(2), text(3));
    } catch (const std::runtime_error&) {
        // Passes on messages that already say what failed; the handler below gives the remaining
        // exceptions the general text.
        throw;
    } catch (const std::exception&) {
        throw std::runtime_error(FALSCHE_PARAMETER);
    }
}

} // namespace orvaskrules_18_0
