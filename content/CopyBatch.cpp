#include "content/CopyBatch.h"

#include "common/FileEntry.h"

#include <QCoreApplication>

namespace fs = std::filesystem;

CopyBatch::CopyBatch(StepReport& report, const Flusher& flush)
    : m_report(report)
    , m_flush(flush)
{
}

void CopyBatch::copied(const fs::path& source, const FileIdentity& before, const fs::path& copy)
{
    m_pending.push_back({ source, before, copy });
}

void CopyBatch::emptied(const fs::path& folder)
{
    m_pending.push_back({ folder, {}, {} });
}

void CopyBatch::changed(const fs::path& folder)
{
    m_changed.insert(folder);
}

// The one rule that guards the player's files: a source goes only after its copy is durable (the
// flushes of finish() come first), only while it is still the very file that was copied (no other
// program wrote or replaced it since), and never when it and its copy are one file reached twice.
bool CopyBatch::mayRemove(const Pending& pending)
{
    const FileIdentity now = fileIdentity(pending.source, /*followLinks=*/false);
    return now.unchangedSince(pending.before) && !now.sameFileAs(fileIdentity(pending.copy, false));
}

StepOutcome CopyBatch::finish()
{
    std::vector<Pending> pending;
    pending.swap(m_pending);
    std::set<fs::path> changed;
    changed.swap(m_changed);

    // Where the copies really landed: a folder reached through the player's link is flushed on the
    // disk it lies on.
    std::set<fs::path> landed;
    for (const fs::path& folder : changed)
        landed.insert(landingOf(folder));
    for (const fs::path& folder : landed) {
        std::string reason;
        if (!m_flush(FlushTarget::Folder, folder, reason))
            return m_report.fail(folder,
                QCoreApplication::translate("FileOperations",
                    "die Kopien konnten nicht auf den Datenträger geschrieben werden (%1); die "
                    "Dateien liegen auch noch am alten Ort")
                    .arg(QString::fromLocal8Bit(reason.c_str())));
    }

    StepOutcome result = StepOutcome::Done;
    for (const Pending& entry : pending) {
        std::error_code error;
        if (entry.copy.empty()) {
            if (fs::is_empty(entry.source, error) && !error)
                removeEntry(entry.source, error);
            continue;
        }
        if (!mayRemove(entry)) {
            result = m_report.fail(entry.source,
                QCoreApplication::translate(
                    "FileOperations", "wurde nach dem Kopieren verändert und bleibt hier; die Kopie davor liegt in %1")
                    .arg(shownPath(entry.copy)));
            continue;
        }
        removeEntry(entry.source, error);
        if (error && fs::exists(entryStatus(entry.source, error)))
            result = m_report.fail(entry.source,
                QCoreApplication::translate(
                    "FileOperations", "konnte nach dem Kopieren am alten Ort nicht entfernt werden"));
    }
    return result;
}
