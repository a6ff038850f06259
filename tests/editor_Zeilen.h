/*
 * Test helpers that put rows straight into the tables and files onto disk, for setting up editor
 * and finder cases. Scenario rows are built from an AufgabeZeile whose defaults form a complete
 * row, so a test changes only the fields it cares about. Each row is keyed by id(), and the column
 * helpers read or write one column of that row. Those helpers splice the column name into the SQL
 * text and bind only the values, so they need a real column of TblAufgaben. The file helpers
 * create missing parent folders before writing.
 */
#pragma once

#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

// Scenario, route and loco rows shaped as the content scan writes them, for the editor and finder
// tests.
struct AufgabeZeile
{
    // Each default is a complete, valid value, so an unchanged AufgabeZeile still inserts a full
    // row.
    QString route = QStringLiteral("R1");
    QString scenario = QStringLiteral("S1");
    QString name = QStringLiteral("Aufgabe");
    QString klasse = QStringLiteral("Standardaufgabe");
    QString startZeit = QStringLiteral("08:00");
    QString dauer = QStringLiteral("45");
    QString jahreszeit = QStringLiteral("Sommer");
    QString schwierigkeit = QStringLiteral("2");
    QString wetter = QStringLiteral("Klar");
    QString lok = QStringLiteral("BR 101");
    QString neu = QStringLiteral("0");
    QString beschreibung = QStringLiteral("Eine Beschreibung");
    QString briefing = QStringLiteral("Eine Einweisung");
    QString startpunkt = QStringLiteral("Hauptbahnhof");
    QString startDatum = QStringLiteral("03.05.2012");

    // The route and scenario are joined with no separator, so the defaults give "R1S1". Note that
    // "R1"+"S11" and "R11"+"S1" both give "R1S11".
    QString id() const { return route + scenario; }
};

// OR IGNORE skips a row that conflicts with an existing one, and the update below then still sets
// the flags of that existing row. The creation timestamp and the NieWieder, NochEinmal and Deleted
// columns always get the fixed values shown.
inline void fuegeAufgabeEin(Database& con, const AufgabeZeile& z)
{
    con.execute(QStringLiteral(
                    "INSERT OR IGNORE INTO TblAufgaben (Lok,ID, RoutenNummer,ScenarioNummer,ScenarioName,Beschreibung,"
                    "Briefing,Startpunkt,ScenarioClass,StartZeit,Aufgabendauer,StartDatum,Jahreszeit,"
                    "Schwierigkeitsgrad,Wetter,Neu,DatensatzAngelegt,NieWieder,NochEinmal,Deleted)VALUES (:Lok,:ID,"
                    ":RoutenNummer,:ScenarioNummer,:Scenarioname,:Beschreibung,:Briefing,:StartPunkt,:ScenarioClass,"
                    ":StartZeit,:Aufgabendauer,:StartDatum,:JahresZeit,:Schwierigkeitsgrad,:Wetter,:Neu,"
                    ":DatensatzAngelegt,:NieWieder,:NochEinmal,:Deleted)"),
        { { QStringLiteral("Lok"), z.lok }, { QStringLiteral("ID"), z.id() },
            { QStringLiteral("RoutenNummer"), z.route }, { QStringLiteral("ScenarioNummer"), z.scenario },
            { QStringLiteral("Scenarioname"), z.name }, { QStringLiteral("Beschreibung"), z.beschreibung },
            { QStringLiteral("Briefing"), z.briefing }, { QStringLiteral("StartPunkt"), z.startpunkt },
            { QStringLiteral("ScenarioClass"), z.klasse }, { QStringLiteral("StartZeit"), z.startZeit },
            { QStringLiteral("Aufgabendauer"), z.dauer }, { QStringLiteral("StartDatum"), z.startDatum },
            { QStringLiteral("JahresZeit"), z.jahreszeit }, { QStringLiteral("Schwierigkeitsgrad"), z.schwierigkeit },
            { QStringLiteral("Wetter"), z.wetter }, { QStringLiteral("Neu"), z.neu },
            { QStringLiteral("DatensatzAngelegt"), QStringLiteral("2012-05-03 14:07:09") },
            { QStringLiteral("NieWieder"), QStringLiteral("0") }, { QStringLiteral("NochEinmal"), QStringLiteral("0") },
            { QStringLiteral("Deleted"), QStringLiteral("0") } });
    // These flag columns are not in the insert list, so they are set to '0' here. This makes every
    // inserted row start with the same flags, whatever the table's defaults would leave.
    con.execute(QStringLiteral("update TblAufgaben set InFahrplan='0', AufgabeAbgeschlossen='0', Vorgemerkt='0',"
                               " Bewertung='0', Gespeichert='0' where id=:id"),
        { { QStringLiteral("id"), z.id() } });
}

// Provider, product and creation time are fixed literals. lokoHtml is empty unless a test passes
// card HTML.
inline void fuegeLokEin(Database& con, const QString& lok, const QString& kategorie, const QString& lokoHtml = {})
{
    con.execute(QStringLiteral("INSERT OR IGNORE INTO TblLoks (Lok,LokProvider,LokProdukt,LokKategorie,"
                               "DatensatzAngelegt,LokoHTML,Deleted) VALUES (:Lok,'P','Q',:LokKategorie,"
                               "'03.05.2012 14:07:09',:LokoHTML,'0')"),
        { { QStringLiteral("Lok"), lok }, { QStringLiteral("LokKategorie"), kategorie },
            { QStringLiteral("LokoHTML"), lokoHtml } });
}

// Unlike the scenario and loco inserts, this one has no OR IGNORE, so a conflicting row is not
// skipped quietly.
inline void fuegeRouteEin(Database& con, const QString& nummer, const QString& name)
{
    con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName, Neu) VALUES (:N, :Name, '0')"),
        { { QStringLiteral("N"), nummer }, { QStringLiteral("Name"), name } });
}

// Sets one column of one scenario; a missing value stores NULL.
inline void setzeSpalte(Database& con, const QString& id, const QString& spalte, const std::optional<QString>& wert)
{
    // The column name is pasted into the statement with arg() because SQL cannot bind an
    // identifier. Only the value and the id are bound.
    con.execute(QStringLiteral("update TblAufgaben set %1=:wert where id=:id").arg(spalte),
        { { QStringLiteral("wert"), wert }, { QStringLiteral("id"), id } });
}

// Returns the named column of the row with that id, as Database::scalar gives it back.
inline QString spalte(Database& con, const QString& id, const QString& name)
{
    return con.scalar(
        QStringLiteral("select %1 from TblAufgaben where id=:id").arg(name), { { QStringLiteral("id"), id } });
}

inline bool istNull(Database& con, const QString& id, const QString& name)
{
    // The SQL "is null" test gives 1 or 0. Comparing the result with "1" turns it into a bool, so
    // a stored empty string reads as false.
    return con.scalar(QStringLiteral("select %1 is null from TblAufgaben where id=:id").arg(name),
               { { QStringLiteral("id"), id } })
        == QLatin1String("1");
}

inline void schreibeSystemDaten(Database& con, const QString& rwVerzeichnis, const QString& routeOut)
{
    // All existing settings rows are deleted first, so exactly one row is left afterwards. SQLite
    // ignores case in table names, so Systemdaten and SystemDaten name the same table.
    con.execute(QStringLiteral("DELETE FROM Systemdaten"));
    con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut) VALUES (:RW, :Out)"),
        { { QStringLiteral("RW"), rwVerzeichnis }, { QStringLiteral("Out"), routeOut } });
}

// A small real PNG picture at the path, its folders created.
inline void schreibePng(const QString& path)
{
    // mkpath also succeeds when the folder already exists, so repeated calls are harmless.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A 40×20 picture filled with one colour is enough for anything that must decode a real PNG.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(path, "PNG");
}

inline void schreibeDatei(const QString& path, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // If the file cannot be opened, nothing is written and no error is returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(inhalt);
}
