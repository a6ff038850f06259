#pragma once

#include "common/PathResolver.h"
#include "scan/AufgabenSatz.h"
#include "scan/PropertiesFile.h"

#include <QHash>
#include <QString>

// One scenario folder the scan looks at.
struct ScenarioJob
{
    QString route;
    QString realScenariosFolder; // the route's Scenarios folder as a real path
    QString scenario;
};

// What reading a scenario's properties file decided.
struct ScenarioReading
{
    enum class Outcome {
        Skipped, // no properties file, railfan text, no player driver, or a class that is not kept
        Recorded, // satz holds the values to write
        ProviderMissing // the provider's asset folder (providerOrdner) is missing: logged, not recorded
    };
    Outcome outcome = Outcome::Skipped;
    AufgabenSatz satz;
    QString providerOrdner;
};

// Reads scenario properties files into the values the scan writes. It touches only the file system,
// never the database or the error log, so several readers may work side by side, one per thread.
class ScenarioReader
{
public:
    explicit ScenarioReader(const QString& rwVerzeichnis);

    // Raises XmlParseFailure for a rejected file, and FkError for a file that cannot be read or a
    // start time that is not a number.
    ScenarioReading read(const ScenarioJob& job);

private:
    bool providerFolderExists(const QString& folderText);

    QString m_rwVerzeichnis;
    PathResolver m_resolver { true };
    PropertiesFile m_file;
    QHash<QString, bool> m_providerFolders;
};
