#pragma once

#include "content/FileStep.h"

#include <filesystem>

// One file or link copied beside its destination under a hidden temporary name, checked by its
// size, flushed to the disk and only then renamed to its real name: at no moment does a cut or an
// unflushed copy stand under the real name. A copy that fails, is cancelled or cannot be flushed is
// removed again, so only the source stays. The temporary name of a copy a killed run left behind is
// known by isTemporaryName(); such a file is never the player's.
class TemporaryCopy
{
public:
    TemporaryCopy(StepReport& report, const Flusher& flush);

    // The file's bytes, permissions and time. Large files are copied in chunks, with a step for the
    // progress (and a chance to cancel) between them.
    StepOutcome copyFile(const std::filesystem::path& source, const std::filesystem::path& destination);
    // A link of the given text under the destination's name; `source` names the link it stands for.
    StepOutcome makeLink(const std::filesystem::path& source, const std::filesystem::path& linkText,
        const std::filesystem::path& destination);

    static std::filesystem::path temporaryNameFor(const std::filesystem::path& destination);
    static bool isTemporaryName(const std::filesystem::path& name);

private:
    StepOutcome copyWhole(const std::filesystem::path& source, const std::filesystem::path& partial);
    StepOutcome copyInChunks(const std::filesystem::path& source, const std::filesystem::path& partial);

    StepReport& m_report;
    const Flusher& m_flush;
};
