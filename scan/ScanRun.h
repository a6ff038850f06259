#pragma once

#include "content/PathResolver.h"
#include "scan/HeapRetention.h"
#include "scan/PropertiesFile.h"
#include "scan/ReadAhead.h"
#include "scan/ScanStamps.h"
#include "scan/ScenarioReader.h"
#include "scan/UpdateMode.h"
#include "scan/UpdateRun.h"
#include "scan/WriteBatch.h"
#include "scan/XmlParseFailure.h"
#include "scan/results/SimulatorResults.h"
#include "scan/stock/StoredStock.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <future>
#include <memory>

struct AppContext;

// One update run from the route listing to the closing messages, once the mode is chosen and the
// main window shows its busy look. The database, the error log and the view are used on the calling
// thread only; scenario files are read ahead on worker threads. Raises XmlParseFailure and, for any other error,
// FkError or another std::exception; whatever was written before is committed when the object goes away.
class ScanRun
{
public:
    ScanRun(AppContext& context, UpdateRunView& view, UpdateMode mode);

    UpdateOutcome run();

private:
    void routenSchritt(const QString& route);
    // Reads the route's properties file into m_file; false when there is none to read.
    bool leseRoutenDatei(const QString& route);
    // True in mode "Update" for a stored route whose loose properties file is as when it last parsed
    // without fault: it would parse again, and its row would not change.
    bool routeUnchanged(const QString& route);
    // The closing message for the folders passed over, when there were any.
    void meldeUebergangeneOrdner();
    // Reads the player's results and saves from the simulator into its results file; the error's
    // text when they could not be stored, else empty.
    QString leseImTs(const QStringList& routenliste);
    // Starts reading the simulator's records on a thread of its own.
    void starteImTsLesen(const QStringList& routenliste);
    // "Fahrzeuge werden geprüft...": the rolling-stock check; the error's text when it failed, else empty.
    QString pruefeFahrzeuge();
    void szenarioPhase(const QStringList& routenliste, int step, ReadAhead<RouteReading>& readings);
    void szenarioSchritt(const ScenarioJob& job, ScenarioReading reading);
    // Keeps the refusals of this run for the next: writes the new and changed ones and drops those
    // of the listed routes that no longer stand.
    void merkeAblehnungen(const QStringList& routenliste);
    // Opens a transaction unless one is open; true when the stored ids were read again in it
    // because another writer changed the database.
    bool beginWrite();
    QString dataVersion();
    void loadStoredIds();
    QString routesFolder() const;

    HeapRetention m_heapRetention;
    AppContext& m_context;
    UpdateRunView& m_view;
    UpdateMode m_mode;
    QString m_rwVerzeichnis;
    PathResolver m_resolver { true };
    PropertiesFile m_file;
    WriteBatch m_batch;
    ScanStamps m_stamps;
    // Ids as the database holds them, so the test answers as a query would: those stored when the
    // scenarios began to be read, which the readers use, and those stored now.
    QSet<QByteArray> m_storedAtStart;
    QSet<QByteArray> m_storedIds;
    PackedRoutes m_packedRoutes; // filled by the route listing, then only read, by the readers too
    QSet<QByteArray> m_knownLocos; // loco rows known to exist: written or found by this run
    QString m_dataVersion; // the database's change count of other writers when the ids were read
    int m_skippedRoutes = 0;
    int m_passedOverFolders = 0; // folders passed over for their name or where they lead
    // The refusals remembered from earlier runs (read before the readers start, then only read),
    // whether they could be read at all, and the refusals of this run.
    QHash<QByteArray, SimulatorDatabase::Refusal> m_refusals;
    bool m_refusalsUsable = false;
    QHash<QByteArray, SimulatorDatabase::Refusal> m_refusalsNow;
    // The same for the route properties files: stamps of earlier runs, the routes stored at the
    // start, and the stamps of the files this run parsed.
    QHash<QString, SimulatorDatabase::FileStamp> m_routeFiles;
    QSet<QByteArray> m_storedRoutes;
    QHash<QString, SimulatorDatabase::FileStamp> m_routeFilesNow;
    QString m_realRoutesFolder; // resolved when first needed
    // The results of the last rolling-stock check, read while the scenarios are scanned.
    std::unique_ptr<StoredStockReader> m_storedStock;
    // The simulator's own records, read while the run writes its rows; last, so that it is waited
    // for before the members it reads go away.
    std::future<ImTsDateien> m_imTsDateien;
};
