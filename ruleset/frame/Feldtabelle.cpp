/*
 * Turns rows that describe the fields of the form into the table of FeldEintrag that the meta
 * model and the format data read. The rows stand in constexpr arrays, FELDGRUPPEN joins each array
 * to its path, and the constructor of Feldtabelle walks groups and rows once, in the order in
 * which they are written. Each row becomes one entry, and its position is also its internal
 * number. The full paths and the split Kennzahlen do not exist as literals, so the table object
 * stores them and its entries refer to that storage. getFeldTabelle builds the object on its first
 * call and keeps it until the program ends.
 */
#include "ruleset/frame/Formate.h"
#include "ruleset/frame/Tabellen.h"
#include "ruleset/rules/Bedingung.h"

#include <deque>
#include <string>
#include <vector>

namespace wuxo_77_2011 {

using namespace orvaskrules_18_0;

namespace {

using namespace formate;

// The kind decides two things in erzeugeEintrag: pflicht sets the mandatory marks, and spalte
// raises the row limit from 1 to MAX_ZEILEN. A field has exactly one kind, so a column cannot be
// mandatory as well; that combination would need a further value here and a change to both
// comparisons. The using declaration that follows lets the rows write the bare names.
enum class Feldart {
    einzeln,
    /// A single field that every statement has to fill.
    pflicht,
    /// A column of a list, with one value for each row.
    spalte
};
using enum Feldart;

// Most rows fill the members by position, so the order of the members is part of the notation: a
// new member in the middle would shift the values of those rows, while one at the end leaves them
// alone. A row that has a printed text but no Kennzahl must write "" for the Kennzahl to reach the
// next position, as 6000016 does. Rows that set eingefuegt name their members instead and take the
// defaults for what they skip; the header rows thus become einzeln with line "0".
struct Feldzeile {
    // Text rather than a number, because the leading zero of 0100070 has to survive. It serves as
    // the name of the entry and as the last part of its path. The views in a row refer to string
    // literals, so they stay valid for the whole run and can be passed on without a copy.
    std::string_view nummer;
    // Holds the letter for the host together with the address of the description, so a row cannot
    // combine the letter of one format with the lengths of another. erzeugeEintrag takes the two
    // apart again. There is no default: a row has to name its format.
    Format format;
    Feldart art = einzeln;
    /// The line on the printed form; "0" for none.
    std::string_view zeile = "0";
    /// Subject area and number, as users know the field.
    std::string_view kennzahl;
    // Empty where the row gives no text. It does not identify a field: 6005901 and 6005902 carry
    // the same words and differ in number and Kennzahl. Long texts are written as several adjacent
    // literals, which the language joins without a separator, so the space between two words must
    // stand inside one of the pieces.
    std::string_view druckText;
    /// The mark of a field that is inserted into the case rather than read off the form.
    std::string_view eingefuegt;
};

/// The header of the case, which the plug-in fills in.
constexpr Feldzeile KOPF[] = {
    {.nummer = "0100070", .format = TEXT_999, .eingefuegt = "J"},
    {.nummer = "0100071", .format = TEXT_999, .eingefuegt = "J"},
    {.nummer = "0100072", .format = TEXT_999, .eingefuegt = "J"},
    {.nummer = "0100073", .format = TEXT_999, .eingefuegt = "J"},
    {.nummer = "0100074", .format = TEXT_999, .eingefuegt = "J"},
    {.nummer = "0100075", .format = TEXT_999, .eingefuegt = "J"},
    {.nummer = "0100076", .format = JA_NEIN, .eingefuegt = "J"},
};

/// General data, receipts and the first expenses.
constexpr Feldzeile SEITE_1[] = {
    {"6000016", TEXT_999, pflicht, "1", "", "Name / Gesellschaft / Gemeinschaft / Körperschaft"},
    {"6000011", TEXT_999, einzeln, "2"},
    {"6000022", TEXT_60, einzeln, "2"},
    {"6000023", TEXT_30, einzeln, "2", "", "Straße und Hausnummer"},
    {"6000024", POSTLEITZAHL, einzeln, "2", "", "Postleitzahl"},
    {"6000025", TEXT_29, einzeln, "2", "", "Ort"},
    {.nummer = "6000026", .format = STEUERNUMMER, .eingefuegt = "E"},
    {.nummer = "6000027",
     .format = TEXT_999,
     .zeile = "3",
     .druckText = "Leitsteuernummer",
     .eingefuegt = "P"},
    {"6000302", TAG_UND_MONAT, einzeln, "4", "15.131", "Beginn"},
    {"6000303", DATUM, einzeln, "4", "15.132", "Ende"},
    {"6000017", TEXT_25, pflicht, "5", "15.100"},
    {"6000013", ZIFFER, pflicht, "5", "15.105", "Zuordnung Anlage KAFU zu Anlage G/S/L"},
    {"6000502", JA, einzeln, "6", "15.111"},
    {"6000019", JA_NEIN, pflicht, "7", "15.120"},
    {"6000101", SALDO, einzeln, "8", "20.111",
     "Betriebseinnahmen als umsatzsteuerlicher Kleinunternehmer (nach § 19 Absatz 1 UStG)"},
    {"6000201", SALDO, einzeln, "9", "20.119",
     "davon nicht steuerbare Umsätze sowie Umsätze nach § 19 Absatz 3 Satz 1 Nummer 1 und 2 UStG"},
    {"6000301", SALDO, einzeln, "10", "20.104",
     "Betriebseinnahmen als Land- und Forstwirt, soweit die Durchschnittssatzbesteuerung nach § 24 "
     "UStG angewandt wird"},
    {"6000401", SALDO, einzeln, "11", "20.112", "Umsatzsteuerpflichtige Betriebseinnahmen"},
    {"6000501", SALDO, einzeln, "12", "20.103"},
    {"6001102", SALDO, einzeln, "13", "20.113", "davon Kapitalerträge"},
    {"6000601", SALDO, einzeln, "14", "20.140",
     "Vereinnahmte Umsatzsteuer sowie Umsatzsteuer auf unentgeltliche Wertabgaben"},
    {"6000701", BETRAG, einzeln, "15", "20.141",
     "Vom Finanzamt erstattete und ggf. verrechnete Umsatzsteuer"},
    {"6000801", SALDO, einzeln, "16", "20.102", "Veräußerung oder Entnahme von Anlagevermögen"},
    {"6000901", BETRAG, einzeln, "17", "20.106", "Private Kfz-Nutzung"},
    {"6001001", BETRAG, einzeln, "18", "20.108",
     "Sonstige Sach-, Nutzungs- und Leistungsentnahmen (z.B. private Telefonnutzung)"},
    {"6001101", SALDO, einzeln, "19", "",
     "Auflösung von Rücklagen, Ansparabschreibungen für Existenzgründer und / oder Ausgleichsposten "
     "(Übertrag aus Zeile 77)"},
    {"6001201", SALDO, pflicht, "20", "20.159", "Summe Betriebseinnahmen"},
    {"6001401", BETRAG, einzeln, "21", "25.190"},
    {"6001501", BETRAG, einzeln, "22", "25.191"},
    {"6001601", SALDO, einzeln, "23", "25.100"},
    {"6001701", SALDO, einzeln, "24", "25.110"},
    {"6001801", SALDO, einzeln, "25", "25.120"},
    {"6001901", BETRAG, einzeln, "26", "25.136"},
    {"6002001", BETRAG, einzeln, "27", "25.131"},
    {"6002101", BETRAG, einzeln, "28", "25.130"},
};

/// The other expenses.
constexpr Feldzeile SEITE_2[] = {
    {"6002201", BETRAG, einzeln, "31", "25.134"},
    {"6003102", BETRAG, einzeln, "32", "25.138"},
    {"6003121", TEXT_999, einzeln, "32"},
    {"6002301", BETRAG, einzeln, "33", "25.132"},
    {"6003302", BETRAG, einzeln, "34", "25.137"},
    {"6002401", BETRAG, einzeln, "35", "25.135"},
    {"6002601", BETRAG, einzeln, "54", "25.140"},
    {"6002701", BETRAG, einzeln, "55", "25.142"},
    {"6003702", SALDO, einzeln, "56", "25.176"},
    {"6003101", SALDO, einzeln, "51", "25.172"},
    {"6003201", SALDO, einzeln, "36", "25.150"},
    {"6003301", SALDO, einzeln, "38", "25.151"},
    {"6004001", BETRAG, einzeln, "48", "25.164"},
    {"6004002", SALDO, einzeln, "48", "25.174"},
    {"6004101", BETRAG, einzeln, "49", "25.165"},
    {"6004102", SALDO, einzeln, "49", "25.175"},
    {"6004301", BETRAG, einzeln, "52", "25.168"},
    {"6004302", SALDO, einzeln, "52", "25.177"},
    {"6004801", SALDO, einzeln, "41", "25.194"},
    {"6004901", SALDO, einzeln, "47", "25.183"},
    {"6005001", SALDO, einzeln, "44", "25.185"},
    {"6005101", BETRAG, einzeln, "45", "25.186"},
    {"6005301", SALDO, pflicht, "57", "25.199"},
    {"6005201", SALDO, einzeln, "46"},
    {"6003703", SALDO, einzeln, "37", "25.152"},
    {"6003901", SALDO, einzeln, "39", "25.280"},
    {"6004003", SALDO, einzeln, "40", "25.281"},
    {"6004202", SALDO, einzeln, "42", "25.232"},
    {"6004303", SALDO, einzeln, "43", "25.234", "Übrige Schuldzinsen"},
    {"6005002", BETRAG, einzeln, "50", "25.171"},
    {"6005102", SALDO, einzeln, "51", "25.162"},
    {"6005302", SALDO, einzeln, "53", "25.217"},
    {"6005303", SALDO, einzeln, "53", "25.218"},
};

/// Profit, reserves, withdrawals and deposits.
constexpr Feldzeile SEITE_3[] = {
    {"6005501", SALDO, pflicht, "61"},
    {"6005601", SALDO, pflicht, "62"},
    {"6006202", BETRAG, einzeln, "63", "25.188"},
    {"6006221", TEXT_999, einzeln, "63"},
    {"6004803", BETRAG, einzeln, "65", "25.184"},
    {"6004804", BETRAG, einzeln, "66", "25.187"},
    {"6004821", TEXT_999, einzeln, "66"},
    {"6005901", BETRAG, einzeln, "73", "27.187", "Rücklagen nach § 6c i. V. m. § 6b EStG, R 6.6 EStR"},
    {"6005902", BETRAG, einzeln, "73", "27.120", "Rücklagen nach § 6c i. V. m. § 6b EStG, R 6.6 EStR"},
    {"6006901", BETRAG, einzeln, "74", "27.170",
     "Übertragung von stillen Reserven nach § 6c i. V. m. § 6b EStG, R 6.6 EStR"},
    {"6006102", BETRAG, einzeln, "75", "27.122",
     "Ansparabschreibungen für Existenzgründer nach § 7g Absätze 7 und 8 EStG a.F."},
    {"6005401", BETRAG, einzeln, "76", "27.191", "Ausgleichsposten nach § 4g EStG"},
    {"6005402", BETRAG, einzeln, "76", "27.125", "Ausgleichsposten nach § 4g EStG"},
    {"6006301", BETRAG, einzeln, "77", "27.190", "Gesamtsumme (Übertrag in Zeile 46)"},
    {"6006302", BETRAG, einzeln, "77", "27.124", "Gesamtsumme (Übertrag in Zeile 19)"},
    {"6006320", TEXT_999, einzeln, "77", "", "Erläuterungen"},
    {"6006601", BETRAG, einzeln, "78", "29.122",
     "Entnahmen einschl. Sach-, Leistungs- und Nutzungsentnahmen"},
    {"6006701", BETRAG, einzeln, "79", "29.123"},
    {"6006401", BETRAG, einzeln, "64", "25.123"},
    {"6006702", SALDO, einzeln, "67", "25.250"},
    {"6006721", TEXT_999, einzeln, "67"},
    {"6006801", SALDO, pflicht, "68", "25.290"},
    {"6006902", SALDO, einzeln, "69", "25.261"},
    {"6006903", SALDO, einzeln, "69", "25.262"},
    {"6007002", SALDO, pflicht, "70", "25.293"},
    {"6007102", BETRAG, einzeln, "71", "25.271"},
    {"6007202", SALDO, pflicht, "72", "25.219"},
};

/// The sheet of the non-deductible debt interest.
constexpr Feldzeile SCHULDZINSEN[] = {
    {"6012501", BETRAG, einzeln, "5", "41.100"},  {"6012201", BETRAG, einzeln, "6", "41.200"},
    {"6012301", BETRAG, einzeln, "7", "41.210"},  {"6012401", BETRAG, einzeln, "8", "41.220"},
    {"6012402", BETRAG, einzeln, "8", "41.120"},  {"6012601", SALDO, einzeln, "9", "41.130"},
    {"6012901", BETRAG, einzeln, "11", "41.300"}, {"6013001", BETRAG, einzeln, "12", "41.310"},
    {"6012701", BETRAG, einzeln, "13", "41.320"}, {"6013801", BETRAG, einzeln, "22", "41.430"},
    {"6013201", SALDO, einzeln, "15", "41.340"},  {"6013202", BETRAG, einzeln, "15", "41.350"},
    {"6013301", SALDO, einzeln, "16", "41.360"},  {"6013401", BETRAG, einzeln, "17", "41.370"},
    {"6013501", BETRAG, einzeln, "19", "41.400"}, {"6013601", BETRAG, einzeln, "20", "41.410"},
    {"6013701", BETRAG, einzeln, "21", "41.420"}, {"6012801", BETRAG, einzeln, "14", "41.330"},
    {"6013901", BETRAG, einzeln, "23", "41.150"},
};

/// The asset list.
constexpr Feldzeile ANLAGENVERZEICHNIS[] = {
    {"6007011", TEXT_999, spalte, "3", "", "Bezeichnung"},
    {"6007012", BETRAG, spalte, "3"},
    {"6007013", BETRAG, einzeln, "3", "40.100"},
    {"6007014", BETRAG, spalte, "3"},
    {"6007015", BETRAG, einzeln, "3", "40.101"},
    {"6007016", SALDO, spalte, "3"},
    {"6007017", SALDO, einzeln, "3", "40.102"},
    {"6007020", BETRAG, spalte, "3"},
    {"6007021", BETRAG, einzeln, "3", "40.105"},
    {"6007022", BETRAG, spalte, "3"},
    {"6007023", BETRAG, einzeln, "3", "40.106"},
    {"6007031", TEXT_999, spalte, "4"},
    {"6007032", BETRAG, spalte, "4"},
    {"6007033", BETRAG, einzeln, "4", "40.110"},
    {"6007034", BETRAG, spalte, "4"},
    {"6007035", BETRAG, einzeln, "4", "40.111"},
    {"6007036", SALDO, spalte, "4"},
    {"6007037", SALDO, einzeln, "4", "40.112"},
    {"6007038", BETRAG, spalte, "4"},
    {"6007039", BETRAG, einzeln, "4", "40.114"},
    {"6007040", BETRAG, spalte, "4"},
    {"6007041", BETRAG, einzeln, "4", "40.115"},
    {"6007042", BETRAG, spalte, "4"},
    {"6007043", BETRAG, einzeln, "4", "40.116"},
    {"6007051", TEXT_999, spalte, "5"},
    {"6007052", BETRAG, spalte, "5"},
    {"6007053", BETRAG, einzeln, "5", "40.120"},
    {"6007054", BETRAG, spalte, "5"},
    {"6007055", BETRAG, einzeln, "5", "40.121"},
    {"6007056", SALDO, spalte, "5"},
    {"6007057", SALDO, einzeln, "5", "40.122"},
    {"6007058", BETRAG, spalte, "5"},
    {"6007059", BETRAG, einzeln, "5", "40.124"},
    {"6007060", BETRAG, spalte, "5"},
    {"6007061", BETRAG, einzeln, "5", "40.125"},
    {"6007062", BETRAG, spalte, "5"},
    {"6007063", BETRAG, einzeln, "5", "40.126"},
    {"6007071", BETRAG, einzeln, "6", "40.190"},
    {"6007111", TEXT_999, spalte, "7"},
    {"6007112", BETRAG, spalte, "7"},
    {"6007113", BETRAG, einzeln, "7", "40.200"},
    {"6007114", BETRAG, spalte, "7"},
    {"6007115", BETRAG, einzeln, "7", "40.201"},
    {"6007116", SALDO, spalte, "7"},
    {"6007117", SALDO, einzeln, "7", "40.202"},
    {"6007120", BETRAG, spalte, "7"},
    {"6007121", BETRAG, einzeln, "7", "40.205"},
    {"6007122", BETRAG, spalte, "7"},
    {"6007123", BETRAG, einzeln, "7", "40.206"},
    {"6007131", TEXT_999, spalte, "8"},
    {"6007132", BETRAG, spalte, "8"},
    {"6007133", BETRAG, einzeln, "8", "40.210"},
    {"6007134", BETRAG, spalte, "8"},
    {"6007135", BETRAG, einzeln, "8", "40.211"},
    {"6007136", SALDO, spalte, "8"},
    {"6007137", SALDO, einzeln, "8", "40.212"},
    {"6007138", BETRAG, spalte, "8"},
    {"6007139", BETRAG, einzeln, "8", "40.214"},
    {"6007140", BETRAG, spalte, "8"},
    {"6007141", BETRAG, einzeln, "8", "40.215"},
    {"6007142", BETRAG, spalte, "8"},
    {"6007143", BETRAG, einzeln, "8", "40.216"},
    {"6007311", TEXT_999, spalte, "10"},
    {"6007312", BETRAG, spalte, "10"},
    {"6007313", BETRAG, einzeln, "10", "40.400"},
    {"6007314", BETRAG, spalte, "10"},
    {"6007315", BETRAG, einzeln, "10", "40.401"},
    {"6007316", SALDO, spalte, "10"},
    {"6007317", SALDO, einzeln, "10", "40.402"},
    {"6007318", BETRAG, spalte, "10"},
    {"6007319", BETRAG, einzeln, "10", "40.403"},
    {"6007320", BETRAG, spalte, "10"},
    {"6007321", BETRAG, einzeln, "10", "40.404"},
    {"6007322", BETRAG, spalte, "10"},
    {"6007323", BETRAG, einzeln, "10", "40.405"},
    {"6007324", BETRAG, spalte, "10"},
    {"6007325", BETRAG, einzeln, "10", "40.406"},
    {"6007331", TEXT_999, spalte, "11"},
    {"6007332", BETRAG, spalte, "11"},
    {"6007333", BETRAG, einzeln, "11", "40.410"},
    {"6007334", BETRAG, spalte, "11"},
    {"6007335", BETRAG, einzeln, "11", "40.411"},
    {"6007336", SALDO, spalte, "11"},
    {"6007337", SALDO, einzeln, "11", "40.412"},
    {"6007338", BETRAG, spalte, "11"},
    {"6007339", BETRAG, einzeln, "11", "40.413"},
    {"6007340", BETRAG, spalte, "11"},
    {"6007341", BETRAG, einzeln, "11", "40.414"},
    {"6007342", BETRAG, spalte, "11"},
    {"6007343", BETRAG, einzeln, "11", "40.415"},
    {"6007344", BETRAG, spalte, "11"},
    {"6007345", BETRAG, einzeln, "11", "40.416"},
    {"6007351", TEXT_999, spalte, "12"},
    {"6007352", BETRAG, spalte, "12"},
    {"6007353", BETRAG, einzeln, "12", "40.420"},
    {"6007354", BETRAG, spalte, "12"},
    {"6007355", BETRAG, einzeln, "12", "40.421"},
    {"6007356", SALDO, spalte, "12"},
    {"6007357", SALDO, einzeln, "12", "40.422"},
    {"6007358", BETRAG, spalte, "12"},
    {"6007359", BETRAG, einzeln, "12", "40.423"},
    {"6007360", BETRAG, spalte, "12"},
    {"6007361", BETRAG, einzeln, "12", "40.424"},
    {"6007362", BETRAG, spalte, "12"},
    {"6007363", BETRAG, einzeln, "12", "40.425"},
    {"6007364", BETRAG, spalte, "12"},
    {"6007365", BETRAG, einzeln, "12", "40.426"},
    {"6007371", BETRAG, einzeln, "13", "40.480"},
    {"6007372", BETRAG, einzeln, "13", "40.490"},
    {"6007381", TEXT_999, spalte, "14"},
    {"6007384", BETRAG, spalte, "14"},
    {"6007385", BETRAG, spalte, "14"},
    {"6007386", BETRAG, spalte, "14"},
    {"6007393", BETRAG, einzeln, "14", "40.432"},
    {"6007394", BETRAG, einzeln, "14", "40.434"},
    {"6007395", BETRAG, einzeln, "14", "40.436"},
    {"6007411", TEXT_999, spalte, "19"},
    {"6007412", BETRAG, spalte, "19"},
    {"6007413", BETRAG, einzeln, "19", "40.500"},
    {"6007414", BETRAG, spalte, "19"},
    {"6007415", BETRAG, einzeln, "19", "40.501"},
    {"6007416", SALDO, spalte, "19"},
    {"6007417", SALDO, einzeln, "19", "40.502"},
    {"6007420", BETRAG, spalte, "19"},
    {"6007421", BETRAG, einzeln, "19", "40.505"},
    {"6007422", BETRAG, spalte, "19"},
    {"6007423", BETRAG, einzeln, "19", "40.506"},
    {"6007424", TEXT_999, spalte, "20"},
    {"6007427", BETRAG, spalte, "20"},
    {"6007428", BETRAG, einzeln, "20", "40.508"},
    {"6007431", TEXT_999, spalte, "21"},
    {"6007432", BETRAG, spalte, "21"},
    {"6007433", BETRAG, einzeln, "21", "40.510"},
    {"6007434", BETRAG, spalte, "21"},
    {"6007435", BETRAG, einzeln, "21", "40.511"},
    {"6007436", SALDO, spalte, "21"},
    {"6007437", SALDO, einzeln, "21", "40.512"},
    {"6007440", BETRAG, spalte, "21"},
    {"6007441", BETRAG, einzeln, "21", "40.515"},
    {"6007442", BETRAG, spalte, "21"},
    {"6007443", BETRAG, einzeln, "21", "40.516"},
    {"6007511", TEXT_999, spalte, "22"},
    {"6007512", BETRAG, spalte, "22"},
    {"6007513", BETRAG, einzeln, "22", "40.600"},
    {"6007514", SALDO, spalte, "22"},
    {"6007515", SALDO, einzeln, "22", "40.602"},
    {"6007516", BETRAG, spalte, "22"},
    {"6007517", BETRAG, einzeln, "22", "40.605"},
    {"6007518", BETRAG, spalte, "22"},
    {"6007519", BETRAG, einzeln, "22", "40.606"},
    {"6017391", BETRAG, einzeln, "15", "40.440"},
    {"6017392", BETRAG, einzeln, "15", "40.441"},
    {"6017393", BETRAG, einzeln, "15", "40.444"},
    {"6017394", BETRAG, einzeln, "15", "40.446"},
    {"6017399", BETRAG, einzeln, "18", "40.499"},
    {"6007224", BETRAG, einzeln, "9", "40.320"},
    {"6007225", BETRAG, einzeln, "9", "40.321"},
    {"6007226", SALDO, einzeln, "9", "40.322"},
    {"6007227", BETRAG, einzeln, "9", "40.324"},
    {"6007228", BETRAG, einzeln, "9", "40.325"},
    {"6007229", BETRAG, einzeln, "9", "40.326"},
    {"6017395", BETRAG, einzeln, "16", "40.450"},
    {"6017396", BETRAG, einzeln, "16", "40.451"},
    {"6017397", BETRAG, einzeln, "16", "40.454"},
    {"6017398", BETRAG, einzeln, "16", "40.456"},
    {"6017400", BETRAG, einzeln, "17", "40.460"},
    {"6017401", BETRAG, einzeln, "17", "40.461"},
    {"6017402", BETRAG, einzeln, "17", "40.464"},
    {"6017403", BETRAG, einzeln, "17", "40.466"},
    {"6007244", TEXT_999, spalte, "9"},
    {"6007245", BETRAG, spalte, "9"},
    {"6007246", BETRAG, spalte, "9"},
    {"6007247", SALDO, spalte, "9"},
    {"6007248", BETRAG, spalte, "9"},
    {"6007249", BETRAG, spalte, "9"},
    {"6007250", BETRAG, spalte, "9"},
};

/// Marks a case that is sent with a signature or an authentication.
constexpr Feldzeile SIGNATUR[] = {
    {.nummer = "6000021", .format = KREUZ, .eingefuegt = "S"},
};

// Gives a whole array of rows its common path, so that the rows themselves need only the field
// number.
struct Feldgruppe {
    // Written without a slash at the end, since erzeugeEintrag puts one between this path and the
    // number.
    std::string_view pfad;
    // The span takes its length from the array, so a row can be added or removed without adjusting
    // a count. It does not own the rows; they are constants with static storage and outlast each
    // use.
    std::span<const Feldzeile> zeilen;
};

// The order of the groups, and of the rows within them, fixes the internal numbers. The seven
// header rows get 0 to 6, the 35 rows of SEITE_1 get 7 to 41, and 6002201 as the first row of
// SEITE_2 gets 42. Inserting or moving a row therefore renumbers the fields behind it. An array
// that is not listed here contributes no field at all.
constexpr Feldgruppe FELDGRUPPEN[] = {
    {"/ESt1A/Nicht_zugeordnet", KOPF},     {"/KAFU/AnlKAFU801", SEITE_1},
    {"/KAFU/AnlKAFU802", SEITE_2},         {"/KAFU/AnlKAFU803", SEITE_3},
    {"/KAFU/AnlEPRZins821", SCHULDZINSEN}, {"/KAFU/AnlKAFUAnlV811", ANLAGENVERZEICHNIS},
    {"/KAFU/Nicht_zugeordnet", SIGNATUR},
};

/// The rows in the form that the meta model reads.
class Feldtabelle {
public:
    // Does all the filling. No method changes the table afterwards, which is why one object can
    // serve all callers and why the spans it hands out keep pointing at the same entries. A copy
    // of the object would be no independent table: its entries would still refer to the paths and
    // Kennzahlen of the source.
    Feldtabelle() {
        for (const Feldgruppe& gruppe : FELDGRUPPEN)
            for (const Feldzeile& zeile : gruppe.zeilen)
                eintraege_.push_back(erzeugeEintrag(gruppe.pfad, zeile));
    }

    // A view, not a copy: it must not be used after the table object is gone. Position i holds the
    // entry with the internal number i.
    std::span<const FeldEintrag> getEintraege() const { return eintraege_; }

private:
    // Not a pure conversion: each call adds a path, and for a row with a Kennzahl also a
    // KennzahlEintrag, to the storage of the table. Its result must be appended before the next
    // call, since two calls in a row would hand out the same internal number. The group path has
    // to be passed in because a row does not know its group.
    FeldEintrag erzeugeEintrag(std::string_view gruppenpfad, const Feldzeile& zeile) {
        // A mandatory field gets the text "0", the other kinds an empty text. The same value goes
        // into both number members below, so the field and its form never disagree on it.
        const std::string_view pflichtLfdNr = zeile.art == pflicht ? "0" : "";
        // The row 6000302 shows the result. It is the ninth row of SEITE_1, so 7 + 8 gives the
        // internal number 15. Its path becomes "/KAFU/AnlKAFU801/6000302", its row limit is 1
        // because it is einzeln, and it is not mandatory. Its format supplies the letter T and the
        // address of the description with "dd.MM.", and its Kennzahl "15.131" becomes one
        // KennzahlEintrag. The path is built inside the deque and not in a local string, because
        // the entry refers to the text after this method has returned.
        return {
            .interneNummer = static_cast<int>(eintraege_.size()),
            .name = zeile.nummer,
            .pfad = pfade_.emplace_back(gruppenpfad).append("/").append(zeile.nummer),
            .maxZeile = zeile.art == spalte ? MAX_ZEILEN : 1,
            .pflicht = zeile.art == pflicht,
            .pflichtLfdNr = pflichtLfdNr,
            .vordruckPflichtLfdNr = pflichtLfdNr,
            .typKennzeichen = zeile.format.kennzeichen,
            .formatBeschreibung = zeile.format.eintrag.beschreibung,
            .kennzahlen = erzeugeKennzahlen(zeile.kennzahl),
            .eingefuegtKennzeichen = zeile.eingefuegt,
            .vordruckZeilennummer = zeile.zeile,
            .druckText = zeile.druckText,
        };
    }

    // Splits the subject area from the number and returns a span over the stored result, which
    // holds one element or none. The parts are views into the literal of the row; only the small
    // KennzahlEintrag itself needs a home in the table.
    std::span<const KennzahlEintrag> erzeugeKennzahlen(std::string_view kennzahl) {
        // Without this exit a field that has no Kennzahl would get an entry with two empty parts
        // instead of an empty list. Columns of the asset list take this path, for instance
        // 6007012, while its neighbour 6007013 has 40.100.
        if (kennzahl.empty())
            return {};
        // For "15.131" the point is at position 2, so sb becomes "15" and kz becomes "131". The
        // rows have to contain the point: without one, find returns npos, npos + 1 wraps to 0, and
        // both parts would receive the whole text without any error.
        const std::size_t punkt = kennzahl.find('.');
        kennzahlen_.push_back({.kz = kennzahl.substr(punkt + 1), .sb = kennzahl.substr(0, punkt)});
        // The address of the element just added, with length 1. It stays correct when later rows
        // add more elements, because push_back on a deque leaves references to existing elements
        // valid. With a vector, the next growth would leave the earlier spans dangling.
        return {&kennzahlen_.back(), 1};
    }

    // The entries point into these two, and a deque never moves what it holds.
    std::deque<std::string> pfade_;
    // Has elements just for rows with a Kennzahl, so its positions do not match the internal
    // numbers. It can be reached through the span in an entry, not by index.
    std::deque<KennzahlEintrag> kennzahlen_;
    // May be a vector although it moves its elements while growing: nothing keeps the address of
    // an entry during construction, and the first span over it is handed out when it is complete.
    std::vector<FeldEintrag> eintraege_;
};

} // namespace

// The one way to the table from outside. The format data and the meta model both call it and
// receive views of the same entries, so their internal numbers agree.
std::span<const FeldEintrag> getFeldTabelle() {
    // Built on the first call and not at program start, so no caller depends on the order in which
    // source files are initialised. The language lets one thread do the building while others
    // wait. If the construction throws, the next call tries again.
    static const Feldtabelle tabelle;
    return tabelle.getEintraege();
}

} // namespace wuxo_77_2011
