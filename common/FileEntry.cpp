#include "common/FileEntry.h"

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>
#endif

namespace fs = std::filesystem;

namespace {

const LinkHook* linkHook = nullptr;

// The reparse tags of a junction and of a symbolic link, and the flag of a relative symbolic link.
constexpr unsigned long mountPointTag = 0xA0000003;
constexpr unsigned long symlinkTag = 0xA000000C;

unsigned long littleEndian(std::string_view data, size_t at, size_t bytes)
{
    unsigned long value = 0;
    for (size_t i = 0; i < bytes; ++i)
        value |= (unsigned long)(unsigned char)data[at + i] << (8 * i);
    return value;
}

void appendLittleEndian(std::string& data, unsigned long value, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        data += char((value >> (8 * i)) & 0xff);
}

std::u16string utf16At(std::string_view data, size_t at, size_t bytes)
{
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes; i += 2)
        text += char16_t(littleEndian(data, at + i, 2));
    return text;
}

// FILE_ATTRIBUTE_REPARSE_POINT, and the bit of a reparse tag that says it names another entry
// (IsReparseTagNameSurrogate), spelled here so the rule reads the same on every system.
constexpr unsigned long reparsePointAttribute = 0x400;
constexpr unsigned long nameSurrogateTag = 0x20000000;

} // namespace

bool isLinkReparsePoint(unsigned long attributes, unsigned long reparseTag)
{
    return (attributes & reparsePointAttribute) != 0 && (reparseTag == 0 || (reparseTag & nameSurrogateTag) != 0);
}

void setLinkHook(const LinkHook* hook)
{
    linkHook = hook;
}

std::optional<fs::path> reparseTarget(std::string_view data)
{
    // Tag, length of the data, reserved; then the offsets and lengths (bytes) of the substitute and
    // the print name, a symbolic link's flags, and the names themselves.
    if (data.size() < 16)
        return std::nullopt;
    const unsigned long tag = littleEndian(data, 0, 4);
    if (tag != mountPointTag && tag != symlinkTag)
        return std::nullopt;
    const size_t namesAt = tag == symlinkTag ? 20 : 16;
    if (data.size() < namesAt)
        return std::nullopt;
    const auto name = [&](size_t field) -> std::optional<std::u16string> {
        const size_t offset = littleEndian(data, field, 2);
        const size_t length = littleEndian(data, field + 2, 2);
        if (namesAt + offset + length > data.size())
            return std::nullopt;
        return utf16At(data, namesAt + offset, length);
    };
    const std::optional<std::u16string> substitute = name(8);
    const std::optional<std::u16string> print = name(12);
    if (!substitute || !print)
        return std::nullopt;
    if (!print->empty())
        return fs::path(*print);
    std::u16string text = *substitute;
    if (text.starts_with(u"\\??\\UNC\\"))
        text = u"\\\\" + text.substr(8);
    else if (text.starts_with(u"\\??\\"))
        text = text.substr(4);
    if (text.empty())
        return std::nullopt;
    return fs::path(text);
}

std::string junctionReparseData(const std::u16string& target)
{
    const std::u16string substitute = u"\\??\\" + target;
    const size_t substituteBytes = substitute.size() * 2;
    const size_t printBytes = target.size() * 2;
    std::string data;
    appendLittleEndian(data, mountPointTag, 4);
    appendLittleEndian(data, 8 + substituteBytes + 2 + printBytes + 2, 2);
    appendLittleEndian(data, 0, 2);
    appendLittleEndian(data, 0, 2);
    appendLittleEndian(data, substituteBytes, 2);
    appendLittleEndian(data, substituteBytes + 2, 2);
    appendLittleEndian(data, printBytes, 2);
    for (const std::u16string* name : { &substitute, &target }) {
        for (const char16_t c : *name)
            appendLittleEndian(data, c, 2);
        appendLittleEndian(data, 0, 2);
    }
    return data;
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
    if (linkHook && linkHook->targetOf(path))
        return fs::file_status(fs::file_type::symlink);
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

fs::path linkTarget(const fs::path& link, std::error_code& error)
{
    error.clear();
    if (linkHook) {
        if (std::optional<fs::path> target = linkHook->targetOf(link))
            return *target;
    }
    // The link itself is opened, not what it leads to.
    const HANDLE handle = CreateFileW(win32PathOf(link).c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = lastError();
        return {};
    }
    std::string data(16 * 1024, '\0'); // the largest reparse data there is
    DWORD size = 0;
    const bool read
        = DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(), DWORD(data.size()), &size, nullptr);
    if (!read)
        error = lastError();
    CloseHandle(handle);
    if (!read)
        return {};
    data.resize(size);
    if (std::optional<fs::path> target = reparseTarget(data))
        return *target;
    error = std::make_error_code(std::errc::invalid_argument); // a reparse point that is no link
    return {};
}

namespace {

bool makeJunction(const fs::path& target, const fs::path& link, std::error_code& error)
{
    const std::wstring name = win32PathOf(link);
    if (!CreateDirectoryW(name.c_str(), nullptr)) {
        error = lastError();
        return false;
    }
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    bool made = handle != INVALID_HANDLE_VALUE;
    if (made) {
        const fs::path normal = target.lexically_normal().make_preferred();
        std::string data = junctionReparseData(std::u16string(normal.native().begin(), normal.native().end()));
        DWORD unused = 0;
        made = DeviceIoControl(
            handle, FSCTL_SET_REPARSE_POINT, data.data(), DWORD(data.size()), nullptr, 0, &unused, nullptr);
    }
    if (!made)
        error = lastError();
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    if (!made)
        RemoveDirectoryW(name.c_str()); // the empty folder the junction was to be
    return made;
}

} // namespace

bool makeLink(const fs::path& target, const fs::path& link, std::error_code& error)
{
    error.clear();
    if (linkHook)
        return linkHook->make(target, link, error);
    std::error_code ignored;
    const bool toFolder = fs::is_directory(target.is_absolute() ? target : link.parent_path() / target, ignored);
    // A junction can only name a folder on a drive of this machine by its whole path.
    if (toFolder && target.is_absolute() && target.has_root_name() && !target.native().starts_with(L"\\\\")
        && makeJunction(target, link, error))
        return true;
    const DWORD flags = (toFolder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) | 0x2; // ..._ALLOW_UNPRIVILEGED_CREATE
    if (!CreateSymbolicLinkW(win32PathOf(link).c_str(), target.native().c_str(), flags)) {
        error = lastError();
        return false;
    }
    // Wine answers success and makes nothing: only a link that is there counts as made.
    const DWORD attributes = GetFileAttributesW(win32PathOf(link).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return true;
    error = std::make_error_code(std::errc::operation_not_supported);
    return false;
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
    error.clear();
    if (linkHook && linkHook->targetOf(path))
        return fs::file_status(fs::file_type::symlink);
    return fs::symlink_status(path, error);
}

fs::path linkTarget(const fs::path& link, std::error_code& error)
{
    error.clear();
    if (linkHook) {
        if (std::optional<fs::path> target = linkHook->targetOf(link))
            return *target;
    }
    return fs::read_symlink(link, error);
}

bool makeLink(const fs::path& target, const fs::path& link, std::error_code& error)
{
    error.clear();
    if (linkHook)
        return linkHook->make(target, link, error);
    fs::create_symlink(target, link, error);
    return !error;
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
