#include "content/PathResolver.h"

#include "common/FileEntry.h"
#include "content/NativePathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

#ifndef Q_OS_WIN
// Only the walk through the components needs it: Windows matches the case itself.
QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
#endif

QString normalizedSeparators(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normal;
}

// The name of a listed entry as a QString, and whether it was valid in the file system's encoding.
// An invalid name is spelled with its bytes above ASCII written as %XX, so that a log can name it.
#ifdef _WIN32
ListedFolder listedFolderOf(const std::filesystem::path& path)
{
    ListedFolder folder;
    folder.name = QString::fromStdWString(path.filename().native());
    return folder;
}
#else
ListedFolder listedFolderOf(const char* native, std::size_t size)
{
    ListedFolder folder;
    // Nearly every name is plain ASCII, which every encoding spells alike: taken as it is, without
    // the round trip through the locale's codec that other names need.
    bool ascii = true;
    for (std::size_t i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(native[i]) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        folder.name = QString::fromLatin1(native, qsizetype(size));
        return folder;
    }
    folder.name = QFile::decodeName(QByteArray(native, qsizetype(size)));
    const QByteArray encoded = QFile::encodeName(folder.name);
    if (encoded.size() != qsizetype(size) || std::memcmp(encoded.constData(), native, size) != 0) {
        folder.decodable = false;
        folder.name.clear();
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(native[i]);
            if (c < 0x80)
                folder.name += QLatin1Char(char(c));
            else
                folder.name += QStringLiteral("%%1").arg(int(c), 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return folder;
}

// Whether the entry is a folder, a link to one included; the listing's own type answers for all
// but links and file systems that tell no types, which cost one status call.
bool isFolderEntry(int folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat status;
    return fstatat(folder, entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}
#endif

} // namespace

FolderListing PathResolver::listFolders(const QString& realFolder)
{
    FolderListing listing;
#ifdef _WIN32
    std::error_code error;
    std::vector<ListedEntry> entries;
    if (!entriesInFolder(std::filesystem::path(realFolder.toStdU16String()), entries, error)) {
        if (error == std::errc::no_such_file_or_directory)
            listing.missing = true;
        else
            listing.error = QString::fromLocal8Bit(error.message().c_str());
        return listing;
    }
    for (const ListedEntry& entry : entries) {
        if (entry.folder)
            listing.folders.push_back(listedFolderOf(entry.name));
    }
#else
    // Listed with the system's own calls: the names come as bytes, and only the few that are not
    // ASCII are decoded through Qt (a scan lists every Scenarios folder of every route).
    const auto failed = [&listing](int code) {
        listing.folders.clear();
        listing.error = QString::fromLocal8Bit(std::error_code(code, std::system_category()).message().c_str());
    };
    DIR* folder = opendir(QFile::encodeName(realFolder).constData());
    if (!folder) {
        if (errno == ENOENT)
            listing.missing = true;
        else
            failed(errno);
        return listing;
    }
    const int descriptor = dirfd(folder);
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(folder);
        if (!entry) {
            if (errno != 0)
                failed(errno);
            break;
        }
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        if (isFolderEntry(descriptor, *entry))
            listing.folders.push_back(listedFolderOf(name, std::strlen(name)));
    }
    closedir(folder);
#endif
    return listing;
}

// Names of the entries of a real folder (hidden ones included) in the order the file system lists
// them; none when it cannot be listed. The listing carries each entry's type, so folders are told
// from files without a further look at every entry.
QStringList PathResolver::entryNames(const QString& realFolder, bool foldersOnly)
{
    QStringList names;
    std::error_code error;
    std::vector<ListedEntry> entries;
    if (!entriesInFolder(std::filesystem::path(realFolder.toStdU16String()), entries, error))
        return names;
    for (const ListedEntry& entry : entries) {
        if (!foldersOnly || entry.folder)
            names << nativeFileName(entry.name);
    }
    return names;
}

PathResolver::PathResolver(bool cacheLookups)
    : m_cacheLookups(cacheLookups)
{
}

QString PathResolver::findEntry(const QString& folder, const QString& name)
{
    const QString key = folder + QLatin1Char('/') + name.toLower();
    if (m_cacheLookups) {
        const auto hit = m_cache.constFind(key);
        if (hit != m_cache.constEnd())
            return hit.value();
    }
    for (const QString& entry : entryNames(folder.isEmpty() ? QStringLiteral(".") : folder, false)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            if (m_cacheLookups)
                m_cache.insert(key, entry);
            return entry;
        }
    }
    return {};
}

QString PathResolver::resolve(const QString& text)
{
    const QString normal = normalizedSeparators(text);
    if (normal.isEmpty())
        return normal;
    QString clean = QDir::cleanPath(normal);
#ifdef Q_OS_WIN
    // The file system matches names without regard to case already.
    return clean;
#else
    if (m_cacheLookups) {
        // A path found before costs no look, and one in a folder found before one look at its own
        // name: the spelling of the folders above is not tried again.
        if (const auto known = m_folders.constFind(clean); known != m_folders.constEnd())
            return *known;
        const Resolved resolved
            = knowsFolderOf(clean) || !QFileInfo::exists(clean) ? resolveBelowFolder(clean) : Resolved { clean, true };
        if (resolved.found)
            m_folders.insert(clean, resolved.path);
        return resolved.path;
    }
    if (QFileInfo::exists(clean))
        return clean;
    return walk(clean);
#endif
}

#ifndef Q_OS_WIN
// Each component in turn: as spelled where it exists, else searched for without regard to case.
QString PathResolver::walk(const QString& clean)
{
    const bool absolute = clean.startsWith(QLatin1Char('/'));
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString joined = joinPath(current, part);
        if (part == QLatin1String("..") || part == QLatin1String(".") || QFileInfo::exists(joined)) {
            current = joined;
            continue;
        }
        const QString real = findEntry(current, part);
        if (real.isEmpty())
            return joinPath(current, parts.mid(i).join(QLatin1Char('/')));
        current = joinPath(current, real);
    }
    return current;
}

bool PathResolver::knowsFolderOf(const QString& clean) const
{
    const qsizetype cut = clean.lastIndexOf(QLatin1Char('/'));
    return cut > 0 && m_folders.contains(clean.left(cut));
}

// The folder part resolved once and remembered, so that the many paths below one folder are not
// each walked from the root again; only a folder found whole is remembered.
PathResolver::Resolved PathResolver::resolveBelowFolder(const QString& clean)
{
    const qsizetype cut = clean.lastIndexOf(QLatin1Char('/'));
    if (cut <= 0) {
        const QString path = walk(clean);
        return { path, QFileInfo::exists(path) };
    }
    const QString folderText = clean.left(cut);
    Resolved folder;
    if (const auto known = m_folders.constFind(folderText); known != m_folders.constEnd()) {
        folder = { *known, true };
    } else {
        folder = !knowsFolderOf(folderText) && QFileInfo::exists(folderText) ? Resolved { folderText, true }
                                                                             : resolveBelowFolder(folderText);
        if (folder.found)
            m_folders.insert(folderText, folder.path);
    }
    const QString name = clean.mid(cut + 1);
    const QString joined = joinPath(folder.path, name);
    if (!folder.found)
        return { joined, false };
    if (name == QLatin1String("..") || QFileInfo::exists(joined))
        return { joined, true };
    const QString real = findEntry(folder.path, name);
    return real.isEmpty() ? Resolved { joined, false } : Resolved { joinPath(folder.path, real), true };
}
#endif

bool PathResolver::fileExists(const QString& text)
{
    // Regular files only (a link to one included): a pipe or a device is no file to read.
    return QFileInfo(resolve(text)).isFile();
}

bool PathResolver::folderExists(const QString& text)
{
    return QFileInfo(resolve(text)).isDir();
}

QStringList PathResolver::subfolders(const QString& folderText)
{
    return entryNames(resolve(folderText), true);
}

FolderListing PathResolver::listSubfolders(const QString& folderText)
{
    return listFolders(resolve(folderText));
}

namespace {
PathResolver& sharedResolver()
{
    static PathResolver resolver;
    return resolver;
}
} // namespace

QString resolvePath(const QString& text)
{
    return sharedResolver().resolve(text);
}

bool fileExists(const QString& text)
{
    return sharedResolver().fileExists(text);
}

bool folderExists(const QString& text)
{
    return sharedResolver().folderExists(text);
}

QString joinPathText(const QString& folderText, const QString& rest)
{
    const bool separated = folderText.endsWith(QLatin1Char('\\')) || folderText.endsWith(QLatin1Char('/'));
    return separated ? folderText + rest : folderText + QLatin1Char('\\') + rest;
}

QString folderPartOf(const QString& text)
{
    const qsizetype cut = std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? QString() : text.left(cut);
}
