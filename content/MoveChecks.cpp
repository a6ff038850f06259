#include "content/MoveChecks.h"

#include "common/FileEntry.h"

#include "content/FileStep.h"
#include "content/NativePathText.h"

#include <QHash>
#include <vector>

namespace fs = std::filesystem;

QStringList caseOnlyDuplicates(const fs::path& folder)
{
    QStringList duplicates;
    std::vector<fs::path> folders { folder };
    while (!folders.empty()) {
        const fs::path current = folders.back();
        folders.pop_back();
        std::vector<fs::path> names;
        std::error_code error;
        namesIn(current, names, error);
        QHash<QString, QString> byFoldedName;
        for (const fs::path& name : names) {
            const QString text = nativePathText(name);
            const QString folded = text.toCaseFolded();
            if (const auto seen = byFoldedName.constFind(folded); seen != byFoldedName.constEnd())
                duplicates << shownPath(current / seen->toStdU16String()) + QStringLiteral(" = ")
                        + shownPath(current / name);
            else
                byFoldedName.insert(folded, text);
            if (fs::is_directory(entryStatus(current / name, error)))
                folders.push_back(current / name);
        }
    }
    return duplicates;
}

fs::path linkTextAfterMove(const fs::path& link, const fs::path& movedFolder)
{
    std::error_code error;
    const fs::path text = fs::read_symlink(link, error);
    if (error || text.is_absolute())
        return text;
    const fs::path target = landingOf(placeOf(link).parent_path() / text);
    return isSameOrBelow(target, movedFolder) ? text : target;
}

fs::path firstClash(const fs::path& folder, const fs::path& other)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::file_status status = entryStatus(it->path(), error);
        if (fs::is_directory(status))
            continue;
        if (fs::is_symlink(status))
            it.disable_recursion_pending(); // a link to a folder is one entry, not a folder to walk
        const fs::path there = other / it->path().lexically_relative(folder);
        if (fs::exists(entryStatus(there, error)))
            return it->path();
    }
    return {};
}
