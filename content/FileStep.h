#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

// What the pieces of a file operation (the temporary-name copy, the batch of copies, the replace
// question) share: how a step ends, how it reports to its operation, and the flush it relies on.

// What a flush is asked to make durable: a written file, or the entries of a folder.
enum class FlushTarget { File, Folder };
// Makes the file or folder durable; false with the system's reason when that fails. The program
// uses the system's calls (systemFlusher); tests put in one that fails.
using Flusher = std::function<bool(FlushTarget target, const std::filesystem::path& path, std::string& reason)>;
Flusher systemFlusher();

enum class StepOutcome { Done, Failed, Cancelled };

// What a step reports to its operation: each entry it starts on (the player may cancel there) and
// its failures, of which the operation keeps the first.
class StepReport
{
public:
    virtual ~StepReport() = default;
    // False when the player cancelled.
    virtual bool step(const std::filesystem::path& entry) = 0;
    virtual StepOutcome fail(const std::filesystem::path& entry, const QString& what) = 0;
    virtual StepOutcome cancel(const std::filesystem::path& entry) = 0;
};

// A path as the player reads it.
QString shownPath(const std::filesystem::path& path);
QString reasonOf(const std::error_code& error);

// Every entry name of a folder in name order, or false when it cannot be listed.
bool namesIn(const std::filesystem::path& folder, std::vector<std::filesystem::path>& names, std::error_code& error);

// The absolute path with every existing link followed: where something put there really lands.
std::filesystem::path landingOf(const std::filesystem::path& path);
// The absolute path with its parent's links resolved but the entry itself not followed, so that a
// link is judged where it stands.
std::filesystem::path placeOf(const std::filesystem::path& path);
// Whether the path is the folder itself or lies below it (both absolute and normal).
bool isSameOrBelow(const std::filesystem::path& path, const std::filesystem::path& folder);
