/*
 * Builds the demo data that the screenshots run on. Constant tables of routes, locos and scenarios
 * are written into a fresh database in one transaction, together with a backup date and the
 * settings row. DemoUmgebung first creates the temporary program and simulator folders, an empty
 * program file and one folder per scenario. It then creates the schema, readies a backup file,
 * fills in the data and loads the settings from the filled row, in that order. Scenarios refer to
 * their route by index into the route table. Several of their date columns become NULL unless a
 * flag is "1" or a time is given.
 */
#include "DemoDaten.h"

#include "store/Backup.h"
#include "store/Schema.h"

#include <QDir>
#include <QFile>

namespace {

// One row of TblRouten. neu is stored as the text "0" or "1", not as a number.
struct DemoRoute
{
    const char* nummer;
    const char* name;
    const char* neu;
};

// Scenarios refer to these rows by their position (0 to 3), so reordering this table moves
// scenarios to other routes.
const DemoRoute kRouten[] = {
    { "a1b2c3d4-0001-4e5f-8a9b-000000000001", "Hamburg - Hannover", "0" },
    { "a1b2c3d4-0002-4e5f-8a9b-000000000002", "Köln - Dortmund", "0" },
    { "a1b2c3d4-0003-4e5f-8a9b-000000000003", "Semmeringbahn", "1" },
    { "a1b2c3d4-0004-4e5f-8a9b-000000000004", "Schwarzwaldbahn", "0" },
};

// One row of TblLoks. provider and produkt also build the loco's asset path.
struct DemoLok
{
    const char* lok;
    const char* produkt;
    const char* kategorie;
    const char* provider;
};

// DemoAufgabe.lok names must match a lok here, since scenarios refer to locos only by this text.
const DemoLok kLoks[] = {
    { "DB BR 101", "BR101Pack", "Electric", "RSC" },
    { "DB BR 218", "BR218Pack", "Diesel", "RSC" },
    { "ÖBB 1044", "Semmering", "Electric", "3DZUG" },
    { "DB BR 52", "BR52Pack", "Dampflok", "DTG" },
    { "DB BR 294", "BR294Pack", "Diesel", "DTG" },
};

// One row of TblAufgaben. All flag fields are the texts "0" or "1". The code compares them with
// "1", so any other text counts as not set.
struct DemoAufgabe
{
    // Index into kRouten; it must lie in 0..3, because it is used unchecked as an array index.
    int route;
    const char* nummer;
    const char* name;
    const char* klasse;
    const char* startZeit;
    // Minutes, turned into text for the Aufgabendauer column.
    int dauer;
    const char* jahreszeit;
    const char* schwierigkeit;
    const char* wetter;
    const char* lok;
    const char* inFahrplan;
    const char* abgeschlossen;
    const char* vorgemerkt;
    const char* neu;
    // An empty string means never driven and is stored as NULL. When the scenario is completed,
    // this value also serves as its completion date.
    const char* zuletztGefahren;
    const char* angelegt;
    const char* kommentar;
    const char* bewertung;
};

// Three scenarios per route, in route order. The three completed rows (sc-hh-01, sc-kd-01,
// sc-sw-01) each carry a last-driven time, so their completion date is never empty.
const DemoAufgabe kAufgaben[] = {
    { 0, "sc-hh-01", "IC 2022 nach Hannover", "Standardaufgabe", "07:12", 45, "Sommer", "2", "Klar", "DB BR 101", "1",
        "1", "0", "0", "2024-03-02 20:15:41", "2024-01-12 18:02:11", "Schöne Strecke, pünktlich angekommen.", "5" },
    { 0, "sc-hh-02", "Güterzug nach Maschen", "Karriere", "22:40", 50, "Winter", "3", "Schnee", "DB BR 294", "1", "0",
        "1", "0", "", "2024-01-12 18:02:12", "", "" },
    { 0, "sc-hh-03", "Leerfahrt Eidelstedt", "Standard mit Fahrplan", "05:30", 30, "Herbst", "1", "Nebel", "DB BR 218",
        "1", "0", "0", "0", "2024-02-18 09:44:03", "2024-01-12 18:02:13", "", "3" },
    { 1, "sc-kd-01", "RE 1 im Berufsverkehr", "Karriere", "16:05", 70, "Frühling", "3", "Regen", "DB BR 101", "0", "1",
        "0", "0", "2024-02-27 21:03:55", "2024-01-12 18:02:20", "Viel Verkehr, gute Übung.", "4" },
    { 1, "sc-kd-02", "Rangieren in Hagen", "Standardaufgabe", "11:20", 40, "Sommer", "2", "Bewölkt", "DB BR 294", "0",
        "0", "1", "0", "", "2024-01-12 18:02:21", "", "" },
    { 1, "sc-kd-03", "Nachtzug nach Dortmund", "Standard mit Fahrplan", "23:55", 90, "Winter", "4", "Stürmisch",
        "DB BR 101", "0", "0", "0", "0", "", "2024-01-12 18:02:22", "", "" },
    { 2, "sc-sm-01", "Über den Semmering", "Karriere", "08:00", 95, "Herbst", "4", "Bedeckt", "ÖBB 1044", "0", "0", "0",
        "1", "", "2024-03-04 19:30:10", "", "" },
    { 2, "sc-sm-02", "Schiebedienst in Payerbach", "Standardaufgabe", "13:45", 60, "Sommer", "3", "Klar", "ÖBB 1044",
        "0", "0", "1", "1", "", "2024-03-04 19:30:11", "", "" },
    { 2, "sc-sm-03", "Sonderzug zum Viadukt", "Standard mit Fahrplan", "10:10", 55, "Frühling", "2", "Klar", "DB BR 52",
        "0", "0", "0", "1", "", "2024-03-04 19:30:12", "", "" },
    { 3, "sc-sw-01", "Dampf im Schwarzwald", "Standardaufgabe", "09:15", 80, "Herbst", "3", "Nebel", "DB BR 52", "0",
        "1", "0", "0", "2024-01-30 17:12:00", "2024-01-12 18:02:30", "Anspruchsvoll am Berg.", "5" },
    { 3, "sc-sw-02", "Regionalbahn nach Triberg", "Karriere", "14:30", 35, "Sommer", "1", "Klar", "DB BR 218", "0", "0",
        "0", "0", "", "2024-01-12 18:02:31", "", "" },
    { 3, "sc-sw-03", "Bauzug bei Hornberg", "Standardaufgabe", "06:20", 65, "Winter", "2", "Schnee", "DB BR 294", "0",
        "0", "0", "0", "", "2024-01-12 18:02:32", "", "" },
};

// The tables hold UTF-8 literals such as the umlaut names, so they are decoded as UTF-8 rather
// than Latin-1.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// mkpath also creates every missing parent folder. The result is ignored.
void legeOrdnerAn(const QString& pfad)
{
    QDir().mkpath(pfad);
}

} // namespace

void fuelleDemoDaten(Database& con, const QString& simulatorOrdner)
{
    // All inserts below belong to this one transaction. They are committed together only at the
    // end, after the settings row.
    Transaction transaktion(con);
    for (const DemoRoute& r : kRouten) {
        con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName, Neu) VALUES (:Nr, :Name, :Neu)"),
            { { QStringLiteral("Nr"), text(r.nummer) }, { QStringLiteral("Name"), text(r.name) },
                { QStringLiteral("Neu"), text(r.neu) } });
    }
    for (const DemoLok& l : kLoks) {
        // The LokoHTML column gets "\Assets\<provider>\<product>" with backslashes, e.g.
        // "\Assets\RSC\BR101Pack" for the first loco.
        con.execute(
            QStringLiteral("INSERT INTO TblLoks (Lok, LokProdukt, LokKategorie, LokProvider, DatensatzAngelegt, "
                           "LokoHTML) VALUES (:Lok, :Produkt, :Kategorie, :Provider, :Angelegt, :Html)"),
            { { QStringLiteral("Lok"), text(l.lok) }, { QStringLiteral("Produkt"), text(l.produkt) },
                { QStringLiteral("Kategorie"), text(l.kategorie) }, { QStringLiteral("Provider"), text(l.provider) },
                { QStringLiteral("Angelegt"), QStringLiteral("12.01.2024 18:02:11") },
                { QStringLiteral("Html"),
                    QStringLiteral("\\Assets\\") + text(l.provider) + QLatin1Char('\\') + text(l.produkt) } });
    }
    for (const DemoAufgabe& a : kAufgaben) {
        // The route's number, which also prefixes the scenario id.
        const QString route = text(kRouten[a.route].nummer);
        // Marks rows that carry player data. A row counts if it has a non-empty comment, a
        // last-driven time, or a timetable or bookmark flag of "1". Such rows get an update time;
        // the others keep NULL. Example: sc-hh-02 has no comment and no time, but its timetable
        // flag is "1", so it counts. sc-sw-02 has none of these and stays NULL.
        const bool nutzerDaten
            = *a.kommentar || *a.zuletztGefahren || QByteArray(a.inFahrplan) == "1" || QByteArray(a.vorgemerkt) == "1";
        // The id is the route number followed directly by the scenario number, with no separator.
        // The editor shot hands over exactly such an id. Gespeichert and Deleted are always
        // written as the text '0'.
        con.execute(
            QStringLiteral(
                "INSERT INTO TblAufgaben (id, RoutenNummer, ScenarioName, ScenarioNummer, Beschreibung, Briefing, "
                "Startpunkt, ScenarioClass, StartZeit, Aufgabendauer, StartDatum, Jahreszeit, Schwierigkeitsgrad, "
                "Wetter, Lok, InFahrplan, InFahrplanAufgenommen, ZuletztGefahren, AufgabeAbgeschlossen, "
                "Vorgemerkt, "
                "Komentar, Bewertung, DatensatzAngelegt, DatensatzAktualisiert, Neu, AufgAbgDatum, "
                "VorgemerktDatum, "
                "Gespeichert, Deleted) VALUES (:id, :Route, :Name, :Nummer, :Beschreibung, :Briefing, :Start, "
                ":Klasse, :Zeit, :Dauer, :Datum, :Jahreszeit, :Grad, :Wetter, :Lok, :Fahrplan, :Aufgenommen, "
                ":Gefahren, :Abgeschlossen, :Vorgemerkt, :Kommentar, :Bewertung, :Angelegt, :Aktualisiert, :Neu, "
                ":AbgDatum, :VormDatum, '0', '0')"),
            {
                { QStringLiteral("id"), route + text(a.nummer) },
                { QStringLiteral("Route"), route },
                { QStringLiteral("Name"), text(a.name) },
                { QStringLiteral("Nummer"), text(a.nummer) },
                { QStringLiteral("Beschreibung"),
                    text(a.name) + QStringLiteral(" auf der Strecke ") + text(kRouten[a.route].name)
                        + QLatin1Char('.') },
                { QStringLiteral("Briefing"),
                    QStringLiteral("Fahre den Zug pünktlich und sicher an sein Ziel. Achte auf die Signale.") },
                { QStringLiteral("Start"), QStringLiteral("Bahnsteig 3") },
                { QStringLiteral("Klasse"), text(a.klasse) },
                { QStringLiteral("Zeit"), text(a.startZeit) },
                { QStringLiteral("Dauer"), QString::number(a.dauer) },
                { QStringLiteral("Datum"), QStringLiteral("2024-06-21") },
                { QStringLiteral("Jahreszeit"), text(a.jahreszeit) },
                { QStringLiteral("Grad"), text(a.schwierigkeit) },
                { QStringLiteral("Wetter"), text(a.wetter) },
                { QStringLiteral("Lok"), text(a.lok) },
                { QStringLiteral("Fahrplan"), text(a.inFahrplan) },
                { QStringLiteral("Aufgenommen"),
                    QByteArray(a.inFahrplan) == "1" ? std::optional(QStringLiteral("2024-02-10 19:00:00"))
                                                    : std::nullopt },
                { QStringLiteral("Gefahren"),
                    *a.zuletztGefahren ? std::optional(text(a.zuletztGefahren)) : std::nullopt },
                { QStringLiteral("Abgeschlossen"), text(a.abgeschlossen) },
                { QStringLiteral("Vorgemerkt"), text(a.vorgemerkt) },
                { QStringLiteral("Kommentar"), text(a.kommentar) },
                { QStringLiteral("Bewertung"), text(a.bewertung) },
                { QStringLiteral("Angelegt"), text(a.angelegt) },
                { QStringLiteral("Aktualisiert"),
                    nutzerDaten ? std::optional(QStringLiteral("2024-03-02 20:16:00")) : std::nullopt },
                { QStringLiteral("Neu"), text(a.neu) },
                { QStringLiteral("AbgDatum"),
                    QByteArray(a.abgeschlossen) == "1" ? std::optional(text(a.zuletztGefahren)) : std::nullopt },
                { QStringLiteral("VormDatum"),
                    QByteArray(a.vorgemerkt) == "1" ? std::optional(QStringLiteral("2024-02-20 21:40:00"))
                                                    : std::nullopt },
            });
    }
    // A single backup date, so that the main window has one to show.
    con.execute(QStringLiteral("INSERT INTO TblBackupDatum (BackupDatum) VALUES ('2024-03-03 10:05:00')"));
    // The program path points at the empty file that the DemoUmgebung constructor creates.
    const QString programm = simulatorOrdner + QStringLiteral("/RailWorks.exe");
    // Unlike the scan tool's settings row, the editor columns are filled here with sample program
    // paths. RouteOut points at the RoutesOut folder that the constructor creates inside the
    // simulator folder.
    con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis,PfadTS,TextEditor,BildEditor,PDFReader,"
                               "HTMLEditor,RouteOut) values (:RWVerzeichnis,:PfadTS,:TextEditor,:BildEditor,"
                               ":PDFReader,:HTMLEditor,:RouteOut)"),
        {
            { QStringLiteral("RWVerzeichnis"), simulatorOrdner },
            { QStringLiteral("PfadTS"), programm },
            { QStringLiteral("TextEditor"), QStringLiteral("/usr/bin/gedit") },
            { QStringLiteral("BildEditor"), QStringLiteral("/usr/bin/gimp") },
            { QStringLiteral("PDFReader"), QStringLiteral("/usr/bin/evince") },
            { QStringLiteral("HTMLEditor"), QStringLiteral("/usr/bin/bluefish") },
            { QStringLiteral("RouteOut"), simulatorOrdner + QStringLiteral("/RoutesOut/") },
        });
    // The commit comes last, so the routes, locos, scenarios, backup date and settings row are
    // committed together.
    transaktion.commit();
}

// Members are initialised in their declaration order in the header. m_dir must come before the two
// folder paths built from it, and m_context must come after m_con, m_settings and m_dialogs, which
// it is given. The XXXXXX in the template becomes a unique name, so every DemoUmgebung gets a
// folder of its own.
DemoUmgebung::DemoUmgebung()
    : m_dir(QDir::tempPath() + QStringLiteral("/fahrkontor-demo-XXXXXX"))
    , m_programFolder(QDir(m_dir.path()).filePath(QStringLiteral("programm")) + QLatin1Char('/'))
    , m_simulatorOrdner(QDir(m_dir.path()).filePath(QStringLiteral("RailWorks")))
    , m_context { m_programFolder, m_con, m_settings, m_dialogs }
{
    legeOrdnerAn(m_programFolder);
    // Creating RoutesOut also creates the simulator folder itself.
    legeOrdnerAn(m_simulatorOrdner + QStringLiteral("/RoutesOut"));
    // Opening the file for writing creates an empty file, so that the stored program path names a
    // file that exists.
    QFile programm(m_simulatorOrdner + QStringLiteral("/RailWorks.exe"));
    programm.open(QIODevice::WriteOnly);
    // Scenario folders are made under Content/Routes/<route>/Scenarios/<scenario>. Routes with
    // several scenarios reach the same route folder again, which mkpath accepts.
    for (const DemoAufgabe& a : kAufgaben) {
        legeOrdnerAn(m_simulatorOrdner + QStringLiteral("/Content/Routes/") + text(kRouten[a.route].nummer)
            + QStringLiteral("/Scenarios/") + text(a.nummer));
    }
    // The database file lies in the program folder made above, which must exist before it is
    // opened.
    m_con.open(m_context.mainDatabaseFile());
    // The schema has to exist before the backup step and the inserts, which both use its tables.
    ErstelleDatenbank(m_con);
    // A backup file beside it, so that the demo's backup date stands at start.
    stelleBackupDateiBereit(m_con, m_programFolder, m_dialogs);
    fuelleDemoDaten(m_con, m_simulatorOrdner);
    // Loaded only after the fill, so the settings come from the Systemdaten row written by
    // fuelleDemoDaten.
    m_settings = Settings::load(m_con);
}
