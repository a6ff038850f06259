#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The files of a loco below the simulator folder. LokoHTML is the loco's information folder
// relative to the simulator folder and begins with a backslash; a stored value that climbs out of
// the simulator folder names no file at all.
namespace LokDateien {

// RWVerzeichnis + LokoHTML + tail (tail begins with a backslash), when it stays inside the
// simulator folder.
std::optional<QString> lokDatei(const QString& rwVerzeichnis, const QString& lokoHtml, const QString& tail);

// The loco's "Image.png" when it exists, else empty.
QString bildDatei(const QString& rwVerzeichnis, const QString& lokoHtml);

// The description tails, in the order they are tried.
QStringList beschreibungsTeile();
// The first description file that exists, else empty.
QString beschreibungsDatei(const QString& rwVerzeichnis, const QString& lokoHtml);

// The PDF to open: the player's own one when its file exists, else the catalogue's one when its
// file exists inside the simulator's manuals folder, else empty.
QString pdfDatei(const QString& rwVerzeichnis, const QString& userPdf, const QString& lokPdf);

// The folder of the simulator's manuals, as a path text.
QString manualOrdner(const QString& rwVerzeichnis);

} // namespace LokDateien
