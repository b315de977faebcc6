#include "host/wuxobasis/AuswahllistenInformation.h"

#include "host/wuxoutil/Texte.h"

#include <utility>

namespace wuxo::data {
namespace {

std::string sortierForm(const std::string& text) {
    static constexpr std::pair<const char*, const char*> GRUNDFORMEN[] = {
        {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"ß", "ss"}};

    std::string form = wuxoutil::tolower(text);
    for (const auto& [buchstabe, grundform] : GRUNDFORMEN)
        form = wuxoutil::replacePattern(form, buchstabe, grundform);
    return form;
}

} // namespace

bool GermanLexOrderCompare::operator()(const std::string& links, const std::string& rechts) const {
    const int vergleich = sortierForm(links).compare(sortierForm(rechts));
    return vergleich != 0 ? vergleich < 0 : links < rechts;
}

} // namespace wuxo::data
