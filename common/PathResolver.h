#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Settings and stored values hold Windows-style path texts joined by plain concatenation
// (RWVerzeichnis + "\Content\Routes\"). Every file test and file access goes through here: both
// separators are accepted, and each component is matched without regard to case, because on Linux
// the simulator's folders keep their mixed-case names while the program spells them freely.
class PathResolver
{
public:
    // With caching on, components found by a case-insensitive search are remembered; meant for one
    // scan run, during which the tree does not move.
    explicit PathResolver(bool cacheLookups = false);

    // The real path of this machine for the text. Existing components are matched to their real
    // names; from the first missing component on, the rest is appended as written.
    QString resolve(const QString& text);

    bool fileExists(const QString& text);
    bool folderExists(const QString& text);

    // Names of all sub-folders (hidden ones included, "." and ".." excluded) in the order the file
    // system lists them; a missing folder yields none.
    QStringList subfolders(const QString& folderText);

private:
    static QStringList entryNames(const QString& realFolder, bool foldersOnly);
    QString findEntry(const QString& folder, const QString& name);

    bool m_cacheLookups;
    QHash<QString, QString> m_cache;
};

// Shared resolver without a cache, for the windows.
QString resolvePath(const QString& text);
bool fileExists(const QString& text);
bool folderExists(const QString& text);

// Folder part of a path text: everything before its last separator (either kind), without it.
QString folderPartOf(const QString& text);
