/*
 * Reads scenario results from a serialized cache file into ImTsErgebnis records. leseSdbCache
 * handles the file itself. A missing file gives the reading as constructed, a file that cannot be
 * opened or a SerzError marks it Beschaedigt with the message, and an empty file marks it Leer.
 * leseSdbCacheDaten walks the reader's events and keeps the names of the open elements by depth.
 * It collects one sSDScenario element at a time and appends it on close only when the route id,
 * the scenario id and an accepted completion are all there. For each field the first fitting value
 * wins.
 */
#include "scan/results/SdbCache.h"

#include "content/serz/SerzReader.h"
#include "store/SimulatorDatabase.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// Every type other than String counts as a number.
bool isNumber(SerzType type)
{
    return type != SerzType::String;
}

// Floats are rounded to the nearest whole number, for example 1499.4 gives 1499 and 2.5 gives 3;
// other numbers are read as integers.
qint64 wholeNumber(const SerzReader& reader)
{
    if (serzTypeIsFloat(reader.type()))
        return qint64(std::llround(reader.number()));
    return reader.integer();
}

// One "sSDScenario" element while it is read.
struct Entry
{
    ImTsErgebnis ergebnis;
    int depth = 0; // of its open; 0 while outside any
    int scenarioIdDepth = 0; // of the "ScenarioID" open inside it; 0 while outside
    bool routeByName = false; // the route's id came from an element named "RouteID"
    bool completionSeen = false;

    bool complete() const
    {
        return !ergebnis.routenId.isEmpty() && !ergebnis.scenarioId.isEmpty()
            && SimulatorDatabase::isCompletion(ergebnis.abschluss);
    }
};

} // namespace

QList<ImTsErgebnis> leseSdbCacheDaten(QByteArrayView bytes, const QString& fileName)
{
    QList<ImTsErgebnis> ergebnisse;
    SerzReader reader(bytes, fileName);
    std::vector<std::string_view> opens; // the names of the open elements, outermost first
    Entry entry;
    const auto openAt = [&opens](int depth) {
        return depth >= 1 && std::size_t(depth) <= opens.size() ? opens[std::size_t(depth - 1)] : std::string_view();
    };
    for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next()) {
        const int depth = reader.depth();
        switch (event) {
        case SerzEvent::Open:
            // An element at depth d sits at index d-1, so cutting to d-1 drops the elements closed
            // since. For example, [A,B,C] followed by an open at depth 2 becomes [A,X].
            opens.resize(std::size_t(std::max(depth - 1, 0)));
            opens.push_back(reader.name());
            // An sSDScenario nested inside another does not start a new entry, because entry.depth
            // is already set.
            if (entry.depth == 0 && reader.name() == "sSDScenario") {
                entry = Entry();
                entry.depth = depth;
            } else if (entry.depth > 0 && entry.scenarioIdDepth == 0 && reader.name() == "ScenarioID") {
                entry.scenarioIdDepth = depth;
            }
            break;
        case SerzEvent::Close:
            if (depth == entry.scenarioIdDepth)
                entry.scenarioIdDepth = 0;
            if (depth == entry.depth) {
                if (entry.complete())
                    ergebnisse.append(entry.ergebnis);
                // The entry is reset whether or not it was complete, so the next sSDScenario
                // starts clean.
                entry = Entry();
            }
            break;
        case SerzEvent::Value: {
            if (entry.depth == 0)
                break;
            const std::string_view name = reader.name();
            const bool text = reader.type() == SerzType::String;
            ImTsErgebnis& e = entry.ergebnis;
            // The value's parent, one level up, must be cGUID; values at depth d lie inside the
            // element at depth d-1.
            if (name == "DevString" && text && openAt(depth - 1) == "cGUID") {
                if (entry.scenarioIdDepth > 0) {
                    if (e.scenarioId.isEmpty())
                        e.scenarioId = reader.textAsQString();
                } else if (depth == entry.depth + 3 && e.scenarioId.isEmpty() && !entry.routeByName) {
                    // An id of the scenario's own (sSDScenario/<id>/cGUID/DevString) ahead of the
                    // scenario's: the route's, the one named "RouteID" when there is one.
                    e.routenId = reader.textAsQString();
                    // Once an id under "RouteID" is taken, later ids no longer replace it. An id
                    // under any other name is replaced by the next one, and none is taken after
                    // the scenario id is set.
                    entry.routeByName = openAt(depth - 2) == "RouteID";
                }
            } else if (name == "Completion" && text && !entry.completionSeen) {
                entry.completionSeen = true;
                e.abschluss = reader.textAsQString();
            } else if (name == "Score" && isNumber(reader.type()) && !e.punkte) {
                e.punkte = wholeNumber(reader);
            } else if (name == "MedalsAwarded" && isNumber(reader.type()) && !e.medaillen) {
                e.medaillen = wholeNumber(reader);
            }
            break;
        }
        default:
            break;
        }
    }
    return ergebnisse;
}

SdbCacheLesung leseSdbCache(const QString& realPath)
{
    SdbCacheLesung lesung;
    QFile file(realPath);
    if (!file.exists())
        return lesung;
    if (!file.open(QIODevice::ReadOnly)) {
        lesung.zustand = SdbCacheLesung::Zustand::Beschaedigt;
        lesung.fehler = file.errorString();
        return lesung;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        lesung.zustand = SdbCacheLesung::Zustand::Leer;
        return lesung;
    }
    try {
        lesung.ergebnisse = leseSdbCacheDaten(bytes, realPath);
        lesung.zustand = SdbCacheLesung::Zustand::Gelesen;
    } catch (const SerzError& error) {
        lesung.zustand = SdbCacheLesung::Zustand::Beschaedigt;
        lesung.fehler = error.message();
    }
    return lesung;
}
