#pragma once

#include "content/PathResolver.h"
#include "scan/AufgabenSatz.h"
#include "scan/PropertiesFile.h"
#include "scan/SimulatorFolders.h"
#include "store/SimulatorDatabase.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// One scenario folder the scan looks at.
struct ScenarioJob
{
    QString route;
    QString realScenariosFolder; // the route's Scenarios folder as a real path
    QString scenario;
    QByteArray id; // route and scenario joined, as the database holds it
    // False for a scenario named only by the route's archives: it has no folder to look into.
    bool listed = true;
};

// What reading a scenario's properties file decided.
struct ScenarioReading
{
    enum class Outcome {
        Skipped, // no properties file, railfan text, no player driver, or a class that is not kept
        Recorded, // satz holds the values to write
        ProviderMissing, // the provider's asset folder (providerOrdner) is missing: logged, not recorded
        Failed, // error holds what ends the run here
        PassedOver // a folder the scan does not read: passOverLine is its error-log line
    };
    Outcome outcome = Outcome::Skipped;
    AufgabenSatz satz;
    QString providerOrdner;
    QString passOverLine;
    std::exception_ptr error;
    // Error-log lines for archives met on the way that could not be read, whatever the outcome.
    QStringList logLines;
    // For a refusal (Skipped, ProviderMissing) that can be remembered: what decided it. Set both for
    // a refusal read now and for a remembered one that still stands (whose file was not read).
    std::optional<SimulatorDatabase::Refusal> refusal;
    bool remembered = false;
};

// The scenarios of one route, read.
struct RouteReading
{
    // In listing order, folders passed over included; scenarios stored before the run are left out.
    std::vector<std::pair<ScenarioJob, ScenarioReading>> scenarios;
    // Why the route's scenario folders could not be listed.
    std::exception_ptr listingError;
    // Error-log lines for the route's archives that could not be opened.
    QStringList logLines;
};

// Reads scenario properties files into the values the scan writes. It touches only the file system,
// never the database or the error log, so several readers may work side by side, one per thread.
class ScenarioReader
{
public:
    // routesFolder is the path text of the routes folder with its trailing separator; storedAtStart
    // holds the ids stored before the run, and packedRoutes the archives the route listing opened;
    // neither may change while the reader works, nor may `remembered`: the refusals of earlier runs
    // by scenario id (none when null), each taken in place of reading the scenario while it stands.
    ScenarioReader(const QString& rwVerzeichnis, const QString& routesFolder, const QSet<QByteArray>& storedAtStart,
        const PackedRoutes& packedRoutes, const QHash<QByteArray, SimulatorDatabase::Refusal>* remembered = nullptr);

    // Lists the route's scenario folders, followed by the scenarios its archives hold without a
    // folder, and reads each one that is not stored yet; a folder the scan must not read (see
    // Unterordner) is kept as passed over. The route's archives are opened once for all of them. A scenario that fails
    // is kept with its error and the reading goes on, since the writer may still pass over it as stored. Returns early,
    // incomplete, once `stopping` is set.
    RouteReading readRoute(const QString& route, const std::atomic_bool& stopping);

    // Reads the loose file, or else the entry of the scenario's own or the route's archives (none
    // when archives is null). A damaged entry is passed over with its log line. Raises
    // XmlParseFailure for a rejected file, and FkError for a file that cannot be read or is refused
    // or a start time that is not a number; what was filled in before (log lines) stays.
    void readInto(const ScenarioJob& job, const RouteArchives* archives, ScenarioReading& reading);

private:
    bool providerFolderExists(const QString& folderText);
    // True when the scenario's remembered refusal still stands; `reading` then holds it.
    bool takeRemembered(
        const ScenarioJob& job, const RouteArchives& archives, const StatusBelow& scenarios, ScenarioReading& reading);
    // What decided the refusal just read, when it can be told for sure; `trustedBefore` is the file
    // clock, less the time a moment may take to move on, from before the reading began.
    std::optional<SimulatorDatabase::Refusal> refusalRead(const ScenarioJob& job, const RouteArchives* archives,
        const ScenarioReading& reading, qint64 trustedBefore) const;
    // False when there is no properties file; the reading then stays Skipped.
    bool readProperties(const ScenarioJob& job, const RouteArchives* archives, ScenarioReading& reading);

    QString m_rwVerzeichnis;
    QString m_routesFolder;
    const QSet<QByteArray>& m_storedAtStart;
    const PackedRoutes& m_packedRoutes;
    PathResolver m_resolver { true };
    PropertiesFile m_file;
    QHash<QString, bool> m_providerFolders;
    const QHash<QByteArray, SimulatorDatabase::Refusal>* m_remembered;
    // Where the last scenario's properties file came from.
    enum class ReadFrom { Nothing, LooseAsSpelt, Elsewhere };
    ReadFrom m_readFrom = ReadFrom::Nothing;
};
