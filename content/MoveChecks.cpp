/*
 * Three independent checks, sharing no state, run on folder trees before a move. The first finds
 * names that differ only in case across a whole tree. The second works out the text a link needs
 * after it moves. The third finds the first entry of one tree that already exists at the same
 * relative place in another. Both walks keep an explicit stack of folders rather than recursing.
 */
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
        // Built afresh for each folder, since only names within one folder can replace each other.
        QHash<QString, QString> byFoldedName;
        for (const fs::path& name : names) {
            const QString text = nativePathText(name);
            const QString folded = text.toCaseFolded();
            // The first spelling seen stays as the key's value, so "Foo", "foo" and "FOO" give two
            // pairs, each against "Foo".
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
    const fs::path text = linkTarget(link, error);
    if (error || text.is_absolute())
        return text;
    const fs::path target = landingOf(placeOf(link).parent_path() / text);
    // For example, a link in moved/a reading "../b" lands in moved/b and keeps its text, while
    // "../../x" lands outside and gets the absolute target.
    return isSameOrBelow(target, movedFolder) ? text : target;
}

fs::path firstClash(const fs::path& folder, const fs::path& other)
{
    // Walked by entriesInFolder, which lists folders past 260 characters on Windows too.
    std::vector<fs::path> folders { fs::path() };
    while (!folders.empty()) {
        const fs::path relative = folders.back();
        folders.pop_back();
        std::vector<ListedEntry> entries;
        std::error_code error;
        entriesInFolder(folder / relative, entries, error);
        for (const ListedEntry& entry : entries) {
            const fs::path below = relative / entry.name;
            if (entry.folder && !entry.link) {
                folders.push_back(below); // a link to a folder is one entry, not a folder to walk
                continue;
            }
            // Reached only for files and links; a folder present in both trees is walked, not
            // reported.
            if (fs::exists(entryStatus(other / below, error)))
                return folder / below;
        }
    }
    return {};
}
