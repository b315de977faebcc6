#include "host/wuxoutil/Einstellungen.h"

namespace wuxo::wuxoutil {
namespace {

constinit bool mitLabelInformationen = false;

} // namespace

Einstellungen::~Einstellungen() = default;

bool Einstellungen::testSystemcheckMitLabelInformationen() const {
    return mitLabelInformationen;
}

void Einstellungen::setzeSystemcheckMitLabelInformationen(bool wert) {
    mitLabelInformationen = wert;
}

} // namespace wuxo::wuxoutil
