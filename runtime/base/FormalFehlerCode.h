/*
 * Supplies the fixed texts by which formal findings are told apart, as character arrays shared by
 * every translation unit that includes them. A format definition hands its code back through the
 * `fehlercode` argument of validiere, where assigning a constant copies the characters. Comparing
 * two of the arrays with == compares addresses, so one side has to be a std::string or
 * std::string_view. Apart from one constant, the text repeats the constant's name, and renaming a
 * constant does not change the text that a finding carries.
 */
#pragma once

/// The names that a formal finding carries in place of a rule number.
namespace orvaskrules_18_0::FormalFehlerCode {

// Not codes: the rule id of every formal finding, and the rule path with which a partial check starts.
inline constexpr char formalePruefung[] = "formalePruefung";
inline constexpr char pflichtFeldPruefung[] = "pflichtFeldPruefung";

// Found by the driver
inline constexpr char falscheAnzahlIndices[] = "falscheAnzahlIndices";
// Running number, context number and line each have one code for too small and one for too great,
// so the finding tells which bound was broken.
inline constexpr char zuKleineLfdNummer[] = "zuKleineLfdNummer";
inline constexpr char zuKleineKontextnummer[] = "zuKleineKontextnummer";
inline constexpr char zuKleineZeile[] = "zuKleineZeile";
inline constexpr char zuGrosseLfdNummer[] = "zuGrosseLfdNummer";
inline constexpr char zuGrosseKontextnummer[] = "zuGrosseKontextnummer";
inline constexpr char zuGrosseZeile[] = "zuGrosseZeile";
inline constexpr char keinUsbAngegeben[] = "keinUsbAngegeben";
inline constexpr char zuKleinerUsb[] = "zuKleinerUsb";
inline constexpr char zuGrosserUsb[] = "zuGrosserUsb";
// Kept apart from zuGrosserUsb: it stands for a usb given where the maximum is zero.
inline constexpr char usbAngegebenBeiMaxUsbNull[] = "usbAngegebenBeiMaxUsbNull";
inline constexpr char feldLeer[] = "feldLeer";
inline constexpr char ZeichenNichtImZeichensatz[] = "ZeichenNichtImZeichensatz";
inline constexpr char fuehrendesBlank[] = "fuehrendesBlank";
inline constexpr char nachfolgendesBlank[] = "nachfolgendesBlank";

// Found by a format definition
inline constexpr char zahlHatUngueltigeZeichen[] = "zahlHatUngueltigeZeichen";
// The two length codes are separate from the two value codes below: "007" is three characters
// long, yet its value is 7.
inline constexpr char zahlZuKurz[] = "zahlZuKurz";
inline constexpr char zahlZuLang[] = "zahlZuLang";
inline constexpr char zahlZuKlein[] = "zahlZuKlein";
inline constexpr char zahlZuGross[] = "zahlZuGross";
inline constexpr char stelligkeitZuLang[] = "stelligkeitZuLang";
inline constexpr char zahlMitVorzeichen[] = "zahlMitVorzeichen";
inline constexpr char zahlMitPlus[] = "zahlMitPlus";
inline constexpr char zahlIstNull[] = "zahlIstNull";
inline constexpr char zahlNullEnthaeltVorzeichen[] = "zahlNullEnthaeltVorzeichen";
inline constexpr char zahlHatFuehrendeNullen[] = "zahlHatFuehrendeNullen";
inline constexpr char zahlHatDezimalTrenner[] = "zahlHatDezimalTrenner";
inline constexpr char zahlOhneDezimalTrenner[] = "zahlOhneDezimalTrenner";
// Stands for a wrong count of decimal places, whereas zahlZuvieleNachkommastellen is about too
// many only.
inline constexpr char zahlFalscheAnzahlNachkommastellen[] = "zahlFalscheAnzahlNachkommastellen";
inline constexpr char zahlZuvieleVorkommastellen[] = "zahlZuvieleVorkommastellen";
inline constexpr char zahlZuvieleNachkommastellen[] = "zahlZuvieleNachkommastellen";
inline constexpr char stringFalschesMuster[] = "stringFalschesMuster";
inline constexpr char stringZuLang[] = "stringZuLang";
inline constexpr char stringZuKurz[] = "stringZuKurz";
inline constexpr char stringMitNewline[] = "stringMitNewline";
inline constexpr char feldJaNeinFalsch[] = "feldJaNeinFalsch";
inline constexpr char feldJaFalsch[] = "feldJaFalsch";
// Distinguishes a text of the wrong shape from datumFalsch, which suits a well-formed text that
// names no real day, such as 31.02.2020.
inline constexpr char datumFormatFalsch[] = "datumFormatFalsch";
inline constexpr char datumFalsch[] = "datumFalsch";
inline constexpr char datumBereichTrennerFehlt[] = "datumBereichTrennerFehlt";
inline constexpr char datumBereichFormatFalsch[] = "datumBereichFormatFalsch";
inline constexpr char datumBereichNichtGueltig[] = "datumBereichNichtGueltig";
// The year is part of the text, so another limit would need another code. The code for the end of
// the range is worded relative to the VZ instead.
inline constexpr char datumBereichAnfangVor1960[] = "datumBereichAnfangVor1960";
inline constexpr char datumBereichEndeNachVZPlusEins[] = "datumBereichEndeNachVZPlusEins";
inline constexpr char datumBereichUmfasstMehrAlsEinJahr[] = "datumBereichUmfasstMehrAlsEinJahr";
inline constexpr char datumBereichEndeVorAnfang[] = "datumBereichEndeVorAnfang";
inline constexpr char datumBereichDatumFalsch[] = "datumBereichDatumFalsch";
inline constexpr char ungueltigeEmail[] = "ungueltigeEmail";
inline constexpr char ungueltigeBundessteuernummer[] = "ungueltigeBundessteuernummer";
inline constexpr char ungueltigeSteuernummer[] = "ungueltigeSteuernummer";
inline constexpr char ungueltigeBundesfinanzamtsnummer[] = "ungueltigeBundesfinanzamtsnummer";
// The one text that differs from its constant's name: it has umlauts where the name has "ae" and
// "ue". Use the constant instead of typing the name as a string.
inline constexpr char ungueltigesLaenderkuerzel[] = "ungueltigesLänderkürzel";
inline constexpr char ungueltigeUStIDNr[] = "ungueltigeUStIDNr";
inline constexpr char ungueltigeIDNummer[] = "ungueltigeIDNummer";
inline constexpr char testIDNummer[] = "testIDNummer";
inline constexpr char ungueltigeIBAN[] = "ungueltigeIBAN";
inline constexpr char ungueltigeBIC[] = "ungueltigeBIC";
inline constexpr char ungueltigesDatumTTMMJJ[] = "ungueltigesDatumTTMMJJ";
inline constexpr char ungueltigesDatumMMJJ[] = "ungueltigesDatumMMJJ";

} // namespace orvaskrules_18_0::FormalFehlerCode
