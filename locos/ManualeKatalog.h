#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// The reads and the assignment of the manuals window.
namespace ManualeKatalog {

// Display names of the catalogue, each once, for the opening list.
QStringList anzeigen(Database& con);
// Display names of every row whose file name contains the text (LIKE), duplicates included.
QStringList suche(Database& con, const QString& text);

QString zaehlZeileOeffnen(int anzahl); // "... gefunden !"
QString zaehlZeileSuche(int anzahl); // "... Gefunden !"

// Folder of the first row whose file name equals the name; empty when none.
QString pfadZu(Database& con, const QString& dateiname);

// The file "Öffnen" opens and the assignment stores: the catalogued folder followed by the name,
// or the bare name when the catalogue has no such file. Nothing when the name would lead out of
// the catalogued folder.
std::optional<QString> pdfDatei(Database& con, const QString& dateiname);

// Stores the file as the loco's catalogue manual and stamps the loco as edited. Returns the
// message to show; nothing (and no change) when the name would lead out of its folder.
std::optional<QString> weiseZu(Database& con, const QString& lok, const QString& dateiname);

} // namespace ManualeKatalog
