// Times the opening of the status lists and of "Was ist neu" on a database shaped like a large
// collection: 10,000 scenarios of 300 routes, 2,000 of them in each list. Runs offscreen.

#include "BenchProgramm.h"
#include "bench/support/Messung.h"
#include "common/AppContext.h"
#include "common/Stamps.h"
#include "common/testing/ScriptedDialogs.h"
#include "scenarios/StatusListen.h"
#include "scenarios/WasNeu.h"
#include "scenarios/ui/TFrmAbgeschlossene.h"
#include "scenarios/ui/TFrmFahrplan.h"
#include "scenarios/ui/TFrmVormerkungen.h"
#include "scenarios/ui/TFrmWasNeu.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QUuid>
#include <cstdio>
#include <functional>

namespace {

// Fills the database BenchProgramm provides, then times the StatusListen and WasNeu loaders with a
// callback that only counts rows, and then four windows, each once constructed and once shown.
// Every figure comes from miss over kDurchlaeufe runs and is printed as processor minimum,
// processor median and wall-clock minimum. The constants shape the data: 10,000 scenarios spread
// over 300 routes by i % kRouten, with the first four blocks of 2,000 marked for timetable,
// bookmarks, completed and new. The time to fill is taken apart and belongs to no figure.
constexpr int kRouten = 300;
constexpr int kAufgaben = 10000;
constexpr int kProListe = 2000;
constexpr int kDurchlaeufe = 7;

QString guid()
{
    // A new random GUID on each call, so route and scenario numbers differ between runs even
    // though the stamps repeat.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString stamp(QRandomGenerator& random)
{
    // The offset is a random count of seconds below 4 × 365 × 86,400 = 126,144,000, about four
    // years after the fixed start.
    const QDateTime moment = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(random.bounded(4 * 365 * 86400));
    return formatStamp(moment);
}

// Rows as the scan writes them: the insert of the record writer, then its update of the marks.
void fuelleDatenbank(Database& con)
{
    // A fixed seed makes the sequence of stamps the same on every run.
    QRandomGenerator random(1846);
    static const QStringList klassen { "Standard", "Karriere", "Schnellspiel", "Freies Fahren" };
    static const QStringList wetter { "Sonnig", "Bewölkt", "Regen", "Schnee", "Nebel" };
    static const QStringList jahreszeiten { "Frühling", "Sommer", "Herbst", "Winter" };
    // The table has no index on id, as the program creates it; a temporary one keeps the set-up's
    // updates by id from scanning the whole table each time. It is gone before anything is timed.
    con.execute(QStringLiteral("CREATE INDEX BenchAufbau ON TblAufgaben (id)"));
    // All inserts and updates share one transaction, committed before the temporary index is
    // dropped.
    Transaction transaction(con);
    QStringList routen;
    for (int r = 0; r < kRouten; ++r) {
        routen << guid();
        con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName, Neu) VALUES (:Nr, :Name, '0')"),
            { { QStringLiteral("Nr"), routen.last() },
                { QStringLiteral("Name"), QStringLiteral("Strecke %1 – Nord-Süd").arg(r + 1) } });
    }
    for (int i = 0; i < kAufgaben; ++i) {
        const QString route = routen[i % kRouten];
        const QString nummer = guid();
        // The row id is the route number followed by the scenario number; the later updates find
        // the row by this id.
        const QString id = route + nummer;
        con.execute(
            QStringLiteral(
                "INSERT OR IGNORE INTO TblAufgaben (Lok,ID, "
                "RoutenNummer,ScenarioNummer,ScenarioName,Beschreibung,Briefing,Startpunkt,ScenarioClass,StartZeit,"
                "Aufgabendauer,StartDatum,Jahreszeit,Schwierigkeitsgrad,Wetter,Neu,DatensatzAngelegt,NieWieder,"
                "NochEinmal,Deleted)VALUES (:Lok,:ID,:RoutenNummer,:ScenarioNummer,:Scenarioname,:Beschreibung,"
                ":Briefing,:StartPunkt,:ScenarioClass,:StartZeit,:Aufgabendauer,:StartDatum,:JahresZeit,"
                ":Schwierigkeitsgrad,:Wetter,:Neu,:DatensatzAngelegt,:NieWieder,:NochEinmal,:Deleted)"),
            { { QStringLiteral("Lok"), QStringLiteral("BR %1").arg(100 + i % 150) }, { QStringLiteral("ID"), id },
                { QStringLiteral("RoutenNummer"), route }, { QStringLiteral("ScenarioNummer"), nummer },
                { QStringLiteral("Scenarioname"), QStringLiteral("Aufgabe %1: Güterzug nach Hof").arg(i) },
                { QStringLiteral("Beschreibung"), QStringLiteral("Beschreibung ").repeated(20) },
                { QStringLiteral("Briefing"), QStringLiteral("Einweisung ").repeated(30) },
                { QStringLiteral("StartPunkt"), QStringLiteral("Bahnhof %1").arg(i % 50) },
                { QStringLiteral("ScenarioClass"), klassen[i % klassen.size()] },
                { QStringLiteral("StartZeit"),
                    QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')) },
                { QStringLiteral("Aufgabendauer"), QString::number(20 + i % 160) },
                { QStringLiteral("StartDatum"), QStringLiteral("05.03.2024") },
                { QStringLiteral("JahresZeit"), jahreszeiten[i % 4] },
                { QStringLiteral("Schwierigkeitsgrad"), QString::number(1 + i % 4) },
                { QStringLiteral("Wetter"), wetter[i % wetter.size()] }, { QStringLiteral("Neu"), QStringLiteral("0") },
                { QStringLiteral("DatensatzAngelegt"), stamp(random) },
                { QStringLiteral("NieWieder"), QStringLiteral("0") },
                { QStringLiteral("NochEinmal"), QStringLiteral("0") },
                { QStringLiteral("Deleted"), QStringLiteral("0") } });
        // Sets every mark to '0' first, as the record writer does, so rows that get no list below
        // stay unmarked.
        con.execute(QStringLiteral("update TblAufgaben set InFahrplan=:Null,AufgabeAbgeschlossen=:Null,"
                                   "Vorgemerkt=:Null,Bewertung=:Null,Gespeichert=:Null where id=:ID"),
            { { QStringLiteral("Null"), QStringLiteral("0") }, { QStringLiteral("ID"), id } });
        // Each list gets its own 2,000 scenarios, as the player's marks would leave them.
        const int liste = i / kProListe;
        // liste is i / 2000: rows 0 to 1999 go to the timetable, 2000 to 3999 to bookmarks, 4000
        // to 5999 to completed, 6000 to 7999 to what's new, and 8000 to 9999 to no list.
        const SqlParams params { { QStringLiteral("Stempel"), stamp(random) }, { QStringLiteral("ID"), id } };
        if (liste == 0)
            con.execute(QStringLiteral("update TblAufgaben set InFahrplan='1',InFahrplanAufgenommen=:Stempel,"
                                       "Gespeichert='1' where id=:ID"),
                params);
        else if (liste == 1)
            con.execute(
                QStringLiteral("update TblAufgaben set Vorgemerkt='1',VorgemerktDatum=:Stempel where id=:ID"), params);
        else if (liste == 2)
            con.execute(QStringLiteral("update TblAufgaben set AufgabeAbgeschlossen='1',AufgAbgDatum=:Stempel,"
                                       "Bewertung='7' where id=:ID"),
                params);
        else if (liste == 3)
            con.execute(QStringLiteral("update TblAufgaben set Neu='1' where id=:ID"), { params.last() });
    }
    transaction.commit();
    con.execute(QStringLiteral("DROP INDEX BenchAufbau"));
}

// Fixes the run count at kDurchlaeufe; the :: prefix calls the global miss rather than this one.
Messung miss(const std::function<void()>& schritt)
{
    return ::miss(kDurchlaeufe, schritt);
}

void zeige(const char* was, const Messung& m)
{
    std::printf(
        "  %-42s work min %6.1f ms  median %6.1f ms   wall min %6.1f ms\n", was, m.cpuMin, m.cpuMedian, m.wandMin);
}

template <typename Window> void missFenster(AppContext& context, const char* name)
{
    std::printf("%s\n", name);
    // The first figure is construction alone, the window being destroyed at the end of the lambda;
    // the second adds show and one pass of the event loop, so the first layout and paint are timed
    // too.
    zeige("open (create and fill)", miss([&] { Window window(context); }));
    zeige("open and show (first layout and paint)", miss([&] {
        Window window(context);
        window.show();
        QApplication::processEvents();
    }));
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, because the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    BenchProgramm umgebung;
    const QString& programFolder = umgebung.programFolder;
    Database& con = umgebung.con;
    // Times only the filling, for the header line.
    QElapsedTimer aufbau;
    aufbau.start();
    fuelleDatenbank(con);
    Settings settings;
    ScriptedDialogs dialogs;
    // Built after the filling, so every window reads the full database.
    AppContext context { programFolder, con, settings, dialogs };

    std::printf("Database: %d scenarios, %d routes, %d rows in each list (built in %lld ms); %d runs each\n",
        con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")), kRouten, kProListe,
        static_cast<long long>(aufbau.elapsed()), kDurchlaeufe);

    std::printf("Statements and rows alone (no window)\n");
    // zeilen counts the rows of every loader over every run; it decides the exit code.
    int zeilen = 0;
    const auto zaehle = [&zeilen](const QStringList&) {
        ++zeilen;
    };
    zeige("timetable", miss([&] { StatusListen::ladeFahrplan(con, zaehle); }));
    zeige("bookmarks", miss([&] { StatusListen::ladeVormerkungen(con, zaehle); }));
    zeige("completed", miss([&] { StatusListen::ladeAbgeschlossene(con, zaehle); }));
    zeige("what's new, full fill", miss([&] { WasNeu::ladeVoll(con, zaehle); }));

    missFenster<TFrmFahrplan>(context, "TFrmFahrplan");
    missFenster<TFrmVormerkungen>(context, "TFrmVormerkungen (kept sorted while filling)");
    missFenster<TFrmAbgeschlossene>(context, "TFrmAbgeschlossene");
    missFenster<TFrmWasNeu>(context, "TFrmWasNeu (kept sorted while filling)");
    // Exits with 1 when no loader delivered a single row.
    return zeilen > 0 ? 0 : 1;
}
