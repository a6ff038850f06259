#pragma once

#include "content/ContentFile.h"

#include <QString>

struct Settings;

// The files of one scenario's route and loco that the finder and the editor look at. Route numbers
// and loco folders come from the database, so every path built from them must stay inside the
// folder it belongs to; a path that would leave it counts as missing and is never read. Bought
// routes and locos ship these files packed in ".ap" archives; a loose file wins over a packed one.

// Whether the route's "RouteProperties.xml" is missing from the simulator's route folder, loose and
// packed in an archive lying directly in that folder alike, which means the route is moved out.
bool routeMovedOut(const Settings& settings, const QString& routenNummer);

// The route picture "RouteInformation\image.png": the simulator's own, loose or packed in the
// route's archives, when it exists, else the loose one in the folder of moved-out routes; missing
// when neither exists.
ContentFile routePictureFile(const Settings& settings, const QString& routenNummer);

// The loco picture "image.png" in the loco's information folder below the simulator folder
// (LokoHTML, stored with a leading separator), loose or packed in the archives of the loco's
// provider; missing when it does not exist.
ContentFile locoPictureFile(const Settings& settings, const QString& lokoHtml);

// The scenario's "ScenarioProperties.xml" below the simulator folder: loose in the scenario's
// folder, else packed in an archive of that folder or of the route. Missing when either number is
// no plain folder name.
ContentFile scenarioPropertiesFile(
    const QString& rwVerzeichnis, const QString& routenNummer, const QString& scenarioNummer);

// Whether a scenario's properties file lies packed in an archive outside the scenario's own folder,
// as a route's archive holds the scenarios shipped with it: such a scenario cannot be taken out
// without rewriting that archive.
bool packedOutsideScenarioFolder(const ContentFile& properties, const QString& rwVerzeichnis,
    const QString& routenNummer, const QString& scenarioNummer);

// The real path of the file, or of the archive that holds it; empty when it is missing.
QString whereFound(const ContentFile& file);
