// fk-bench-scenarios [SCENARIOS]: builds a program folder with a database of 10,000 scenarios
// (200 routes of 50, 300 locos; rows shaped as the content scan writes them) and a simulator
// folder with route and loco pictures, then times the scenario finder and editor offscreen; then
// packs every route and loco picture into archives, as bought add-ons ship them, and times again.
// Prints the first run and the median of the following runs of each step, in milliseconds, and the
// median processor time of the program's thread for the same runs.

#include "BenchProgramm.h"
#include "common/AppContext.h"
#include "common/LocalTimeZone.h"
#include "common/testing/ScriptedDialogs.h"
#include "scan/ScanStamps.h"
#include "scan/SchreibeAufgabe.h"
#include "scenarios/AufgabenSuche.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "store/Database.h"
#include "store/Handover.h"
#include "store/Settings.h"

#include "app/ui/TFrmMain.h"

#ifdef FK_HAVE_SIMGEN
#include "tools/simgen/ZipWriter.h"
#endif

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Each route gets szenarien / kRouten scenarios, and main raises a smaller argument to this count
// so every route gets at least one.
constexpr int kRouten = 200;
// Loco l is named from 100 + l, so the 300 locos are "DB BR 100 Lok" to "DB BR 399 Lok". Each
// belongs to provider l % 20.
constexpr int kLoks = 300;
// Each step runs this many times: the first run is printed on its own, and the median is taken
// over the other 14.
constexpr int kLaeufe = 15;

// The four value tables are cycled by the running scenario number n modulo their size. For
// example, n = 10 gives class kKlassen[1], season kJahreszeiten[2] and weather kWetter[2].
const char* const kKlassen[] = { "Karriere", "Standardaufgabe", "Standard mit Fahrplan" };
const char* const kJahreszeiten[] = { "Frühling", "Sommer", "Herbst", "Winter" };
const char* const kWetter[] = { "Klar", "Nebel", "Regen", "Bedeckt", "Stürmisch", "Schnee", "Bewölkt", "Windig" };
const char* const kKategorien[] = { "Dampflok", "Diesel", "Electric" };

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Used both as the database's route number and as the route's folder name, so rows and folders
// match. For example, r = 7 gives "00000000-0000-4000-8000-000000000007".
QString routeNummer(int r)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(r, 12, 10, QLatin1Char('0'));
}

QString lokName(int l)
{
    return QStringLiteral("DB BR %1 Lok").arg(100 + l);
}

// The parent folders are made first because QImage::save does not create them.
void schreibePng(const QString& path, QSize size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 130, 90));
    image.save(path, "PNG");
}

// Rows as SchreibeAufgabe writes them: the insert, then the marks set to "0".
void baueDatenbank(Database& con, const QString& rw, int szenarien)
{
    // Integer division: an argument of 10,150 gives 50 per route and still 10,000 rows, and an
    // argument of 200 gives one per route.
    const int proRoute = std::max(1, szenarien / kRouten);
    // All rows go into one transaction, committed only after the SystemDaten row.
    Transaction transaktion(con);
    for (int r = 0; r < kRouten; ++r) {
        con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName, Neu) VALUES (:N, :Name, '0')"),
            { { QStringLiteral("N"), routeNummer(r) },
                { QStringLiteral("Name"), QStringLiteral("Strecke %1").arg(r) } });
    }
    for (int l = 0; l < kLoks; ++l) {
        // LokoHTML names the same Assets/ProviderX/PackY/LocoInformation folder that the loco
        // pictures are written to below, with backslashes.
        con.execute(QStringLiteral("INSERT OR IGNORE INTO TblLoks (Lok,LokProvider,LokProdukt,LokKategorie,"
                                   "DatensatzAngelegt,LokoHTML,Deleted) VALUES (:Lok,:LokProvider,:LokProdukt,"
                                   ":LokKategorie,:DatensatzAngelegt, :LokoHTML,:Deleted)"),
            { { QStringLiteral("Lok"), lokName(l) },
                { QStringLiteral("LokProvider"), QStringLiteral("Provider%1").arg(l % 20) },
                { QStringLiteral("LokProdukt"), QStringLiteral("Pack%1").arg(l) },
                { QStringLiteral("LokKategorie"), text(kKategorien[l % 3]) },
                { QStringLiteral("DatensatzAngelegt"), QStringLiteral("05.03.2024 14:07:09") },
                { QStringLiteral("LokoHTML"),
                    QStringLiteral("\\Assets\\Provider%1\\Pack%2\\LocoInformation").arg(l % 20).arg(l) },
                { QStringLiteral("Deleted"), QStringLiteral("0") } });
    }
    // Repeated texts give each row a description and briefing of realistic length.
    const QString beschreibung
        = QStringLiteral("Eine Fahrt über die Strecke mit mehreren Halten und Kreuzungen. ").repeated(8);
    const QString briefing
        = QStringLiteral("Fahre den Zug pünktlich und sicher an sein Ziel. Achte auf die Signale. ").repeated(14);
    // The stamps and the set of known locos are passed to every SchreibeAufgabe call, so their
    // state carries across all scenarios.
    ScanStamps stamps;
    QSet<QByteArray> bekannteLoks;
    int n = 0;
    for (int r = 0; r < kRouten; ++r) {
        for (int s = 0; s < proRoute; ++s, ++n) {
            // The id is unique through n. For example, n = 51, s = 1, r = 1 gives
            // "00000033-0001-4abc-9def-000000000001".
            const QString scenario = QStringLiteral("%1-%2-4abc-9def-%3")
                                         .arg(n, 8, 16, QLatin1Char('0'))
                                         .arg(s, 4, 10, QLatin1Char('0'))
                                         .arg(r, 12, 10, QLatin1Char('0'));
            // Written by the scan's own writer, so the rows are exactly what a scan leaves.
            AufgabenSatz satz;
            // Odd n gives "RE" and even n gives "IC". For example, n = 3 gives "RE 111 nach
            // Station 3".
            satz.scenarioName
                = QStringLiteral("%1 %2 nach Station %3").arg(text(n % 2 ? "RE" : "IC")).arg(n * 37 % 9973).arg(s);
            satz.beschreibung = beschreibung;
            satz.briefing = briefing;
            satz.scenarioClass = text(kKlassen[n % 3]);
            // For example, n = 75 gives "03:15".
            satz.startZeit
                = QStringLiteral("%1:%2").arg(n % 24, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
            // The duration stays between 15 and 254.
            satz.aufgabendauer = QString::number(15 + (n * 13) % 240);
            satz.startDatum = QStringLiteral("21.06.2012");
            satz.jahreszeit = text(kJahreszeiten[n % 4]);
            satz.schwierigkeitsgrad = QString::number(1 + n % 4);
            satz.wetter = text(kWetter[n % 8]);
            // Because (n * 7) % kLoks is below kLoks, every scenario's loco is one of the rows
            // inserted above.
            satz.lok.lok = lokName((n * 7) % kLoks);
            satz.lok.startpunkt = QStringLiteral("Bahnsteig %1").arg(s % 7);
            SchreibeAufgabe(con, routeNummer(r), scenario, satz, UpdateMode::Update, stamps, bekannteLoks);
        }
    }
    con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut) VALUES (:RW, :Out)"),
        { { QStringLiteral("RW"), rw }, { QStringLiteral("Out"), rw + QStringLiteral("/RoutesOut/") } });
    transaktion.commit();

    // The files are written after the commit. Each route folder gets a minimal RouteProperties.xml
    // and a 512 x 256 picture.
    for (int r = 0; r < kRouten; ++r) {
        const QString ordner = rw + QStringLiteral("/Content/Routes/") + routeNummer(r);
        QDir().mkpath(ordner);
        QFile properties(ordner + QStringLiteral("/RouteProperties.xml"));
        if (properties.open(QIODevice::WriteOnly))
            properties.write("<?xml version=\"1.0\"?><cRouteProperties/>");
        schreibePng(ordner + QStringLiteral("/RouteInformation/image.png"), QSize(512, 256));
    }
    for (int l = 0; l < kLoks; ++l) {
        schreibePng(rw + QStringLiteral("/Assets/Provider%1/Pack%2/LocoInformation/image.png").arg(l % 20).arg(l),
            QSize(256, 128));
    }
}

#ifdef FK_HAVE_SIMGEN
// With these filler entries, each route archive holds 2,002 entries, of which two are real.
constexpr int kFueller = 2000;

// Gives an empty array when the file cannot be opened.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turns the simulator folder into what bought add-ons ship: every route's properties file and
// picture packed in the route's archive among many other entries, and every loco picture packed in
// an archive of its provider.
void packe(const QString& rw)
{
    // The loose files are read into the entries before they are removed, so only the archive keeps
    // them.
    for (int r = 0; r < kRouten; ++r) {
        const QString ordner = rw + QStringLiteral("/Content/Routes/") + routeNummer(r);
        QList<simgen::ZipEntry> entries;
        for (int i = 0; i < kFueller; ++i)
            entries.append({ QStringLiteral("Networks/Tiles/+0000%1+000000.bin").arg(i), QByteArray(16, 'x') });
        entries.append(
            { QStringLiteral("RouteProperties.xml"), fileBytes(ordner + QStringLiteral("/RouteProperties.xml")) });
        entries.append({ QStringLiteral("RouteInformation/image.png"),
            fileBytes(ordner + QStringLiteral("/RouteInformation/image.png")) });
        simgen::writeZip(ordner + QStringLiteral("/MainContent.ap"), entries);
        QFile::remove(ordner + QStringLiteral("/RouteProperties.xml"));
        QDir(ordner + QStringLiteral("/RouteInformation")).removeRecursively();
    }
    // Pictures are grouped by l % 20: the 300 locos give 20 provider archives of 15 pictures each.
    // Entry names are relative to the provider folder, so Pack7/LocoInformation/image.png ends up
    // in Provider7/Provider7.ap.
    QHash<int, QList<simgen::ZipEntry>> jeProvider;
    for (int l = 0; l < kLoks; ++l) {
        const QString bild = QStringLiteral("Pack%1/LocoInformation/image.png").arg(l);
        const QString provider = rw + QStringLiteral("/Assets/Provider%1/").arg(l % 20);
        jeProvider[l % 20].append({ bild, fileBytes(provider + bild) });
        QDir(provider + QStringLiteral("Pack%1").arg(l)).removeRecursively();
    }
    for (auto it = jeProvider.begin(); it != jeProvider.end(); ++it)
        simgen::writeZip(rw + QStringLiteral("/Assets/Provider%1/Provider%1.ap").arg(it.key()), it.value());
}
#endif

// Holds the first run's wall time, and the medians of the remaining wall and thread times, all in
// milliseconds.
struct Messung
{
    double erster = 0;
    double median = 0;
    double cpuMedian = 0;
};

// Processor time of this thread: on a machine busy with other work it still shows what the step costs.
double cpuMs()
{
    // CLOCK_THREAD_CPUTIME_ID counts only the calling thread, so work done on other threads is
    // left out.
    timespec jetzt {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &jetzt);
    return double(jetzt.tv_sec) * 1e3 + double(jetzt.tv_nsec) / 1e6;
}

// Takes a copy, drops the first run and sorts the rest. With the 14 values left from 15 runs,
// index 7 picks the upper of the two middle values. It needs at least two entries.
double medianOhneErsten(std::vector<double> zeiten)
{
    std::vector<double> rest(zeiten.begin() + 1, zeiten.end());
    std::sort(rest.begin(), rest.end());
    return rest[rest.size() / 2];
}

// The step runs kLaeufe times, with wall and thread time measured around the same call.
Messung miss(const std::function<void()>& schritt)
{
    std::vector<double> zeiten;
    std::vector<double> cpu;
    for (int i = 0; i < kLaeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        const double cpuStart = cpuMs();
        schritt();
        cpu.push_back(cpuMs() - cpuStart);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    Messung m;
    m.erster = zeiten.front();
    m.median = medianOhneErsten(zeiten);
    m.cpuMedian = medianOhneErsten(cpu);
    return m;
}

void zeige(const char* name, const Messung& m)
{
    std::printf("%-58s first %8.2f ms   median %8.2f ms   (cpu %8.2f ms)\n", name, m.erster, m.median, m.cpuMedian);
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    // This must be set before the QApplication is constructed, which is when the platform is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Text that is not a number converts to 0 and so becomes kRouten. Without an argument, 10,000
    // scenarios are built.
    const int szenarien = argc > 1 ? std::max(kRouten, QString::fromLocal8Bit(argv[1]).toInt()) : 10000;

    // Provides the program folder, the simulator folder and the open database that everything
    // below uses.
    BenchProgramm umgebung;
    const QString& programFolder = umgebung.programFolder;
    const QString& rw = umgebung.rwVerzeichnis;
    Database& con = umgebung.con;
    QElapsedTimer aufbau;
    aufbau.start();
    baueDatenbank(con, rw, szenarien);
    // The settings are loaded only once the rows are in the database.
    Settings settings = Settings::load(con);
    ScriptedDialogs dialogs;
    AppContext context { programFolder, con, settings, dialogs };
    std::printf("database: %d scenarios, %d routes, %d locos (built in %lld ms)\n",
        con.count(QStringLiteral("select count(*) from TblAufgaben")), kRouten, kLoks, aufbau.elapsed());

    // The last stored row: its name lookup scans the whole table.
    const QString letzterName
        = con.scalar(QStringLiteral("select ScenarioName from TblAufgaben order by rowid desc limit 1"));
    // Kept so that uebergebeId can hand it over before the editor is timed.
    const QString letzteId = con.scalar(QStringLiteral("select id from TblAufgaben order by rowid desc limit 1"));

    // In the program every window opens from the main window, which has already set up Qt's style,
    // fonts and pictures; without it the first figure below would time that set-up.
    TFrmMain hauptfenster(context);
    hauptfenster.starte();
    hauptfenster.show();
    QApplication::processEvents();

    // Each run builds and destroys a new finder.
    zeige("open the finder (TFrmAufgaben, incl. first search)", miss([&] { TFrmAufgaben finder(context); }));

    // This one finder is kept for every step below. Its list and weather box are found by their
    // object names.
    TFrmAufgaben finder(context);
    auto* liste = finder.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    auto* wetter = finder.findChild<QComboBox*>(QStringLiteral("ComboWetter"));
    std::printf("  finder lists %d scenarios\n", int(liste->count()));
    zeige("search, no filter (all 10,000 listed)", miss([&] { finder.Suchen(); }));
    // kWetter has 8 entries, so "Regen" (n % 8 == 2) matches 1,250 of 10,000 rows.
    wetter->setCurrentIndex(wetter->findText(QStringLiteral("Regen")));
    zeige("search, weather filter", miss([&] { finder.Suchen(); }));
    std::printf("  finder lists %d scenarios\n", int(liste->count()));
    // Clearing the filter and searching again puts every scenario back in the list for the steps
    // that follow.
    wetter->setCurrentIndex(-1);
    finder.Suchen();

    // This times the query layer without the window, with a filter left at its defaults.
    AufgabenFilter alle;
    zeige("  search statement alone, no filter", miss([&] { AufgabenSuche::suche(con, alle); }));
    zeige("  name lookup of ZeigeAufgabe alone (last row, full scan)", miss([&] {
        SqlQuery q = con.query(QStringLiteral("select * from TblAufgaben where ScenarioName=:ScenarioName"),
            { { QStringLiteral("ScenarioName"), letzterName } });
        q.next();
    }));
    zeige("  ZeigeAufgabe values alone (last row)", miss([&] { AufgabenSuche::zeigeAufgabe(con, letzterName); }));
    // Every run selects this same row, so each figure is for the last stored scenario.
    const int index = liste->findText(letzterName);
    zeige("show one scenario (AufgabeAnzeigen, last row, pictures)", miss([&] {
        liste->setCurrentIndex(index);
        finder.AufgabeAnzeigen();
    }));

    // Moving down the list row by row: the rows of neighbouring names belong to different routes.
    constexpr int kZeilen = 50;
    // The walk covers the first 50 entries of the list in order. Each one is selected and shown.
    const auto gehe = [&] {
        for (int i = 0; i < kZeilen; ++i) {
            liste->setCurrentIndex(i);
            finder.AufgabeAnzeigen();
        }
    };
    zeige("move through 50 rows, loose pictures (whole walk)", miss(gehe));

    // Hands over the last row's id before the editor runs, which are labelled as opening the last
    // row.
    uebergebeId(con, letzteId);
    zeige("open the editor (TFrmAufgabeBearbeiten, last row)", miss([&] { TFrmAufgabeBearbeiten editor(context); }));

#ifdef FK_HAVE_SIMGEN
    // Packing comes only after all the loose figures, because it removes the loose files those
    // figures read.
    packe(rw);
    std::printf("routes and loco pictures packed (%d filler entries per route archive)\n", kFueller);
    // Before timing, this checks that the packed route picture is still found as a file and the
    // loco picture still has data. If not, it prints a message and returns 1 rather than timing a
    // failed lookup.
    const AufgabenDetail gepackt = AufgabenSuche::zeigeAufgabe(con, letzterName);
    if (gepackt.ausgelagert || gepackt.routenBild != AufgabenDetail::RoutenBild::Datei
        || gepackt.lokBildDaten.isEmpty()) {
        std::printf("the packed route or its pictures were not found\n");
        return 1;
    }
    zeige("show one scenario, packed (last row, pictures)", miss([&] {
        liste->setCurrentIndex(index);
        finder.AufgabeAnzeigen();
    }));
    zeige("move through 50 rows, packed pictures (whole walk)", miss(gehe));
    zeige("open the editor, packed (last row)", miss([&] { TFrmAufgabeBearbeiten editor(context); }));
#endif
    // Any dialog shown during the runs makes the benchmark print its texts and return 1.
    if (!dialogs.shown().isEmpty()) {
        std::printf("unexpected dialogs:\n");
        for (const QString& t : dialogs.texts())
            std::printf("  %s\n", qPrintable(t));
        return 1;
    }
    return 0;
}
