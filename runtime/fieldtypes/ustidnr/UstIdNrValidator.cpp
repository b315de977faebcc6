#include "runtime/fieldtypes/ustidnr/UstIdNrValidator.h"

#include "runtime/base/Texte.h"
#include "runtime/fieldtypes/ustidnr/Laender.h"

#include <algorithm>
#include <iterator>

namespace orvaskrules_18_0 {
namespace {

struct Land {
    std::string_view kuerzel;
    std::unique_ptr<IUstIdNrValidator> (*erzeuge)();
};

template <class Validator>
constexpr Land land() {
    return {Validator::laenderkuerzel,
            []() -> std::unique_ptr<IUstIdNrValidator> { return std::make_unique<Validator>(); }};
}

constexpr Land laender[] = {
    land<AustriaValidator>(),      land<BelgienValidator>(),     land<BritannienValidator>(),
    land<BulgarienValidator>(),    land<DaenemarkValidator>(),   land<DeutschlandValidator>(),
    land<EstlandValidator>(),      land<FinnlandValidator>(),    land<FrankreichValidator>(),
    land<GriechenlandValidator>(), land<IrlandValidator>(),      land<ItalienValidator>(),
    land<LettlandValidator>(),     land<LitauenValidator>(),     land<LuxemburgValidator>(),
    land<MaltaValidator>(),        land<NiederlandeValidator>(), land<PolenValidator>(),
    land<PortugalValidator>(),     land<RumaenienValidator>(),   land<SchwedenValidator>(),
    land<SlowakeiValidator>(),     land<SlowenienValidator>(),   land<SpanienValidator>(),
    land<TschechienValidator>(),   land<UngarnValidator>(),      land<ZypernValidator>(),
    land<KroatienValidator>(),
};

} // namespace

std::vector<int> UstIdNrValidatorBase::zerlegeInZiffern(std::string_view text) {
    std::vector<int> werte;
    werte.reserve(text.size());
    for (const char zeichen : text)
        werte.push_back(istZiffer(zeichen) ? ziffernWert(zeichen) : keineZiffer);
    return werte;
}

int UstIdNrValidatorBase::quersummeDoppelt(int ziffer) {
    return 2 * ziffer / 10 + 2 * ziffer % 10;
}

int UstIdNrValidatorBase::zeichenWert(char zeichen) {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const std::size_t position = alphabet.find(zeichen);
    return position == std::string_view::npos ? keinZeichenWert : static_cast<int>(position);
}

int UstIdNrValidatorBase::wechselSumme(std::string_view ziffern, Verdoppelt verdoppelt) {
    int summe = 0;
    bool doppelt = verdoppelt == Verdoppelt::abErster;
    for (const int ziffer : zerlegeInZiffern(ziffern)) {
        summe += doppelt ? quersummeDoppelt(ziffer) : ziffer;
        doppelt = !doppelt;
    }
    return summe;
}

std::unique_ptr<IUstIdNrValidator> erzeugeUstIdNrValidator(std::string_view laenderkuerzel) {
    const auto treffer = std::ranges::find(laender, laenderkuerzel, &Land::kuerzel);
    return treffer == std::end(laender) ? nullptr : treffer->erzeuge();
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getUstIdNrValidator(const std::string& laenderkuerzel) {
    if (const auto eintrag = validatoren_.find(laenderkuerzel); eintrag != validatoren_.end())
        return eintrag->second.get();
    auto validator = erzeugeUstIdNrValidator(laenderkuerzel);
    if (!validator)
        return nullptr;
    return validatoren_.emplace(laenderkuerzel, std::move(validator)).first->second.get();
}

UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry() {
    static UstIdNrValidatorRegistry registry;
    return registry;
}

} // namespace orvaskrules_18_0
