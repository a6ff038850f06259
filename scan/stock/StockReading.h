#pragma once

#include "content/InstalledStock.h"
#include "content/ScenarioStock.h"

#include <QByteArray>
#include <QString>
#include <memory>

class Archive;
struct ArchiveEntry;

// Where a scenario's Scenario.bin was found, and its source (see StockSources.h).
struct Located
{
    QString realPath; // loose: the file
    std::shared_ptr<const Archive> archive; // packed: the archive and its entry
    const ArchiveEntry* entry = nullptr;
    QString source; // empty: there is none
};

// One Scenario.bin for a worker to read.
struct StockJob
{
    qsizetype row = 0; // of the check's scenarios
    Located place;
    QString shownName; // route and scenario, for messages
    // The file as spelled, not looked at before: it is stamped as it is read, and looked for
    // elsewhere by the check when it is not there.
    bool probing = false;
};

struct StockReading
{
    ScenarioNeeds needs;
    QString damage; // not empty: the file could not be read or decoded
    bool missing = false; // probing: not at the path as spelled, maybe elsewhere
    // Probing: no Scenario.bin and no archive in the scenario folder as spelled; the folder's time.
    bool none = false;
    qint64 folderModified = 0;
    bool folderGone = false; // probing: the scenario folder is not there at all
    FileStamp stamp; // of the loose file read
};

// Reads and decodes the job's file; `buffer` keeps its memory from file to file. Safe to run on
// several threads at once, each with a buffer of its own.
StockReading readStockJob(const StockJob& job, QByteArray& buffer);
