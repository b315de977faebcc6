/*
 * Builds the assignments of one variant from the source values. First the repetition numbers are
 * collected over all units that have targets; then each unit turns this shared set into lists of
 * source fields, according to its kind, and each list gets a joined text and its target values. A
 * unit's number is its position both in the variant and in the definition, whose constructor makes
 * the two lists equally long.
 */
#include "runtime/meta/zuordnung/ZuordnungsInstanz.h"

#include "runtime/base/Texte.h"
#include "runtime/meta/zuordnung/MetaZuordnung.h"

#include <algorithm>
#include <stdexcept>

namespace orvaskrules_18_0 {

namespace {

using Quelleinheit = ZuordnungsDefinition::Quelleinheit;

std::size_t getWiederholungsIndex(const Quelleinheit& einheit, const IIdentifier& feld) {
    if (einheit.wiederholungsIndex >= feld.getIndices().size())
        throw std::runtime_error("Das Feld " + feld.getName() + " hat keinen Index an der Position " +
                                 std::to_string(einheit.wiederholungsIndex) + ".");
    return einheit.wiederholungsIndex;
}

// Only the counting index changes: a field with indices 1, 1 and counting position 1 becomes 1, 3
// for repetition 3. The unit's own fields stay as written, since the work is done on a copy.
std::vector<IdentifierImpl> felderDerWiederholung(const Quelleinheit& einheit, int wiederholung) {
    std::vector<IdentifierImpl> felder = einheit.felder;
    for (IdentifierImpl& feld : felder) {
        std::vector<int> indices = feld.getIndices();
        indices[getWiederholungsIndex(einheit, feld)] = wiederholung;
        feld.setIndices(indices);
    }
    return felder;
}

std::string verbindeWerte(const std::vector<IdentifierImpl>& felder, const Feldwerte& werte) {
    std::string text;
    // Fields without an entry leave no gap: A and B as first and third value give "A B" when the
    // second is missing.
    for (const IdentifierImpl& feld : felder)
        if (const auto eintrag = werte.find(feld); eintrag != werte.end())
            text += (text.empty() ? "" : " ") + eintrag->second;
    return text;
}

} // namespace

void ZuordnungsInstanz::baueZuordnungen(const Feldwerte& quellwerte, Zuordnungen& zuordnungen) const {
    const std::set<int> wiederholungen = ermittleWiederholungen(quellwerte);
    // Without repetitions even a FEST unit gives nothing, and baueEinheit relies on the set having
    // a first element.
    if (wiederholungen.empty())
        return;
    for (std::size_t nummer = 0; nummer < variante_.size(); ++nummer)
        if (!variante_[nummer].getEintraege().empty())
            baueEinheit(nummer, wiederholungen, quellwerte, zuordnungen);
}

std::set<int> ZuordnungsInstanz::ermittleWiederholungen(const Feldwerte& quellwerte) const {
    std::set<int> wiederholungen = sammleWiederholungen(quellwerte, false);
    // Lower-ranked data at 2 and 4 leave only 2, so a JEDE unit then builds just one assignment.
    if (wiederholungen.empty())
        if (const std::set<int> nachrangige = sammleWiederholungen(quellwerte, true); !nachrangige.empty())
            wiederholungen.insert(*nachrangige.begin());
    return wiederholungen;
}

std::set<int> ZuordnungsInstanz::sammleWiederholungen(const Feldwerte& quellwerte, bool nachrangige) const {
    std::set<int> wiederholungen;
    for (std::size_t nummer = 0; nummer < variante_.size(); ++nummer) {
        const Quelleinheit& einheit = definition_.getQuelleinheiten()[nummer];
        const bool nachrangig = einheit.wiederholungsart == Wiederholungsart::ERSTE_NACHRANGIG;
        if (nachrangig != nachrangige || variante_[nummer].getEintraege().empty())
            continue;
        // Fields match by name, whatever their indices, and the repetition is read from the data's
        // field, not the unit's. Values at 1 and 3 give 1 and 3; the set merges units that share a
        // repetition.
        for (const auto& [feld, wert] : quellwerte)
            if (std::ranges::count(einheit.felder, feld.getName(), &IdentifierImpl::getName) > 0)
                wiederholungen.insert(feld.getIndices()[getWiederholungsIndex(einheit, feld)]);
    }
    return wiederholungen;
}

void ZuordnungsInstanz::baueEinheit(std::size_t nummer, const std::set<int>& wiederholungen,
                                    const Feldwerte& quellwerte, Zuordnungen& zuordnungen) const {
    const Quelleinheit& einheit = definition_.getQuelleinheiten()[nummer];
    const auto baue = [&](const std::vector<IdentifierImpl>& felder, bool mitWerten) {
        const std::string quelltext = mitWerten ? verbindeWerte(felder, quellwerte) : std::string();
        zuordnungen.push_back(baueZuordnung(felder, quelltext, variante_[nummer]));
    };

    switch (einheit.wiederholungsart) {
    case Wiederholungsart::ERSTE_NACHRANGIG:
    case Wiederholungsart::ERSTE:
        // The set is sorted, so begin() is the lowest repetition of all units together: with 2 and
        // 5, a unit that has data only at 5 is still built for 2.
        baue(felderDerWiederholung(einheit, *wiederholungen.begin()), true);
        return;
    case Wiederholungsart::JEDE:
        for (const int wiederholung : wiederholungen)
            baue(felderDerWiederholung(einheit, wiederholung), true);
        return;
    case Wiederholungsart::FEST_JE_WIEDERHOLUNG:
        // i counts the repetitions and ignores their numbers: 2 and 5 give two assignments with
        // the same fields, and the second has an empty text unless werteWiederholen is set.
        for (std::size_t i = 0; i < wiederholungen.size(); ++i)
            baue(einheit.felder, i == 0 || definition_.werteWiederholen());
        return;
    case Wiederholungsart::FEST:
        baue(einheit.felder, true);
        return;
    }
    throw std::runtime_error("Unbekannte Wiederholungsart " +
                             intToString(static_cast<int>(einheit.wiederholungsart)));
}

std::unique_ptr<const IMetaZuordnung>
ZuordnungsInstanz::baueZuordnung(const std::vector<IdentifierImpl>& quellfelder, const std::string& quelltext,
                                 const Zieleinheitsdefinition& ziele) const {
    std::vector<MetaZuordnung::Zielgruppe> gruppen;
    for (const ZielfeldEintrag& eintrag : ziele.getEintraege())
        gruppen.push_back({eintrag.getFelder(), eintrag.berechneWert(quellfelder, definition_.getQuellMeta(),
                                                                     definition_.getZielMeta(), quelltext)});
    return std::make_unique<MetaZuordnung>(quellfelder, std::move(gruppen), ziele.benutzerEntscheidet());
}

} // namespace orvaskrules_18_0
