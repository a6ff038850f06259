// Stamps, the error log, the Windows-1252 codec, the path resolver and the program start plan.

#include "TestContext.h"

#include "common/Cp1252.h"
#include "common/ErrorLog.h"
#include "common/Platform.h"
#include "content/PathResolver.h"
#include "content/StarteProgramm.h"

#include <QFile>

// AnzeigeDatum picks day, month, year and time out of the stamp by position. An empty stamp still
// yields the bare separators (".. " with time, ".." without), which shows that nothing is
// validated first.
TEST(SpineStamps, AnzeigeDatumRearrangesByPosition)
{
    const struct
    {
        QString stamp;
        QString mitZeit;
        QString ohneZeit;
    } cases[] = {
        { QStringLiteral("2012-05-03 14:07:09"), QStringLiteral("03.05.2012  14:07:09"), QStringLiteral("03.05.2012") },
        { QString(), QStringLiteral(".. "), QStringLiteral("..") },
        { QStringLiteral("1999-12-31 23:59:59"), QStringLiteral("31.12.1999  23:59:59"), QStringLiteral("31.12.1999") },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnzeigeDatum(c.stamp), c.mitZeit) << c.stamp.toStdString();
        EXPECT_EQ(AnzeigeDatumOhneZeit(c.stamp), c.ohneZeit) << c.stamp.toStdString();
    }
}

TEST(SpineErrorLog, AppendsStampedLinesInCallOrderInWindows1252)
{
    // The log file already holds a line, so the test can check that new lines are appended after
    // it, not written over it.
    TestContext t;
    const QString datei = t.programFolder + QStringLiteral("ErrorLog.txt");
    {
        QFile vorher(datei);
        ASSERT_TRUE(vorher.open(QIODevice::WriteOnly));
        vorher.write("alt\r\n");
    }
    // Both lines get the same known stamp, each followed by " >", and end in CR LF. The umlaut is
    // written as a single Windows-1252 byte.
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    SchreibeFehlerLog(t.programFolder, QStringLiteral("Route R1 ohne RouteProperties.xml"));
    SchreibeFehlerLog(t.programFolder, QStringLiteral("Lok für Aufgabe S2 fehlt"));

    QFile log(datei);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(),
        QByteArray("alt\r\n"
                   "2024-03-05 14:07:09 >Route R1 ohne RouteProperties.xml\r\n"
                   "2024-03-05 14:07:09 >Lok f\xfcr Aufgabe S2 fehlt\r\n"));
}

// Each of the 256 byte values maps to one character and back unchanged.
TEST(SpineCodec, AllByteValuesSurviveADatabaseColumn)
{
    TestContext t;
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString text = fromCp1252(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), bytes);

    // Stored through a bound parameter. hex(ID) must equal the original bytes, so each character
    // is stored as one byte.
    t.con.execute(QStringLiteral("INSERT INTO TblUebergabe (ID) VALUES (:ID)"), { { QStringLiteral("ID"), text } });
    // The column holds the very bytes, not UTF-8.
    EXPECT_EQ(
        t.con.scalar(QStringLiteral("SELECT hex(ID) FROM TblUebergabe")), QString::fromLatin1(bytes.toHex().toUpper()));
    EXPECT_EQ(t.con.scalar(QStringLiteral("SELECT ID FROM TblUebergabe")), text);
    // query.bytes returns the raw column bytes, and a NULL column gives an empty array.
    SqlQuery query = t.con.query(QStringLiteral("SELECT ID, NULL FROM TblUebergabe"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.bytes(0), bytes);
    EXPECT_TRUE(query.bytes(1).isEmpty());
    // These bytes are where Windows-1252 differs from Latin-1 (0x80) or needs the codec for
    // umlauts.
    EXPECT_EQ(fromCp1252(QByteArray("\x80\xe4\xdf")), QStringLiteral("€äß"));
}

TEST(SpinePaths, ResolverFindsAMixedCaseTreeWrittenWithBackslashes)
{
    TestContext t;
    const QString basis = t.folder(QStringLiteral("TS"));
    // Folders are created in mixed case and then addressed below with backslashes and different
    // letters.
    QDir().mkpath(basis + QStringLiteral("/Content/Routes/R1/Scenarios/S1"));
    {
        QFile properties(basis + QStringLiteral("/Content/Routes/R1/RouteProperties.xml"));
        ASSERT_TRUE(properties.open(QIODevice::WriteOnly));
    }
    const QString szenarien = basis + QStringLiteral("\\content\\routes\\r1\\scenarios");
    EXPECT_TRUE(folderExists(szenarien));
    // Windows matches the letters itself: there the resolver keeps them as written.
    EXPECT_EQ(resolvePath(szenarien).compare(basis + QStringLiteral("/Content/Routes/R1/Scenarios"),
                  currentPlatform() == HostPlatform::Windows ? Qt::CaseInsensitive : Qt::CaseSensitive),
        0);
    // A path written in different case resolves to the file, but only as a file. fileExists
    // refuses the folder, and folderExists refuses the file.
    EXPECT_TRUE(fileExists(basis + QStringLiteral("\\CONTENT\\Routes\\R1\\routeproperties.XML")));
    EXPECT_FALSE(folderExists(basis + QStringLiteral("\\content\\routes\\r1\\routeproperties.xml")));
    EXPECT_FALSE(fileExists(szenarien));
    // From the first missing component on, the text is kept as written.
    EXPECT_EQ(resolvePath(basis + QStringLiteral("\\content\\Neu\\Ordner"))
                  .compare(basis + QStringLiteral("/Content/Neu/Ordner"),
                      currentPlatform() == HostPlatform::Windows ? Qt::CaseInsensitive : Qt::CaseSensitive),
        0);
    // A resolver built with true. Listing a missing folder gives an empty list rather than an
    // error.
    PathResolver cached(true);
    EXPECT_EQ(cached.subfolders(szenarien), QStringList { QStringLiteral("S1") });
    EXPECT_EQ(cached.subfolders(basis + QStringLiteral("\\fehlt")), QStringList());
    // A resolver that remembers the folders it found resolves as one that does not, also for a
    // folder that comes after it looked for it in vain.
    const QStringList texts { szenarien + QStringLiteral("\\s1"), szenarien + QStringLiteral("\\S2"),
        basis + QStringLiteral("\\content\\Neu\\Ordner"), basis + QStringLiteral("\\content\\routes\\R1"),
        basis + QStringLiteral("\\content\\routes\\r1\\..\\R1\\Scenarios\\S1"), szenarien,
        basis + QStringLiteral("\\content\\routes\\r1\\ROUTEproperties.xml"),
        basis + QStringLiteral("\\Content\\Routes\\R1\\Scenarios\\S2\\x.bin") };
    // S2 is created between the two passes. The second pass checks that the caching resolver does
    // not keep its earlier failed lookup of S2 and still agrees with resolvePath.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& text : texts)
            EXPECT_EQ(cached.resolve(text), resolvePath(text)) << text.toStdString();
        QDir().mkpath(basis + QStringLiteral("/Content/Routes/R1/Scenarios/S2"));
    }
    // Drops the last component together with its backslash.
    EXPECT_EQ(folderPartOf(QStringLiteral("C:\\TS\\RailWorks.exe")), QStringLiteral("C:\\TS"));
}

TEST(SpineProgramStart, PlansProgramParameterAndWorkingFolder)
{
    // OtherWindow: the document becomes the single argument.
    const ProgramStart reader = planeProgrammStart(QStringLiteral("C:\\Prog Files\\Reader\\reader.exe"),
        QStringLiteral("C:\\Docs\\a b.pdf"), StartVariant::OtherWindow);
    EXPECT_EQ(reader.program, QStringLiteral("C:\\Prog Files\\Reader\\reader.exe"));
    // One argument each, handed over without a shell, so blanks need no quoting.
    EXPECT_EQ(reader.arguments, QStringList { QStringLiteral("C:\\Docs\\a b.pdf") });
    // The working folder is the program's own folder, kept with its trailing backslash.
    EXPECT_EQ(reader.workingFolder, QStringLiteral("C:\\Prog Files\\Reader\\"));

    const ProgramStart leer
        = planeProgrammStart(QStringLiteral("C:\\TS\\RailWorks.exe"), QString(), StartVariant::OtherWindow);
    // With OtherWindow, an empty document is still passed, as one empty argument. With MainWindow,
    // no argument is passed at all.
    EXPECT_EQ(leer.arguments, QStringList { QString() });
    const ProgramStart simulator
        = planeProgrammStart(QStringLiteral("C:\\TS\\RailWorks.exe"), QString(), StartVariant::MainWindow);
    EXPECT_TRUE(simulator.arguments.isEmpty());
    EXPECT_EQ(simulator.workingFolder, QStringLiteral("C:\\TS\\"));
}
