/*
 * Tests, built only when FK_HAVE_SIMGEN is defined, for generateSimulatorTree, which writes a
 * simulator folder tree into a temporary directory and returns a GeneratedTree describing it. They
 * check three things: equal options reproduce the tree byte for byte, and each scenario's
 * ExpectedOutcome matches what lies on disk. They also check that the properties files parse as
 * XML, stay within size bounds and use all three kinds of line ending. The helpers read files, map
 * a folder's relative paths to their contents, split lines without carriage returns, and build a
 * scenario's properties path.
 */
#ifdef FK_HAVE_SIMGEN

#include "tools/simgen/SimGenerator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Marks a scenario's player driver. It is counted in every scenario file and is the anchor for the
// marker scan.
const QByteArray kPlayerMarker = "<PlayerDriver d:type=\"bool\">1</PlayerDriver>";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened, which the callers treat as missing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Relative path -> contents of every file below the folder.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to the folder, so snapshots of two different temporary folders compare
        // equal when their files match.
        files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) {
        // Strips the CR so that LF, CRLF and mixed files yield the same lines.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

QString scenarioFile(const QString& root, const GeneratedScenario& s)
{
    return root + "/Content/Routes/" + s.routeFolder + "/Scenarios/" + s.scenarioFolder + "/ScenarioProperties.xml";
}

} // namespace

TEST(SimGenerator, SameSeedGivesIdenticalTree)
{
    QTemporaryDir first, second, other;
    // SimGenOptions is filled by position. The third tree below differs only in the third value, 8
    // instead of 7.
    const SimGenOptions options { 2, 3, 7, true };
    const GeneratedTree a = generateSimulatorTree(first.path(), options);
    const GeneratedTree b = generateSimulatorTree(second.path(), options);
    ASSERT_TRUE(a.error.isEmpty()) << a.error.toStdString();
    EXPECT_EQ(a.routeFolders, b.routeFolders);
    EXPECT_EQ(a.totalPropertiesBytes, b.totalPropertiesBytes);
    // QMap equality compares every key and value, so equal snapshots mean the same file names with
    // the same bytes.
    EXPECT_TRUE(snapshot(first.path()) == snapshot(second.path()));

    const GeneratedTree c = generateSimulatorTree(other.path(), { 2, 3, 8, true });
    // Changing only the third option must change the route folder names.
    EXPECT_NE(a.routeFolders, c.routeFolders);
}

TEST(SimGenerator, EdgeCasesAreOnDiskAsTheirOutcomesSay)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    const GeneratedTree tree = generateSimulatorTree(root, SimGenOptions());
    ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();
    EXPECT_TRUE(QFile::exists(root + "/RailWorks.exe"));

    // Such routes must have their folder on disk but no RouteProperties.xml inside it.
    for (const QString& route : tree.routesWithoutProperties) {
        EXPECT_TRUE(QDir(root + "/Content/Routes/" + route).exists());
        EXPECT_FALSE(QFile::exists(root + "/Content/Routes/" + route + "/RouteProperties.xml"));
    }

    // Collects each outcome met, so that the check after the loop can require every outcome to
    // occur in the default tree.
    QSet<int> seen;
    QStringList locos;
    for (const GeneratedScenario& s : tree.scenarios) {
        seen.insert(int(s.outcome));
        const QString path = scenarioFile(root, s);
        if (s.outcome == ExpectedOutcome::NoPropertiesFile) {
            EXPECT_TRUE(QDir(QFileInfo(path).path()).exists());
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        const QByteArray bytes = readAll(path);
        ASSERT_FALSE(bytes.isEmpty()) << path.toStdString();
        const int markers = bytes.count(kPlayerMarker);
        // Three spellings are searched, and only Railfan scenarios may contain any of them.
        const bool railfan = bytes.contains("Railfan") || bytes.contains("railfan") || bytes.contains("RailFan");
        EXPECT_EQ(railfan, s.outcome == ExpectedOutcome::Railfan) << path.toStdString();
        // Every scenario file has exactly one player marker, except NoPlayerDriver ones, which
        // have none.
        EXPECT_EQ(markers, s.outcome == ExpectedOutcome::NoPlayerDriver ? 0 : 1) << path.toStdString();
        if (s.outcome == ExpectedOutcome::Recorded)
            locos.append(s.expectedLok);
        // Only Recorded and MissingProvider scenarios go on to the marker scan. Further on they
        // must differ only in whether the provider's asset folder exists.
        if (s.outcome != ExpectedOutcome::Recorded && s.outcome != ExpectedOutcome::MissingProvider)
            continue;

        // From 54 lines above the player line on, the marked lines follow in the order the scan takes them.
        const QList<QByteArray> lines = linesOf(bytes);
        qsizetype anchor = 0;
        // Finds the first line holding the player marker. For these two outcomes exactly one was
        // expected above.
        while (!lines[anchor].contains(kPlayerMarker))
            ++anchor;
        ASSERT_GE(anchor, 55);
        qsizetype at = anchor - 54;
        QByteArray provider;
        // Each marker must be found after the line of the previous one and before the anchor. The
        // empty marker matches any line, so it only skips the single line after the Provider line.
        for (const char* marker :
            { "<English", "<German", "<Provider", "", "<English", "<German", "<LocoClass", "<FilePath" }) {
            while (at < anchor && !lines[at].contains(marker))
                ++at;
            ASSERT_LT(at, anchor) << marker << " in " << path.toStdString();
            if (QByteArrayView(marker) == "<Provider")
                provider = lines[at].mid(lines[at].indexOf('>') + 1).split('<').front();
            ++at;
        }
        bool providerInstalled = false;
        // Asset folder names are compared with the provider without regard to case. Only Recorded
        // scenarios may find their provider installed.
        for (const QString& folder : QDir(root + "/Assets").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            providerInstalled |= folder.compare(QString::fromUtf8(provider), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(providerInstalled, s.outcome == ExpectedOutcome::Recorded) << path.toStdString();
    }

    // The default tree must contain at least one scenario of each of these seven outcomes.
    for (ExpectedOutcome outcome : { ExpectedOutcome::Recorded, ExpectedOutcome::NoPropertiesFile,
             ExpectedOutcome::Railfan, ExpectedOutcome::NoPlayerDriver, ExpectedOutcome::SkippedClass,
             ExpectedOutcome::MissingProvider, ExpectedOutcome::RouteNotScanned })
        EXPECT_TRUE(seen.contains(int(outcome))) << int(outcome);
    // A self-closing German name leaves the loco nameless; UTF-8 umlauts and entities get repaired.
    EXPECT_TRUE(locos.contains(QStringLiteral("Keine Lok ausgewählt")));
    EXPECT_TRUE(locos.contains(QStringLiteral("ÖBB 4744 Cityjet")));
    EXPECT_TRUE(locos.contains(QStringLiteral("Class 37 -Tractor-")));
    EXPECT_TRUE(locos.contains(QStringLiteral("BR 103 TEE Rheingold &amp; Co. 73")));
}

TEST(SimGenerator, PropertiesFilesAreWellFormedSizedAndMixInLineEnds)
{
    QTemporaryDir dir;
    const GeneratedTree tree = generateSimulatorTree(dir.path(), { 4, 10, 3, false });
    ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();

    QSet<QString> lineEnds;
    qint64 total = 0;
    // The filter matches route and scenario properties alike, and all of them count toward the
    // byte total compared with totalPropertiesBytes.
    QDirIterator it(dir.path(), { "*Properties.xml" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray bytes = readAll(path);
        total += bytes.size();
        QXmlStreamReader xml(bytes);
        // QXmlStreamReader reports malformed input only when it reaches it, so the whole file is
        // read before hasError is checked.
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
        if (path.endsWith("ScenarioProperties.xml")) {
            // Only scenario properties are held to between 12 and 50 KiB and classified by line
            // ending.
            EXPECT_GE(bytes.size(), 12 * 1024) << path.toStdString();
            EXPECT_LE(bytes.size(), 50 * 1024) << path.toStdString();
            const qsizetype crlf = bytes.count("\r\n");
            // No CRLF counts as LF, and a CR before every newline counts as CRLF. Anything else is
            // mixed, so 10 newlines of which 4 are CRLF gives mixed.
            lineEnds.insert(crlf == 0 ? "LF" : crlf == bytes.count('\n') ? "CRLF" : "mixed");
        }
    }
    EXPECT_EQ(total, tree.totalPropertiesBytes);
    // All three kinds must occur among the scenario files.
    EXPECT_EQ(lineEnds, QSet<QString>({ "LF", "CRLF", "mixed" }));

    const QByteArray picture
        = readAll(dir.path() + "/Content/Routes/" + tree.routeFolders.front() + "/RouteInformation/image.png");
    // Checks that the file begins with the PNG signature.
    EXPECT_TRUE(picture.startsWith("\x89PNG\r\n\x1A\n"));
}

#endif
