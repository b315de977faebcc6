#include "host/wuxobasis/ErklSteuerFall.h"

namespace wuxo::data {

WuxoErklSteuerFall::~WuxoErklSteuerFall() = default;

// Not inline: a period that the plug-in copied would point to the plug-in's virtual table, which the case may
// outlive.
void WuxoErklSteuerFall::setOrdnungsBegriff(const OrdnungsBegriffDaten& daten) {
    ordnungsBegriff_ = daten;
}

} // namespace wuxo::data
