#pragma once

#include "content/ContentFile.h"

#include <QString>
#include <QStringList>

// The files of a loco below the simulator folder. LokoHTML is the loco's information folder
// relative to the simulator folder and begins with a backslash; a stored value that climbs out of
// the simulator folder names no file at all.
namespace LokDateien {

// The description tails, in the order they are tried.
QStringList beschreibungsTeile();

// Add-ons often ship the loco's files packed in the ".ap" archives of their provider's or product's
// folder. The two below find them loose first, else packed; a stored folder that climbs out of the
// simulator folder names no file.

// The loco's "Image.png".
ContentFile bild(const QString& rwVerzeichnis, const QString& lokoHtml);
// The first description, tail by tail in the order of beschreibungsTeile().
ContentFile beschreibung(const QString& rwVerzeichnis, const QString& lokoHtml);

// The PDF to open: the player's own one when its file exists, else the catalogue's one when its
// file exists inside the simulator's manuals folder, else empty.
QString pdfDatei(const QString& rwVerzeichnis, const QString& userPdf, const QString& lokPdf);

// The folder of the simulator's manuals, as a path text.
QString manualOrdner(const QString& rwVerzeichnis);

} // namespace LokDateien
