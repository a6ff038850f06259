#pragma once

#include <QPixmap>
#include <QString>

// The loco's picture RWVerzeichnis + LokoHTML + "\Image.png", loose or packed in the add-on's
// archives, or the placeholder picture of the picture holder when there is none or it cannot be
// read.
QPixmap lokBild(const QString& rwVerzeichnis, const QString& lokoHtml);
