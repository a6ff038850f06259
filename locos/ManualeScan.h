#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Database;

// The catalogue of the simulator's PDF manuals in TblManuals, filled by a scan of its "Manuals"
// folder. Rows are only added, never removed; each pair of folder and file name is held once.
namespace ManualeScan {

// Path texts of every "*.pdf" file (any case of the extension) in the folder and its sub-folders:
// per folder first its files, then its sub-folders, each in the order the file system lists them.
// The texts keep the folder text as given and join the listed names with backslashes.
QStringList sammlePdfDateien(const QString& startOrdner);

// Whether the path text lies in one of the language folders left out of the catalogue
// ("\EN\", "\FR\", ...; upper case exactly, anywhere in the text).
bool inSprachordner(const QString& pfadText);

// A path text split at its last backslash: the folder with that backslash, and the whole name.
struct Teile
{
    QString pfad;
    QString dateiname;
};
Teile teile(const QString& pfadText);

struct Ergebnis
{
    int gesammelt = 0;
    int neu = 0;
};

// Catalogues the manuals below RWVerzeichnis + "\Manuals\". A file whose path the database could
// not store (a character outside Windows-1252) is passed over with a line in the program folder's
// error log, unless the log names it for that reason already. fortschritt receives the units the progress bar advances:
// one per step size + 1 catalogued files (step size = collected / 100), then 100 at the end.
Ergebnis aktualisiere(Database& con, const QString& programFolder, const QString& rwVerzeichnis,
    const std::function<void(int)>& fortschritt);

} // namespace ManualeScan
