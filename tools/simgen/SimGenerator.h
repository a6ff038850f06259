#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Writes a simulator installation folder (RailWorks.exe, Content/Routes, Assets, Manuals) full of
// route and scenario properties files shaped like the ones the simulator writes, for tests and
// benchmarks of the content scan. The same seed and options always give a byte-identical tree.

struct SimGenOptions
{
    int routes = 3; // routes with a RouteProperties.xml; the edge cases add folders without one
    int scenariosPerRoute = 5; // regular scenarios; the edge cases add their own on top
    quint32 seed = 1;
    bool edgeCases = true;
    // Share of routes whose RouteProperties.xml, and of scenarios whose ScenarioProperties.xml, lie
    // packed in ".ap" archives instead of loose: a scenario in its route's archive (then without a
    // folder of its own) or in an archive in its own folder, as inRouteArchiveShare says. A packed
    // route's RouteInformation files lie in its archive too, each description with a map picture
    // beside it; of the locos, the same share has its LocoInformation files packed in an archive in
    // its product folder.
    double packedShare = 0.0;
    // Of the packed scenarios, the share in their route's archive; the others lie in an archive in
    // their own folder. Taken in whole percent.
    double inRouteArchiveShare = 0.5;
    // Every scenario with a properties file gets a Scenario.bin with its consists (20 to 300 KB),
    // and most of their rolling stock is installed below Assets: loose, in archives of the product
    // folder or of a sub-folder, some in other letter case; the rest is missing.
    bool rollingStock = false;
    // Share of scenarios the simulator's scenario cache (Content/SDBCache.bin) lists with a result,
    // and of scenarios with a folder on disk that hold a save (CurrentSave.bin). Both are drawn
    // from a generator of their own, so they shift no other choice; 0 writes no such file.
    double resultShare = 0.4;
    double saveShare = 0.15;
    // Share of the regular scenarios refused by the scan for each of its reasons: no properties
    // file, railfan, no player driver, a class it does not keep, a missing loco provider. Drawn
    // from a generator of its own, so 0 leaves the tree as it always was.
    double refusedShare = 0.0;
};

// What the scan does with a scenario folder.
enum class ExpectedOutcome {
    Recorded,
    NoPropertiesFile,
    Railfan,
    NoPlayerDriver,
    SkippedClass,
    MissingProvider,
    RouteNotScanned, // the scenario lies in a route folder without RouteProperties.xml
};

struct GeneratedScenario
{
    QString routeFolder;
    QString scenarioFolder;
    ExpectedOutcome outcome = ExpectedOutcome::Recorded;
    // The values below hold what the scan stores (Windows-1252 text decoded to QString), when Recorded.
    QString expectedLok; // loco name after the text repair, or "Keine Lok ausgewählt"
    QString expectedStartPoint;
    QString expectedName; // scenario display name
    QString scenarioClassCode; // e.g. "eStandardScenarioClass"
    // When its properties file is packed: the archive (relative to the simulator folder, "/"
    // separated) and the entry's name as stored; both empty when the file lies loose.
    QString archive;
    QString entry;
    // With rolling stock: "provider|product|path" of each blueprint its Scenario.bin names that is
    // not installed, in the order first named, and whether one of them is in the player's consist.
    QStringList missingStock;
    bool playerStockMissing = false;
    // What the simulator's scenario cache lists for it: the completion (empty when it is not
    // listed), score and medals; and the moment of its save (invalid when it has none).
    QString simCompletion;
    int simScore = 0;
    int simMedals = 0;
    QDateTime savedAt;
};

struct GeneratedTree
{
    QStringList routeFolders; // every folder below Content/Routes, with or without RouteProperties.xml
    QStringList routesWithoutProperties;
    QMap<QString, QString> expectedRouteNames; // route folder -> name as the scan stores it
    // Route folder -> archive (as GeneratedScenario::archive) holding its RouteProperties.xml, for
    // the routes whose properties file is packed.
    QMap<QString, QString> packedRoutes;
    // Loco information folder (relative to the simulator folder, "/" separated, e.g.
    // "Assets/DTG/Product/RailVehicles/.../LocoInformation") -> archive in the product folder holding
    // its Image.png and description, for the locos whose information lies packed.
    QMap<QString, QString> packedLocoInformation;
    QList<GeneratedScenario> scenarios;
    qint64 totalPropertiesBytes = 0; // all RouteProperties.xml and ScenarioProperties.xml together
    qint64 totalScenarioBinBytes = 0; // the Scenario.bin files written with rolling stock
    QString error; // empty on success, else the first file that could not be written
};

GeneratedTree generateSimulatorTree(const QString& simulatorFolder, const SimGenOptions& options);
