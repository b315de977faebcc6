#include "tests/testregelwerk/TestMeta.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace testhilfen {

using namespace orvaskrules_18_0;

namespace {

constexpr FormatBeschreibungZahl BETRAG{.vorzeichen = true,
                                        .nullErlaubt = true,
                                        .vorkommastellen = 12,
                                        .nachkommastellen = 2,
                                        .maxNachkommastellen = 2,
                                        .minLaenge = 4,
                                        .maxLaenge = 16,
                                        .geldBetrag = true};
constexpr FormatBeschreibungZahl ZAHL{.vorzeichen = true,
                                      .nullErlaubt = true,
                                      .vorkommastellen = 11,
                                      .nachkommastellen = 0,
                                      .maxNachkommastellen = 4,
                                      .minLaenge = 1,
                                      .maxLaenge = 17};
constexpr FormatBeschreibungZahl GANZE_ZAHL{
    .nullErlaubt = true, .vorkommastellen = 4, .nachkommastellen = 0, .minLaenge = 1, .maxLaenge = 4};
constexpr FormatBeschreibungString TEXT{
    .maxLaenge = 30, .feldMinLaenge = 1, .feldMaxLaenge = 30, .zeilenumbruch = true};
constexpr FormatBeschreibungDatum DATUM{
    .format = "dd.MM.yyyy", .mitWertpruefung = true, .teilBekanntArt = TeilBekanntArt::MONAT_OPTIONAL};
constexpr FormatBeschreibungDatum TAG_MONAT{.format = "dd.MM."};
constexpr FormatBeschreibungDatumBereich ZEITRAUM{
    .format = "dd.MM.yyyy", .mitWertpruefung = true, .bereichTrenner = "-"};
constexpr FormatBeschreibungObject IDNR{.minLaenge = 11, .maxLaenge = 11, .feldtyp = "IDNr"};
constexpr FormatBeschreibungObject STEUERNUMMER{.minLaenge = 13, .maxLaenge = 13, .feldtyp = "Steuernummer"};
constexpr FormatBeschreibungJa JA{.wertWahr = "X"};
constexpr FormatBeschreibungJaNein JA_NEIN{.wertWahr = "1", .wertFalsch = "2"};

constexpr std::string_view FARBEN[] = {"bl", "r", "gelb"};
constexpr std::string_view FARBNAMEN[] = {"Blau", "Rot", "Gelb"};
constexpr FormatBeschreibungEnumeration FARBE{
    .fehlertext = "'$Feld$' ist keine Farbe.", .werte = FARBEN, .oberflaechenwerte = FARBNAMEN};

constexpr FormatEintrag FORMATE[] = {&BETRAG,   &ZAHL, &GANZE_ZAHL,   &TEXT, &DATUM,   &TAG_MONAT,
                                     &ZEITRAUM, &IDNR, &STEUERNUMMER, &JA,   &JA_NEIN, &FARBE};

constexpr FeldEintrag feld(int interneNummer, std::string_view pfad, const void* format, int maxZeile = 1) {
    return {.interneNummer = interneNummer,
            .name = pfad.substr(pfad.rfind('/') + 1),
            .pfad = pfad,
            .maxZeile = maxZeile,
            .formatBeschreibung = format};
}

constexpr KennzahlEintrag KENNZAHLEN[] = {{.kz = "159", .sb = "20"},
                                          {.lfdNr = 2, .zeile = 1, .kz = "160", .sb = "21"}};

constexpr FeldEintrag FELDER[] = {
    feld(0, "/F/G/betrag", &BETRAG),
    feld(1, "/F/G/summe", &BETRAG),
    feld(2, "/F/G/posten", &BETRAG, 99),
    feld(3, "/F/G/posten2", &BETRAG, 99),
    feld(4, "/F/G/zahl", &ZAHL, 99),
    feld(5, "/F/G/text", &TEXT, 99),
    feld(6, "/F/G/text2", &TEXT, 99),
    feld(7, "/F/G/datum", &DATUM, 99),
    feld(8, "/F/G/tagmonat", &TAG_MONAT),
    feld(9, "/F/G/zeitraum", &ZEITRAUM, 99),
    feld(10, "/F/G/idnr", &IDNR),
    feld(11, "/F/G/stnr", &STEUERNUMMER),
    feld(12, "/F/N/tief", &BETRAG, 5),
    feld(13, "/U/G/usbBetrag", &BETRAG, 99),
    feld(14, "/U/G/usbNummer", &GANZE_ZAHL),
    feld(15, "/F/G/ja", &JA),
    feld(16, "/F/G/jaNein", &JA_NEIN),
    feld(17, "/F/G/farbe", &FARBE),
    {.interneNummer = 18,
     .name = "pflicht",
     .pfad = "/F/G/pflicht",
     .pflicht = true,
     .pflichtLfdNr = "0",
     .vordruckPflichtLfdNr = "0",
     .typKennzeichen = 'P',
     .formatBeschreibung = &BETRAG,
     .kennzahlen = KENNZAHLEN,
     .sonderdruck = "fett",
     .eingefuegtKennzeichen = "E",
     .ersteSeiteFeld = true,
     .vordruckZeilennummer = "20",
     .druckText = "Summe der Einnahmen"},
    {.interneNummer = 19,
     .name = "teilpflicht",
     .pfad = "/F/G/teilpflicht",
     .pflichtLfdNr = "1,3",
     .vordruckPflichtLfdNr = "2",
     .formatBeschreibung = &TEXT},
};

constexpr std::string_view BEDINGUNGEN[] = {"SteuerfallIstNeuaufnahme"};
constexpr std::string_view USB_INDEX_FELDER[] = {"usbNummer"};

constexpr int SUMMANDEN[] = {3, 2};
constexpr RegelEintrag::RefFelder SUMME_FELDER[] = {{"Summanden", SUMMANDEN}};
constexpr RegelEintrag::RefVordruck SUMME_VORDRUCKE[] = {{.position = 1, .nummer = 2}};
constexpr RegelEintrag::RefIdentifier SUMME_IDENTIFIER[] = {{2, "1,-1"}, {1, "-1,1"}};
constexpr RegelEintrag::RefIdentifier USB_IDENTIFIER[] = {{13, "-1,4", -1}};

constexpr RegelEintrag REGELN[] = {
    {.name = "Summenregel",
     .pfad = "/F/G/Summenregel",
     .fehlercode = "100",
     .fehlertext = "Die Summe stimmt nicht.",
     .regelart = "FEHLER",
     .lfdNrStart = 1,
     .lfdNrEnde = 3,
     .zeileStart = 2,
     .zeileEnde = 99,
     .refAppl = BEDINGUNGEN,
     .refFelder = SUMME_FELDER,
     .refVordrucke = SUMME_VORDRUCKE,
     .refIdentifier = SUMME_IDENTIFIER,
     .fehlerfeld = "summe"},
    {.name = "UsbRegel",
     .pfad = "/U/G/UsbRegel",
     .regelart = "HINWEIS",
     .refIdentifier = USB_IDENTIFIER,
     .usbRegelMuster = true},
};

constexpr DatenartMerkmale MERKMALE{.datenart = "TEST",
                                    .langName = "Testregelwerk",
                                    .vzZahl = 2011,
                                    .vzFuerDatumsErgaenzung = 2011,
                                    .anwendung = "test",
                                    .version = "1.0",
                                    .qrVersion = "18.6",
                                    .hostBasiert = true,
                                    .vzBasiert = true,
                                    .dezimaltrenner = ',',
                                    .maxAnzahlUsb = 9,
                                    .qrServletname = "Generator",
                                    .qrHostname = "localhost",
                                    .feldnamenEindeutig = true,
                                    .jahressteuer = true};

template <bool mitUsbIndexFeld>
constexpr ContainerEintrag CONTAINER[5] = {
    {.pfad = "/F", .maxIndex = 3},
    {.pfad = "/F/G"},
    {.pfad = "/F/N", .maxIndex = 4},
    {.pfad = "/U", .maxIndex = 2, .maxUsb = 9, .usbIndexFeld = mitUsbIndexFeld ? "/U/G/usbNummer" : ""},
    {.pfad = "/U/G"},
};

RegelwerkTabellen erzeugeTabellen(TestMeta::Optionen optionen) {
    RegelwerkTabellen tabellen{.merkmale = MERKMALE,
                               .felder = FELDER,
                               .regeln = REGELN,
                               .container = CONTAINER<false>,
                               .applikationsBedingungen = BEDINGUNGEN,
                               .ignoriereUnbekannteFelder = optionen.ignoriereUnbekannteFelder};
    if (optionen.mitUsbIndexFeld) {
        tabellen.container = CONTAINER<true>;
        tabellen.usbIndexFelderNamen = USB_INDEX_FELDER;
    }
    return tabellen;
}

const boost::gregorian::date* getBezugsdatum() {
    static const boost::gregorian::date datum(2011, 1, 1);
    return &datum;
}

std::vector<bool> erzeugeZeichensatz() {
    std::vector<bool> erlaubt(256);
    for (std::size_t code = 0; code < erlaubt.size(); ++code)
        erlaubt[code] = code == '\n' || code == '\r' || (code >= 0x20 && code <= 0x7E) || code >= 0xA1;
    return erlaubt;
}

} // namespace

TestMeta::TestMeta(Optionen optionen)
    : feldData_(FORMATE, FELDER), datenart_(erzeugeTabellen(optionen), &feldData_, getBezugsdatum()) {
    datenart_.getMetaDataValidierung()->setZeichensatz(erzeugeZeichensatz());
}

} // namespace testhilfen
