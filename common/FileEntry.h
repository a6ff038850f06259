#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// Where a link leads, as the link itself holds it: a junction the absolute path of its folder, a
// symbolic link its text (which may be relative). Nothing is followed; an error when the entry is no
// link or cannot be read. On Windows read by FSCTL_GET_REPARSE_POINT, which MinGW's read_symlink
// lacks.
std::filesystem::path linkTarget(const std::filesystem::path& link, std::error_code& error);

// Makes a link at `link` leading to `target`. On Windows a link to a folder given by its absolute
// path on a drive is made as a junction, which needs no privilege; any other as a symbolic link
// (which needs the privilege or the developer mode). On failure nothing is left at `link`.
bool makeLink(const std::filesystem::path& target, const std::filesystem::path& link, std::error_code& error);

// The target a Windows reparse point's data names (REPARSE_DATA_BUFFER of a junction or a symbolic
// link; the print name where there is one, else the substitute name without its "\??\"); nothing
// for other tags or data too short for what they claim.
std::optional<std::filesystem::path> reparseTarget(std::string_view data);
// The reparse data of a junction leading to the absolute path `target` (e.g. "C:\Ziel").
std::string junctionReparseData(const std::u16string& target);

// Stands in for the system's links where a test cannot make real ones (Wine makes no junctions): a
// path its targetOf answers for is a link leading there (in entryStatus and linkTarget), and
// makeLink goes through its make. Every other path is the system's.
struct LinkHook
{
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& path)> targetOf;
    std::function<bool(const std::filesystem::path& target, const std::filesystem::path& link, std::error_code& error)>
        make;
};
// For tests: sets the hook (nullptr: none); the caller keeps it alive while it is set.
void setLinkHook(const LinkHook* hook);

#ifdef _WIN32
// The path as the Windows calls take it past 260 characters: absolute, with backslashes and the
// prefix "\\?\" (a share "\\?\UNC\server\share\..."). Short paths are left as they are.
std::wstring win32PathOf(const std::filesystem::path& path);
#endif
