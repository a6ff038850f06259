/*
 * Helpers shared by the steps of a file operation: the default flush, path and error texts for the
 * player's messages, a sorted folder listing, and two ways of resolving a path, one following the
 * entry itself and one leaving a final link where it stands.
 */
#include "content/FileStep.h"

#include "common/FileEntry.h"
#include "common/Platform.h"
#include "content/NativePathText.h"

#include <QDir>
#include <algorithm>

namespace fs = std::filesystem;

Flusher systemFlusher()
{
    return [](FlushTarget target, const fs::path& path, std::string& reason) {
        return target == FlushTarget::File ? flushFile(path, reason) : flushFolder(path, reason);
    };
}

QString shownPath(const fs::path& path)
{
    return QDir::toNativeSeparators(nativePathText(path));
}

QString reasonOf(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

bool namesIn(const fs::path& folder, std::vector<fs::path>& names, std::error_code& error)
{
    // The names are sorted even when listing failed; the caller goes by the returned flag.
    const bool listed = namesInFolder(folder, names, error);
    // In name order, so a move goes the same way every time (and its questions come in that order).
    std::sort(names.begin(), names.end());
    return listed;
}

fs::path landingOf(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error).lexically_normal();
    const fs::path canonical = fs::weakly_canonical(absolute, error);
    // When the canonical form cannot be made, the lexically normal absolute path stands, its links
    // unresolved.
    return error ? absolute : canonical;
}

fs::path placeOf(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error).lexically_normal();
    fs::path parent = fs::weakly_canonical(absolute.parent_path(), error);
    if (error)
        parent = absolute.parent_path();
    // Only the parent is resolved: with "/a" a link to "/r", "/a/lnk" gives "/r/lnk", and lnk
    // itself is never followed.
    return parent / absolute.filename();
}

bool isSameOrBelow(const fs::path& path, const fs::path& folder)
{
    auto p = path.begin();
    // Compared by whole components, so "/a/bc" is not below "/a/b", and a path shorter than the
    // folder fails.
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty())
            continue; // trailing separator
        if (p == path.end() || *p != *f)
            return false;
    }
    return true;
}
