// The simulator's scenario cache, read by element name: only the ids, the completion, the score and
// the medals are taken, whatever else lies around them.

#include "content/serz/SerzError.h"
#include "content/serz/SerzWriter.h"
#include "scan/results/SdbCache.h"

#include <gtest/gtest.h>

namespace {

// Writes element around a cGUID whose DevString holds text. Every GUID gets the same two UUID
// numbers, so only DevString tells route and scenario ids apart.
void guid(SerzWriter& w, std::string_view element, std::string_view text)
{
    w.open(element);
    w.open("cGUID");
    w.open("UUID");
    w.value("e", SerzType::UInt64, 12345);
    w.value("e", SerzType::UInt64, 67890);
    w.close("UUID");
    w.text("DevString", text);
    w.close("cGUID");
    w.close(element);
}

// One cache entry to write. With extras, the known records are surrounded by decoys of every
// record kind.
struct Szenario
{
    std::string route;
    std::string scenario;
    std::string completion;
    qint64 score;
    qint64 medals;
    bool extras = false; // unknown elements before, between and after the known ones
};

void szenario(SerzWriter& w, const Szenario& s)
{
    // The known records are written in the order RouteID, ScenarioID, Completion, Score and
    // MedalsAwarded. With extras, decoys are placed before, between and after them.
    w.open("sSDScenario", 7);
    if (s.extras) {
        w.text("Name", "Ein Name");
        w.open("Unbekannt");
        guid(w, "IrgendeineID", "tiefer-liegend"); // a GUID one level further down
        w.close("Unbekannt");
        guid(w, "AndereID", "andere-id"); // a GUID of the scenario's, not its route's
    }
    guid(w, "RouteID", s.route);
    if (s.extras) {
        w.value("Version", SerzType::Int32, 4);
        w.nil();
    }
    guid(w, "ScenarioID", s.scenario);
    if (s.extras)
        w.value("Score2", SerzType::Int32, 999);
    w.text("Completion", s.completion);
    w.value("Score", SerzType::Int32, s.score);
    if (s.extras)
        w.blob(QByteArray("\x01\x02\x03", 3));
    w.value("MedalsAwarded", SerzType::UInt8, s.medals);
    if (s.extras) {
        w.open("Stats");
        w.value("Score", SerzType::Int32, 1); // a second score further down is not the scenario's
        w.close("Stats");
        w.array("Pos", SerzType::Float32, std::vector<double> { 1.0, 2.0 });
    }
    w.close("sSDScenario");
}

// huelle decides whether the entries sit inside a Scenarios element, after a Version text, or
// directly under cSDBCache. The reader must find them either way.
QByteArray cache(const std::vector<Szenario>& szenarien, bool huelle = true)
{
    SerzWriter w;
    w.unknownMarker(0);
    w.open("cSDBCache", 1);
    if (huelle) {
        w.text("Version", "1.0");
        w.open("Scenarios");
    }
    for (const Szenario& s : szenarien)
        szenario(w, s);
    if (huelle)
        w.close("Scenarios");
    w.close("cSDBCache");
    return w.finish();
}

TEST(SimResultsSdbCache, EntriesAreTakenByNameWithUnknownElementsAround)
{
    const std::vector<Szenario> szenarien = {
        { "route-a", "szen-1", "CompletedSuccessfully", 85, 3, true },
        { "route-a", "szen-2", "CompletedFailed", 12, 0, false },
        { "route-b", "szen-3", "NotCompleted", 0, 0, true },
    };
    // Both layouts must give the three entries in writing order. The decoys Score2, the nested
    // Score of 1 and the foreign GUIDs must not replace any field.
    for (const bool huelle : { true, false }) {
        const QList<ImTsErgebnis> gelesen = leseSdbCacheDaten(cache(szenarien, huelle), QStringLiteral("SDBCache.bin"));
        ASSERT_EQ(gelesen.size(), 3);
        for (qsizetype i = 0; i < gelesen.size(); ++i) {
            const Szenario& s = szenarien[std::size_t(i)];
            EXPECT_EQ(gelesen[i].routenId, QString::fromStdString(s.route));
            EXPECT_EQ(gelesen[i].scenarioId, QString::fromStdString(s.scenario));
            EXPECT_EQ(gelesen[i].abschluss, QString::fromStdString(s.completion));
            EXPECT_EQ(gelesen[i].punkte, s.score);
            EXPECT_EQ(gelesen[i].medaillen, s.medals);
        }
    }
}

TEST(SimResultsSdbCache, EntriesWithoutIdsOrWithAnUnknownCompletionArePassedOver)
{
    // Unlike cache(), this writer gets no unknownMarker call, and the data must still be read.
    SerzWriter w;
    w.open("cSDBCache", 1);
    szenario(w, { "route", "gut", "CompletedSuccessfully", 1, 1 });
    szenario(w, { "route", "seltsam", "CompletedSomehow", 1, 1 });
    // Opened without an id, this entry has a route GUID and a completion but no ScenarioID.
    w.open("sSDScenario");
    guid(w, "RouteID", "route"); // no scenario id
    w.text("Completion", "CompletedSuccessfully");
    w.close("sSDScenario");
    w.close("cSDBCache");
    const QList<ImTsErgebnis> gelesen = leseSdbCacheDaten(w.finish(), QStringLiteral("SDBCache.bin"));
    // Of the three entries, only the one with both ids and a known completion survives.
    // CompletedSomehow is not accepted.
    ASSERT_EQ(gelesen.size(), 1);
    EXPECT_EQ(gelesen[0].scenarioId, QStringLiteral("gut"));
}

TEST(SimResultsSdbCache, DamagedBytesRaise)
{
    const QByteArray ganz = cache({ { "r", "s", "CompletedSuccessfully", 1, 1 } });
    // The data is cut short by three bytes, all zeros, or only four bytes of text. Each must throw
    // SerzError instead of returning a partial list.
    for (const QByteArray& kaputt : { ganz.left(ganz.size() - 3), QByteArray(64, '\0'), QByteArray("SERZ") }) {
        EXPECT_THROW(leseSdbCacheDaten(kaputt, QStringLiteral("SDBCache.bin")), SerzError);
    }
}

} // namespace
