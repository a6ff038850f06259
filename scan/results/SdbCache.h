#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// One scenario as the simulator's own scenario cache (Content\SDBCache.bin) records it.
struct ImTsErgebnis
{
    QString routenId; // the route's id: its folder name
    QString scenarioId; // the scenario's id: its folder name
    QString abschluss; // "CompletedSuccessfully", "CompletedFailed" or "NotCompleted"
    std::optional<qint64> punkte;
    std::optional<qint64> medaillen;
};

// The scenarios of the cache, taken by element name: in each "sSDScenario" the scenario's id (the
// cGUID/DevString under "ScenarioID"), the route's id ahead of it (the cGUID/DevString of a child
// named "RouteID", else of the last child before "ScenarioID" that holds one), "Completion",
// "Score" and "MedalsAwarded". Elements of other names, at any place, are passed over, and so are
// entries without both ids or without one of the three completions. Raises SerzError when the
// bytes are no sound file.
QList<ImTsErgebnis> leseSdbCacheDaten(QByteArrayView bytes, const QString& fileName);

// The cache file as the update run finds it.
struct SdbCacheLesung
{
    enum class Zustand {
        Fehlt, // no file
        Leer, // no bytes: the simulator is writing it
        Beschaedigt, // fehler says why
        Gelesen
    };
    Zustand zustand = Zustand::Fehlt;
    QList<ImTsErgebnis> ergebnisse;
    QString fehler;
};

// Reads the file at the real path.
SdbCacheLesung leseSdbCache(const QString& realPath);
