#include "common/FileEntry.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

// FILE_ATTRIBUTE_REPARSE_POINT, and the bit of a reparse tag that says it names another entry
// (IsReparseTagNameSurrogate), spelled here so the rule reads the same on every system.
constexpr unsigned long reparsePointAttribute = 0x400;
constexpr unsigned long nameSurrogateTag = 0x20000000;

} // namespace

bool isLinkReparsePoint(unsigned long attributes, unsigned long reparseTag)
{
    return (attributes & reparsePointAttribute) != 0 && (reparseTag == 0 || (reparseTag & nameSurrogateTag) != 0);
}

#ifdef _WIN32

std::wstring win32PathOf(const fs::path& path)
{
    std::wstring text = path.native();
    // Below the old limit every call takes the path as it is (and a relative one stays relative).
    if (text.size() < 240 || text.starts_with(L"\\\\?\\"))
        return text;
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error)
        return text;
    absolute = absolute.lexically_normal().make_preferred();
    text = absolute.native();
    if (text.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + text.substr(2);
    return L"\\\\?\\" + text;
}

namespace {

// The error of the call that failed; never "no error", which Wine leaves after some failures.
std::error_code lastError()
{
    const DWORD code = GetLastError();
    return code != 0 ? std::error_code(int(code), std::system_category()) : std::make_error_code(std::errc::io_error);
}

} // namespace

fs::file_status entryStatus(const fs::path& path, std::error_code& error)
{
    error.clear();
    const DWORD attributes = GetFileAttributesW(win32PathOf(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        error = std::error_code(int(code), std::system_category());
        // As std::filesystem says it: nothing there, and the error that says so.
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_NAME)
            return fs::file_status(fs::file_type::not_found);
        return fs::file_status(fs::file_type::none);
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // The tag is in the folder's listing of the entry.
        WIN32_FIND_DATAW found;
        const HANDLE find = FindFirstFileW(win32PathOf(path).c_str(), &found);
        const DWORD tag = find == INVALID_HANDLE_VALUE ? 0 : found.dwReserved0;
        if (find != INVALID_HANDLE_VALUE)
            FindClose(find);
        if (isLinkReparsePoint(attributes, tag))
            return fs::file_status(fs::file_type::symlink);
    }
    return fs::status(path, error);
}

bool removeEntry(const fs::path& path, std::error_code& error)
{
    error.clear();
    const DWORD attributes = GetFileAttributesW(win32PathOf(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Nothing to remove is no error, as for std::filesystem::remove.
        const DWORD code = GetLastError();
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND)
            error = std::error_code(int(code), std::system_category());
        return false;
    }
    const std::wstring name = win32PathOf(path);
    const bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly && !SetFileAttributesW(name.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY))) {
        error = lastError();
        return false;
    }
    // A junction or a link to a folder is removed as a folder: the link goes, its target stays.
    const bool removed
        = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(name.c_str()) : DeleteFileW(name.c_str());
    if (removed)
        return true;
    error = lastError();
    if (readOnly)
        SetFileAttributesW(name.c_str(), attributes);
    return false;
}

bool entriesInFolder(const fs::path& folder, std::vector<ListedEntry>& entries, std::error_code& error)
{
    error.clear();
    std::wstring pattern = win32PathOf(folder);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // Told apart as std::filesystem tells them: a missing folder, a file standing where the
        // folder should be, a folder that may not be read. Windows (and Wine) name these cases
        // with varying codes, so the folder itself is looked at.
        const DWORD attributes = GetFileAttributesW(win32PathOf(folder).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            error = std::make_error_code(std::errc::no_such_file_or_directory);
            return false;
        }
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            error = std::make_error_code(std::errc::not_a_directory);
            return false;
        }
        // Nothing matched in a folder that is there: a drive's empty root, which has no "." either.
        if (code == ERROR_FILE_NOT_FOUND)
            return true;
        error = code != 0 ? std::error_code(int(code), std::system_category()) : lastError();
        return false;
    }
    do {
        const std::wstring_view name(found.cFileName);
        if (name == L"." || name == L"..")
            continue;
        // A junction or a symbolic link to a folder carries the folder attribute as well.
        const bool link = isLinkReparsePoint(found.dwFileAttributes,
            (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? found.dwReserved0 : 0);
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entries.push_back({ fs::path(name), isFolder, !isFolder, link });
    } while (FindNextFileW(find, &found));
    const DWORD code = GetLastError();
    FindClose(find);
    if (code != ERROR_NO_MORE_FILES) {
        error = std::error_code(int(code), std::system_category());
        return false;
    }
    return true;
}

#else

fs::file_status entryStatus(const fs::path& path, std::error_code& error)
{
    return fs::symlink_status(path, error);
}

bool removeEntry(const fs::path& path, std::error_code& error)
{
    return fs::remove(path, error);
}

bool entriesInFolder(const fs::path& folder, std::vector<ListedEntry>& entries, std::error_code& error)
{
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code typeError;
        entries.push_back({ entry->path().filename(), entry->is_directory(typeError), entry->is_regular_file(typeError),
            entry->is_symlink(typeError) });
    }
    return !error;
}

#endif

bool namesInFolder(const fs::path& folder, std::vector<fs::path>& names, std::error_code& error)
{
    std::vector<ListedEntry> entries;
    if (!entriesInFolder(folder, entries, error))
        return false;
    names.reserve(names.size() + entries.size());
    for (ListedEntry& entry : entries)
        names.push_back(std::move(entry.name));
    return true;
}
