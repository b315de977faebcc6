#pragma once

#include "runtime/base/IMetaDataValidierung.h"
#include "runtime/base/Identifier.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// Small questions about fields and identifiers that the driver, the rules and the meta model share.
// Those that take a field name throw FeldInRegelMengeNichtDefiniertException for an unknown one.

namespace orvaskrules_18_0 {

/// Throws the FeldInRegelMengeNichtDefiniertException of this rule set.
[[noreturn]] void wirfFeldNichtDefiniert(const std::string& name, const IMetaDataValidierung* md);

const FeldInfo& getFeldInfo(const std::string& uniqueName, const IMetaDataValidierung* md);
std::string getUniqueName(const std::string& name, const IMetaDataValidierung* md);
const PfadeUndMaxIndices& getPfadeUndMaxIndices(const std::string& name, const IMetaDataValidierung* md);
int getAnzahlPfadeUndMaxIndices(const std::string& name, const IMetaDataValidierung* md);
int getMaxIndexDesPfades(const std::string& name, int ebene, const IMetaDataValidierung* md);
int getMaxIndexDesLetztenPfades(const std::string& name, const IMetaDataValidierung* md);

/// Takes a field's name or its path.
long getMaxUsb(const std::string& name, const IMetaDataValidierung* md);
bool hatUsb(const std::string& name, const IMetaDataValidierung* md);
bool hatUsbIndexFelder(const IMetaDataValidierung* md);

const IFormatDefinition* findeFormatDefinition(const std::string& name, const IMetaDataValidierung* md);
bool istZahlFeld(const std::string& name, const IMetaDataValidierung* md);

/// The year of a year-based data kind, else its application version; empty when that is not given.
std::string getVZOderAppVersion(const IMetaDataValidierung* md);
std::string erzeugeDatenartVZName(const IMetaDataValidierung* md);

/// Both throw std::out_of_range for an identifier without indices.
unsigned long getErstenIndex(const IIdentifier& feld);
unsigned long getLetztenIndex(const IIdentifier& feld);

IdentifierImpl erzeugeIdentifierMitUniqueName(const IIdentifier& feld, const IMetaDataValidierung* md);

/// Appends the USB number and every index but the last.
void bildeIndexTupel(const IIdentifier& feld, std::vector<int>& tupel);

/// Appends the comma-separated numbers. Throws boost::bad_lexical_cast.
void parseIndexListe(std::string_view text, std::vector<int>& liste);

/// Whether the set holds the instance, or a pattern for it. A null set holds everything.
bool istInMenge(const IIdentifier& feld, const std::set<IdentifierImpl>* menge);

} // namespace orvaskrules_18_0
