#include "runtime/base/Pfade.h"

#include "runtime/base/Texte.h"

#include <algorithm>

namespace orvaskrules_18_0 {
namespace {

/// The parts behind the slashes; a name that is no path has none.
std::vector<std::string> pfadteile(const IIdentifier& feld) {
    std::vector<std::string> teile = split(feld.getName(), '/');
    teile.erase(teile.begin());
    return teile;
}

/// With `nurEnden` the first and the last part get the first and the last index, and the parts between none;
/// otherwise each position gets its part and its index, as far as there are any.
std::string pfadText(const IIdentifier& feld, const std::vector<std::string>& teile, bool nurEnden) {
    std::vector<std::string> indices;
    for (const int index : feld.getIndices())
        indices.push_back(std::to_string(index));
    if (nurEnden) {
        const std::string letzter = indices.back();
        indices.resize(1);
        indices.resize(teile.size());
        indices.back() = letzter;
    }

    std::string text = "/[" + (feld.getUsb() == KEIN_USB ? "" : std::to_string(feld.getUsb())) + "]";
    for (std::size_t i = 0; i < std::max(teile.size(), indices.size()); ++i)
        text += "/" + (i < teile.size() ? teile[i] : "") + "[" + (i < indices.size() ? indices[i] : "") + "]";
    return text;
}

} // namespace

std::string getErstenPfadteil(std::string_view pfad) {
    return pfad.starts_with('/') ? std::string(pfad.substr(1, pfad.find('/', 1) - 1)) : "";
}

std::string getLetztenPfadteil(std::string_view pfad) {
    const auto position = pfad.rfind('/');
    return position == pfad.npos ? "" : std::string(pfad.substr(position + 1));
}

std::string getPfadOhneLetztenTeil(std::string_view pfad) {
    const auto position = pfad.rfind('/');
    return position == pfad.npos ? "" : std::string(pfad.substr(0, position));
}

std::string erzeugeFeldSchluesselText(const IIdentifier& feld) {
    const std::vector<int>& indices = feld.getIndices();
    std::string text = feld.getName() + '/' + std::to_string(indices.at(0)) + '.' +
                       std::to_string(indices.size() > 1 ? indices.back() : 1);
    if (feld.getUsb() != KEIN_USB)
        text += '@' + std::to_string(feld.getUsb());
    return text;
}

std::string erzeugePfadText(const IIdentifier& feld) {
    const std::vector<std::string> teile = pfadteile(feld);
    return pfadText(feld, teile, feld.getIndices().size() == 2 && teile.size() > 2);
}

std::string erzeugeEbenenPfadText(const IIdentifier& feld) {
    const std::vector<std::string> teile = pfadteile(feld);
    const std::size_t anzahl = feld.getIndices().size();
    return pfadText(feld, teile, anzahl != 0 && teile.size() >= 2 && anzahl != teile.size());
}

} // namespace orvaskrules_18_0
