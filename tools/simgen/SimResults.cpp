/*
 * Produces the simulator's own record files with SerzWriter: drawResult draws one scenario's cache
 * entry, sdbCacheFile serialises a list of entries into the scenario cache, currentSaveFile gives
 * a minimal save, and saveMoment draws its time. All randomness comes from the Random passed in,
 * so the caller decides which stream these draws advance.
 */
#include "SimResults.h"

#include "XmlOut.h"
#include "content/serz/SerzWriter.h"

namespace simgen {

namespace {

// Writes the element with a cGUID inside: the two 64-bit halves under UUID, then the text as
// DevString. The halves are passed in and not derived from the text.
void guid(SerzWriter& w, std::string_view element, const QByteArray& text, quint64 first, quint64 second)
{
    w.open(element);
    w.open("cGUID");
    w.open("UUID");
    w.value("e", SerzType::UInt64, qint64(first));
    w.value("e", SerzType::UInt64, qint64(second));
    w.close("UUID");
    w.text("DevString", std::string_view(text.constData(), std::size_t(text.size())));
    w.close("cGUID");
    w.close(element);
}

} // namespace

SimResult drawResult(Random& random, const QString& routeFolder, const QString& scenarioFolder)
{
    SimResult result { routeFolder, scenarioFolder, {}, 0, 0 };
    // A roll of 1 to 45 means success with score 40 to 100 and up to 3 medals; 46 to 60 means
    // failure with a score under 40 and no medals; anything higher is not completed, with zero
    // score and medals.
    const int roll = random.between(1, 100);
    if (roll <= 45) {
        result.completion = "CompletedSuccessfully";
        result.score = random.between(40, 100);
        result.medals = random.between(0, 3);
    } else if (roll <= 60) {
        result.completion = "CompletedFailed";
        result.score = random.between(0, 39);
    } else {
        result.completion = "NotCompleted";
    }
    return result;
}

QByteArray sdbCacheFile(const std::vector<SimResult>& results, Random& random)
{
    SerzWriter w;
    w.unknownMarker(0);
    w.open("cSDBCache", 1);
    w.value("Version", SerzType::Int32, 3);
    w.open("Scenarios");
    // The pre-increment means the first entry's id is 101.
    quint32 id = 100;
    for (const SimResult& r : results) {
        w.open("sSDScenario", ++id);
        // Each entry draws four id halves and a rating, in that order, so the cache's draw count
        // grows with the number of results.
        guid(w, "RouteID", r.routeFolder.toLatin1(), random.next(), random.next());
        guid(w, "ScenarioID", r.scenarioFolder.toLatin1(), random.next(), random.next());
        w.value("Rating", SerzType::Int32, random.between(0, 5));
        w.text("Completion", std::string_view(r.completion.constData(), std::size_t(r.completion.size())));
        w.value("Score", SerzType::Int32, r.score);
        w.value("MedalsAwarded", SerzType::Int32, r.medals);
        w.value("IsLocked", SerzType::Bool, 0);
        w.close("sSDScenario");
    }
    w.close("Scenarios");
    w.close("cSDBCache");
    return w.finish();
}

QByteArray currentSaveFile()
{
    SerzWriter w;
    w.unknownMarker(0);
    w.open("Scenario_save");
    w.value("SaveVersion", SerzType::Int32, 1);
    w.close("Scenario_save");
    return w.finish();
}

QDateTime saveMoment(Random& random)
{
    // A day up to 700 days after a fixed start, at a time between 06:00:00 and 23:59:59.
    const QDate day = QDate(2023, 1, 1).addDays(random.between(0, 700));
    return QDateTime(day, QTime(random.between(6, 23), random.between(0, 59), random.between(0, 59)));
}

} // namespace simgen
