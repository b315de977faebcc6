/*
 * Assembles the meta data of the rule set from the constant tables, the format data and the
 * reference date, each built once on first use. The constructor hands them to datenart_, then sets
 * the mandatory infos and the permitted characters.
 */
#include "ruleset/frame/Meta_wuxo_77_2011.h"

#include "ruleset/frame/Formate.h"
#include "ruleset/frame/Tabellen.h"
#include "runtime/meta/pflicht/MetaLokalePflichtInfo.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace wuxo_77_2011 {

using namespace orvaskrules_18_0;

namespace {

struct FeldData : ValidatorFeldData {
    FeldData() : ValidatorFeldData(formate::FORMAT_TABELLE, getFeldTabelle()) {
        addWertText("AnlageNBez", 2, "Ehefrau/Lebenspartner(in) B");
        addWertText("AnlageNBez", 1, "steuerpflichtige Person/Ehemann/Lebenspartner(in) A");
    }
};

RegelwerkTabellen getTabellen() {
    return {.merkmale = MERKMALE,
            .felder = getFeldTabelle(),
            .container = CONTAINER_TABELLE,
            .applikationsBedingungen = APPLIKATIONS_BEDINGUNGEN};
}

// Returns a reference to a static object because the constructor passes on its address.
const boost::gregorian::date& getBezugsdatum() {
    static const boost::gregorian::date datum(VERANLAGUNGSJAHR, 1, 1);
    return datum;
}

/// Line breaks and the printable characters of Latin-1, which has no euro sign; no tab and no no-break space.
std::vector<bool> erzeugeZeichensatz() {
    std::vector<bool> erlaubt(256);
    // The index is the character code, so a char must be read as unsigned. 0x7F to 0xA0 stay
    // false.
    for (std::size_t code = 0; code < erlaubt.size(); ++code)
        erlaubt[code] = code == '\n' || code == '\r' || (code >= 0x20 && code <= 0x7E) || code >= 0xA1;
    return erlaubt;
}

} // namespace

const ValidatorFeldData& getFeldData() {
    static const FeldData feldData;
    return feldData;
}

const Meta_wuxo_77_2011& Meta_wuxo_77_2011::getInstanz() {
    static const Meta_wuxo_77_2011 instanz;
    return instanz;
}

// The functions called here finish their static objects before this instance is complete, so those
// objects are destroyed after it.
Meta_wuxo_77_2011::Meta_wuxo_77_2011() : datenart_(getTabellen(), &getFeldData(), &getBezugsdatum()) {
    const std::vector<MetaLokalePflichtInfo> keine;
    // All four lists are empty: no local mandatory infos are registered.
    datenart_.setPflichtInfos(keine, keine, keine, keine);
    datenart_.getMetaDataValidierung()->setZeichensatz(erzeugeZeichensatz());
}

} // namespace wuxo_77_2011
