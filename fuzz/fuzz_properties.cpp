// A scenario's properties file, read the way the scan reads it: the file is listed in a route's
// scenario folder, loaded and checked as XML, passed over line by line for the railfan text and the
// player driver, and its player loco is taken from the lines above that driver.
#include "common/FkError.h"
#include "fuzz/QuietQt.h"
#include "scan/ScenarioReader.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The asset folders of the providers the sample scenarios name, so that their readings go on past
// the provider check to the start time and the classification.
constexpr const char* kProviders[] = { "3DZUG", "AP", "Adamdani1", "Andi_M", "CS_addon", "ChrisTrains", "DTG", "Dem",
    "HRQ", "Hekl", "Influenzo", "Kank", "Kuju", "MKS", "RSC", "RSSLO", "RSSLO_Wagons", "RScott", "RWAustria",
    "RWAustria_2", "RailStudio", "Railtraction", "Roman72", "SHG", "Sasule", "briman0094", "vR_AddOn3",
    "vR_Steam_ProLine", "virtualRailroads" };

struct Tree
{
    QTemporaryDir root;
    QString rwVerzeichnis;
    QString routesFolder;
    QString file;

    Tree()
    {
        silenceQtWarnings();
        if (!root.isValid())
            fail("no temporary folder");
        rwVerzeichnis = root.path() + QStringLiteral("/RailWorks");
        const QString scenarioFolder = rwVerzeichnis + QStringLiteral("/Content/Routes/R1/Scenarios/S1");
        if (!QDir().mkpath(scenarioFolder))
            fail("cannot create the scenario folder");
        for (const char* provider : kProviders)
            QDir().mkpath(rwVerzeichnis + QStringLiteral("/Assets/") + QLatin1String(provider));
        routesFolder = rwVerzeichnis + QStringLiteral("\\Content\\Routes\\");
        file = scenarioFolder + QStringLiteral("/ScenarioProperties.xml");
    }

    [[noreturn]] static void fail(const char* why)
    {
        std::fprintf(stderr, "fuzz_properties: %s\n", why);
        std::abort();
    }
};

Tree& tree()
{
    static Tree instance;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Tree& t = tree();
    {
        QFile file(t.file);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            Tree::fail("cannot write the properties file");
    }

    // A fresh reader for every input: nothing found for one input carries over to the next.
    // The reader keeps references to both; they must outlive it.
    const QSet<QByteArray> stored;
    const PackedRoutes noPackedRoutes;
    ScenarioReader reader(t.rwVerzeichnis, t.routesFolder, stored, noPackedRoutes);
    const std::atomic_bool stopping = false;
    const RouteReading route = reader.readRoute(QStringLiteral("R1"), stopping);
    if (route.listingError || route.scenarios.size() != 1)
        Tree::fail("the scenario folder was not listed");

    const ScenarioReading& reading = route.scenarios.front().second;
    if (reading.outcome == ScenarioReading::Outcome::PassedOver)
        Tree::fail("the scenario folder was passed over");
    if (reading.outcome == ScenarioReading::Outcome::Failed) {
        // A rejected or unreadable file ends the run with an error the user sees; anything else
        // escaping the reader is a fault.
        try {
            std::rethrow_exception(reading.error);
        } catch (const FkError&) {
        }
    }
    return 0;
}
