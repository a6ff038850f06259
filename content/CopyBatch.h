#pragma once

#include "common/Platform.h"
#include "content/FileStep.h"

#include <filesystem>
#include <set>
#include <vector>

// The sources of one batch of copies (one route folder), removed only at its end: after every
// destination folder the copies were renamed into is flushed, and each source only while it is
// still the very file that was copied. So a failure, a cancel, a power cut or a second program
// touching the files leaves every file whole in at least one place.
class CopyBatch
{
public:
    CopyBatch(StepReport& report, const Flusher& flush);

    // A source whose copy now stands under its real name; `before` is the source as it was when
    // its copying began (taken without following a link).
    void copied(const std::filesystem::path& source, const FileIdentity& before, const std::filesystem::path& copy);
    // A source folder to remove once its entries have gone (entries the player kept keep it).
    void emptied(const std::filesystem::path& folder);
    // A destination folder whose entries changed: a copy was renamed or a folder made in it.
    void changed(const std::filesystem::path& folder);

    // Flushes the folders, then removes the sources. Runs also after a failure or a cancel, so
    // that a file copied whole before it does not stay in two places. A failed flush keeps every
    // source.
    StepOutcome finish();

private:
    struct Pending
    {
        std::filesystem::path source;
        FileIdentity before;
        std::filesystem::path copy; // empty for a folder
    };

    static bool mayRemove(const Pending& pending);

    StepReport& m_report;
    const Flusher& m_flush;
    // In the order they are to go (a folder after its entries).
    std::vector<Pending> m_pending;
    std::set<std::filesystem::path> m_changed;
};
