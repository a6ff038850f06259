#pragma once

#include "scan/ScanStamps.h"
#include "scan/SchreibeAufgabe.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// The one place where tests put scenario, route and loco rows into the database and read single
// columns back.
namespace scenariorows {

// A scenario as the content scan finds it.
struct ScannedScenario
{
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
    QString lokKategorie = QStringLiteral("Electric");
    bool neu = false; // found by an "Update" run
    QString beschreibung = QStringLiteral("Eine Beschreibung");
    QString briefing = QStringLiteral("Eine Einweisung");
    QString startpunkt = QStringLiteral("Hauptbahnhof");
    QString startDatum = QStringLiteral("03.05.2012");

    QString id() const { return route + scenario; }
};

// Stored by the scan's own writer, so that the row (and, for a loco not yet known, the loco row)
// is exactly what a scan leaves.
inline void addScanned(Database& con, const ScannedScenario& s)
{
    AufgabenSatz satz;
    satz.scenarioName = s.name;
    satz.beschreibung = s.beschreibung;
    satz.briefing = s.briefing;
    satz.scenarioClass = s.klasse;
    satz.startZeit = s.startZeit;
    satz.aufgabendauer = s.dauer;
    satz.startDatum = s.startDatum;
    satz.jahreszeit = s.jahreszeit;
    satz.schwierigkeitsgrad = s.schwierigkeit;
    satz.wetter = s.wetter;
    satz.lok.lok = s.lok;
    satz.lok.startpunkt = s.startpunkt;
    satz.lok.provider = QStringLiteral("P");
    satz.lok.produkt = QStringLiteral("Q");
    satz.lok.kategorie = s.lokKategorie;
    ScanStamps stamps;
    QSet<QByteArray> knownLocos;
    SchreibeAufgabe(con, s.route, s.scenario, satz, s.neu ? UpdateMode::Update : UpdateMode::Neu, stamps, knownLocos);
}

// Adds a scenario with the name as the next of `number` ("S1", "S2", ...) and returns its id;
// `change` adjusts the row first.
inline QString addNamedScenario(
    Database& con, int& number, const QString& name, const std::function<void(ScannedScenario&)>& change = {})
{
    ScannedScenario z;
    z.scenario = QStringLiteral("S%1").arg(++number);
    z.name = name;
    if (change)
        change(z);
    addScanned(con, z);
    return z.id();
}

// A scenario row with only the id, the route and the name, and further columns as (column, value)
// pairs; a missing value (name included) stores NULL.
inline void addScenario(Database& con, const QString& id, const QString& route, const std::optional<QString>& name,
    std::initializer_list<std::pair<const char*, std::optional<QString>>> columns = {})
{
    QString names = QStringLiteral("id, RoutenNummer, ScenarioName");
    QString values = QStringLiteral(":id, :RoutenNummer, :ScenarioName");
    SqlParams params { { QStringLiteral("id"), id }, { QStringLiteral("RoutenNummer"), route },
        { QStringLiteral("ScenarioName"), name } };
    for (const auto& [column, value] : columns) {
        names += QStringLiteral(", ") + QLatin1String(column);
        values += QStringLiteral(", :") + QLatin1String(column);
        params.append({ QLatin1String(column), value });
    }
    con.execute(QStringLiteral("INSERT INTO TblAufgaben (%1) VALUES (%2)").arg(names, values), params);
}

inline void addRoute(Database& con, const QString& nummer, const QString& name)
{
    con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName, Neu) VALUES (:N, :Name, '0')"),
        { { QStringLiteral("N"), nummer }, { QStringLiteral("Name"), name } });
}

inline void addLoco(Database& con, const QString& lok, const QString& kategorie, const QString& lokoHtml = {})
{
    con.execute(QStringLiteral("INSERT OR IGNORE INTO TblLoks (Lok,LokProvider,LokProdukt,LokKategorie,"
                               "DatensatzAngelegt,LokoHTML,Deleted) VALUES (:Lok,'P','Q',:LokKategorie,"
                               "'03.05.2012 14:07:09',:LokoHTML,'0')"),
        { { QStringLiteral("Lok"), lok }, { QStringLiteral("LokKategorie"), kategorie },
            { QStringLiteral("LokoHTML"), lokoHtml } });
}

// Sets one column of one scenario; a missing value stores NULL.
inline void setColumn(Database& con, const QString& id, const QString& column, const std::optional<QString>& value)
{
    con.execute(QStringLiteral("update TblAufgaben set %1=:wert where id=:id").arg(column),
        { { QStringLiteral("wert"), value }, { QStringLiteral("id"), id } });
}

inline QString columnOf(Database& con, const QString& id, const QString& column)
{
    return con.scalar(
        QStringLiteral("select %1 from TblAufgaben where id=:id").arg(column), { { QStringLiteral("id"), id } });
}

inline bool isNull(Database& con, const QString& id, const QString& column)
{
    return con.scalar(QStringLiteral("select %1 is null from TblAufgaben where id=:id").arg(column),
               { { QStringLiteral("id"), id } })
        == QLatin1String("1");
}

inline void writeSettings(Database& con, const QString& rwVerzeichnis, const QString& routeOut)
{
    con.execute(QStringLiteral("DELETE FROM Systemdaten"));
    con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut) VALUES (:RW, :Out)"),
        { { QStringLiteral("RW"), rwVerzeichnis }, { QStringLiteral("Out"), routeOut } });
}

// A small real PNG picture at the path, its folders created.
inline void writePng(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(path, "PNG");
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

} // namespace scenariorows
