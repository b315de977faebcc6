#include "host/wuxobasis/Finanzamt.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

using wuxo::pluginbasis::common::Finanzamt;

/// The prefixes under which the states issue tax numbers.
constexpr std::string_view praefixe[] = {"10", "11", "21", "22", "23", "24", "26", "27", "28", "30",
                                         "31", "32", "40", "41", "51", "52", "53", "91", "92"};
static_assert(std::ranges::is_sorted(praefixe));

int pruefeNachPraefix(const std::string& bufaNr) {
    const bool gueltig = bufaNr.size() == 4 && std::ranges::all_of(bufaNr, Finanzamt::istZiffer) &&
                         std::ranges::binary_search(praefixe, std::string_view(bufaNr).substr(0, 2));
    return gueltig ? 0 : 1;
}

constinit wuxo::BufaPruefungErsatz::Pruefung bufaPruefung = pruefeNachPraefix;

} // namespace

int Pruefe_BUFA_Nr(const std::string& bufaNr) {
    return bufaPruefung(bufaNr);
}

namespace wuxo {

BufaPruefungErsatz::BufaPruefungErsatz(Pruefung pruefung)
    : bisherige_(std::exchange(bufaPruefung, pruefung)) {}

BufaPruefungErsatz::~BufaPruefungErsatz() {
    bufaPruefung = bisherige_;
}

} // namespace wuxo

namespace wuxo::service {

void WuxoFinanzamtsDatenService::getFinanzamt(const int& nummer, Finanzamt& finanzamt) const {
    finanzamt = Finanzamt(nummer);
}

WuxoFinanzamtsDatenService* getFinanzamtsDatenService() {
    return new WuxoFinanzamtsDatenService;
}

} // namespace wuxo::service
