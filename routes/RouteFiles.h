#pragma once

#include <QString>

class FileOperations;

// Where the route browser finds a route's files. The simulator folder text has no trailing
// separator, the moved-out folder text has one. A route number is a folder name: a path built from
// it must stay inside its folder, otherwise there is no such file.

// The route's picture inside the simulator when that file exists, else the path below the
// moved-out folder (which need not exist); empty when neither path can be built.
QString routePicturePath(const QString& rwVerzeichnis, const QString& routeOut, const QString& number);

enum class PictureFile { Missing, NotPng, Png };
// A picture file counts as PNG when its first line (the bytes up to the first line break) holds
// "PNG", as the signature of every PNG file does.
PictureFile checkPictureFile(const QString& pathText);

// A route counts as moved out when its properties file is not inside the simulator.
bool isMovedOut(const QString& rwVerzeichnis, const QString& number);

// The route's RouteProperties.xml inside the simulator when it exists, else below the moved-out
// folder; empty when neither path can be built.
QString routePropertiesPath(const QString& rwVerzeichnis, const QString& routeOut, const QString& number);

// The first description file that exists inside the simulator (German before English); empty when
// there is none. Moved-out routes have none.
QString findDescription(const QString& rwVerzeichnis, const QString& number);
// The hint of the no-information board: where the description was expected.
QString missingDescriptionHint(const QString& number);

// The route map picture: "Streckenbilder\" + number + ".jpg" below the program's folder (a path
// text ending in a separator); empty when the number makes no plain file name.
QString mapPicturePath(const QString& programFolder, const QString& number);
// Whether the lower-cased file name ends in the extension ".jpg".
bool hasJpgExtension(const QString& fileName);
// Copies the chosen picture to the map picture's path, creating the folder "Streckenbilder" when it
// is missing. Returns whether the copy succeeded.
bool copyMapPicture(
    FileOperations& files, const QString& programFolder, const QString& number, const QString& chosenFile);
