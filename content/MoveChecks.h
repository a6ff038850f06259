#pragma once

#include <QStringList>
#include <filesystem>

// What is looked at before entries move, so that a move that would lose or strand something is
// refused before anything moves, or moves that entry so that it still works.

// Names in one folder that differ only in case ("Foo.ap" and "foo.ap"), in the folder and every
// folder below it (links not followed): on a file system that ignores case (a FAT or exFAT stick,
// a Windows share) one copy would replace the other. Each pair as "path/Foo.ap = path/foo.ap".
QStringList caseOnlyDuplicates(const std::filesystem::path& folder);

// The text a link gets at its new place so that it leads where it led: a relative link whose
// target lies outside the folder being moved would lead elsewhere from there (or nowhere), so it
// gets its target's absolute path; every other link keeps its text.
std::filesystem::path linkTextAfterMove(const std::filesystem::path& link, const std::filesystem::path& movedFolder);

// The first file below the folder (links not followed) that also stands at the same place below
// the other folder, or an empty path: moving the folder's entries into the other one would replace
// it.
std::filesystem::path firstClash(const std::filesystem::path& folder, const std::filesystem::path& other);
