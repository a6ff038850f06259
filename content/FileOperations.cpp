#include "content/FileOperations.h"

#include "common/Dialogs.h"
#include "common/FileEntry.h"
#include "common/Platform.h"
#include "content/ContainedPath.h"
#include "content/CopyBatch.h"
#include "content/FileProgress.h"
#include "content/MoveChecks.h"
#include "content/MoveLock.h"
#include "content/NativePathText.h"
#include "content/Path.h"
#include "content/ReplaceQuestion.h"
#include "content/TemporaryCopy.h"

#include <QCoreApplication>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool entryExists(const fs::file_status& status)
{
    return fs::exists(status) || fs::is_symlink(status);
}

// A link (its own status given) that leads to a folder.
bool isLinkToFolder(const fs::path& path, const fs::file_status& status)
{
    std::error_code error;
    return fs::is_symlink(status) && fs::is_directory(fs::status(path, error));
}

// Whether the path, or a folder above it, is the folder itself, compared as files: a bind mount or
// a share reaches one folder by two texts that no comparison of texts finds.
bool liesInAsFile(const fs::path& path, const fs::path& folder)
{
    const FileIdentity folderIdentity = fileIdentity(folder);
    for (fs::path at = landingOf(path); !at.empty(); at = at.parent_path()) {
        if (fileIdentity(at).sameFileAs(folderIdentity))
            return true;
        if (at == at.root_path())
            break;
    }
    return false;
}

// A move may copy (and a file system that ignores case may then join two names into one) unless it
// renames on one file system.
bool mayCopy(bool forceCopy, const fs::path& source, const fs::path& targetFolder)
{
    return forceCopy || fileIdentity(source).device != fileIdentity(targetFolder).device;
}

QString caseDuplicatesMessage(const QStringList& duplicates)
{
    constexpr int listed = 10;
    QStringList shown = duplicates.mid(0, listed);
    if (duplicates.size() > listed)
        shown << QStringLiteral("…");
    return QCoreApplication::translate("FileOperations",
        "Diese Namen unterscheiden sich nur in Groß- und Kleinschreibung; im Ziel könnte einer den "
        "anderen ersetzen. Es wurde nichts verschoben:\r\n%1")
        .arg(shown.join(QStringLiteral("\r\n")));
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

// One run of an operation: walks the entries and decides, per entry, whether it is renamed,
// merged, joined or copied; the copying, the removal of sources and the replace question are the
// pieces' own (TemporaryCopy, CopyBatch, ReplaceQuestion).
class FileOperations::Job : public StepReport
{
public:
    // movedFolder: the folder whose entries move, for the links in it.
    Job(FileOperations& owner, const QString& title, fs::path movedFolder = {})
        : m_owner(owner)
        , m_movedFolder(std::move(movedFolder))
        , m_question(owner.m_dialogs, /*forMany=*/true)
        , m_copy(*this, owner.m_flush)
        , m_batch(*this, owner.m_flush)
    {
        if (m_owner.m_progress)
            m_owner.m_progress->begin(title);
    }
    ~Job() override
    {
        if (m_owner.m_progress)
            m_owner.m_progress->end();
    }

    bool lock(const std::vector<fs::path>& folders) { return m_lock.acquire(folders, m_owner.m_failure); }

    bool step(const fs::path& entry) override
    {
        if (m_cancelled)
            return false;
        if (m_owner.m_progress && !m_owner.m_progress->step(nativePathText(entry)))
            m_cancelled = true;
        return !m_cancelled;
    }

    // Records the first failure of the operation; later ones follow from it.
    StepOutcome fail(const fs::path& entry, const QString& what) override
    {
        if (m_owner.m_failure.isEmpty())
            m_owner.m_failure = QStringLiteral("%1: %2").arg(shownPath(entry), what);
        return StepOutcome::Failed;
    }

    StepOutcome cancel(const fs::path& entry) override
    {
        m_cancelled = true;
        if (m_owner.m_failure.isEmpty())
            m_owner.m_failure
                = QCoreApplication::translate("FileOperations", "Abgebrochen bei %1").arg(shownPath(entry));
        return StepOutcome::Cancelled;
    }

    // Moves one entry (file, link or folder) to the destination path. Links are judged alike at
    // every level: a folder merges into a link to a folder standing at the destination, and a link
    // to a folder meeting a real folder joins it.
    StepOutcome moveEntry(const fs::path& source, const fs::path& destination)
    {
        if (!step(source))
            return cancel(source);
        std::error_code error;
        const fs::file_status status = entryStatus(source, error);
        if (error || !entryExists(status))
            return fail(source, QCoreApplication::translate("FileOperations", "nicht gefunden"));
        const fs::file_status target = entryStatus(destination, error);
        const bool targetExists = entryExists(target);

        if (fs::is_directory(status)) {
            if (targetExists) {
                if (!fs::is_directory(target) && !isLinkToFolder(destination, target))
                    return fail(destination,
                        QCoreApplication::translate("FileOperations", "im Ziel steht schon eine Datei dieses Namens"));
                return mergeFolder(source, destination);
            }
            if (renamed(source, destination, error))
                return StepOutcome::Done;
            if (error)
                return fail(source, reasonOf(error));
            fs::create_directory(destination, source, error);
            if (error)
                return fail(destination, reasonOf(error));
            m_batch.changed(destination.parent_path());
            return mergeFolder(source, destination);
        }

        if (targetExists && fs::is_directory(target) && isLinkToFolder(source, status))
            return joinLinkedFolder(source, destination);
        if (targetExists) {
            if (fs::is_directory(target))
                return fail(destination,
                    QCoreApplication::translate("FileOperations", "im Ziel steht schon ein Ordner dieses Namens"));
            if (fileIdentity(source, false).sameFileAs(fileIdentity(destination, false)))
                return fail(source,
                    QCoreApplication::translate(
                        "FileOperations", "ist dieselbe Datei wie %1, auf zwei Wegen erreicht; sie wird nicht ersetzt")
                        .arg(shownPath(destination)));
            const DialogAnswer answer = m_question.ask(source, destination);
            if (answer == DialogAnswer::Cancel)
                return cancel(destination);
            if (answer == DialogAnswer::No) {
                m_owner.m_notReplaced << shownPath(destination);
                return StepOutcome::Done; // the player keeps both
            }
        }
        if (fs::is_symlink(status))
            return moveLink(source, destination);
        if (renamed(source, destination, error))
            return StepOutcome::Done;
        if (error)
            return fail(source, reasonOf(error));
        if (!fs::is_regular_file(status))
            return fail(source, QCoreApplication::translate("FileOperations", "ist keine gewöhnliche Datei"));
        const FileIdentity before = fileIdentity(source, false);
        const StepOutcome copied = m_copy.copyFile(source, destination);
        if (copied == StepOutcome::Done) {
            m_batch.copied(source, before, destination);
            m_batch.changed(destination.parent_path());
        }
        return copied;
    }

    // A link keeps leading where it led: renamed where its text serves at the new place too, else
    // made anew there with its target's absolute path.
    StepOutcome moveLink(const fs::path& source, const fs::path& destination)
    {
        std::error_code error;
        const fs::path text = linkTarget(source, error);
        if (error)
            return fail(source, reasonOf(error));
        const fs::path newText = linkTextAfterMove(source, m_movedFolder);
        if (newText == text && renamed(source, destination, error))
            return StepOutcome::Done;
        if (error)
            return fail(source, reasonOf(error));
        const FileIdentity before = fileIdentity(source, false);
        const StepOutcome made = m_copy.makeLink(source, newText, destination);
        if (made == StepOutcome::Done) {
            m_batch.copied(source, before, destination);
            m_batch.changed(destination.parent_path());
        }
        return made;
    }

    // A link to a folder meets a real folder of its name: the folder's entries go into the linked
    // folder, then the link takes the folder's place. This brings back the scenarios that "Diese
    // Aufgabe spielen" moved out of a linked route (or out of a linked Scenarios folder). It only
    // ever adds: where a file of the folder would replace one in the linked folder (an old copy of
    // a live route), the entry is refused and both stay as they are.
    StepOutcome joinLinkedFolder(const fs::path& link, const fs::path& folder)
    {
        if (sameFolderTwice(folder, link))
            return StepOutcome::Failed;
        if (const fs::path clash = firstClash(folder, link); !clash.empty())
            return fail(link,
                QCoreApplication::translate("FileOperations",
                    "ist ein Verweis auf einen Ordner, und %1 ist ein eigener Ordner dieses Namens; "
                    "seine Datei %2 würde eine Datei im verlinkten Ordner ersetzen. Beide bleiben, wie sie sind")
                    .arg(shownPath(folder), shownPath(clash)));
        const StepOutcome merged = mergeFolder(folder, link);
        const StepOutcome finished = m_batch.finish();
        if (merged != StepOutcome::Done)
            return merged;
        if (finished != StepOutcome::Done)
            return finished;
        std::error_code error;
        if (entryExists(entryStatus(folder, error)))
            return fail(folder,
                QCoreApplication::translate("FileOperations", "bleibt neben dem verlinkten Ordner %1 stehen")
                    .arg(shownPath(link)));
        return moveEntry(link, folder);
    }

    // Source and destination are one folder reached on two ways (a link, a bind mount, a share):
    // moving it onto itself would replace each file by itself and then remove it.
    bool sameFolderTwice(const fs::path& source, const fs::path& destination)
    {
        if (!fileIdentity(source).sameFileAs(fileIdentity(destination)))
            return false;
        fail(source,
            QCoreApplication::translate(
                "FileOperations", "ist derselbe Ordner wie %1, auf zwei Wegen erreicht; dort wird nichts verschoben")
                .arg(shownPath(destination)));
        return true;
    }

    // The folder's entries go into the existing destination folder; the folder itself goes with the
    // batch, once empty: entries the player chose to keep stay in it, and so does the folder.
    StepOutcome mergeFolder(const fs::path& source, const fs::path& destination)
    {
        if (sameFolderTwice(source, destination))
            return StepOutcome::Failed;
        for (const fs::path& folder : { source, destination }) {
            if (m_lock.heldByAnother(folder))
                return fail(folder, MoveLock::busyText(folder));
        }
        removeLeftovers(destination);
        const StepOutcome outcome = moveChildren(source, destination);
        m_batch.emptied(source);
        return outcome;
    }

    // Moves every entry of the folder into the existing destination folder, up to the first
    // failure.
    StepOutcome moveChildren(const fs::path& source, const fs::path& destination)
    {
        std::error_code error;
        std::vector<fs::path> names;
        if (!namesIn(source, names, error))
            return fail(source, reasonOf(error));
        for (const fs::path& name : names) {
            if (MoveLock::isLockName(name))
                continue; // held by nobody (looked at before), or this move's own
            if (TemporaryCopy::isTemporaryName(name)) {
                removeLeftover(source / name);
                continue;
            }
            const StepOutcome outcome = moveEntry(source / name, destination / name);
            if (outcome != StepOutcome::Done)
                return outcome;
        }
        return StepOutcome::Done;
    }

    void removeLeftovers(const fs::path& folder)
    {
        std::error_code error;
        std::vector<fs::path> names;
        namesIn(folder, names, error);
        for (const fs::path& name : names) {
            if (TemporaryCopy::isTemporaryName(name))
                removeLeftover(folder / name);
        }
    }

    // A temporary file of a killed copy is never moved. It is removed only where no move of another
    // program runs: there it may be that move's copy in progress.
    void removeLeftover(const fs::path& path)
    {
        if (m_lock.heldAboveByAnother(path.parent_path()))
            return;
        std::error_code ignored;
        removeEntry(path, ignored);
    }

    // Ends one batch (a route folder): see CopyBatch.
    StepOutcome finishBatch() { return m_batch.finish(); }

    // One file copied to its destination by the temporary-name copy, its folder flushed.
    StepOutcome copyOnly(const fs::path& source, const fs::path& destination)
    {
        const StepOutcome copied = m_copy.copyFile(source, destination);
        if (copied != StepOutcome::Done)
            return copied;
        m_batch.changed(destination.parent_path());
        return m_batch.finish();
    }

    // Removes the entry with everything in it; links are removed, never followed.
    StepOutcome removeTree(const fs::path& path)
    {
        if (!step(path))
            return cancel(path);
        std::error_code error;
        const fs::file_status status = entryStatus(path, error);
        if (error)
            return fail(path, reasonOf(error));
        if (fs::is_directory(status)) {
            std::vector<fs::path> children;
            if (!namesIn(path, children, error))
                return fail(path, reasonOf(error));
            for (const fs::path& child : children) {
                const StepOutcome outcome = removeTree(path / child);
                if (outcome != StepOutcome::Done)
                    return outcome;
            }
        }
        removeEntry(path, error);
        return error ? fail(path, reasonOf(error)) : StepOutcome::Done;
    }

private:
    // A rename where the copy path is not forced; false with no error when the destination lies on
    // another file system, so the caller copies instead.
    bool renamed(const fs::path& source, const fs::path& destination, std::error_code& error)
    {
        error.clear();
        if (m_owner.m_forceCopy)
            return false;
#ifdef _WIN32
        // MinGW's rename lets Windows copy a file to another drive itself (MOVEFILE_COPY_ALLOWED),
        // without the flushes, checks and cancel of the program's own copy.
        if (onOtherDrive(source, destination))
            return false;
#endif
        fs::rename(source, destination, error);
        if (!error)
            return true;
        // Windows does not say "another drive" the way Linux does (MinGW's rename of a folder to
        // another drive fails as "permission denied"): the drives themselves tell it.
        if (error == std::errc::cross_device_link || onOtherDrive(source, destination))
            error.clear();
        return false;
    }

    static bool onOtherDrive(const fs::path& source, const fs::path& destination)
    {
        const FileIdentity from = fileIdentity(source, false);
        fs::path existing = landingOf(destination);
        while (!fileIdentity(existing).exists && existing.has_relative_path())
            existing = existing.parent_path();
        const FileIdentity to = fileIdentity(existing);
        return from.exists && to.exists && from.device != to.device;
    }

    FileOperations& m_owner;
    fs::path m_movedFolder;
    bool m_cancelled = false;
    MoveLock m_lock;
    ReplaceQuestion m_question;
    TemporaryCopy m_copy;
    CopyBatch m_batch;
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
        m_failure = QCoreApplication::translate("FileOperations", "%1: Ordner nicht gefunden").arg(shownPath(source));
        return false;
    }
    if (isSameOrBelow(landingOf(target), landingOf(source)) || liesInAsFile(target, source)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: das Ziel liegt im Ordner selbst")
                        .arg(shownPath(target));
        return false;
    }
    fs::create_directories(target, error);
    if (error || !fs::is_directory(target, error)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Ordner kann nicht angelegt werden")
                        .arg(shownPath(target));
        return false;
    }
    Job job(*this, QCoreApplication::translate("FileOperations", "Verschieben"), landingOf(source));
    if (!job.lock({ source, target }))
        return false;
    if (mayCopy(m_forceCopy, source, target)) {
        if (const QStringList duplicates = caseOnlyDuplicates(source); !duplicates.isEmpty()) {
            m_failure = caseDuplicatesMessage(duplicates);
            return false;
        }
    }
    std::vector<fs::path> names;
    if (!namesIn(source, names, error)) {
        job.fail(source, reasonOf(error));
        return false;
    }
    for (const fs::path& name : names) {
        if (MoveLock::isLockName(name))
            continue; // this move's own
        if (TemporaryCopy::isTemporaryName(name)) {
            job.removeLeftover(source / name);
            continue;
        }
        if (filter && !filter(nativePathText(source / name))) {
            m_leftBehind << nativePathText(name);
            continue;
        }
        // Each entry is a batch of its own: its sources go once the copies of the route folder are
        // durable.
        const StepOutcome moved = job.moveEntry(source / name, target / name);
        const StepOutcome finished = job.finishBatch();
        if (moved != StepOutcome::Done || finished != StepOutcome::Done)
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
    const fs::file_status status = entryStatus(source, error);
    if (!fs::is_directory(status) && !fs::is_symlink(status)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Ordner nicht gefunden").arg(shownPath(source));
        return false;
    }
    if (isSameOrBelow(landingOf(destination), placeOf(source))
        || (fs::is_directory(status) && liesInAsFile(destination, source))) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: das Ziel liegt im Ordner selbst")
                        .arg(shownPath(destination));
        return false;
    }
    const fs::path parent = landingOf(destination).parent_path();
    fs::create_directories(parent, error);
    if (error) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Ordner kann nicht angelegt werden")
                        .arg(shownPath(parent));
        return false;
    }
    Job job(*this, QCoreApplication::translate("FileOperations", "Verschieben"), placeOf(source));
    if (!job.lock({ placeOf(source).parent_path(), parent }))
        return false;
    if (fs::is_directory(status) && mayCopy(m_forceCopy, source, parent)) {
        if (const QStringList duplicates = caseOnlyDuplicates(source); !duplicates.isEmpty()) {
            m_failure = caseDuplicatesMessage(duplicates);
            return false;
        }
    }
    const StepOutcome moved = job.moveEntry(source, destination);
    const StepOutcome finished = job.finishBatch();
    return moved == StepOutcome::Done && finished == StepOutcome::Done;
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
        m_failure = QCoreApplication::translate("FileOperations", "%1: Datei nicht gefunden").arg(shownPath(source));
        return false;
    }
    if (landingOf(source) == landingOf(destination) || fileIdentity(source).sameFileAs(fileIdentity(destination))) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Quelle und Ziel sind dieselbe Datei")
                        .arg(shownPath(source));
        return false;
    }
    fs::create_directories(landingOf(destination).parent_path(), error);
    if (error) {
        m_failure = QStringLiteral("%1: %2").arg(shownPath(destination), reasonOf(error));
        return false;
    }
    Job job(*this, QCoreApplication::translate("FileOperations", "Kopieren"));
    if (!job.step(source)) {
        job.cancel(source);
        return false;
    }
    const fs::file_status target = entryStatus(destination, error);
    if (entryExists(target)) {
        if (fs::is_directory(target)) {
            job.fail(destination,
                QCoreApplication::translate("FileOperations", "im Ziel steht schon ein Ordner dieses Namens"));
            return false;
        }
        const DialogAnswer answer = ReplaceQuestion(m_dialogs, /*forMany=*/false).ask(source, destination);
        if (answer == DialogAnswer::Cancel) {
            job.cancel(destination);
            return false;
        }
        if (answer == DialogAnswer::No) {
            m_notReplaced << shownPath(destination);
            return true;
        }
    }
    return job.copyOnly(source, destination) == StepOutcome::Done;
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
    const fs::file_status status = entryStatus(folder, error);
    if (error || !entryExists(status)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: Ordner nicht gefunden").arg(shownPath(folder));
        return false;
    }
    if (fs::is_symlink(status)) {
        m_failure = QCoreApplication::translate(
            "FileOperations", "%1: ist ein Verweis auf einen anderen Ort und wird nicht gelöscht")
                        .arg(shownPath(folder));
        return false;
    }
    if (!fs::is_directory(status)) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: ist kein Ordner").arg(shownPath(folder));
        return false;
    }
    // Where the folder really stands (links above it followed) must be strictly inside.
    const fs::path place = placeOf(folder);
    if (!folder.is_absolute() || !isSameOrBelow(place, inside) || place == inside) {
        m_failure = QCoreApplication::translate("FileOperations", "%1: liegt nicht in %2")
                        .arg(shownPath(place), shownPath(inside));
        return false;
    }
    Job job(*this, QCoreApplication::translate("FileOperations", "Löschen"));
    return job.removeTree(folder) == StepOutcome::Done;
}
