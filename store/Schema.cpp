/*
 * Holds the fixed CREATE TABLE texts of the two databases and runs them, either all at once on an
 * empty database or only those whose table is missing. Each text is built from a list of lines.
 * createMissingTables learns a statement's table from its first bracketed word, so every statement
 * passed to it must bracket its table name before any column name.
 */
#include "store/Schema.h"

#include "store/Database.h"

namespace {

QString joinedLines(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* line : lines)
        list << QString::fromUtf8(line);
    // SQLite keeps a CREATE statement's text as written in sqlite_master, so this separator
    // becomes part of the stored schema; another one would make the texts differ from those in
    // existing files.
    return list.join(QStringLiteral("\r\n"));
}

// The name a CREATE TABLE statement gives its table: the first bracketed word.
QString tableNameOf(const QString& statement)
{
    const qsizetype open = statement.indexOf(QLatin1Char('['));
    // For "CREATE TABLE [TblLoks](" the opening bracket stands at 13 and the closing one at 21, so
    // mid(14, 7) gives TblLoks.
    return statement.mid(open + 1, statement.indexOf(QLatin1Char(']'), open) - open - 1);
}

} // namespace

QStringList mainTableStatements()
{
    // Seven tables; TblUebergabe is the one Handover.cpp empties and refills.
    return {
        joinedLines({ "CREATE TABLE [SystemDaten] (", "[HTMLEditor] VARCHAR(100)  NULL,",
            "[TextEditor] VARCHAR(100)  NULL,", "[BildEditor] VARCHAR(100)  NULL,", "[PfadTS] VARCHAR(100)  NULL,",
            "[PDFReader] VARCHAR(100)  NULL,", "[RWVerzeichnis] VARCHAR(100)  NULL,",
            "[ProgrammVersion] VARCHAR(100)  NULL,", "[RouteOut] VARCHAR(100)  NULL);" }),
        joinedLines({ "CREATE TABLE [TblAufgaben](", "[id] TEXT,", "[RoutenNummer] TEXT,", "[ScenarioName] TEXT,",
            "[ScenarioNummer] TEXT,", "[Beschreibung] TEXT,", "[Briefing] TEXT,", "[Startpunkt] TEXT,",
            "[ScenarioClass] TEXT,", "[StartZeit] TEXT,", "[Aufgabendauer] INTEGER,", "[StartDatum] TEXT,",
            "[Jahreszeit] TEXT,", "[Schwierigkeitsgrad] TEXT,", "[Wetter] TEXT,", "[Lok] TEXT,",
            "[InFahrplan] TEXT NOT NULL DEFAULT 0,", "[InFahrplanAufgenommen] TEXT,", "[ZuletztGefahren] TEXT,",
            "[AufgabeAbgeschlossen] TEXT NOT NULL DEFAULT 0,", "[NochEinmal] TEXT NOT NULL DEFAULT 0,",
            "[NieWieder] TEXT NOT NULL DEFAULT 0,", "[Vorgemerkt] TEXT NOT NULL DEFAULT 0,", "[Komentar] TEXT,",
            "[Bewertung] TEXT,", "[DatensatzAngelegt] TEXT,", "[DatensatzAktualisiert] TEXT,", "[Neu] VARCHAR(1),",
            "[AufgAbgDatum] TEXT,", "[VorgemerktDatum] TEXT,",
            "[Gespeichert] VARCHAR(1) NOT NULL DEFAULT 0, Deleted VARCHAR(1));" }),
        joinedLines({ "CREATE TABLE [TblLoks](", "[Lok] TEXT PRIMARY KEY,", "[LokProdukt] TEXT,",
            "[LokKategorie] TEXT,", "[LokProvider] TEXT,", "[LokInformation] TEXT,", "[LokHandhabung] TEXT,",
            "[DatensatzAngelegt] TEXT,", "[DatensatzGeaendert] TEXT,", "[Komentar] TEXT,", "[LokoHTML] TEXT,",
            "[Deleted] TEXT NOT NULL DEFAULT 0,", "[LastUpdate] TEXT,", "[LokPDF] TEXT,", "[UserPDF] TEXT);" }),
        joinedLines({ "CREATE TABLE [TblManuals] (", "[Pfad] TEXT  NULL,", "[Dateiname] TEXT  NULL,",
            "[Anzeige] TEXT  NULL,", "[LetzteAktualisierung] TEXT NULL);" }),
        joinedLines({ "CREATE TABLE [TblRouten] (", "[RoutenNummer] TEXT  PRIMARY KEY NULL,",
            "[RoutenName] TEXT  NULL,", "[Update] DATE DEFAULT CURRENT_TIMESTAMP NULL,", "[Komentar] TEXT  NULL,",
            "[Neu] VARCHAR(1)  NULL,", "[LetzteAenderung] TEXT NULL);" }),
        joinedLines({ "CREATE TABLE [TblUebergabe] (", "[ID] TEXT  NULL,", "[Lok] TEXT  NULL );" }),
        joinedLines({ "CREATE TABLE [TblBackupDatum] (", "[BackupDatum] TEXT  NULL);" }),
    };
}

QStringList backupTableStatements()
{
    return {
        joinedLines({ "CREATE TABLE [TblLoksBackup](", "[Lok] TEXT  PRIMARY KEY NULL,", "[LokInformation] TEXT  NULL,",
            "[LokHandhabung] TEXT  NULL,", "[Komentar] TEXT  NULL,", "[Deleted] TEXT  NULL,", "[LokPDF] TEXT  NULL,",
            "[UserPDF] TEXT  NULL,", "[LastUpdate] TEXT  NULL);" }),
        joinedLines({ "CREATE TABLE [TblAufgabenBackup](", "[id] TEXT PRIMARY KEY,", "[InFahrplan] VARCHAR(1),",
            "[InFahrplanAufgenommen] TEXT,", "[ZuletztGefahren] TEXT,", "[AufgabeAbgeschlossen] VARCHAR(1),",
            "[NochEinmal] VARCHAR(1),", "[NieWieder] VARCHAR(1),", "[Vorgemerkt] VARCHAR(1),", "[Komentar] TEXT,",
            "[Bewertung] TEXT,", "[AufgAbgDatum] TEXT,", "[VorgemerktDatum] TEXT,", "[DatensatzAktualisiert] TEXT,",
            "[Gespeichert] VARCHAR(1) NOT NULL DEFAULT 0, Deleted VARCHAR(1));" }),
        joinedLines({ "CREATE TABLE [TblRoutenBackup] (", "[Routennummer] TEXT  PRIMARY KEY NULL,",
            "[Komentar] TEXT  NULL,", "[LetzteAenderung] TEXT  NULL);" }),
    };
}

void ErstelleDatenbank(Database& con)
{
    // Each CREATE runs on its own, outside a transaction, and has no IF NOT EXISTS, so a table
    // already present makes it fail while the tables made before it stay.
    for (const QString& statement : mainTableStatements())
        con.execute(statement);
}

void ErstelleBackupDatenbank(Database& conBackup)
{
    for (const QString& statement : backupTableStatements())
        conBackup.execute(statement);
}

int createMissingTables(Database& con, const QStringList& statements)
{
    // The Transaction rolls back when it is left without a commit, so an error from any CREATE
    // undoes the ones before it.
    Transaction transaction(con);
    QStringList existing;
    {
        // The braces end this query before the first CREATE runs.
        SqlQuery query = con.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
        while (query.next())
            existing << query.value(0);
    }
    int created = 0;
    for (const QString& statement : statements) {
        // SQLite's table names ignore case, so the comparison does too: an existing tbluebergabe
        // counts as TblUebergabe, and its statement is skipped.
        if (!existing.contains(tableNameOf(statement), Qt::CaseInsensitive)) {
            con.execute(statement);
            ++created;
        }
    }
    // Commits even when nothing was created, leaving the connection outside a transaction; the
    // result is then 0.
    transaction.commit();
    return created;
}
