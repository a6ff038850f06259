/*
 * Sets the modification time of a file or folder for tests: folders on Windows go through
 * CreateFileW and SetFileTime, everything else through std::filesystem::last_write_time, and
 * makeAnHourOld passes a moment one hour before now.
 */
#include "platform_FolderTime.h"

#include <chrono>

#ifdef _WIN32
#include <windows.h>
#endif

void setModifiedTime(const std::filesystem::path& path, std::filesystem::file_time_type moment)
{
    namespace fs = std::filesystem;
#ifdef _WIN32
    if (fs::is_directory(path)) {
        // The moment as an offset from now, in the system clock's 100-nanosecond ticks.
        const auto offset
            = std::chrono::duration_cast<std::chrono::nanoseconds>(moment - fs::file_time_type::clock::now());
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        ULARGE_INTEGER ticks;
        ticks.LowPart = now.dwLowDateTime;
        ticks.HighPart = now.dwHighDateTime;
        // Adding the offset to the current system FILETIME avoids converting between clock epochs;
        // for an hour ago the offset is -3,600,000,000,000 ns, so -36,000,000,000 ticks are added.
        ticks.QuadPart += offset.count() / 100;
        const FILETIME wanted { ticks.LowPart, ticks.HighPart };
        // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder, and only
        // write-attribute access is requested.
        const HANDLE folder
            = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (folder == INVALID_HANDLE_VALUE || !SetFileTime(folder, nullptr, nullptr, &wanted))
            throw fs::filesystem_error(
                "cannot set the folder's time", path, std::error_code(int(GetLastError()), std::system_category()));
        CloseHandle(folder);
        return;
    }
#endif
    fs::last_write_time(path, moment);
}

void makeAnHourOld(const std::filesystem::path& path)
{
    setModifiedTime(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}
