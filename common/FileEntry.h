#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// The entry a path names as the folder holds it, with a link taken as a link and never followed.
// std::filesystem of MinGW sees no links on Windows: it takes an NTFS junction or a symbolic link to
// a folder for that folder, so a removal would walk through it and delete what it leads to. These
// calls tell links apart on every system.

// The entry's own status: file_type::symlink for a link (on Windows a junction or a symbolic
// link), else what std::filesystem::status says; file_type::not_found when nothing is there.
std::filesystem::file_status entryStatus(const std::filesystem::path& path, std::error_code& error);

// Whether an entry with these Windows attributes and reparse tag is a link: a reparse point whose
// tag names another place (a junction, a symbolic link), or whose tag cannot be read, as Wine
// shows a Unix link. Other reparse points (files kept in the cloud, deduplicated files) are the
// files themselves.
bool isLinkReparsePoint(unsigned long attributes, unsigned long reparseTag);

// Removes a file, a link (not what it leads to) or an empty folder. On Windows a read-only file is
// removed too, as it is on Linux: its attribute is cleared first, and set again when the removal
// fails.
bool removeEntry(const std::filesystem::path& path, std::error_code& error);

// The names in a folder (without "." and ".."), in the order the system lists them; false with the
// error when the folder cannot be listed. MinGW's directory_iterator cannot list a folder whose
// path is longer than 260 characters, and lists the current folder instead; this one can.
bool namesInFolder(
    const std::filesystem::path& folder, std::vector<std::filesystem::path>& names, std::error_code& error);

// One entry of a folder listing, as the listing itself tells it (no further look at the entry).
struct ListedEntry
{
    std::filesystem::path name;
    bool folder = false; // a folder, or a link to one
    bool file = false; // a regular file, or a link to one
    bool link = false; // a symbolic link (on Windows also a junction)
};

// The entries of a folder (without "." and ".."), in the order the system lists them; false with
// the error when the folder cannot be listed (std::errc::no_such_file_or_directory when it is not
// there). Like namesInFolder, on Windows past 260 characters too.
bool entriesInFolder(const std::filesystem::path& folder, std::vector<ListedEntry>& entries, std::error_code& error);

#ifdef _WIN32
// The path as the Windows calls take it past 260 characters: absolute, with backslashes and the
// prefix "\\?\" (a share "\\?\UNC\server\share\..."). Short paths are left as they are.
std::wstring win32PathOf(const std::filesystem::path& path);
#endif
