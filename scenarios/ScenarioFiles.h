#pragma once

#include <QString>

struct Settings;

// The files of one scenario's route and loco that the finder and the editor look at. Route numbers
// and loco folders come from the database, so every path built from them must stay inside the
// folder it belongs to; a path that would leave it counts as missing and is never read.

// Whether the route's "RouteProperties.xml" is missing from the simulator's route folder, which
// means the route is moved out.
bool routeMovedOut(const Settings& settings, const QString& routenNummer);

// The route picture "RouteInformation\image.png": the simulator's own when it exists, else the one
// in the folder of moved-out routes; as a real path, empty when neither exists.
QString routePictureFile(const Settings& settings, const QString& routenNummer);

// The loco picture "image.png" in the loco's information folder below the simulator folder
// (LokoHTML, stored with a leading separator); as a real path, empty when it does not exist.
QString locoPictureFile(const Settings& settings, const QString& lokoHtml);
