#include "content/InstalledStock.h"

#include "common/FkError.h"
#include "content/Archive.h"
#include "content/NativePathText.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Folders changed this recently may change again within the same tick of the file system's clock
// without their time moving on; they are listed again next time rather than trusted.
constexpr auto kSettleTime = std::chrono::seconds(3);

fs::path toFsPath(const QString& realPath)
{
#ifdef _WIN32
    return fs::path(realPath.toStdWString());
#else
    return fs::path(QFile::encodeName(realPath).toStdString());
#endif
}

qint64 modifiedOf(const fs::path& path)
{
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    return error ? 0 : qint64(time.time_since_epoch().count());
}

// The name without a ".bin" or ".xml" extension (any case), or empty when it has neither.
QString blueprintStem(const QString& name)
{
    if (name.size() > 4
        && (name.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)))
        return name.left(name.size() - 4);
    return {};
}

QString joinedRelative(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

} // namespace

QString blueprintKey(const QString& provider, const QString& product, const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString stem = blueprintStem(text);
    if (!stem.isEmpty())
        text = stem;
    QStringList parts { provider, product };
    parts += text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('/')).toCaseFolded();
}

FileStamp fileStampOf(const QString& realPath)
{
    std::error_code error;
    const fs::path path = toFsPath(realPath);
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status))
        return {};
    FileStamp stamp;
    stamp.size = qint64(fs::file_size(path, error));
    if (error)
        return {};
    stamp.modified = modifiedOf(path);
    return stamp;
}

void InstalledStock::build(const QString& realAssetsFolder, const AssetsMemory& previous)
{
    m_keys.clear();
    m_problems.clear();
    m_memory = {};
    m_foldersListed = 0;
    m_archivesOpened = 0;
    m_trustedBefore = qint64((fs::file_time_type::clock::now() - kSettleTime).time_since_epoch().count());
    std::error_code error;
    if (!fs::is_directory(toFsPath(realAssetsFolder), error))
        return;
    walk(realAssetsFolder, QString(), 0, previous);
}

void InstalledStock::walk(const QString& realFolder, const QString& relative, int depth, const AssetsMemory& previous)
{
    const fs::path folderPath = toFsPath(realFolder);
    const qint64 modified = modifiedOf(folderPath);
    AssetsMemory::Folder folder;
    const auto known = previous.folders.constFind(relative);
    if (modified != 0 && known != previous.folders.constEnd() && known->modified == modified) {
        folder = *known;
    } else {
        ++m_foldersListed;
        std::error_code error;
        for (fs::directory_iterator it(folderPath, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error)) {
            std::error_code typeError;
            const QString name = nativeFileName(it->path());
            if (it->is_directory(typeError)) {
                folder.folders.append(name);
            } else if (it->is_regular_file(typeError)) {
                // Stock lies in the product folders (Assets/provider/product) and below them.
                if (depth < 2)
                    continue;
                if (name.endsWith(QLatin1String(".ap"), Qt::CaseInsensitive))
                    folder.archives.append(name);
                else if (const QString stem = blueprintStem(name); !stem.isEmpty())
                    folder.blueprints.append(stem);
            }
        }
        folder.modified = modified < m_trustedBefore ? modified : 0;
    }

    for (const QString& stem : std::as_const(folder.blueprints))
        m_keys.insert(joinedRelative(relative, stem).toCaseFolded());
    for (const QString& name : std::as_const(folder.archives))
        addArchive(realFolder, relative, name, previous);
    const QStringList folders = folder.folders;
    m_memory.folders.insert(relative, std::move(folder));
    for (const QString& name : folders)
        walk(realFolder + QLatin1Char('/') + name, joinedRelative(relative, name), depth + 1, previous);
}

void InstalledStock::addArchive(
    const QString& realFolder, const QString& relative, const QString& name, const AssetsMemory& previous)
{
    const QString realPath = realFolder + QLatin1Char('/') + name;
    const QString archiveRelative = joinedRelative(relative, name);
    const FileStamp stamp = fileStampOf(realPath);
    if (!stamp.exists())
        return; // gone since the folder was remembered
    AssetsMemory::PackedFile packed;
    const auto known = previous.archives.constFind(archiveRelative);
    if (known != previous.archives.constEnd() && known->size == stamp.size && known->modified == stamp.modified
        && stamp.modified < m_trustedBefore) {
        packed = *known;
    } else {
        ++m_archivesOpened;
        packed.size = stamp.size;
        packed.modified = stamp.modified;
        try {
            const Archive archive(QDir::toNativeSeparators(realPath), realPath);
            for (const ArchiveEntry& entry : archive.entries()) {
                QString entryName = entry.name;
                entryName.replace(QLatin1Char('\\'), QLatin1Char('/'));
                const QString stem = blueprintStem(entryName);
                if (!stem.isEmpty())
                    packed.blueprints.append(stem.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')));
            }
        } catch (const FkError& failure) {
            packed.problem = failure.message();
        }
    }
    if (!packed.problem.isEmpty())
        m_problems.append(packed.problem);
    for (const QString& stem : std::as_const(packed.blueprints))
        m_keys.insert(joinedRelative(relative, stem).toCaseFolded());
    m_memory.archives.insert(archiveRelative, std::move(packed));
}
