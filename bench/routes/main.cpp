// Times the route browser on a large collection: 1,000 routes with 20,000 scenarios, one route
// holding 500 of them, every route folder in the simulator folder. Runs offscreen.

#include "BenchProgramm.h"
#include "bench/support/Messung.h"
#include "common/AppContext.h"
#include "common/LocalTimeZone.h"
#include "common/testing/ScriptedDialogs.h"
#include "routes/RouteQueries.h"
#include "routes/ui/TFrmRouten.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QUuid>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRouten = 1000;
constexpr int kAufgaben = 20000;
constexpr int kGrosseRoute = 500;
constexpr int kLoks = 150;
constexpr int kDurchlaeufe = 9;

QString guid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Creates the parent folders first; a file that cannot be opened is skipped without notice.
void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(inhalt);
}

// A route picture of the usual size.
void schreibeBild(const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).path());
    // 512 x 384 pixels, painted in 8-pixel stripes whose colour changes with y, so the PNG is not
    // a single flat colour.
    QImage bild(512, 384, QImage::Format_RGB32);
    QPainter painter(&bild);
    for (int y = 0; y < 384; y += 8)
        painter.fillRect(0, y, 512, 8, QColor(40 + y / 3, 120, 200 - y / 3));
    painter.end();
    bild.save(pfad, "PNG");
}

// Rows as the scan writes them; returns the route numbers, the large route first.
QStringList fuelleDatenbank(Database& con, const QString& rwVerzeichnis)
{
    Transaction transaction(con);
    QStringList routen;
    for (int r = 0; r < kRouten; ++r) {
        routen << guid();
        // Names are numbered by (r * 7919) % 1000; since 7919 and 1000 share no factor, each
        // number 0 to 999 comes once but scrambled, e.g. r = 1 gives 919 and r = 2 gives 838.
        con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName, Neu) VALUES (:Nr, :Name, '0')"),
            { { QStringLiteral("Nr"), routen.last() },
                { QStringLiteral("Name"), QStringLiteral("Strecke %1 – Nord-Süd").arg((r * 7919) % kRouten) } });
        // Each route also gets a folder under Content/Routes named by its id, holding only a stub
        // RouteProperties.xml.
        const QString ordner = rwVerzeichnis + QStringLiteral("/Content/Routes/") + routen.last();
        schreibe(ordner + QStringLiteral("/RouteProperties.xml"), "<cRouteProperties/>");
    }
    for (int l = 0; l < kLoks; ++l) {
        con.execute(QStringLiteral("INSERT INTO TblLoks (Lok, LokKategorie) VALUES (:Lok, :Kategorie)"),
            { { QStringLiteral("Lok"), QStringLiteral("BR %1").arg(100 + l) },
                { QStringLiteral("Kategorie"), l % 2 ? QStringLiteral("Diesel") : QStringLiteral("Elektrolok") } });
    }
    for (int i = 0; i < kAufgaben; ++i) {
        // The first 500 belong to the large route, the rest spread over the others.
        const QString route = i < kGrosseRoute ? routen[0] : routen[1 + i % (kRouten - 1)];
        const QString nummer = guid();
        con.execute(
            QStringLiteral("INSERT INTO TblAufgaben (id, RoutenNummer, ScenarioNummer, ScenarioName, "
                           "Beschreibung, Briefing, ScenarioClass, StartZeit, Aufgabendauer, Schwierigkeitsgrad, "
                           "Wetter, Lok, NieWieder, InFahrplan, AufgabeAbgeschlossen, Deleted) VALUES (:id, "
                           ":Route, :Nummer, :Name, :Beschreibung, :Briefing, 'Karriere', '07:12', :Dauer, "
                           "'3', 'Klar', :Lok, :Nie, '0', '1', '0')"),
            { { QStringLiteral("id"), route + nummer }, { QStringLiteral("Route"), route },
                { QStringLiteral("Nummer"), nummer },
                { QStringLiteral("Name"), QStringLiteral("Aufgabe %1: Güterzug nach Hof").arg((i * 31) % kAufgaben) },
                { QStringLiteral("Beschreibung"), QStringLiteral("Beschreibung ").repeated(20) },
                { QStringLiteral("Briefing"), QStringLiteral("Einweisung ").repeated(30) },
                { QStringLiteral("Dauer"), QString::number(20 + i % 160) },
                { QStringLiteral("Lok"), QStringLiteral("BR %1").arg(100 + i % (kLoks + 10)) },
                { QStringLiteral("Nie"), i % 50 == 0 ? QStringLiteral("1") : QStringLiteral("0") } });
    }
    transaction.commit();
    // Only the large route and the second route get a route picture; the show-one-route measure
    // below alternates between exactly these two.
    schreibeBild(
        rwVerzeichnis + QStringLiteral("/Content/Routes/") + routen[0] + QStringLiteral("/RouteInformation/image.png"));
    schreibeBild(
        rwVerzeichnis + QStringLiteral("/Content/Routes/") + routen[1] + QStringLiteral("/RouteInformation/image.png"));
    return routen;
}

Messung miss(const std::function<void()>& schritt, const std::function<void()>& vorher = {})
{
    // Passes the run count first, so every measure in this file uses nine runs.
    return ::miss(kDurchlaeufe, schritt, vorher);
}

void zeige(const char* was, const Messung& m, double ziel)
{
    std::printf("  %-44s work min %6.1f ms  median %6.1f ms   wall min %6.1f ms   (target %3.0f ms)\n", was, m.cpuMin,
        m.cpuMedian, m.wandMin, ziel);
}

void waehleNummer(TFrmRouten& fenster, const QString& nummer)
{
    auto* liste = fenster.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    // Selects by the route number text in ComboBox2; findText gives -1 for a number not listed,
    // which leaves no entry selected.
    liste->setCurrentIndex(liste->findText(nummer));
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    BenchProgramm umgebung;
    const QString& programFolder = umgebung.programFolder;
    const QString& rwVerzeichnis = umgebung.rwVerzeichnis;
    Database& con = umgebung.con;
    QElapsedTimer aufbau;
    aufbau.start();
    const QStringList routen = fuelleDatenbank(con, rwVerzeichnis);
    // The settings row is written after the fill and before Settings::load, with the simulator
    // folder and an out folder in the temporary directory.
    con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut) VALUES (:RW, :Out)"),
        { { QStringLiteral("RW"), rwVerzeichnis },
            { QStringLiteral("Out"), umgebung.dir.path() + QStringLiteral("/Out/") } });
    Settings settings = Settings::load(con);
    ScriptedDialogs dialogs;
    AppContext context { programFolder, con, settings, dialogs };

    // The printed counts come from the database, as a check that the fill produced the intended
    // shape.
    std::printf("Database: %d routes, %d scenarios, %d of them on the large route (built in %lld ms); %d runs each\n",
        con.count(QStringLiteral("SELECT COUNT(*) FROM TblRouten")),
        con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")),
        con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE RoutenNummer = :R"),
            { { QStringLiteral("R"), routen[0] } }),
        static_cast<long long>(aufbau.elapsed()), kDurchlaeufe);

    std::printf("Statements alone (no window)\n");
    int zeilen = 0;
    // The callback only counts, so the measure is the query and the row delivery with no widget
    // work.
    zeige("scenario rows of the large route",
        miss([&] { loadRouteScenarios(con, routen[0], [&zeilen](const QStringList&) { ++zeilen; }); }), 100);

    std::printf("TFrmRouten\n");
    // The window lives only for one run, so each run includes creation, both lists and
    // destruction.
    zeige("open (create, fill both lists)", miss([&] { TFrmRouten fenster(context); }), 100);
    // processEvents lets the layout and first paint of the show happen inside the measured step.
    zeige("open and show (first layout and paint)", miss([&] {
        TFrmRouten fenster(context);
        fenster.show();
        QApplication::processEvents();
    }),
        100);

    // One shown window is reused by the remaining measures, so they time single actions, not
    // creation.
    TFrmRouten fenster(context);
    fenster.show();
    QApplication::processEvents();
    int welche = 0;
    zeige("show one route and paint",
        miss(
            [&] {
                fenster.ZeigeRoutenNr();
                QApplication::processEvents();
            },
            [&] { waehleNummer(fenster, routen[welche++ % 2]); }),
        30);
    // The search text is set before each run, outside the clocks; only RouteSuchen is measured.
    zeige("search all routes and show the first",
        miss([&] { fenster.RouteSuchen(); },
            [&] { fenster.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("strecke")); }),
        30);
    zeige("scenario list of the large route and paint",
        miss(
            [&] {
                fenster.AufgabenAnzeigenClick();
                QApplication::processEvents();
            },
            [&] {
                fenster.ColorButton2Click();
                waehleNummer(fenster, routen[0]);
                fenster.ZeigeRoutenNr();
            }),
        100);
    fenster.ColorButton2Click();
    fenster.ColorButton4Click();
    return 0;
}
