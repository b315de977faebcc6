#pragma once

// The keys of the meta model's attributes. A key that several kinds of element share stands under the first.

namespace orvaskrules_18_0 {

// The data kind
inline constexpr char KEY_Datenart[] = "Datenart";
inline constexpr char KEY_LangName[] = "LangName";
inline constexpr char KEY_VZ[] = "VZ";
inline constexpr char KEY_VZZahl[] = "VZZahl";
inline constexpr char KEY_VZFuerDatumsErgaenzung[] = "VZFuerDatumsErgaenzung";
inline constexpr char KEY_Anwendung[] = "Anwendung";
inline constexpr char KEY_Version[] = "Version";
inline constexpr char KEY_QRVersion[] = "QRVersion";
inline constexpr char KEY_BranchUrsprung[] = "BranchUrsprung";
inline constexpr char KEY_Vordrucke[] = "Vordrucke";
inline constexpr char KEY_Dezimaltrenner[] = "Dezimaltrenner";
inline constexpr char KEY_VZbasiert[] = "VZbasiert";
inline constexpr char KEY_HostBasiert[] = "HostBasiert";
inline constexpr char KEY_AppVersion[] = "AppVersion";
inline constexpr char KEY_Felder[] = "Felder";
inline constexpr char KEY_MetaContainer[] = "MetaContainer";
inline constexpr char KEY_ContainerListe[] = "ContainerListe";
inline constexpr char KEY_ApplikationsBedingungen[] = "ApplikationsBedingungen";
inline constexpr char KEY_MaxAnzahlUSB[] = "MaxAnzahlUSB";
inline constexpr char KEY_QRServletname[] = "QRServletname";
inline constexpr char KEY_QRHostname[] = "QRHostname";
inline constexpr char KEY_MetaFeld[] = "MetaFeld";
inline constexpr char KEY_MetaRegel[] = "MetaRegel";
inline constexpr char KEY_MetaFeldUnique[] = "MetaFeldEindeutig";
inline constexpr char KEY_Feldnamen_Eindeutig[] = "Feldnamen_Eindeutig";
inline constexpr char KEY_MitOberflaeche[] = "MitOberflaeche";
inline constexpr char KEY_Teilgenerierung[] = "Teilgenerierung";
inline constexpr char KEY_Pflichtfeld[] = "Pflichtfeld";
inline constexpr char KEY_PflichtFelder[] = "PflichtFelder";
inline constexpr char KEY_Pflichtmenge[] = "Pflichtmenge";
inline constexpr char KEY_PflichtmengenPruefung[] = "PflichtmengenPruefung";
inline constexpr char KEY_Jahressteuer[] = "Jahressteuer";
inline constexpr char KEY_ZuordnungQuellfelder[] = "ZuordnungQuellfelder";
inline constexpr char KEY_ZuordnungReferenzierteQuellfelder[] = "ZuordnungReferenzierteQuellfelder";
inline constexpr char KEY_QuellDatenarten[] = "QuellDatenarten";
inline constexpr char KEY_ZielDatenart[] = "ZielDatenart";
inline constexpr char KEY_ZuordnungEinfuelldaten[] = "ZuordnungEinfuelldaten";
inline constexpr char KEY_ZuordnungBenoetigteZielFelder[] = "ZuordnungBenoetigteZielFelder";
inline constexpr char KEY_AdditivPflichtfeld[] = "AdditivPflichtfeld";
inline constexpr char KEY_AdditivPflichtmenge[] = "AdditivPflichtmenge";
inline constexpr char KEY_VordruckPflichtfeld[] = "VordruckPflichtfeld";
inline constexpr char KEY_VordruckPflichtmenge[] = "VordruckPflichtmenge";
inline constexpr char KEY_UsbIndexFelderNamen[] = "UsbIndexFelderNamen";

// A form
inline constexpr char KEY_Name[] = "Name";
inline constexpr char KEY_MaxAnzahl[] = "MaxAnzahl";
inline constexpr char KEY_MaxUsb[] = "MaxUsb";
inline constexpr char KEY_USBIndexFeld[] = "USBIndexFeld";
inline constexpr char KEY_Regeln[] = "Regeln";

// A field
inline constexpr char KEY_PfadName[] = "PfadName";
inline constexpr char KEY_Vordruck[] = "Vordruck";
inline constexpr char KEY_MaxZeile[] = "MaxZeile";
inline constexpr char KEY_MaxLaenge[] = "MaxLaenge";
inline constexpr char KEY_MinLaenge[] = "MinLaenge";
inline constexpr char KEY_Feldtyp[] = "Feldtyp";
inline constexpr char KEY_Muster[] = "Muster";
inline constexpr char KEY_Fehlertext[] = "Fehlertext";
inline constexpr char KEY_Zeilenumbruch[] = "Zeilenumbruch";
inline constexpr char KEY_Vorzeichen[] = "Vorzeichen";
inline constexpr char KEY_Nachkommastellen[] = "Nachkommastellen";
inline constexpr char KEY_MaxNachkommastellen[] = "MaxNachkommastellen";
inline constexpr char KEY_Vorkommastellen[] = "Vorkommastellen";
inline constexpr char KEY_NullErlaubt[] = "NullErlaubt";
inline constexpr char KEY_FuehrendeNullen[] = "FuehrendeNullen";
inline constexpr char KEY_Format[] = "Format";
inline constexpr char KEY_Zusatzpruefung[] = "Zusatzpruefung";
inline constexpr char KEY_KZ[] = "KZ";
inline constexpr char KEY_SB[] = "SB";
inline constexpr char KEY_XPathTemplate[] = "XPathTemplate";
inline constexpr char KEY_WertWahr[] = "WertWahr";
inline constexpr char KEY_WertFalsch[] = "WertFalsch";
inline constexpr char KEY_EnumerationWerte[] = "EnumerationWerte";
inline constexpr char KEY_DezimalTrenner[] = "DezimalTrenner";
inline constexpr char KEY_FormatKennzeichen[] = "FormatKennzeichen";
inline constexpr char KEY_UniqueName[] = "UniqueName";
inline constexpr char KEY_EingefuegtKennzeichen[] = "EingefuegtKennzeichen";
inline constexpr char KEY_Sonderdruck[] = "Sonderdruck";
inline constexpr char KEY_ErsteSeiteFeld[] = "ErsteSeiteFeld";
inline constexpr char KEY_EnumerationFreitextBezeichnung[] = "EnumerationFreitextBezeichnung";
inline constexpr char KEY_VordruckZeilennummer[] = "VordruckZeilennummer";
inline constexpr char KEY_PfadeUndMaxIndices[] = "PfadeUndMaxIndices";
inline constexpr char KEY_EnumerationOberflaechenwerte[] = "EnumerationOberflaechenwerte";
inline constexpr char KEY_DruckText[] = "DruckText";
inline constexpr char KEY_TeilBekanntArt[] = "TeilBekanntArt";
inline constexpr char KEY_Validierung[] = "Validierung";
inline constexpr char KEY_WertTransformation[] = "WertTransformation";
inline constexpr char KEY_WertZuordnung[] = "WertZuordnung";

// A rule
inline constexpr char KEY_Fehlercode[] = "Fehlercode";
inline constexpr char KEY_Regelart[] = "Regelart";
inline constexpr char KEY_LfdNrStart[] = "LfdNrStart";
inline constexpr char KEY_ZeileStart[] = "ZeileStart";
inline constexpr char KEY_LfdNrEnde[] = "LfdNrEnde";
inline constexpr char KEY_ZeileEnde[] = "ZeileEnde";
inline constexpr char KEY_UsbRegelMuster[] = "UsbRegelMuster";
inline constexpr char KEY_RefAppl[] = "RefAppl";
inline constexpr char KEY_RefFelder[] = "RefFelder";
inline constexpr char KEY_RefVordrucke[] = "RefVordrucke";
inline constexpr char KEY_ReferenzierteFeldIdentifier[] = "ReferenzierteFeldIdentifier";
inline constexpr char KEY_Fehlerfeld[] = "Fehlerfeld";

// A field group
inline constexpr char KEY_RegelListe[] = "RegelListe";
inline constexpr char KEY_FelderListe[] = "FelderListe";
inline constexpr char KEY_MaxIndex[] = "MaxIndex";
inline constexpr char KEY_MaxUSB[] = "MaxUSB";

// A field assignment
inline constexpr char KEY_Quelleinheit[] = "Quelleinheit";
inline constexpr char KEY_Zieleinheit[] = "Zieleinheit";
inline constexpr char KEY_BenutzerEntscheidet[] = "BenutzerEntscheidet";

} // namespace orvaskrules_18_0
