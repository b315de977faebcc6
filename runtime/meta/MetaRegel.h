#pragma once

#include "runtime/base/IMeta.h"
#include "runtime/base/Identifier.h"
#include "runtime/meta/MetaElement.h"
#include "runtime/meta/Tabellen.h"

#include <map>
#include <string>
#include <vector>

namespace orvaskrules_18_0 {

/// An element of a rule's attribute "RefVordrucke".
struct Vordruck {
    std::string name;
    int nummer = 0;

    bool operator==(const Vordruck&) const = default;
};

/// The description of one rule.
class MetaRegel final : public MetaElement<IMetaRegel> {
public:
    using RefFelder = std::map<std::string, std::vector<const IMetaFeld*>>;

    /// What the rule's record names by number or by name, looked up in its data kind.
    struct Bezuege {
        const IMetaVordruck* vordruck = nullptr;
        const IMetaFeld* fehlerfeld = nullptr;
        std::vector<Vordruck> vordrucke;
        RefFelder felder;
        /// Named by their paths. An index or USB number may be FeldPfad::OFFEN.
        std::vector<IdentifierImpl> identifier;
    };

    MetaRegel(const RegelEintrag& eintrag, Bezuege bezuege);

    /// "ReferenzierteFeldIdentifier" takes a `const IIdentifier*` and answers, as a
    /// `std::set<const IIdentifier*>`, the instances that the rule reads when it runs on that one. The caller
    /// owns them.
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const RefFelder& getRefFelder() const override { return wertAls<RefFelder>(attribute_, KEY_RefFelder); }

private:
    std::vector<IdentifierImpl> referenzierteIdentifier_;
};

} // namespace orvaskrules_18_0
