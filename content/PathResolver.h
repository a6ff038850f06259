#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// One sub-folder of a folder listing.
struct ListedFolder
{
    QString name;
    // False when the name is not valid in the file system's encoding: it cannot be spelled as a
    // path, and `name` holds a readable spelling of its bytes instead.
    bool decodable = true;
};

// The sub-folders of a folder in listing order, or why there are none.
struct FolderListing
{
    std::vector<ListedFolder> folders;
    bool missing = false; // the folder is not there
    QString error; // not empty: the folder is there but could not be listed, for this reason
};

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

    // A regular file (or a link to one); pipes, devices and folders do not count.
    bool fileExists(const QString& text);
    bool folderExists(const QString& text);

    // Names of all sub-folders (hidden ones included, "." and ".." excluded) in the order the file
    // system lists them; a missing folder, or one that cannot be listed, yields none.
    QStringList subfolders(const QString& folderText);
    // The same with what the scan needs to know of each name, and a failed listing told apart from
    // a missing folder.
    FolderListing listSubfolders(const QString& folderText);

private:
    struct Resolved
    {
        QString path;
        bool found = false; // every component exists
    };
    QString walk(const QString& clean);
    Resolved resolveBelowFolder(const QString& clean);
    // With caching: whether the folder the path lies in was found before.
    bool knowsFolderOf(const QString& clean) const;
    static QStringList entryNames(const QString& realFolder, bool foldersOnly);
    static FolderListing listFolders(const QString& realFolder);
    QString findEntry(const QString& folder, const QString& name);

    bool m_cacheLookups;
    QHash<QString, QString> m_cache;
    QHash<QString, QString> m_folders; // with caching: path texts whose every component was found
};

// Shared resolver without a cache, for the windows.
QString resolvePath(const QString& text);
bool fileExists(const QString& text);
bool folderExists(const QString& text);

// A folder text and a path text below it with exactly one separator between them (a backslash
// when the folder text does not end in one of either kind). Plain text; nothing is checked.
QString joinPathText(const QString& folderText, const QString& rest);

// Folder part of a path text: everything before its last separator (either kind), without it.
QString folderPartOf(const QString& text);
