#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its databases, its lock file and its error log.
struct DataFolderChoice
{
    QString folder; // ends in a separator
    bool besideProgram = true; // the program's own folder (a portable copy, or a build)
    QStringList copiedFiles; // databases copied from the program's folder on this start
    QString error; // not empty: the data could not be made ready, for this reason
};

// The program's folder when it can be written (folderIsWritable); else the user's data folder (an
// installed copy). The first time the user's data folder is taken while the program's folder holds
// databases, they are copied over (each to a temporary name, renamed when complete); the originals
// stay as they are. Both folders are path texts ending in a separator.
DataFolderChoice chooseDataFolder(
    const QString& programFolder, bool programFolderWritable, const QString& userDataFolder);

// A folder where a new file can be made; tried with a real file, since permission bits and access
// lists do not tell it reliably.
bool folderIsWritable(const QString& folder);

// An installed copy: the program lies in <prefix>/bin beside <prefix>/share, which holds its desktop
// entry (on Windows: beside the installer's Uninstall.exe). Its folder is the system's, even for a
// user (root, an administrator) who may write there.
bool isInstalledCopy(const QString& programFolder);

// Whether the data files stay beside the program: a folder that can be written and is no install.
bool keepsDataBesideProgram(const QString& programFolder);

// What the player is told once after the copy.
QString datenKopiertText(const DataFolderChoice& choice, const QString& programFolder);
