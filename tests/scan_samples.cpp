/*
 * Copies sample route folders into a temporary simulator tree, registers asset provider folders in
 * it, runs one scan and checks the route, scenario and locomotive rows and the error log the scan
 * leaves behind. copyFolder builds the tree and row reads single scenario rows back for
 * comparison. Routes and providers are put in place before setSimulatorFolder and runScan, because
 * the scan reads whatever the tree holds when it runs.
 */
#include "scan_Fixtures.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

using namespace scanfixtures;

// Mirrors every file below from into to, keeping paths relative to from; a failed copy ends only
// this helper through ASSERT_TRUE, so the test carries on with the remaining files missing.
void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // mid keeps the leading separator: from "/s/R" and source "/s/R/Scenarios/a.xml" give to +
        // "/Scenarios/a.xml".
        const QString target = to + source.mid(from.size());
        // QFile::copy creates no folders and fails on an existing target, so the parent path is
        // made first.
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
    }
}

// Reads only the first row of sql into a map keyed by column name; with no row the map stays
// empty, so value() in the checks yields an empty string instead of failing here.
QMap<QString, QString> row(Database& con, const QString& sql, const QStringList& columns)
{
    QMap<QString, QString> values;
    SqlQuery q = con.query(sql);
    if (!q.next())
        return values;
    for (const QString& c : columns)
        values.insert(c, q.value(c));
    return values;
}

// The real files of route authors, scanned in mode "Neu"; the expected values were read off the
// files by hand.
TEST(ScanSamples, RealFilesGiveTheValuesReadByHand)
{
    const QString samples = QStringLiteral(FK_SAMPLES_DIR);
    TestContext t;
    SimTree sim(t.folder(QStringLiteral("RailWorks")));
    // These two folder names also prefix the scenario ids queried below.
    const QString cta = QStringLiteral("ArcanoxDragon__RailWorks-CTA-Route");
    const QString trat = QStringLiteral("MasterPK__Trat-240");
    for (const QString& route : { cta, trat, QStringLiteral("RobSkip__EVR-WIP-TS"),
             QStringLiteral("puppee__ff1ebaa8-82f5-43ca-9816-859956f4d56c") })
        copyFolder(samples + QLatin1Char('/') + route, sim.root() + QStringLiteral("/Content/Routes/") + route);
    // Providers supply the Assets folders that locomotives point to; the provider named in the
    // expected log line is not added.
    for (const char* provider : { "briman0094", "SHG", "virtualRailroads" })
        sim.addProvider(QString::fromLatin1(provider));
    setSimulatorFolder(t.con, sim.root());
    RecordingView view;

    // The third argument true is the mode Neu run; scan_simgen passes false for its Update run.
    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::Completed);

    QStringList routes;
    for (SqlQuery q = t.con.query(QStringLiteral("SELECT RoutenName FROM TblRouten ORDER BY RoutenName")); q.next();)
        routes << q.value(0);
    // Names come from the route data, not the folder names, and ORDER BY puts "(" ahead of the
    // letters.
    EXPECT_EQ(routes, QStringList({ "(VP) Ecclesbourne Valley Railway", "CTA", "HSL-alue", "Trat 240 - Fiktivni" }));

    // Free-roam scenarios, those without a player driver, and the one whose provider is missing
    // (RWAustria_2) are not recorded; the file with the stray ESC byte is read without complaint.
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")), 3);
    const QStringList columns = { "ScenarioName", "Lok", "Startpunkt", "StartZeit", "Aufgabendauer", "StartDatum",
        "Jahreszeit", "Wetter", "Schwierigkeitsgrad", "ScenarioClass", "Beschreibung", "Neu" };
    // A scenario id is the route folder name followed directly by the scenario folder name, with
    // no separator, quoted as a string literal.
    const QString select = QStringLiteral("SELECT * FROM TblAufgaben WHERE id=");
    const QMap<QString, QString> ctaRow = row(
        t.con, select + QLatin1Char('\'') + cta + QStringLiteral("f2d21f81-087e-4cbd-bc4d-e5097615998b'"), columns);
    EXPECT_EQ(ctaRow.value("ScenarioName"), QStringLiteral("[CTA] Brown Line Morning Rush BROKEN"));
    EXPECT_EQ(ctaRow.value("Lok"), QStringLiteral("[CTA] Bombardier 5000-series (with ATO)"));
    EXPECT_EQ(ctaRow.value("Startpunkt"), QStringLiteral("Kimball - Brown - Platform 1"));
    EXPECT_EQ(ctaRow.value("StartZeit"), QStringLiteral("08:30"));
    EXPECT_EQ(ctaRow.value("Aufgabendauer"), QStringLiteral("80"));
    EXPECT_EQ(ctaRow.value("StartDatum"), QStringLiteral("6.14.2015"));
    EXPECT_EQ(ctaRow.value("Jahreszeit"), QStringLiteral("Frühling"));
    EXPECT_EQ(ctaRow.value("Wetter"), QStringLiteral("Klar"));
    EXPECT_EQ(ctaRow.value("Schwierigkeitsgrad"), QStringLiteral("3"));
    EXPECT_EQ(ctaRow.value("ScenarioClass"), QStringLiteral("Standardaufgabe"));
    EXPECT_EQ(ctaRow.value("Beschreibung"),
        QStringLiteral("The Brown Line runs from Kimball Terminal to the Loop and back."));
    EXPECT_EQ(ctaRow.value("Neu"), QStringLiteral("0"));

    const QMap<QString, QString> cityjet = row(
        t.con, select + QLatin1Char('\'') + trat + QStringLiteral("072308a7-cbb7-4c9e-bde6-e4f046d0a323'"), columns);
    EXPECT_EQ(cityjet.value("ScenarioName"), QStringLiteral("S4 Brno -> Jihlava"));
    EXPECT_EQ(cityjet.value("Lok"), QStringLiteral("ÖBB 4744 Cityjet")); // UTF-8 "Ö" repaired
    EXPECT_EQ(cityjet.value("Startpunkt"), QStringLiteral("Brno hl.n. 6/10"));
    EXPECT_EQ(cityjet.value("StartZeit"), QStringLiteral("15:33"));
    EXPECT_EQ(cityjet.value("StartDatum"), QStringLiteral("13.8.2022"));
    EXPECT_EQ(cityjet.value("Wetter"), QStringLiteral("Bewölkt"));
    EXPECT_EQ(cityjet.value("Beschreibung"), QStringLiteral("<supply description>"));

    const QMap<QString, QString> telc = row(
        t.con, select + QLatin1Char('\'') + trat + QStringLiteral("3ec65506-2580-4398-99b1-7aebe23e7561'"), columns);
    // Czech letters outside Windows-1252 are stored as "?".
    EXPECT_EQ(telc.value("ScenarioName"), QStringLiteral("R116 Tel? -> T?ebí?"));
    EXPECT_EQ(telc.value("Lok"), QStringLiteral("vR BR111 DynNr4 VRot"));
    EXPECT_EQ(telc.value("Startpunkt"), QString()); // empty in every language
    EXPECT_EQ(telc.value("StartZeit"), QStringLiteral("18:00"));

    QStringList loks;
    // Joining five columns with '|' lets one list comparison check every locomotive field at once.
    for (SqlQuery q = t.con.query(QStringLiteral(
             "SELECT Lok || '|' || LokProvider || '|' || LokProdukt || '|' || LokKategorie || '|' || LokoHTML "
             "FROM TblLoks ORDER BY Lok"));
         q.next();)
        loks << q.value(0);
    // One row per locomotive of a recorded scenario, ordered by code so "[" comes before "v" and
    // "Ö" comes last; LokoHTML holds a backslash path that begins at Assets.
    EXPECT_EQ(loks,
        QStringList(
            { QStringLiteral("[CTA] Bombardier 5000-series (with ATO)|briman0094|CTA|Electric|"
                             "\\Assets\\briman0094\\CTA\\RailVehicles\\Electric\\CTA5000\\CTA5000\\LocoInformation"),
                QStringLiteral("vR BR111 DynNr4 VRot|virtualRailroads|vR_BR111_VRot_2020|Electric|"
                               "\\Assets\\virtualRailroads\\vR_BR111_VRot_2020\\Elloks\\BR111\\LocoInformation"),
                QStringLiteral("ÖBB 4744 Cityjet|SHG|OBBCityjetPack01|Electric|"
                               "\\Assets\\SHG\\OBBCityjetPack01\\RailVehicles\\Electric\\LocoInformation") }));

    // The log uses CRLF line ends; SkipEmptyParts drops empty pieces such as the one after a
    // trailing line end.
    const QStringList log = errorLog(t).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 1);
    // endsWith ignores whatever the log puts before the path, so only the missing-provider message
    // is pinned down.
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("\\Assets\\RWAustria_2 existiert nicht. Lok ignoriert !")));
}

} // namespace
