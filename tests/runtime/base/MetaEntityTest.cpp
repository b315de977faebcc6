/*
 * Checks a key-value element whose permitted keys come from a set passed to its constructor. The
 * tests cover refused and unset keys, a reference that getWert hands out, and the key sets of six
 * kinds of element, so a renamed or dropped key shows up here.
 */
#include "runtime/base/MetaEntity.h"

#include "runtime/base/Exceptions.h"

#include <gmock/gmock.h>

namespace orvaskrules_18_0 {
namespace {

using namespace std::string_literals;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(MetaEntity, RefusesAKeyOutsideItsSetOnReadingAndWriting) {
    MetaEntity element(schluesselDesFeldes());
    const auto abgelehnt = ThrowsMessage<SchluesselNichtDefiniertException>(
        StrEq("Unbekannter Schluessel 'Nmae' beim Zugriff auf die Metadatenschnittstelle."));

    EXPECT_THAT([&] { element.setWert("Nmae", 1); }, abgelehnt);
    EXPECT_THAT([&] { element.getWert("Nmae"); }, abgelehnt);
    // A permitted key that was not written yet reads as an empty any, so unset and unknown keys
    // stay distinguishable.
    EXPECT_TRUE(element.getWert("Name").empty());
}

TEST(MetaEntity, AKeptReferenceShowsTheLatestValueOfItsKey) {
    MetaEntity element(schluesselDesFeldes());
    element.setWert("Name", "alt"s);
    const boost::any& name = element.getWert("Name");

    // Writing the whole key set would expose storage that moves its values as it grows.
    for (const std::string& schluessel : *element.getSchluesselMenge())
        element.setWert(schluessel, schluessel + "!");

    EXPECT_EQ(boost::any_cast<std::string>(name), "Name!");
    EXPECT_EQ(element.getName(), "MetaEntity");
}

TEST(MetaEntity, EachKindOfElementHasItsOwnKeys) {
    // Spelling counts down to the case of one letter: MaxUsb belongs to one kind and MaxUSB to
    // another.
    const struct {
        const std::set<std::string>* menge;
        std::size_t anzahl;
        const char* eigener;
        const char* fremder;
    } arten[] = {{schluesselDerDatenart(), 44, "FeldMap", "MetaFeldEindeutig"},
                 {schluesselDesFeldes(), 40, "DezimalTrenner", "Dezimaltrenner"},
                 {schluesselDerRegel(), 17, "RefIdentifier", "ReferenzierteFeldIdentifier"},
                 {schluesselDesVordrucks(), 6, "MaxUsb", "MaxUSB"},
                 {schluesselDesContainers(), 8, "MaxUSB", "MaxUsb"},
                 {schluesselDerZuordnung(), 3, "Zieleinheit", "Name"}};

    for (const auto& art : arten) {
        SCOPED_TRACE(art.eigener);
        EXPECT_EQ(art.menge->size(), art.anzahl);
        EXPECT_TRUE(art.menge->contains(art.eigener));
        EXPECT_FALSE(art.menge->contains(art.fremder));
    }
}

} // namespace
} // namespace orvaskrules_18_0
