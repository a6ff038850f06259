/*
 * Drives whole scans of a simulator tree built on disk, then checks what the database, the shown
 * dialogs, the error log and the view recorded. The fixture points the database at a fresh
 * simulator folder that has the DTG provider. Tests add routes and scenarios, then run a scan in
 * mode Neu or Update, or call AktualisiereDatenbank directly when the questions and their answers
 * are under test. Helpers read one column, count rows through a second connection that sees only
 * committed data, and pick out dialogs of one kind. The cases cover declined questions, skip
 * rules, Neu against Update, broken files, progress values, letter case and reading ahead.
 */
#include "scan_Fixtures.h"

#include "common/Stamps.h"
#include "content/PathResolver.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using namespace scanfixtures;

const QString kAlleAktualisiert = QStringLiteral("Alle Strecken wurden aktualisiert !");
// The closing message when the routes folder holds no route subfolder, with the Windows line break
// between its two sentences.
const QString kKeineRouten = QStringLiteral(
    "Es befinden sich keine Routen im Railworks Routenverzeichniss !\r\nSind alle Routen ausgelagert ?");

class ScanRunTest : public ::testing::Test
{
protected:
    // The provider folder lets the default scenario's loco be found, so only tests that name
    // another provider write a missing-provider line.
    ScanRunTest()
        : sim(t.folder(QStringLiteral("RailWorks")))
    {
        setSimulatorFolder(t.con, sim.root());
        sim.addProvider(QStringLiteral("DTG"));
    }

    int count(const QString& sql) { return t.con.count(sql); }
    // Collects the first column of every row, in the order the query returns them.
    QStringList column(const QString& sql)
    {
        QStringList values;
        SqlQuery q = t.con.query(sql);
        while (q.next())
            values << q.value(0);
        return values;
    }
    // Row counts seen by a second connection: only what was committed.
    int committed(const QString& table)
    {
        // Opens the same FKD.s3db in the program folder; rows that t.con has not yet committed are
        // not visible to this connection.
        Database other;
        other.open(t.programFolder + QStringLiteral("FKD.s3db"));
        return other.count(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    }
    // Texts of the shown dialogs of one kind, such as "error" or "warning", in the order they were
    // shown.
    QStringList messages(const QString& kind)
    {
        QStringList texts;
        for (const ShownDialog& shown : t.dialogs.shown()) {
            if (shown.kind == kind)
                texts << shown.text;
        }
        return texts;
    }

    TestContext t;
    SimTree sim;
    RecordingView view;
};

TEST_F(ScanRunTest, WithoutSimulatorFolderOnlyWarns)
{
    // An empty simulator path makes the run stop before any question is asked.
    setSimulatorFolder(t.con, QString());
    // A stale value in the settings must be cleared by the run, as the last check shows.
    t.settings.RWVerzeichnis = QStringLiteral("stale");
    EXPECT_EQ(AktualisiereDatenbank(t.context, view), UpdateOutcome::NotStarted);
    ASSERT_EQ(t.dialogs.shown().size(), 1);
    EXPECT_EQ(t.dialogs.shown()[0].kind, QStringLiteral("warning"));
    EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Es wurden noch keine Festplattenpfade angegeben."));
    // The view was never switched to its working state.
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_TRUE(t.settings.RWVerzeichnis.isEmpty());
}

TEST_F(ScanRunTest, QuestionsAndTheirAnswersThatChangeNothing)
{
    sim.addRoute(QStringLiteral("R1"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("S1"));

    // Cancel on the mode question: the run does not start, and this one dialog is all that was
    // shown.
    t.dialogs.answer(DialogAnswer::Cancel);
    EXPECT_EQ(AktualisiereDatenbank(t.context, view), UpdateOutcome::NotStarted);
    ASSERT_EQ(t.dialogs.shown().size(), 1);
    const ShownDialog first = t.dialogs.shown()[0];
    EXPECT_EQ(first.title, QStringLiteral("Datenbank aktualisieren"));
    EXPECT_EQ(first.text, QStringLiteral("Möchtest Du die Datenbank komplett NEU erstellen oder nur Updaten?"));
    EXPECT_EQ(first.buttons, QStringList({ "Update", "Neu", "Abbrechen" }));
    // The settings take the database's simulator folder even though the run was cancelled.
    EXPECT_EQ(t.settings.RWVerzeichnis, sim.root());

    // Yes picks "Update", the first button, and then No declines the confirmation that follows.
    t.dialogs.answer(DialogAnswer::Yes);
    t.dialogs.answer(DialogAnswer::No);
    EXPECT_EQ(AktualisiereDatenbank(t.context, view), UpdateOutcome::NotStarted);
    ShownDialog second = t.dialogs.shown().last();
    EXPECT_EQ(second.title, QStringLiteral("Datenbank aktualisieren !"));
    EXPECT_EQ(second.text,
        QStringLiteral("Daten werden jetzt aktualisiert, das kann bei vielen Strecken einige Zeit dauern.\r\n"
                       "Daten jetzt aktualiesieren?"));
    EXPECT_EQ(second.buttons, QStringList({ "Ja", "Nein" }));

    // No picks "Neu", whose confirmation warns that user changes will be lost; the second No
    // declines it.
    t.dialogs.answer(DialogAnswer::No);
    t.dialogs.answer(DialogAnswer::No);
    EXPECT_EQ(AktualisiereDatenbank(t.context, view), UpdateOutcome::NotStarted);
    second = t.dialogs.shown().last();
    EXPECT_EQ(second.title, QStringLiteral("Datenbank erneuern !"));
    EXPECT_EQ(second.text,
        QStringLiteral("Die Datenbank wird jetzt gelöscht und komplett erneuert.\r\n"
                       "Die bisher gemachten Änderungen in den Aufgaben und Statistiken werden gelöscht\r\n"
                       "Das kann bei vielen Strecken einige Zeit dauern."));

    // None of the declined runs touched the view or wrote a route or scenario.
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblRouten")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")), 0);
}

TEST_F(ScanRunTest, EmptyRoutesFolderInModeNeuDeletesNothing)
{
    // Rows in three tables show that mode Neu clears nothing when there is no route to read.
    t.con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer) values ('OLD')"));
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id) values ('OLDS')"));
    t.con.execute(QStringLiteral("INSERT INTO TblManuals (Pfad) values ('x')"));
    // A plain file is not a route, so the routes folder counts as empty.
    sim.write(QStringLiteral("Content/Routes/readme.txt"), "just a file");

    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::NoRoutes);
    EXPECT_EQ(t.dialogs.texts().mid(2), QStringList({ kKeineRouten }));
    // The view enters its working state and is restored, with no progress value or statistics in
    // between.
    EXPECT_EQ(view.calls, QStringList({ "arbeitsansicht", "wiederhergestellt" }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblRouten")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblManuals")), 1);
}

TEST_F(ScanRunTest, RecordedScenarioRowHoldsEveryValue)
{
    // Fixes the clock so DatensatzAngelegt can be compared with an exact stamp.
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    // An apostrophe in the route name; the stored name "Bob-s Line" shows it replaced by '-'.
    sim.addRoute(QStringLiteral("R1"), QString(), QStringLiteral("Bob's Line"));
    ScenarioContent content;
    // With no German name the English one is stored, its apostrophe replaced by '-' and its double
    // quotes removed.
    content.nameGerman = QString();
    content.nameEnglish = QStringLiteral("Tom's \"Express\"");
    content.startTime = QStringLiteral("45015.25");
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("S1"), content);

    // false runs mode Update; on an empty database every row is new, so Neu is 1 on the route and
    // the scenario.
    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    EXPECT_EQ(t.dialogs.texts().mid(2), QStringList({ kAlleAktualisiert }));

    SqlQuery route = t.con.query(QStringLiteral("SELECT * FROM TblRouten"));
    ASSERT_TRUE(route.next());
    EXPECT_EQ(route.value("RoutenNummer"), QStringLiteral("R1"));
    EXPECT_EQ(route.value("RoutenName"), QStringLiteral("Bob-s Line"));
    EXPECT_EQ(route.value("Neu"), QStringLiteral("1"));

    SqlQuery row = t.con.query(QStringLiteral("SELECT * FROM TblAufgaben"));
    ASSERT_TRUE(row.next());
    // Every column of the row: values taken from the file, user fields at 0 or empty, and the
    // creation stamp from the fixed clock.
    const QList<QPair<const char*, QString>> expected = {
        { "id", QStringLiteral("R1S1") },
        { "RoutenNummer", QStringLiteral("R1") },
        { "ScenarioNummer", QStringLiteral("S1") },
        { "ScenarioName", QStringLiteral("Tom-s Express") },
        { "Beschreibung", QStringLiteral("Beschreibung") },
        { "Briefing", QStringLiteral("Briefing text") },
        { "Startpunkt", QStringLiteral("Gleis 1") },
        { "ScenarioClass", QStringLiteral("Standardaufgabe") },
        { "StartZeit", QStringLiteral("12:30") },
        { "Aufgabendauer", QStringLiteral("45") },
        { "StartDatum", QStringLiteral("1.6.2010") },
        { "Jahreszeit", QStringLiteral("Sommer") },
        { "Schwierigkeitsgrad", QStringLiteral("2") },
        { "Wetter", QStringLiteral("Klar") },
        { "Lok", QStringLiteral("BR 101 DB") },
        { "Neu", QStringLiteral("1") },
        { "DatensatzAngelegt", QStringLiteral("2024-03-05 14:07:09") },
        { "InFahrplan", QStringLiteral("0") },
        { "AufgabeAbgeschlossen", QStringLiteral("0") },
        { "Vorgemerkt", QStringLiteral("0") },
        { "Bewertung", QStringLiteral("0") },
        { "Gespeichert", QStringLiteral("0") },
        { "NieWieder", QStringLiteral("0") },
        { "NochEinmal", QStringLiteral("0") },
        { "Deleted", QStringLiteral("0") },
        { "Komentar", QString() },
        { "ZuletztGefahren", QString() },
        { "DatensatzAktualisiert", QString() },
        { "AufgAbgDatum", QString() },
    };
    for (const auto& [columnName, value] : expected)
        EXPECT_EQ(row.value(QString::fromLatin1(columnName)), value) << columnName;

    SqlQuery lok = t.con.query(QStringLiteral("SELECT * FROM TblLoks"));
    ASSERT_TRUE(lok.next());
    EXPECT_EQ(lok.value("Lok"), QStringLiteral("BR 101 DB"));
    EXPECT_EQ(lok.value("LokProvider"), QStringLiteral("DTG"));
    EXPECT_EQ(lok.value("LokProdukt"), QStringLiteral("BR101Pack"));
    EXPECT_EQ(lok.value("LokKategorie"), QStringLiteral("Electric"));
    // The path is put together from provider, product, the RailVehicles folder and category, with
    // backslashes.
    EXPECT_EQ(
        lok.value("LokoHTML"), QStringLiteral("\\Assets\\DTG\\BR101Pack\\RailVehicles\\Electric\\LocoInformation"));
    EXPECT_EQ(lok.value("Deleted"), QStringLiteral("0"));
    // The loco's stamp is compared with regionalStampNow(), not with the ISO form that the
    // scenario row uses.
    EXPECT_EQ(lok.value("DatensatzAngelegt"), regionalStampNow());
    // Exactly one loco row.
    EXPECT_FALSE(lok.next());
}

TEST_F(ScanRunTest, SkipRulesDecideWhichScenariosAreRecorded)
{
    sim.addRoute(QStringLiteral("R"));
    // Each scenario starts from the default content with a single change, so each refusal has
    // exactly one cause.
    auto add = [&](const char* name, auto change) {
        ScenarioContent content;
        change(content);
        sim.addScenario(QStringLiteral("R"), QString::fromLatin1(name), content);
    };
    add("plain", [](ScenarioContent&) {});
    add("railfan", [](ScenarioContent& s) { s.descriptionGerman = QStringLiteral("Eine Railfan-Fahrt"); });
    // Upper-case RAILFAN is still recorded, as the expected ids show, so the railfan rule matches
    // only the word as spelt in the railfan case.
    add("capitals", [](ScenarioContent& s) { s.descriptionGerman = QStringLiteral("RAILFAN in capitals"); });
    add("nodriver", [](ScenarioContent& s) {
        s.playerDriverLine = QStringLiteral("<PlayerDriver d:type=\"bool\">0</PlayerDriver>");
    });
    add("relay", [](ScenarioContent& s) { s.scenarioClass = QStringLiteral("eRelayScenarioClass"); });
    add("freeroam", [](ScenarioContent& s) { s.scenarioClass = QStringLiteral("eFreeRoamScenarioClass"); });
    add("timetable", [](ScenarioContent& s) { s.scenarioClass = QStringLiteral("eTimetableScenarioClass"); });
    // A provider folder that does not exist: the scenario is not stored, and this is the one
    // refusal that writes a log line.
    add("noprovider", [](ScenarioContent& s) {
        s.provider = QStringLiteral("Gone");
        s.locoGermanLine = QStringLiteral("<German d:type=\"cDeltaString\">Ghost</German>");
    });
    // No loco name in either language: the scenario is stored with Lok "Keine Lok ausgewählt" and
    // adds no loco row.
    add("nolok", [](ScenarioContent& s) {
        s.locoEnglish = QString();
        s.locoGermanLine = QStringLiteral("<German d:type=\"cDeltaString\"></German>");
    });
    // The same loco under another product is stored, but the loco table keeps the product from the
    // first scenario that named it.
    add("samelok", [](ScenarioContent& s) { s.product = QStringLiteral("OtherPack"); });
    // A scenario folder without a properties file is neither stored nor logged.
    QDir().mkpath(sim.root() + QStringLiteral("/Content/Routes/R/Scenarios/nofile"));

    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    // Kept: plain, capitals, nolok, samelok and timetable. Refused: railfan, nodriver, relay,
    // freeroam, noprovider and nofile.
    EXPECT_EQ(column(QStringLiteral("SELECT id FROM TblAufgaben ORDER BY id")),
        QStringList({ "Rcapitals", "Rnolok", "Rplain", "Rsamelok", "Rtimetable" }));
    EXPECT_EQ(column(QStringLiteral("SELECT ScenarioClass FROM TblAufgaben WHERE id='Rtimetable'")),
        QStringList({ "Standard mit Fahrplan" }));
    EXPECT_EQ(column(QStringLiteral("SELECT Lok FROM TblAufgaben WHERE id='Rnolok'")),
        QStringList({ QStringLiteral("Keine Lok ausgewählt") }));
    // One loco row: the first scenario that names it decides; no row for "Keine Lok ausgewählt".
    EXPECT_EQ(
        column(QStringLiteral("SELECT Lok || '|' || LokProdukt FROM TblLoks")), QStringList({ "BR 101 DB|BR101Pack" }));
    const QStringList log = errorLog(t).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Only the missing provider is logged; the other refusals leave no line.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(
        QStringLiteral(">Provider ") + sim.root() + QStringLiteral("\\Assets\\Gone existiert nicht. Lok ignoriert !")));
}

TEST_F(ScanRunTest, UpdateTwiceAddsNothingAndKeepsUserData)
{
    sim.addRoute(QStringLiteral("R1"));
    sim.addRoute(QStringLiteral("R2"));
    for (const char* s : { "A", "B" }) {
        sim.addScenario(QStringLiteral("R1"), QString::fromLatin1(s));
        sim.addScenario(QStringLiteral("R2"), QString::fromLatin1(s));
    }
    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")), 4);
    // User edits that a later Update must leave alone.
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET Komentar='mine', InFahrplan='1' WHERE id='R1A'"));
    // Marks the loco deleted; a second Update must neither restore it nor add it again.
    t.con.execute(QStringLiteral("UPDATE TblLoks SET Deleted='1'"));

    // A changed file of a stored scenario is not read again.
    ScenarioContent changed;
    changed.nameGerman = QStringLiteral("Neuer Name");
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("A"), changed);
    // The route is renamed in its properties file too; the expected name stays "Route", so stored
    // routes are not read again.
    sim.addRoute(QStringLiteral("R1"), QStringLiteral("Umbenannt"));
    // Clears earlier dialogs so that mid(2) again skips only this run's two questions.
    t.dialogs.clear();
    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    EXPECT_EQ(t.dialogs.texts().mid(2), QStringList({ kAlleAktualisiert }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblRouten")), 2);
    // The comment and the timetable flag are kept, and the name is still the default "Morgenfahrt"
    // rather than "Neuer Name".
    EXPECT_EQ(column(QStringLiteral("SELECT Komentar || InFahrplan || ScenarioName FROM TblAufgaben WHERE id='R1A'")),
        QStringList({ "mine1Morgenfahrt" }));
    EXPECT_EQ(
        column(QStringLiteral("SELECT RoutenName FROM TblRouten WHERE RoutenNummer='R1'")), QStringList({ "Route" }));
    EXPECT_EQ(column(QStringLiteral("SELECT Deleted FROM TblLoks")), QStringList({ "1" }));
}

TEST_F(ScanRunTest, NeuThenUpdateMarksOnlyTheNewScenario)
{
    // Rows that mode Neu must remove: a manual and a scenario that is not in the tree.
    t.con.execute(QStringLiteral("INSERT INTO TblManuals (Pfad) values ('x')"));
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, Komentar) values ('GONE', 'old')"));
    sim.addRoute(QStringLiteral("R1"), QStringLiteral("Erste"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("A"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("B"));

    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::Completed);
    // After Neu nothing is marked new: Neu is 0 on every scenario and every route.
    EXPECT_EQ(column(QStringLiteral("SELECT id || Neu FROM TblAufgaben ORDER BY id")), QStringList({ "R1A0", "R1B0" }));
    EXPECT_EQ(column(QStringLiteral("SELECT RoutenName || Neu FROM TblRouten")), QStringList({ "Erste0" }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblManuals")), 0);

    // Only C is new to the following Update, so only C gets Neu 1.
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("C"));
    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    EXPECT_EQ(column(QStringLiteral("SELECT id || Neu FROM TblAufgaben ORDER BY id")),
        QStringList({ "R1A0", "R1B0", "R1C1" }));
    // All three rows are committed by the end of the Update.
    EXPECT_EQ(committed(QStringLiteral("TblAufgaben")), 3);
}

TEST_F(ScanRunTest, RouteWithoutPropertiesIsLoggedCountedAndReported)
{
    for (const char* r : { "R1", "R2", "R3" })
        sim.addRoute(QString::fromLatin1(r));
    // A route folder with a scenario but no RouteProperties.xml: it is logged and counted in the
    // closing messages, and its scenario is passed over.
    sim.addRouteWithoutProperties(QStringLiteral("NoProps"));
    sim.addScenario(QStringLiteral("R2"), QStringLiteral("S"));
    sim.addScenario(QStringLiteral("NoProps"), QStringLiteral("S"));

    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    // Three routes are stored; NoProps is not among them.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblRouten")), 3);
    EXPECT_EQ(column(QStringLiteral("SELECT id FROM TblAufgaben")), QStringList({ "R2S" }));
    EXPECT_EQ(t.dialogs.texts().mid(2),
        QStringList({ kAlleAktualisiert,
            QStringLiteral("Es wurden 1 Strecken nicht beachtet, da sie keine RoutenProperties.xml enthalten! Siehe "
                           "ERRORLOG.TXT") }));
    const QStringList log = errorLog(t).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral(" >In Route NoProps existiert keine RouteProperties.xml")));

    // Three routes: each phase starts at 0 and advances by 33 before each route; the stock check
    // that follows starts at 0 too and reaches 100 once it has looked for the one Scenario.bin.
    const QStringList phase = { "0", "33", "66", "99" };
    const QStringList check = { "0", "100", "100" };
    EXPECT_EQ(view.progressValues(), phase + phase + check);
    // The first call switches to the working view; the last three restore it, set the bar to 100
    // and show the statistics.
    EXPECT_EQ(view.calls.first(), QStringLiteral("arbeitsansicht"));
    EXPECT_TRUE(view.calls.contains(QStringLiteral("status Strecken werden gelesen...")));
    EXPECT_TRUE(view.calls.contains(QStringLiteral("status Aufgaben der Strecken werden gelesen...")));
    EXPECT_EQ(
        view.calls.mid(view.calls.size() - 3), QStringList({ "wiederhergestellt", "fortschritt 100", "statistik" }));

    // A second run starts each phase at 0 again; the scenario folder, changed a moment ago, is
    // looked into again.
    view.calls.clear();
    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    EXPECT_EQ(view.progressValues(), phase + phase + check);
}

TEST_F(ScanRunTest, WithMoreThanHundredRoutesTheBarStaysAtZero)
{
    // 101 routes: a step of 100/101 rounds down to 0, so only 0 and the closing 100 appear, unlike
    // the steps of 33 with three routes.
    for (int i = 0; i < 101; ++i)
        sim.addRoute(QStringLiteral("R%1").arg(i));
    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::Completed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblRouten")), 101);
    const QStringList values = view.progressValues();
    EXPECT_EQ(QSet<QString>(values.begin(), values.end()), QSet<QString>({ "0", "100" }));
}

TEST_F(ScanRunTest, BrokenScenarioInSecondRouteInModeNeu)
{
    // Old rows that mode Neu replaces; they are gone at the end even though the run fails.
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id) values ('OLD')"));
    t.con.execute(QStringLiteral("INSERT INTO TblLoks (Lok) values ('Old loco')"));
    for (const char* r : { "R1", "R2", "R3" })
        sim.addRoute(QString::fromLatin1(r));
    // Routes are read in the order the file system lists them.
    const QStringList order = PathResolver().subfolders(sim.root() + QStringLiteral("/Content/Routes"));
    ASSERT_EQ(order.size(), 3);
    sim.addScenario(order[0], QStringLiteral("A"));
    sim.addScenario(order[0], QStringLiteral("B"));
    QByteArray broken = scenarioXml({});
    broken.replace("</DisplayName>", "</Display>");
    sim.addScenarioBytes(order[1], QStringLiteral("X"), broken);
    sim.addScenario(order[2], QStringLiteral("C"));
    // How many dialogs had been shown at the moment the statistics were refreshed, set by the
    // probe view.
    qsizetype shownAtStatistik = -1;

    // A view that records the dialog count whenever it is asked to show statistics, so the order
    // of overview and messages can be checked.
    struct StatistikProbe : RecordingView
    {
        std::function<void()> probe;
        void zeigeStatistik() override
        {
            RecordingView::zeigeStatistik();
            probe();
        }
    } probeView;
    probeView.probe = [&] {
        shownAtStatistik = t.dialogs.shown().size();
    };

    // ParseFailure: the second listed route stops the run, and the third route's scenario C is
    // never stored.
    EXPECT_EQ(runScan(t, probeView, true), UpdateOutcome::ParseFailure);
    EXPECT_EQ(column(QStringLiteral("SELECT id FROM TblAufgaben ORDER BY id")),
        QStringList({ order[0] + QStringLiteral("A"), order[0] + QStringLiteral("B") }));
    // All three routes are stored, because routes are read in their own phase before any scenario.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TblRouten")), 3);
    EXPECT_EQ(committed(QStringLiteral("TblAufgaben")), 2);
    EXPECT_EQ(committed(QStringLiteral("TblRouten")), 3);
    EXPECT_EQ(column(QStringLiteral("SELECT Lok FROM TblLoks")), QStringList({ "BR 101 DB" }));

    // After the two questions come the message naming route and scenario, then the parser's error
    // with its line number.
    const QList<ShownDialog> shown = t.dialogs.shown().mid(2);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(shown[0].text,
        QStringLiteral("Fehlerhafte Zeichen in XML-Datei !\r\nRoute: ") + order[1]
            + QStringLiteral(", Aufgabennummer: X\r\nNachfolgende Meldung enthält Zeilennummer"));
    EXPECT_EQ(shown[1].kind, QStringLiteral("error"));
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("Zeile: 9,"))) << shown[1].text.toStdString();
    // The overview was refreshed after the first message and before the parser's text.
    EXPECT_EQ(shownAtStatistik, 3);
    EXPECT_EQ(probeView.calls.mid(probeView.calls.size() - 2), QStringList({ "wiederhergestellt", "statistik" }));
    const QStringList log = errorLog(t).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(
        QStringLiteral(" >Fehlerhafte Zeichen in XML-Datei: Route:") + order[1] + QStringLiteral("Aufgabennummer: X")));
}

TEST_F(ScanRunTest, BrokenRouteFileInModeNeuKeepsTheOldScenarios)
{
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id) values ('OLD')"));
    sim.addRoute(QStringLiteral("R1"));
    // R2's properties are malformed (<b> is never closed), so the run fails while reading routes,
    // before any scenario is written.
    sim.write(sim.routeFolder(QStringLiteral("R2")) + QStringLiteral("/RouteProperties.xml"), "<a>\n<b>\n</a>\n");
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("A"));

    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::ParseFailure);
    // The old scenario is still there and A was not stored: the run ended before mode Neu replaced
    // the scenarios.
    EXPECT_EQ(column(QStringLiteral("SELECT id FROM TblAufgaben")), QStringList({ "OLD" }));
    EXPECT_EQ(t.dialogs.texts()[2],
        QStringLiteral("Fehlerhafte Zeichen in XML-Datei !\r\nRoute: R2\r\nNachfolgende Meldung enthält Zeilennummer"));
    EXPECT_TRUE(t.dialogs.texts()[3].contains(QStringLiteral("Zeile: 3,")));
    EXPECT_TRUE(errorLog(t).contains(QStringLiteral(" >Fehlerhafte Zeichen in XML-Datei: Route:R2\r\n")));
}

TEST_F(ScanRunTest, InvalidStartTimeEndsTheRunKeepingWhatWasWritten)
{
    sim.addRoute(QStringLiteral("R1"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("A"));
    ScenarioContent bad;
    // A start time that is not a number ends the run with an error that quotes the value.
    bad.startTime = QStringLiteral("morning");
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("B"), bad);
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("C"));

    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Failed);
    const QList<ShownDialog> shown = t.dialogs.shown().mid(2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, QStringLiteral("error"));
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("\"morning\"")));
    // Even on failure the view is restored and the statistics are shown.
    EXPECT_EQ(view.calls.mid(view.calls.size() - 2), QStringList({ "wiederhergestellt", "statistik" }));
    // Listing order decides which scenarios came before; every one written is committed.
    const int written = committed(QStringLiteral("TblAufgaben"));
    EXPECT_EQ(written, count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")));
    EXPECT_FALSE(column(QStringLiteral("SELECT id FROM TblAufgaben")).contains(QStringLiteral("R1B")));
    EXPECT_EQ(committed(QStringLiteral("TblRouten")), 1);
}

TEST_F(ScanRunTest, NamesAreMatchedWithoutRegardToCase)
{
    // Properties file names in other letter case, and the Scenarios folder in capitals.
    sim.write(QStringLiteral("Content/Routes/R1/routeproperties.XML"), routeXml(QStringLiteral("Klein"), QString()));
    sim.write(QStringLiteral("Content/Routes/R1/SCENARIOS/s1/scenarioproperties.xml"), scenarioXml({}));
    // The provider folder is in lower case while the scenario names DTG2, so providers are matched
    // without regard to case.
    QDir().mkpath(sim.root() + QStringLiteral("/Assets/dtg2"));
    ScenarioContent other;
    other.provider = QStringLiteral("DTG2");
    other.locoGermanLine = QStringLiteral("<German d:type=\"cDeltaString\">Zweite</German>");
    sim.write(QStringLiteral("Content/Routes/R1/SCENARIOS/s2/ScenarioProperties.xml"), scenarioXml(other));

    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::Completed);
    EXPECT_EQ(column(QStringLiteral("SELECT RoutenName FROM TblRouten")), QStringList({ "Klein" }));
    // Ids keep the folder names as spelt on disk, "s1" rather than "S1".
    EXPECT_EQ(column(QStringLiteral("SELECT id FROM TblAufgaben ORDER BY id")), QStringList({ "R1s1", "R1s2" }));
}

} // namespace

TEST_F(ScanRunTest, FilesReadAheadStillTakeEffectInListingOrder)
{
    // Enough scenarios for the files to be read ahead of the writes: rows, log lines and the end of
    // the run must still follow the listing exactly.
    const QString routesFolder = sim.root() + QStringLiteral("/Content/Routes");
    for (const char* r : { "R1", "R2" })
        sim.addRoute(QString::fromLatin1(r));
    for (int i = 0; i < 60; ++i) {
        ScenarioContent content;
        // Scenarios with i % 7 == 3, that is i = 3, 10, 17 and so on, name a missing provider and
        // are logged instead of stored.
        if (i % 7 == 3)
            content.provider = QStringLiteral("Gone%1").arg(i);
        sim.addScenario(i < 30 ? QStringLiteral("R1") : QStringLiteral("R2"), QStringLiteral("S%1").arg(i), content);
    }
    // Listing the folders the same way the scan does gives the order that rows and log lines must
    // follow.
    PathResolver listing;
    QStringList listed; // route + scenario, in the order the scan meets them
    for (const QString& route : listing.subfolders(routesFolder)) {
        for (const QString& scenario : listing.subfolders(routesFolder + QLatin1Char('/') + route + "/Scenarios"))
            listed << route + scenario;
    }
    ASSERT_EQ(listed.size(), 60);
    // The 46th listed scenario is made broken, so the run stops there after the first 45.
    const QString broken = listed[45];
    QByteArray brokenBytes = scenarioXml({});
    brokenBytes.replace("</DisplayName>", "</Display>");
    // Route names have two letters, so left(2) and mid(2) split the id back into route and
    // scenario.
    sim.addScenarioBytes(broken.left(2), broken.mid(2), brokenBytes);

    QStringList expectedRows, expectedLog;
    for (const QString& id : listed.mid(0, 45)) {
        // An id is route (two letters) + "S" + number, so mid(3) is the number; for example
        // "R2S37" gives 37.
        const int i = id.mid(3).toInt();
        if (i % 7 == 3)
            expectedLog << QStringLiteral(">Provider ") + sim.root() + QStringLiteral("\\Assets\\Gone%1").arg(i);
        else
            expectedRows << id;
    }

    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::ParseFailure);
    // ORDER BY rowid gives insertion order, which must follow the listing even though files were
    // read ahead.
    EXPECT_EQ(column(QStringLiteral("SELECT id FROM TblAufgaben ORDER BY rowid")), expectedRows);
    EXPECT_EQ(committed(QStringLiteral("TblAufgaben")), expectedRows.size());
    const QStringList log = errorLog(t).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One line for each missing provider before the break, plus the line for the broken file.
    ASSERT_EQ(log.size(), expectedLog.size() + 1);
    for (qsizetype i = 0; i < expectedLog.size(); ++i)
        EXPECT_TRUE(log[i].contains(expectedLog[i] + QStringLiteral(" existiert nicht."))) << log[i].toStdString();
    EXPECT_TRUE(log.last().endsWith(
        QStringLiteral("Route:") + broken.left(2) + QStringLiteral("Aufgabennummer: ") + broken.mid(2)));
}

TEST_F(ScanRunTest, IdMetTwiceInOneRunIsStoredOnce)
{
    // The id joins route and scenario names, so two folders can share one: "A"+"BC" and "AB"+"C",
    // "X"+"YZ" and "XY"+"Z". The one listed second is passed over as stored, even when broken.
    for (const char* r : { "A", "AB", "X", "XY" })
        sim.addRoute(QString::fromLatin1(r));
    // The listing order decides which of two folders sharing an id is met first.
    const QStringList order = PathResolver().subfolders(sim.root() + QStringLiteral("/Content/Routes"));
    QByteArray broken = scenarioXml({});
    broken.replace("</DisplayName>", "</Display>");
    QStringList expected;
    for (const QString& pair : { QStringLiteral("A|BC|AB|C"), QStringLiteral("X|YZ|XY|Z") }) {
        const QStringList parts = pair.split(QLatin1Char('|'));
        // parts holds the first route and scenario, then the second route and scenario; the pair
        // whose route is listed earlier is the one that gets stored.
        const bool firstListedFirst = order.indexOf(parts[0]) < order.indexOf(parts[2]);
        const QString firstRoute = firstListedFirst ? parts[0] : parts[2];
        const QString firstScenario = firstListedFirst ? parts[1] : parts[3];
        const QString secondRoute = firstListedFirst ? parts[2] : parts[0];
        const QString secondScenario = firstListedFirst ? parts[3] : parts[1];
        ScenarioContent first;
        first.nameGerman = QStringLiteral("Erste");
        sim.addScenario(firstRoute, firstScenario, first);
        // For the A pair the second copy is valid but has another name; for the X pair it is
        // broken and must not fail the run.
        if (pair.startsWith(QLatin1Char('A'))) {
            ScenarioContent second;
            second.nameGerman = QStringLiteral("Zweite");
            sim.addScenario(secondRoute, secondScenario, second);
        } else {
            sim.addScenarioBytes(secondRoute, secondScenario, broken);
        }
        expected << firstRoute + firstScenario + QStringLiteral("|Erste");
    }

    // The run completes despite the broken copy, and each shared id holds the first copy's name
    // "Erste".
    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::Completed);
    EXPECT_EQ(column(QStringLiteral("SELECT id || '|' || ScenarioName FROM TblAufgaben ORDER BY id")), expected);
}
