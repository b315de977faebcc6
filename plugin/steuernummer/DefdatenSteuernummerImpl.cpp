#include "plugin/steuernummer/DefdatenSteuernummerImpl.h"

#include "host/wuxobasis/Finanzamt.h"
#include "plugin/steuernummer/Bundesland.h"
#include "runtime/base/Texte.h"

#include <memory>

namespace checkKafu2011 {

using namespace orvaskrules_18_0;
using wuxo::pluginbasis::common::Bundesland;
using wuxo::pluginbasis::common::Finanzamt;

void FormatierungImpl::ladeFormat(int praefix) {
    zeile_ = sucheFormatZeile(praefix);
    praefix_ = zeile_.anzeigePraefix;
    trenner1_ = zeile_.trenner1;
    trenner2_ = zeile_.trenner2;
    suffix_ = zeile_.suffix;
}

void PruefziffernverfahrenDefinitionImpl::ladeVerfahren(int praefix, int bufaNr, int bezirk) {
    const SteuernummerFormatZeile& zeile = sucheFormatZeile(praefix);
    const auto faktoren = sucheFaktoren(praefix, bufaNr, bezirk);
    const auto summanden = sucheSummanden(praefix);
    name_ = zeile.verfahren;
    faktoren_.assign(faktoren.begin(), faktoren.end());
    summanden_.assign(summanden.begin(), summanden.end());
}

void FinanzamtAdresseImpl::ladeFinanzamt(int bufaNr) {
    const std::unique_ptr<wuxo::service::WuxoFinanzamtsDatenService> service(
        wuxo::service::getFinanzamtsDatenService());
    Finanzamt amt;
    if (service)
        service->getFinanzamt(bufaNr, amt);
    teile_ = {amt.getText(3), amt.getText(4), amt.getText(5), amt.getText(1)};
}

const IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int praefix) const {
    formatierung_.ladeFormat(praefix);
    return formatierung_;
}

bool DefdatenSteuernummerImpl::pruefeBufaNr(int bufaNr) const {
    return Pruefe_BUFA_Nr(intToString(bufaNr)) == 0;
}

const IPruefziffernverfahrenDefinition&
DefdatenSteuernummerImpl::getPruefziffernverfahren(int praefix, int bufaNr, int bezirk) const {
    verfahren_.ladeVerfahren(praefix, bufaNr, bezirk);
    return verfahren_;
}

const IFinanzamtAdresse& DefdatenSteuernummerImpl::getFinanzamtAdresse(int bufaNr) const {
    adresse_.ladeFinanzamt(bufaNr);
    return adresse_;
}

std::string DefdatenSteuernummerImpl::getBundeslandKuerzel(int praefix) const {
    return Bundesland::kuerzelZuPraefix(praefix);
}

const std::vector<Negativmuster>& DefdatenSteuernummerImpl::getNegativmuster(int praefix) const {
    negativmuster_.clear();
    for (const auto& [muster, meldung] : sucheNegativmuster(praefix))
        negativmuster_.emplace_back(muster, meldung);
    return negativmuster_;
}

bool DefdatenSteuernummerImpl::istBundeslandKuerzel(const std::string& kuerzel) const {
    return Bundesland::istKuerzel(kuerzel);
}

} // namespace checkKafu2011
