/*
 * Finds Steam library folders: steamFolderCandidates lists per-platform Steam places below the
 * home folder, and steamLibraries takes each existing Steam folder as a library and adds the
 * folders its libraryfolders.vdf files list, read by libraryFoldersOf on top of parseVdf. Each
 * library is reduced to its canonical path and kept once, in the order first met.
 */
#include "content/SteamLibraries.h"

#include "content/VdfReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A key counts as numbered when it converts to an unsigned integer, so "0" and "1" pass while
// "path" or "TimeNextStatsReport" do not.
bool isNumber(const QString& text)
{
    bool ok = false;
    text.toUInt(&ok);
    return ok;
}

// The real, link-free path of an existing folder; empty when it is not there.
QString existingFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return {};
    return info.canonicalFilePath();
}

} // namespace

QStringList libraryFoldersOf(const QByteArray& vdfText)
{
    QStringList folders;
    // The top key is compared without case so both spellings match; a top entry that is not a
    // block is passed over.
    for (const VdfEntry& top : parseVdf(vdfText)) {
        // "libraryfolders" now, "LibraryFolders" in the old form.
        if (top.key.compare(QStringLiteral("libraryfolders"), Qt::CaseInsensitive) != 0 || !top.isBlock)
            continue;
        for (const VdfEntry& entry : top.children) {
            if (!isNumber(entry.key))
                continue;
            // A numbered value is the path itself, a numbered block gives its "path" child; an
            // empty path is dropped either way.
            if (!entry.isBlock) {
                if (!entry.value.isEmpty())
                    folders << entry.value;
            } else if (const VdfEntry* path = entry.child(QStringLiteral("path")); path && !path->value.isEmpty()) {
                folders << path->value;
            }
        }
    }
    return folders;
}

QStringList steamFolderCandidates(HostPlatform platform, const QString& homeFolder)
{
    const QDir home(homeFolder);
    QStringList relative;
    switch (platform) {
    case HostPlatform::Linux:
        relative = {
            QStringLiteral(".steam/steam"),
            QStringLiteral(".steam/root"),
            QStringLiteral(".local/share/Steam"),
            QStringLiteral(".steam/debian-installation"),
            QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam"),
            QStringLiteral(".var/app/com.valvesoftware.Steam/data/Steam"),
            QStringLiteral("snap/steam/common/.local/share/Steam"),
        };
        break;
    case HostPlatform::MacOS:
        relative = { QStringLiteral("Library/Application Support/Steam") };
        break;
    // Windows gets no candidates here, so the result is empty.
    case HostPlatform::Windows:
        break;
    }
    QStringList folders;
    for (const QString& path : relative)
        folders << home.filePath(path);
    return folders;
}

QStringList steamLibraries(const QStringList& steamFolders)
{
    QStringList libraries;
    const auto add = [&libraries](const QString& path) {
        const QString real = existingFolder(path);
        if (!real.isEmpty() && !libraries.contains(real))
            libraries << real;
    };
    for (const QString& steam : steamFolders) {
        // A Steam folder that does not exist contributes nothing, and a list file that cannot be
        // opened is passed over.
        if (existingFolder(steam).isEmpty())
            continue;
        add(steam);
        // Older clients kept the list in config/ as well; both are read.
        for (const QString& list :
            { QStringLiteral("steamapps/libraryfolders.vdf"), QStringLiteral("config/libraryfolders.vdf") }) {
            QFile file(QDir(steam).filePath(list));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // Listed paths go through add, so ones that no longer exist or are already known are
            // dropped.
            for (const QString& library : libraryFoldersOf(file.readAll()))
                add(library);
        }
    }
    return libraries;
}
