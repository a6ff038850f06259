#include "store/PlayerFile.h"

#include "common/Dialogs.h"
#include "content/PathResolver.h"
#include "store/Backup.h"
#include "store/Database.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace PlayerFile {

namespace {

// The rules are keyed by the old blueprint as a scenario writes it; the simulator ignores letter case.
// The table name stands in brackets, where createMissingTables reads it.
QStringList tableStatements()
{
    return { QStringLiteral("CREATE TABLE [TblTauschRegeln] (Alt TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, "
                            "Neu TEXT NOT NULL, Datum TEXT NOT NULL)") };
}

} // namespace

QString fileName()
{
    return QStringLiteral("FKD_Spieler.s3db");
}

QString backupFileName()
{
    return QStringLiteral("FKD_Spieler_Backup.s3db");
}

QString fileIn(const QString& programFolder)
{
    return programFolder + fileName();
}

QString backupFileIn(const QString& programFolder)
{
    return programFolder + backupFileName();
}

void open(Database& con, const QString& programFolder)
{
    con.open(fileIn(programFolder));
    createMissingTables(con, tableStatements());
}

void pruefeBeimStart(const QString& programFolder, Dialogs& dialogs)
{
    const QString real = resolvePath(fileIn(programFolder));
    if (!QFileInfo::exists(real))
        return;
    QString grund;
    if (!istDatenbankDatei(real)) {
        grund = QCoreApplication::translate("PlayerFile", "keine Datenbank");
    } else {
        try {
            Database con;
            open(con, programFolder);
        } catch (const DatabaseError& e) {
            grund = e.message();
        }
    }
    if (grund.isEmpty())
        return;
    // Kept aside for whoever can still read it: the rules in it are the player's own.
    const QString beiseite = legeDateiBeiseite(real);
    dialogs.warning(QCoreApplication::translate("PlayerFile",
        "Die Datei der eigenen Einträge %1 ist unbrauchbar (%2). Sie wurde in %3 umbenannt; eine neue "
        "wird angelegt, sobald etwas eingetragen wird.")
                        .arg(QDir::toNativeSeparators(real), grund, QDir::toNativeSeparators(beiseite)));
}

} // namespace PlayerFile
