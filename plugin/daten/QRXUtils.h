#pragma once

#include "host/wuxobasis/AuswahllistenInformation.h"
#include "host/wuxobasis/FeldFormat.h"
#include "host/wuxobasis/KennzahlMetaInformation.h"
#include "plugin/HostLogger.h"
#include "runtime/base/IMeta.h"
#include "runtime/base/IValidator.h"

#include <boost/any.hpp>
#include <boost/shared_ptr.hpp>

#include <set>
#include <string>

// The rule set's meta data in the host's terms. Every reader has a default for an attribute without a value,
// and throws boost::bad_any_cast for a value of another type than it expects.

namespace checkKafu2011::QRXUtils {

using orvaskrules_18_0::IMetaFeld;

/// The field type whose values are only offered to the user, who may enter any other text.
inline constexpr char OFFENE_ENUMERATION[] = "NichtAbgeschlosseneEnumeration";

/// An attribute of any element of the meta model.
template <class T>
T getAttribut(const orvaskrules_18_0::IMetaEntity* element, const char* schluessel, T standard = {}) {
    const boost::any& wert = element->getWert(schluessel);
    return wert.empty() ? standard : boost::any_cast<T>(wert);
}

std::string getFeldtyp(const IMetaFeld* feld);
std::string getVordruckName(const IMetaFeld* feld);
unsigned getMaxZeile(const IMetaFeld* feld);
int getMaxLaenge(const IMetaFeld* feld);

bool getVorzeichen(const IMetaFeld* feld);
long getVorkommastellen(const IMetaFeld* feld);
long getNachkommastellen(const IMetaFeld* feld);
long getMaxNachkommastellen(const IMetaFeld* feld);
bool getNullErlaubt(const IMetaFeld* feld);
bool getFuehrendeNullen(const IMetaFeld* feld);

std::string getMuster(const IMetaFeld* feld);
/// The pattern of a date or a date range.
std::string getFormat(const IMetaFeld* feld);
std::string getWertWahr(const IMetaFeld* feld);
std::string getWertFalsch(const IMetaFeld* feld);
std::set<std::string> getEnumerationWerte(const IMetaFeld* feld);
wuxo::data::AuswahllistenWerte getAuswahllistenWerte(const IMetaFeld* feld);

std::string getSonderdruck(const IMetaFeld* feld);
bool getErsteSeiteFeld(const IMetaFeld* feld);
wuxo::data::wuxo_eingef_kennzahl_t getEingefuegtKennzeichen(const IMetaFeld* feld);

/// The host's name for whether a number may be negative.
std::string vorzeichenText(bool vorzeichen);

/// Never empty: a field type for which the host has no format gets a text format, and a mark in the log.
boost::shared_ptr<const wuxo::wuxobasis::FeldFormat> erzeugeFeldFormat(const IMetaFeld* feld);

/// Whether the rule set knows a field of this name or path.
bool istFeldUnterstuetzt(const orvaskrules_18_0::IMetaDatenartVZApp& meta, const std::string& name);
/// The same for the validator's rule set. False without a validator.
bool istFeldUnterstuetzt(orvaskrules_18_0::IValidator* validator, const std::string& name);

/// The debug line with which a new service names its rule set.
void logMerkmale(const HostLogger& logger, const orvaskrules_18_0::IValidator& validator);

} // namespace checkKafu2011::QRXUtils
