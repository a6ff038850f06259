// The tables of FKD.s3db as stored databases have them, their defaults, and the settings row.

#include "TestContext.h"

#include "store/Handover.h"

namespace {

// Joins the given lines with CR LF. An expected CREATE text therefore matches the stored one only
// if the schema writes its statements with that same separator and the same spacing, such as the
// double blanks before NULL.
QString statement(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* line : lines)
        list << QString::fromUtf8(line);
    return list.join(QStringLiteral("\r\n"));
}

// SQLite keeps the CREATE text as written, without the closing semicolon.
QString stored(QString sql)
{
    // Example: "CREATE TABLE [TblBackupDatum] (\r\n[BackupDatum] TEXT  NULL);" loses only its
    // final ';' and so ends in ')'. A text without a trailing semicolon passes unchanged.
    if (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

} // namespace

// The expected list follows sqlite_master's rowid order, which is the order of creation. The
// schema must therefore create SystemDaten first and TblBackupDatum last, not just create the
// seven tables in any order.
TEST(SpineSchema, CreatesTheSevenTablesWithTheirExactStatementsAndNoRows)
{
    // The context's database already holds the schema when the test starts; nothing here creates a
    // table.
    TestContext t;
    // The texts are compared character for character, so their quirks stay exactly as they are:
    // the missing space in "[TblAufgaben](", the unbracketed "Deleted VARCHAR(1)" and the blank
    // before the closing bracket of TblUebergabe.
    const QList<QPair<QString, QString>> expected {
        { QStringLiteral("SystemDaten"),
            statement({ "CREATE TABLE [SystemDaten] (", "[HTMLEditor] VARCHAR(100)  NULL,",
                "[TextEditor] VARCHAR(100)  NULL,", "[BildEditor] VARCHAR(100)  NULL,", "[PfadTS] VARCHAR(100)  NULL,",
                "[PDFReader] VARCHAR(100)  NULL,", "[RWVerzeichnis] VARCHAR(100)  NULL,",
                "[ProgrammVersion] VARCHAR(100)  NULL,", "[RouteOut] VARCHAR(100)  NULL);" }) },
        { QStringLiteral("TblAufgaben"),
            statement({ "CREATE TABLE [TblAufgaben](", "[id] TEXT,", "[RoutenNummer] TEXT,", "[ScenarioName] TEXT,",
                "[ScenarioNummer] TEXT,", "[Beschreibung] TEXT,", "[Briefing] TEXT,", "[Startpunkt] TEXT,",
                "[ScenarioClass] TEXT,", "[StartZeit] TEXT,", "[Aufgabendauer] INTEGER,", "[StartDatum] TEXT,",
                "[Jahreszeit] TEXT,", "[Schwierigkeitsgrad] TEXT,", "[Wetter] TEXT,", "[Lok] TEXT,",
                "[InFahrplan] TEXT NOT NULL DEFAULT 0,", "[InFahrplanAufgenommen] TEXT,", "[ZuletztGefahren] TEXT,",
                "[AufgabeAbgeschlossen] TEXT NOT NULL DEFAULT 0,", "[NochEinmal] TEXT NOT NULL DEFAULT 0,",
                "[NieWieder] TEXT NOT NULL DEFAULT 0,", "[Vorgemerkt] TEXT NOT NULL DEFAULT 0,", "[Komentar] TEXT,",
                "[Bewertung] TEXT,", "[DatensatzAngelegt] TEXT,", "[DatensatzAktualisiert] TEXT,", "[Neu] VARCHAR(1),",
                "[AufgAbgDatum] TEXT,", "[VorgemerktDatum] TEXT,",
                "[Gespeichert] VARCHAR(1) NOT NULL DEFAULT 0, Deleted VARCHAR(1));" }) },
        { QStringLiteral("TblLoks"),
            statement({ "CREATE TABLE [TblLoks](", "[Lok] TEXT PRIMARY KEY,", "[LokProdukt] TEXT,",
                "[LokKategorie] TEXT,", "[LokProvider] TEXT,", "[LokInformation] TEXT,", "[LokHandhabung] TEXT,",
                "[DatensatzAngelegt] TEXT,", "[DatensatzGeaendert] TEXT,", "[Komentar] TEXT,", "[LokoHTML] TEXT,",
                "[Deleted] TEXT NOT NULL DEFAULT 0,", "[LastUpdate] TEXT,", "[LokPDF] TEXT,", "[UserPDF] TEXT);" }) },
        { QStringLiteral("TblManuals"),
            statement({ "CREATE TABLE [TblManuals] (", "[Pfad] TEXT  NULL,", "[Dateiname] TEXT  NULL,",
                "[Anzeige] TEXT  NULL,", "[LetzteAktualisierung] TEXT NULL);" }) },
        { QStringLiteral("TblRouten"),
            statement({ "CREATE TABLE [TblRouten] (", "[RoutenNummer] TEXT  PRIMARY KEY NULL,",
                "[RoutenName] TEXT  NULL,", "[Update] DATE DEFAULT CURRENT_TIMESTAMP NULL,", "[Komentar] TEXT  NULL,",
                "[Neu] VARCHAR(1)  NULL,", "[LetzteAenderung] TEXT NULL);" }) },
        { QStringLiteral("TblUebergabe"),
            statement({ "CREATE TABLE [TblUebergabe] (", "[ID] TEXT  NULL,", "[Lok] TEXT  NULL );" }) },
        { QStringLiteral("TblBackupDatum"),
            statement({ "CREATE TABLE [TblBackupDatum] (", "[BackupDatum] TEXT  NULL);" }) },
    };

    // sqlite_master also lists the indexes, so this yields more than seven entries until the
    // empty-text ones are removed below.
    SqlQuery tables = t.con.query(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY rowid"));
    QList<QPair<QString, QString>> actual;
    while (tables.next())
        actual.append({ tables.value(QStringLiteral("name")), tables.value(QStringLiteral("sql")) });
    // The primary keys of TblLoks and TblRouten bring their automatic indexes, which have no text.
    actual.removeIf([](const QPair<QString, QString>& entry) { return entry.second.isEmpty(); });
    // Stops the test if the counts differ, so actual[i] below is never read out of range.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first);
        // The table name goes into the failure message, so a mismatch says which statement
        // differed.
        EXPECT_EQ(actual[i].second, stored(expected[i].second)) << expected[i].first.toStdString();
        // Every table, SystemDaten included, starts without rows; creating the schema inserts no
        // settings row.
        EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM ") + expected[i].first), 0);
    }
}

TEST(SpineSchema, FlagColumnsDefaultToTheTextZeroAndNeuAndDeletedToNull)
{
    TestContext t;
    // Only id is given, so every other column takes its declared DEFAULT or NULL.
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id) VALUES ('R1S1')"));
    SqlQuery row = t.con.query(QStringLiteral("SELECT * FROM TblAufgaben"));
    ASSERT_TRUE(row.next());
    for (const char* flag :
        { "InFahrplan", "AufgabeAbgeschlossen", "NochEinmal", "NieWieder", "Vorgemerkt", "Gespeichert" }) {
        // The declared default is the number 0, but these columns have text affinity (TEXT, or
        // VARCHAR, which contains "CHAR"). SQLite therefore stores the default as the text "0".
        EXPECT_EQ(row.value(QString::fromLatin1(flag)), QStringLiteral("0")) << flag;
    }
    // Neu and Deleted in TblAufgaben declare no default, so they stay NULL rather than "0".
    EXPECT_TRUE(row.isNull(QStringLiteral("Neu")));
    EXPECT_TRUE(row.isNull(QStringLiteral("Deleted")));
    // Stored as text, so that the flag tests against '0' and '1' find the row.
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE InFahrplan='0' AND "
                                         "typeof(Gespeichert)='text' AND typeof(NieWieder)='text'")),
        1);

    t.con.execute(QStringLiteral("INSERT INTO TblLoks (Lok) VALUES ('BR 101')"));
    // Unlike TblAufgaben.Deleted, TblLoks.Deleted has DEFAULT 0, so a new loco row matches the
    // text test Deleted = '0'.
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblLoks WHERE Deleted = '0'")), 1);
}

TEST(SpineSchema, AnEmptySettingsTableReadsAsEmptyTexts)
{
    TestContext t;
    // The context's in-memory settings get a value first. The empty results below therefore show
    // that load reads the table and takes nothing from an object already filled.
    t.settings.RWVerzeichnis = QStringLiteral("alt");
    const Settings settings = Settings::load(t.con);
    // Seven of the eight columns are checked; ProgrammVersion is not.
    for (const QString& value : { settings.RWVerzeichnis, settings.PfadTS, settings.TextEditor, settings.BildEditor,
             settings.PDFReader, settings.HTMLEditor, settings.RouteOut }) {
        EXPECT_TRUE(value.isEmpty());
    }
}

TEST(SpineHandover, KeepsOnlyTheLastValueAndReadsApostrophesUnchanged)
{
    TestContext t;
    // With no row in TblUebergabe the reader gives an empty text.
    EXPECT_EQ(leseUebergabeId(t.con), QString());

    uebergebeId(t.con, QStringLiteral("R1S1"));
    // The second hand-over replaces the first instead of adding a row. Its apostrophes must reach
    // the table and come back unchanged, which quoting or binding has to ensure.
    uebergebeId(t.con, QStringLiteral("Route'n 'S2"));
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblUebergabe")), 1);
    EXPECT_EQ(leseUebergabeId(t.con), QStringLiteral("Route'n 'S2"));

    // A loco hand-over also replaces the single row, here the one left by the scenario hand-over.
    uebergebeLok(t.con, QStringLiteral("O'Brien's Lok"));
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblUebergabe")), 1);
    EXPECT_EQ(leseUebergabeLok(t.con), QStringLiteral("O'Brien's Lok"));
    // The row of a loco hand-over carries no scenario id.
    EXPECT_EQ(leseUebergabeId(t.con), QString());
}
