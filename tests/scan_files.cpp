// How the scan reads the simulator's properties files and its own error log: only regular files,
// never more than a size limit, in a time linear in their size, UTF-16 as well as UTF-8, and a log
// that could not be written is never reported as written.

#include "scan_Fixtures.h"

#include "common/FkError.h"
#include "scan/PropertiesFile.h"
#include "scan/XmlLoad.h"

#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using namespace scanfixtures;

class ScanFilesTest : public ::testing::Test
{
protected:
    ScanFilesTest()
        : sim(t.folder(QStringLiteral("RailWorks")))
    {
        setSimulatorFolder(t.con, sim.root());
        sim.addProvider(QStringLiteral("DTG"));
    }

    QStringList ids()
    {
        QStringList values;
        SqlQuery q = t.con.query(QStringLiteral("SELECT id FROM TblAufgaben ORDER BY id"));
        while (q.next())
            values << q.value(0);
        return values;
    }
    QString scenarioFile(const QString& route, const QString& scenario) const
    {
        return sim.root() + QLatin1Char('/') + sim.routeFolder(route) + QStringLiteral("/Scenarios/") + scenario
            + QStringLiteral("/ScenarioProperties.xml");
    }

    TestContext t;
    SimTree sim;
    RecordingView view;
};

TEST(ScanFileChecks, BareAmpersandsInSectionsCostOnePass)
{
    // Hundreds of thousands of "&" inside CDATA sections and comments, each of which once sent the
    // check back to the file's start. Well-formed, so nothing is rejected; one bare "&" after the
    // sections is still found, at its place.
    QByteArray bytes = "<a>\n<b><![CDATA[";
    for (int i = 0; i < 200000; ++i)
        bytes += "& ";
    bytes += "]]></b>\n<!-- ";
    for (int i = 0; i < 200000; ++i)
        bytes += "& ";
    bytes += "-->\n<c>";
    pugi::xml_document document;
    EXPECT_FALSE(loadXml(document, bytes + "</c>\n</a>\n").has_value());

    const auto error = loadXml(document, bytes + "Tom & Jerry</c>\n</a>\n");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line, 4);
    EXPECT_EQ(error->column, 8);
}

TEST(ScanFileChecks, OnlyRegularFilesAreRead)
{
    PropertiesFile file;
    QTemporaryDir dir;
    // An endless device reads as missing instead of filling the memory.
    if (QFile::exists(QStringLiteral("/dev/zero"))) {
        EXPECT_FALSE(file.readIfPresent(QStringLiteral("/dev/zero")));
    }
    EXPECT_FALSE(file.readIfPresent(dir.path()));
    EXPECT_FALSE(file.readIfPresent(dir.filePath(QStringLiteral("missing.xml"))));
    EXPECT_THROW(file.read(dir.filePath(QStringLiteral("missing.xml"))), FkError);
}

TEST(ScanFileChecks, FileAboveTheLimitIsRefusedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ScenarioProperties.xml"));
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(64) * 1024 * 1024 + 1)); // sparse: no 64 MB written
    big.close();

    PropertiesFile file;
    try {
        file.readIfPresent(path);
        FAIL() << "a file above 64 MB was read";
    } catch (const FkError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Die Datei %1 ist größer als 64 MB und wird nicht gelesen.").arg(path));
    }
}

#ifdef Q_OS_UNIX
TEST_F(ScanFilesTest, PipesCountAsMissingAndNeverStopTheRun)
{
    // A pipe in place of a properties file used to block the scan for good; as it stood in a later
    // route, it also kept the parse error of an earlier route from being shown.
    sim.addRoute(QStringLiteral("R1"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("A"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("Pipe"));
    QFile::remove(scenarioFile(QStringLiteral("R1"), QStringLiteral("Pipe")));
    ASSERT_EQ(
        mkfifo(QFile::encodeName(scenarioFile(QStringLiteral("R1"), QStringLiteral("Pipe"))).constData(), 0600), 0);
    QDir().mkpath(sim.root() + QStringLiteral("/Content/Routes/R2"));
    ASSERT_EQ(
        mkfifo(
            QFile::encodeName(sim.root() + QStringLiteral("/Content/Routes/R2/RouteProperties.xml")).constData(), 0600),
        0);

    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::Completed);
    EXPECT_EQ(ids(), QStringList({ "R1A" }));
    EXPECT_TRUE(errorLog(t).contains(QStringLiteral(" >In Route R2 existiert keine RouteProperties.xml\r\n")));

    // A broken file in the first route is reported although the second route holds a pipe.
    QByteArray broken = scenarioXml({});
    broken.replace("</DisplayName>", "</Display>");
    sim.addScenarioBytes(QStringLiteral("R1"), QStringLiteral("Broken"), broken);
    sim.addRoute(QStringLiteral("R3"));
    sim.addScenario(QStringLiteral("R3"), QStringLiteral("P"));
    QFile::remove(scenarioFile(QStringLiteral("R3"), QStringLiteral("P")));
    ASSERT_EQ(mkfifo(QFile::encodeName(scenarioFile(QStringLiteral("R3"), QStringLiteral("P"))).constData(), 0600), 0);
    t.dialogs.clear();
    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::ParseFailure);
}
#endif

TEST_F(ScanFilesTest, Utf16FilesWithByteOrderMarkAreRead)
{
    ScenarioContent content;
    content.nameGerman = QStringLiteral("Früh über die Brücke");
    content.locoGermanLine = QStringLiteral("<German d:type=\"cDeltaString\">Lok für Güter</German>");
    const QString text = QString::fromUtf8(scenarioXml(content));
    QByteArray littleEndian("\xFF\xFE", 2);
    QByteArray bigEndian("\xFE\xFF", 2);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        littleEndian += char(unit & 0xFF);
        littleEndian += char(unit >> 8);
        bigEndian += char(unit >> 8);
        bigEndian += char(unit & 0xFF);
    }
    sim.addRoute(QStringLiteral("R"));
    sim.addScenarioBytes(QStringLiteral("R"), QStringLiteral("LE"), littleEndian);
    sim.addScenarioBytes(QStringLiteral("R"), QStringLiteral("BE"), bigEndian);

    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::Completed);
    SqlQuery q = t.con.query(QStringLiteral("SELECT id, ScenarioName, Lok, Startpunkt FROM TblAufgaben ORDER BY id"));
    for (const char* id : { "RBE", "RLE" }) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0), QString::fromLatin1(id));
        EXPECT_EQ(q.value(1), QStringLiteral("Früh über die Brücke"));
        // The line passes see the same bytes as in a UTF-8 file: "ü" repaired, as for any file.
        EXPECT_EQ(q.value(2), QStringLiteral("Lok für Güter"));
        EXPECT_EQ(q.value(3), QStringLiteral("Gleis 1"));
    }
}

#ifdef Q_OS_LINUX
TEST_F(ScanFilesTest, LogThatCannotBeWrittenIsReported)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    // The log on a full disk: the run must not point the player to a log that stayed empty.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), t.programFolder + QStringLiteral("ErrorLog.txt")));
    sim.addRoute(QStringLiteral("R1"));
    sim.addRouteWithoutProperties(QStringLiteral("NoProps"));

    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Failed);
    const QList<ShownDialog> shown = t.dialogs.shown().mid(2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, QStringLiteral("error"));
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("ErrorLog.txt"))) << shown[0].text.toStdString();
}
#endif

} // namespace
