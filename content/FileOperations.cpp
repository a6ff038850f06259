#include "content/FileOperations.h"

#include "common/Dialogs.h"
#include "common/Language.h"
#include "common/Platform.h"
#include "common/Stamps.h"
#include "content/ContainedPath.h"
#include "content/FileProgress.h"
#include "content/NativePathText.h"
#include "content/Path.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Outcome { Done, Failed, Cancelled };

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

constexpr std::string_view partialSuffix = ".fkpart";

// A name beside the destination for the copy in progress; hidden, so a half-written file never
// looks like a finished one.
fs::path partialNameFor(const fs::path& destination)
{
    return destination.parent_path() / (fs::path(".") += destination.filename() += std::string(partialSuffix));
}

// A copy in progress that a killed run left behind: never a file of the player's.
bool isPartialLeftover(const fs::path& name)
{
    const std::string text = name.string();
    return text.size() > partialSuffix.size() + 1 && text.front() == '.' && text.ends_with(partialSuffix);
}

QString shown(const fs::path& path)
{
    return QDir::toNativeSeparators(nativePathText(path));
}

QString reasonOf(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

// Size and date of a file for the replace question.
QString sizeAndDate(const fs::path& file)
{
    const QFileInfo info(nativePathText(file));
    const QDateTime modified = info.lastModified();
    // German keeps its own grouping and date; English takes the default locale's.
    if (installedLanguage() == Language::Deutsch) {
        return QCoreApplication::translate("FileOperations", "%1 Bytes, geändert am %2")
            .arg(QLocale(QLocale::German).toString(info.size()),
                modified.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    }
    return QCoreApplication::translate("FileOperations", "%1 Bytes, geändert am %2")
        .arg(QLocale().toString(info.size()),
            AnzeigeDatumOhneZeit(formatStamp(modified)) + QLatin1Char(' ')
                + modified.toString(QStringLiteral("HH:mm:ss")));
}

// Every entry name of a folder, or false when it cannot be listed.
bool namesIn(const fs::path& folder, std::vector<fs::path>& names, std::error_code& error)
{
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        names.push_back(entry->path().filename());
    return !error;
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

    Job(FileOperations& owner, const QString& title)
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
        if (m_owner.m_progress && !m_owner.m_progress->step(nativePathText(entry)))
            m_cancelled = true;
        return !m_cancelled;
    }

    // Records the first failure of the operation; later ones follow from it.
    Outcome fail(const fs::path& entry, const QString& what)
    {
        if (m_owner.m_failure.isEmpty())
            m_owner.m_failure = QStringLiteral("%1: %2").arg(shown(entry), what);
        return Outcome::Failed;
    }

    Outcome cancel(const fs::path& entry)
    {
        m_cancelled = true;
        if (m_owner.m_failure.isEmpty())
            m_owner.m_failure = QCoreApplication::translate("FileOperations", "Abgebrochen bei %1").arg(shown(entry));
        return Outcome::Cancelled;
    }

    // Moves one entry (file, link or folder) to the destination path. With followTargetLink, a
    // folder merges into a link to a folder standing at the destination (the player's link to a
    // route folder); below that level a link is only ever an entry of its own.
    Outcome moveEntry(const fs::path& source, const fs::path& destination, bool followTargetLink = false)
    {
        if (!step(source))
            return cancel(source);
        std::error_code error;
        const fs::file_status status = fs::symlink_status(source, error);
        if (error || !entryExists(status))
            return fail(source, QCoreApplication::translate("FileOperations", "nicht gefunden"));
        const fs::file_status target = fs::symlink_status(destination, error);
        const bool targetExists = entryExists(target);

        if (fs::is_directory(status)) {
            if (targetExists) {
                const bool linkedFolder
                    = followTargetLink && fs::is_symlink(target) && fs::is_directory(fs::status(destination, error));
                if (!fs::is_directory(target) && !linkedFolder)
                    return fail(destination,
                        QCoreApplication::translate("FileOperations", "im Ziel steht schon eine Datei dieses Namens"));
                return mergeFolder(source, destination);
            }
            if (renamed(source, destination, error))
                return Outcome::Done;
            if (error)
                return fail(source, reasonOf(error));
            fs::create_directory(destination, source, error);
            if (error)
                return fail(destination, reasonOf(error));
            return mergeFolder(source, destination);
        }

        if (targetExists && followTargetLink && fs::is_symlink(status) && fs::is_directory(target)
            && fs::is_directory(fs::status(source, error)))
            return joinLinkedFolder(source, destination);
        if (targetExists) {
            if (fs::is_directory(target))
                return fail(destination,
                    QCoreApplication::translate("FileOperations", "im Ziel steht schon ein Ordner dieses Namens"));
            const DialogAnswer answer = replaceAnswer(source, destination);
            if (answer == DialogAnswer::Cancel)
                return cancel(destination);
            if (answer == DialogAnswer::No) {
                m_owner.m_notReplaced << shown(destination);
                return Outcome::Done; // the player keeps both
            }
        }
        if (renamed(source, destination, error))
            return Outcome::Done;
        if (error)
            return fail(source, reasonOf(error));
        if (!fs::is_symlink(status) && !fs::is_regular_file(status))
            return fail(source, QCoreApplication::translate("FileOperations", "ist keine gewöhnliche Datei"));
        const Outcome copied
            = fs::is_symlink(status) ? copyLink(source, destination) : copyContents(source, destination);
        if (copied == Outcome::Done)
            m_pending.push_back({ source, false });
        return copied;
    }

    // The player's link to a route folder meets a folder of that route moved there before (its
    // scenarios, moved out by "Diese Aufgabe spielen"): the folder's entries go back into the linked
    // folder, then the link takes the folder's place.
    Outcome joinLinkedFolder(const fs::path& link, const fs::path& folder)
    {
        const Outcome merged = mergeFolder(folder, link);
        const Outcome finished = finishBatch(link);
        if (merged != Outcome::Done)
            return merged;
        if (finished != Outcome::Done)
            return finished;
        std::error_code error;
        if (entryExists(fs::symlink_status(folder, error)))
            return fail(folder,
                QCoreApplication::translate("FileOperations", "bleibt neben der verlinkten Route %1 stehen")
                    .arg(shown(link)));
        return moveEntry(link, folder);
    }

    // Moves every entry of the folder into the existing destination folder, up to the first
    // failure. Temporary files of a killed copy are removed on both sides, never moved.
    Outcome moveChildren(const fs::path& source, const fs::path& destination)
    {
        std::error_code error;
        std::vector<fs::path> names;
        if (!namesIn(source, names, error))
            return fail(source, reasonOf(error));
        for (const fs::path& name : names) {
            if (isPartialLeftover(name)) {
                fs::remove(source / name, error);
                continue;
            }
            const Outcome outcome = moveEntry(source / name, destination / name);
            if (outcome != Outcome::Done)
                return outcome;
        }
        return Outcome::Done;
    }

    // The folder itself goes with the batch, once empty: entries the player chose to keep stay in
    // it, and so does the folder.
    Outcome mergeFolder(const fs::path& source, const fs::path& destination)
    {
        removeLeftovers(destination);
        const Outcome outcome = moveChildren(source, destination);
        m_pending.push_back({ source, true });
        return outcome;
    }

    static void removeLeftovers(const fs::path& folder)
    {
        std::error_code error;
        std::vector<fs::path> names;
        namesIn(folder, names, error);
        for (const fs::path& name : names) {
            if (isPartialLeftover(name))
                fs::remove(folder / name, error);
        }
    }

    // Ends one batch (a route folder): the copies made are flushed to the disk below the folder,
    // then their sources removed. Runs also after a failure or a cancel, so that a file copied
    // whole before it does not stay in two places. When the flush fails, every source stays.
    Outcome finishBatch(const fs::path& destinationFolder)
    {
        std::vector<Pending> pending;
        pending.swap(m_pending);
        std::vector<fs::path> written;
        written.swap(m_written);
        const bool copied = std::exchange(m_copied, false);
        if (copied) {
            std::string reason;
            if (!flushToDisk(destinationFolder, written, reason))
                return fail(destinationFolder,
                    QCoreApplication::translate("FileOperations",
                        "die Kopien konnten nicht auf den Datenträger geschrieben werden (%1); die "
                        "Dateien liegen auch noch am alten Ort")
                        .arg(QString::fromLocal8Bit(reason.c_str())));
        }
        Outcome result = Outcome::Done;
        for (const Pending& entry : pending) {
            std::error_code error;
            if (entry.folder) {
                if (fs::is_empty(entry.path, error) && !error)
                    fs::remove(entry.path, error);
            } else {
                fs::remove(entry.path, error);
            }
            if (error && fs::exists(fs::symlink_status(entry.path, error)))
                result = fail(entry.path,
                    QCoreApplication::translate(
                        "FileOperations", "konnte nach dem Kopieren am alten Ort nicht entfernt werden"));
        }
        return result;
    }

    // Copies a file's bytes under a temporary name beside the destination, checks the size, gives
    // the copy the source's permissions and time, and renames it into place. Large files are
    // copied in chunks, so the work can be cancelled. A failed or cancelled copy is removed again.
    Outcome copyContents(const fs::path& source, const fs::path& destination)
    {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(source, error);
        if (error)
            return fail(source, reasonOf(error));
        const fs::path partial = partialNameFor(destination);
        auto abandon = [&](Outcome outcome) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            return outcome;
        };
        fs::remove(partial, error);
        const Outcome copied = size <= chunkSize ? copyWhole(source, partial) : copyInChunks(source, partial);
        if (copied != Outcome::Done)
            return abandon(copied);
        if (fs::file_size(partial, error) != size || error)
            return abandon(
                fail(destination, QCoreApplication::translate("FileOperations", "die Kopie ist unvollständig")));
        fs::permissions(partial, fs::status(source, error).permissions(), error);
        const auto stamp = fs::last_write_time(source, error);
        if (!error)
            fs::last_write_time(partial, stamp, error);
        if (!error)
            fs::rename(partial, destination, error);
        if (error)
            return abandon(fail(destination, reasonOf(error)));
        m_written.push_back(destination);
        m_copied = true;
        return Outcome::Done;
    }

    // A small file in one call, which lets the system copy without passing the bytes through here.
    // Both copies write only the temporary name beside the target; the caller checks its size and
    // renames it into place.
    Outcome copyWhole(const fs::path& source, const fs::path& partial)
    {
        std::error_code error;
        if (fs::copy_file(source, partial, fs::copy_options::none, error) && !error)
            return Outcome::Done;
        return fail(source,
            QCoreApplication::translate("FileOperations", "konnte nicht kopiert werden (%1)").arg(reasonOf(error)));
    }

    Outcome copyInChunks(const fs::path& source, const fs::path& partial)
    {
        QFile in(nativePathText(source));
        QFile out(nativePathText(partial));
        if (!in.open(QIODevice::ReadOnly))
            return fail(source, in.errorString());
        if (!out.open(QIODevice::NewOnly | QIODevice::Unbuffered))
            return fail(partial, out.errorString());
        QByteArray buffer(chunkSize, Qt::Uninitialized);
        for (bool first = true;; first = false) {
            if (!first && !step(source))
                return cancel(source);
            const qint64 read = in.read(buffer.data(), chunkSize);
            if (read < 0)
                return fail(source, in.errorString());
            if (read == 0)
                break;
            if (out.write(buffer.constData(), read) != read)
                return fail(source,
                    QCoreApplication::translate("FileOperations", "konnte nicht kopiert werden (%1)")
                        .arg(out.errorString()));
        }
        // Written unbuffered, the bytes are with the system already; closing reports a late error.
        out.close();
        return out.error() == QFileDevice::NoError ? Outcome::Done : fail(source, out.errorString());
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
            const QString reason = reasonOf(error);
            fs::remove(partial, error);
            return fail(source, reason);
        }
        m_copied = true;
        return Outcome::Done;
    }

    // Removes the entry with everything in it; links are removed, never followed.
    Outcome removeTree(const fs::path& path)
    {
        if (!step(path))
            return cancel(path);
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (error)
            return fail(path, reasonOf(error));
        if (fs::is_directory(status)) {
            std::vector<fs::path> children;
            if (!namesIn(path, children, error))
                return fail(path, reasonOf(error));
            for (const fs::path& child : children) {
                const Outcome outcome = removeTree(path / child);
                if (outcome != Outcome::Done)
                    return outcome;
            }
        }
        fs::remove(path, error);
        return error ? fail(path, reasonOf(error)) : Outcome::Done;
    }

    // The player's answer to replacing the destination by the source, asked once per file until
    // "Ja, alle" or "Nein, alle" answers it for the rest of the operation.
    DialogAnswer replaceAnswer(const fs::path& source, const fs::path& destination)
    {
        if (m_answerForAll)
            return *m_answerForAll;
        const DialogAnswer answer = askReplace(source, destination, DialogButtons::YesNoToAllCancel);
        if (answer == DialogAnswer::YesToAll || answer == DialogAnswer::NoToAll) {
            m_answerForAll = answer == DialogAnswer::YesToAll ? DialogAnswer::Yes : DialogAnswer::No;
            return *m_answerForAll;
        }
        return answer;
    }

    DialogAnswer askReplace(const fs::path& source, const fs::path& destination, DialogButtons buttons)
    {
        return m_owner.m_dialogs.FrageDialog(QCoreApplication::translate("FileOperations", "Datei ersetzen"),
            QCoreApplication::translate("FileOperations",
                "Die Datei \"%1\" ist im Ziel schon vorhanden.\r\n\r\nIm Ziel: %2\r\nNeu: %3\r\n\r\nSoll "
                "sie ersetzt werden?")
                .arg(shown(destination), sizeAndDate(destination), sizeAndDate(source)),
            DialogKind::Confirmation, buttons, CaptionSet::ersetzen());
    }

private:
    struct Pending
    {
        fs::path path;
        bool folder;
    };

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

    FileOperations& m_owner;
    bool m_cancelled = false;
    std::optional<DialogAnswer> m_answerForAll;
    // Sources whose copies are complete, in the order they are to go (a folder after its entries).
    std::vector<Pending> m_pending;
    // Files copied in the current batch, and whether anything was copied at all.
    std::vector<fs::path> m_written;
    bool m_copied = false;
};

FileOperations::FileOperations(Dialogs& dialogs, FileProgress* progress)
    : m_dialogs(dialogs)
    , m_progress(progress)
{
}

bool FileOperations::VerschiebeVerzeichnis(const Path& folder, const Path& targetFolder, const EntryFilter& filter)
{
    m_failure.clear();
    m_leftBehind.clear();
    m_notReplaced.clear();
    if (folder.isEmpty() || targetFolder.isEmpty()) {
        m_failure = QCoreApplication::translate("FileOperations", "Kein Ordner angegeben");
        return false;
    }
    const fs::path source = folder.toFs();
    const fs::path target = targetFolder.toFs();
    if (!source.is_absolute() || !target.is_absolute()) {
        m_failure
            = QCoreApplication::translate("FileOperations", "Ein Ordner ist nicht mit vollständigem Pfad angegeben");
        return false;
    }
    std::error_code error;
    if (!fs::is_directory(source, error)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Ordner nicht gefunden").arg(shown(source));
        return false;
    }
    if (isSameOrBelow(landingOf(target), landingOf(source))) {
        m_failure
            = QCoreApplication::translate("FileOperations", "%1: das Ziel liegt im Ordner selbst").arg(shown(target));
        return false;
    }
    fs::create_directories(target, error);
    if (error || !fs::is_directory(target, error)) {
        m_failure
            = QCoreApplication::translate("FileOperations", "%1: Ordner kann nicht angelegt werden").arg(shown(target));
        return false;
    }
    Job job(*this, QCoreApplication::translate("FileOperations", "Verschieben"));
    std::vector<fs::path> names;
    if (!namesIn(source, names, error)) {
        job.fail(source, reasonOf(error));
        return false;
    }
    for (const fs::path& name : names) {
        if (isPartialLeftover(name)) {
            fs::remove(source / name, error);
            continue;
        }
        if (filter && !filter(nativePathText(source / name))) {
            m_leftBehind << nativePathText(name);
            continue;
        }
        // Each entry is a batch of its own: one flush for all files of a route folder.
        const Outcome moved = job.moveEntry(source / name, target / name, /*followTargetLink=*/true);
        const Outcome finished = job.finishBatch(target);
        if (moved != Outcome::Done || finished != Outcome::Done)
            return false;
    }
    return true;
}

bool FileOperations::VerschiebeOrdner(const Path& folder, const Path& newFolder)
{
    m_failure.clear();
    m_notReplaced.clear();
    if (folder.isEmpty() || newFolder.isEmpty()) {
        m_failure = QCoreApplication::translate("FileOperations", "Kein Ordner angegeben");
        return false;
    }
    const fs::path source = folder.toFs();
    const fs::path destination = newFolder.toFs();
    if (!source.is_absolute() || !destination.is_absolute()) {
        m_failure
            = QCoreApplication::translate("FileOperations", "Ein Ordner ist nicht mit vollständigem Pfad angegeben");
        return false;
    }
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(source, error)) && !fs::is_symlink(fs::symlink_status(source, error))) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Ordner nicht gefunden").arg(shown(source));
        return false;
    }
    if (isSameOrBelow(landingOf(destination), placeOf(source))) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: das Ziel liegt im Ordner selbst")
                        .arg(shown(destination));
        return false;
    }
    const fs::path parent = landingOf(destination).parent_path();
    fs::create_directories(parent, error);
    if (error) {
        m_failure
            = QCoreApplication::translate("FileOperations", "%1: Ordner kann nicht angelegt werden").arg(shown(parent));
        return false;
    }
    Job job(*this, QCoreApplication::translate("FileOperations", "Verschieben"));
    const Outcome moved = job.moveEntry(source, destination, /*followTargetLink=*/true);
    const Outcome finished = job.finishBatch(parent);
    return moved == Outcome::Done && finished == Outcome::Done;
}

bool FileOperations::copyFile(const Path& file, const Path& targetFile)
{
    m_failure.clear();
    m_notReplaced.clear();
    if (file.isEmpty() || targetFile.isEmpty()) {
        m_failure = QCoreApplication::translate("FileOperations", "Keine Datei angegeben");
        return false;
    }
    const fs::path source = file.toFs();
    const fs::path destination = targetFile.toFs();
    std::error_code error;
    if (!fs::is_regular_file(source, error)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Datei nicht gefunden").arg(shown(source));
        return false;
    }
    if (landingOf(source) == landingOf(destination)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Quelle und Ziel sind dieselbe Datei")
                        .arg(shown(source));
        return false;
    }
    fs::create_directories(landingOf(destination).parent_path(), error);
    if (error) {
        m_failure = QStringLiteral("%1: %2").arg(shown(destination), reasonOf(error));
        return false;
    }
    Job job(*this, QCoreApplication::translate("FileOperations", "Kopieren"));
    if (!job.step(source)) {
        job.cancel(source);
        return false;
    }
    const fs::file_status target = fs::symlink_status(destination, error);
    if (entryExists(target)) {
        if (fs::is_directory(target)) {
            job.fail(destination,
                QCoreApplication::translate("FileOperations", "im Ziel steht schon ein Ordner dieses Namens"));
            return false;
        }
        const DialogAnswer answer = job.askReplace(source, destination, DialogButtons::YesNoCancel);
        if (answer == DialogAnswer::Cancel) {
            job.cancel(destination);
            return false;
        }
        if (answer == DialogAnswer::No) {
            m_notReplaced << shown(destination);
            return true;
        }
    }
    return job.copyContents(source, destination) == Outcome::Done;
}

bool FileOperations::LoescheVerzeichnis(const QString& folderText, const QString& insideFolderText)
{
    m_failure.clear();
    if (!namesPlainFolderBelow(folderText, insideFolderText)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: kein Ordner unter %2")
                        .arg(folderText, insideFolderText);
        return false;
    }
    const fs::path folder = Path::resolved(folderText).toFs();
    const fs::path inside = landingOf(Path::resolved(insideFolderText).toFs());
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (error || !entryExists(status)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Ordner nicht gefunden").arg(shown(folder));
        return false;
    }
    if (fs::is_symlink(status)) {
        m_failure = QCoreApplication::translate(
            "FileOperations", "%1: ist ein Verweis auf einen anderen Ort und wird nicht gelöscht")
                        .arg(shown(folder));
        return false;
    }
    if (!fs::is_directory(status)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: ist kein Ordner").arg(shown(folder));
        return false;
    }
    // Where the folder really stands (links above it followed) must be strictly inside.
    const fs::path place = placeOf(folder);
    if (!folder.is_absolute() || !isSameOrBelow(place, inside) || place == inside) {
        m_failure
            = QCoreApplication::translate("FileOperations", "%1: liegt nicht in %2").arg(shown(place), shown(inside));
        return false;
    }
    Job job(*this, QCoreApplication::translate("FileOperations", "Löschen"));
    return job.removeTree(folder) == Outcome::Done;
}
