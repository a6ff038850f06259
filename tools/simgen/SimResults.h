#pragma once

#include "Random.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

namespace simgen {

// What the simulator records for one scenario in its scenario cache.
struct SimResult
{
    QString routeFolder;
    QString scenarioFolder;
    QByteArray completion; // "CompletedSuccessfully", "CompletedFailed" or "NotCompleted"
    int score = 0;
    int medals = 0;
};

// A result for the scenario, drawn from the generator, or none (completion left empty).
SimResult drawResult(Random& random, const QString& routeFolder, const QString& scenarioFolder);

// Content/SDBCache.bin for the results, shaped as the simulator writes it: one sSDScenario per
// scenario with the route's and the scenario's ids and the result, among other fields.
QByteArray sdbCacheFile(const std::vector<SimResult>& results, Random& random);

// A small CurrentSave.bin, and the moment it was saved.
QByteArray currentSaveFile();
QDateTime saveMoment(Random& random);

} // namespace simgen
