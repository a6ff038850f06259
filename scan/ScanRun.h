#pragma once

#include "common/FkError.h"
#include "common/PathResolver.h"
#include "scan/HeapRetention.h"
#include "scan/PropertiesFile.h"
#include "scan/ScanStamps.h"
#include "scan/UpdateMode.h"
#include "scan/UpdateRun.h"
#include "scan/WriteBatch.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>

struct AppContext;

// Raised when the XML parser rejects a properties file; the run then ends along its own path.
class XmlParseFailure : public FkError
{
public:
    XmlParseFailure(const QString& route, const QString& scenario, const QString& parserText)
        : FkError(parserText)
        , m_route(route)
        , m_scenario(scenario)
    {
    }
    const QString& route() const { return m_route; }
    // Empty for a route's properties file.
    const QString& scenario() const { return m_scenario; }
    const QString& parserText() const { return message(); }

private:
    QString m_route;
    QString m_scenario;
};

// One update run from the route listing to the closing messages, once the mode is chosen and the
// main window shows its busy look. Raises XmlParseFailure and, for any other error, FkError or
// another std::exception; whatever was written before is committed when the object goes away.
class ScanRun
{
public:
    ScanRun(AppContext& context, UpdateRunView& view, UpdateMode mode);

    UpdateOutcome run();

private:
    void routenSchritt(const QString& route);
    void szenarioSchritt(const QString& route, const QString& realScenariosFolder, const QString& scenario);
    bool providerFolderExists(const QString& folderText);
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
    QSet<QByteArray> m_storedIds; // as the database holds them, so the test answers as a query would
    QHash<QString, bool> m_providerFolders;
    QSet<QByteArray> m_knownLocos; // loco rows known to exist: written or found by this run
    int m_skippedRoutes = 0;
};
