#include "content/FileOperations.h"

#include "common/Dialogs.h"
#include "content/ContainedPath.h"
#include "content/FileProgress.h"
#include "content/PathResolver.h"

#include <QFile>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Outcome { Done, Failed, Cancelled };

fs::path toFs(const QString& realPath)
{
#ifdef _WIN32
    return fs::path(realPath.toStdWString());
#else
    return fs::path(QFile::encodeName(realPath).toStdString());
#endif
}

QString fromFs(const fs::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(path.native().c_str());
#endif
}

// The absolute path of an entry with its parent's links resolved but the entry itself not followed,
// so that a link is judged where it stands.
fs::path placeOf(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error).lexically_normal();
    fs::path parent = fs::weakly_canonical(absolute.parent_path(), error);
    if (error)
        parent = absolute.parent_path();
    return parent / absolute.filename();
}

// The absolute path with every existing link followed: where something put there really lands.
fs::path landingOf(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error).lexically_normal();
    const fs::path canonical = fs::weakly_canonical(absolute, error);
    return error ? absolute : canonical;
}

// Whether the path is the folder itself or lies below it (both absolute and normal).
bool isSameOrBelow(const fs::path& path, const fs::path& folder)
{
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty())
            continue; // trailing separator
        if (p == path.end() || *p != *f)
            return false;
    }
    return true;
}

bool entryExists(const fs::file_status& status)
{
    return fs::exists(status) || fs::is_symlink(status);
}

// A name beside the destination for the copy in progress; hidden, so a half-written file never
// looks like a finished one.
fs::path partialNameFor(const fs::path& destination)
{
    return destination.parent_path() / (fs::path(".") += destination.filename() += ".fkpart");
}

// The folder text names a folder below the route folder by plain names only: what follows the
// route folder's text climbs nowhere and is not absolute, and no "." or ".." stands anywhere. A
// stored number such as "..\\R2" or "/elsewhere" is refused here even where it would land inside.
bool namesPlainFolderBelow(const QString& folderText, const QString& routeFolderText)
{
    QString normal = folderText;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& part : normal.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    if (!folderText.startsWith(routeFolderText, Qt::CaseInsensitive))
        return true; // spelled another way; the resolved test decides
    QString rest = folderText.mid(routeFolderText.size());
    const bool separated = routeFolderText.endsWith(QLatin1Char('\\')) || routeFolderText.endsWith(QLatin1Char('/'));
    if (!separated && (rest.startsWith(QLatin1Char('\\')) || rest.startsWith(QLatin1Char('/'))))
        rest.remove(0, 1);
    return isRelativeBelow(rest);
}

} // namespace

class FileOperations::Job
{
public:
    static constexpr qint64 chunkSize = qint64(4) << 20;

    Job(const FileOperations& owner, const QString& title)
        : m_owner(owner)
    {
        if (m_owner.m_progress)
            m_owner.m_progress->begin(title);
    }
    ~Job()
    {
        if (m_owner.m_progress)
            m_owner.m_progress->end();
    }

    bool step(const fs::path& entry)
    {
        if (m_cancelled)
            return false;
        if (m_owner.m_progress && !m_owner.m_progress->step(fromFs(entry)))
            m_cancelled = true;
        return !m_cancelled;
    }

    // Moves one entry (file, link or folder) to the destination path.
    Outcome moveEntry(const fs::path& source, const fs::path& destination)
    {
        if (!step(source))
            return Outcome::Cancelled;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(source, error);
        if (error || !entryExists(status))
            return Outcome::Failed;
        const fs::file_status target = fs::symlink_status(destination, error);
        const bool targetExists = entryExists(target);

        if (fs::is_directory(status)) {
            if (targetExists) {
                if (!fs::is_directory(target))
                    return Outcome::Failed;
                return mergeFolder(source, destination);
            }
            if (renamed(source, destination, error))
                return Outcome::Done;
            if (error)
                return Outcome::Failed;
            fs::create_directory(destination, source, error);
            if (error)
                return Outcome::Failed;
            return mergeFolder(source, destination);
        }

        if (targetExists) {
            if (fs::is_directory(target))
                return Outcome::Failed;
            const DialogAnswer answer = askReplace(destination);
            if (answer == DialogAnswer::Cancel) {
                m_cancelled = true;
                return Outcome::Cancelled;
            }
            if (answer == DialogAnswer::No)
                return Outcome::Done;
        }
        if (renamed(source, destination, error))
            return Outcome::Done;
        if (error)
            return Outcome::Failed;
        const Outcome copied = fs::is_symlink(status) ? copyLink(source, destination)
            : fs::is_regular_file(status)             ? copyContents(source, destination)
                                                      : Outcome::Failed;
        if (copied != Outcome::Done)
            return copied;
        fs::remove(source, error);
        if (error) {
            // Never leave the file in two places.
            fs::remove(destination, error);
            return Outcome::Failed;
        }
        return Outcome::Done;
    }

    // Moves every entry of the folder into the existing destination folder, then removes the
    // folder when nothing was left behind.
    Outcome moveChildren(const fs::path& source, const fs::path& destination)
    {
        std::error_code error;
        std::vector<fs::path> names;
        for (fs::directory_iterator entry(source, error); !error && entry != fs::directory_iterator();
             entry.increment(error))
            names.push_back(entry->path().filename());
        if (error)
            return Outcome::Failed;
        Outcome result = Outcome::Done;
        for (const fs::path& name : names) {
            const Outcome outcome = moveEntry(source / name, destination / name);
            if (outcome == Outcome::Cancelled)
                return outcome;
            if (outcome == Outcome::Failed)
                result = outcome;
        }
        return result;
    }

    Outcome mergeFolder(const fs::path& source, const fs::path& destination)
    {
        const Outcome outcome = moveChildren(source, destination);
        if (outcome != Outcome::Done)
            return outcome;
        // Entries the player chose to keep stay in the source folder, which then stays too.
        std::error_code error;
        if (fs::is_empty(source, error) && !error)
            fs::remove(source, error);
        return error ? Outcome::Failed : Outcome::Done;
    }

    // Copies a file's bytes, checks the size and gives the copy the source's permissions and time.
    // A file that replaces an older one is written under a temporary name beside it and takes its
    // name only when complete; a new file is written in place and removed again when the copy
    // fails or is cancelled. Large files are copied in chunks, so the work can be cancelled.
    Outcome copyContents(const fs::path& source, const fs::path& destination)
    {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(source, error);
        if (error)
            return Outcome::Failed;
        const bool replacing = entryExists(fs::symlink_status(destination, error));
        const fs::path written = replacing ? partialNameFor(destination) : destination;
        auto abandon = [&](Outcome outcome) {
            std::error_code ignored;
            fs::remove(written, ignored);
            return outcome;
        };
        if (replacing)
            fs::remove(written, error);
        const Outcome copied = size <= chunkSize ? copyWhole(source, written) : copyInChunks(source, written);
        if (copied != Outcome::Done)
            return abandon(copied);
        if (fs::file_size(written, error) != size || error)
            return abandon(Outcome::Failed);
        fs::permissions(written, fs::status(source, error).permissions(), error);
        const auto stamp = fs::last_write_time(source, error);
        if (!error)
            fs::last_write_time(written, stamp, error);
        if (replacing)
            fs::rename(written, destination, error);
        return error ? abandon(Outcome::Failed) : Outcome::Done;
    }

    // A small file in one call, which lets the system copy without passing the bytes through here.
    static Outcome copyWhole(const fs::path& source, const fs::path& destination)
    {
        std::error_code error;
        return fs::copy_file(source, destination, fs::copy_options::none, error) && !error ? Outcome::Done
                                                                                           : Outcome::Failed;
    }

    Outcome copyInChunks(const fs::path& source, const fs::path& destination)
    {
        QFile in(fromFs(source));
        QFile out(fromFs(destination));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::NewOnly | QIODevice::Unbuffered))
            return Outcome::Failed;
        QByteArray buffer(chunkSize, Qt::Uninitialized);
        for (bool first = true;; first = false) {
            if (!first && !step(source))
                return Outcome::Cancelled;
            const qint64 read = in.read(buffer.data(), chunkSize);
            if (read < 0)
                return Outcome::Failed;
            if (read == 0)
                break;
            if (out.write(buffer.constData(), read) != read)
                return Outcome::Failed;
        }
        // Written unbuffered, the bytes are with the system already; closing reports a late error.
        out.close();
        return out.error() == QFileDevice::NoError ? Outcome::Done : Outcome::Failed;
    }

    Outcome copyLink(const fs::path& source, const fs::path& destination)
    {
        std::error_code error;
        const fs::path partial = partialNameFor(destination);
        fs::remove(partial, error);
        fs::copy_symlink(source, partial, error);
        if (!error)
            fs::rename(partial, destination, error);
        if (error) {
            fs::remove(partial, error);
            return Outcome::Failed;
        }
        return Outcome::Done;
    }

    // Removes the entry with everything in it; links are removed, never followed.
    Outcome removeTree(const fs::path& path)
    {
        if (!step(path))
            return Outcome::Cancelled;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (error)
            return Outcome::Failed;
        Outcome result = Outcome::Done;
        if (fs::is_directory(status)) {
            std::vector<fs::path> children;
            for (fs::directory_iterator entry(path, error); !error && entry != fs::directory_iterator();
                 entry.increment(error))
                children.push_back(entry->path());
            if (error)
                return Outcome::Failed;
            for (const fs::path& child : children) {
                const Outcome outcome = removeTree(child);
                if (outcome == Outcome::Cancelled)
                    return outcome;
                if (outcome == Outcome::Failed)
                    result = outcome;
            }
            if (result != Outcome::Done)
                return result;
        }
        fs::remove(path, error);
        return error ? Outcome::Failed : result;
    }

    DialogAnswer askReplace(const fs::path& destination)
    {
        return m_owner.m_dialogs.FrageDialog(QStringLiteral("Datei ersetzen"),
            QStringLiteral("Die Datei \"%1\" ist im Ziel schon vorhanden.\r\nSoll sie ersetzt werden?")
                .arg(fromFs(destination)),
            DialogKind::Confirmation, DialogButtons::YesNoCancel, CaptionSet::jaNein());
    }

private:
    // A rename where the copy path is not forced; false with no error when the destination lies on
    // another file system, so the caller copies instead.
    bool renamed(const fs::path& source, const fs::path& destination, std::error_code& error)
    {
        error.clear();
        if (m_owner.m_forceCopy)
            return false;
        fs::rename(source, destination, error);
        if (!error)
            return true;
        if (error == std::errc::cross_device_link)
            error.clear();
        return false;
    }

    const FileOperations& m_owner;
    bool m_cancelled = false;
};

FileOperations::FileOperations(Dialogs& dialogs, FileProgress* progress)
    : m_dialogs(dialogs)
    , m_progress(progress)
{
}

bool FileOperations::VerschiebeVerzeichnis(const QString& folderText, const QString& targetText)
{
    if (folderText.isEmpty() || targetText.isEmpty())
        return false;
    const fs::path source = toFs(resolvePath(folderText));
    const fs::path target = toFs(resolvePath(targetText));
    std::error_code error;
    if (!fs::is_directory(source, error))
        return false;
    if (isSameOrBelow(landingOf(target), landingOf(source)))
        return false;
    fs::create_directories(target, error);
    if (error || !fs::is_directory(target, error))
        return false;
    Job job(*this, QStringLiteral("Verschieben"));
    return job.moveChildren(source, target) == Outcome::Done;
}

bool FileOperations::VerschiebeOrdner(const QString& folderText, const QString& newFolderText)
{
    if (folderText.isEmpty() || newFolderText.isEmpty())
        return false;
    const fs::path source = toFs(resolvePath(folderText));
    const fs::path destination = toFs(resolvePath(newFolderText));
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(source, error)) && !fs::is_symlink(fs::symlink_status(source, error)))
        return false;
    if (isSameOrBelow(landingOf(destination), placeOf(source)))
        return false;
    fs::create_directories(landingOf(destination).parent_path(), error);
    if (error)
        return false;
    Job job(*this, QStringLiteral("Verschieben"));
    return job.moveEntry(source, destination) == Outcome::Done;
}

bool FileOperations::copyFile(const QString& fileText, const QString& targetFileText)
{
    if (fileText.isEmpty() || targetFileText.isEmpty())
        return false;
    const fs::path source = toFs(resolvePath(fileText));
    const fs::path destination = toFs(resolvePath(targetFileText));
    std::error_code error;
    if (!fs::is_regular_file(source, error))
        return false;
    if (landingOf(source) == landingOf(destination))
        return false;
    fs::create_directories(landingOf(destination).parent_path(), error);
    if (error)
        return false;
    Job job(*this, QStringLiteral("Kopieren"));
    if (!job.step(source))
        return false;
    const fs::file_status target = fs::symlink_status(destination, error);
    if (entryExists(target)) {
        if (fs::is_directory(target))
            return false;
        const DialogAnswer answer = job.askReplace(destination);
        if (answer == DialogAnswer::Cancel)
            return false;
        if (answer == DialogAnswer::No)
            return true;
    }
    return job.copyContents(source, destination) == Outcome::Done;
}

bool FileOperations::LoescheVerzeichnis(const QString& folderText, const QString& routeFolderText)
{
    if (!namesPlainFolderBelow(folderText, routeFolderText) || !liesInside(folderText, routeFolderText))
        return false;
    const fs::path folder = toFs(resolvePath(folderText));
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (error || !(fs::is_directory(status) || fs::is_symlink(status)))
        return false;
    // The entry itself must stand inside too: a link in the route folder pointing to another of
    // its folders is removed as a link.
    if (!isSameOrBelow(placeOf(folder), landingOf(toFs(resolvePath(routeFolderText))))
        || placeOf(folder) == landingOf(toFs(resolvePath(routeFolderText))))
        return false;
    Job job(*this, QStringLiteral("Löschen"));
    return job.removeTree(folder) == Outcome::Done;
}
