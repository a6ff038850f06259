#include "common/Platform.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef _WIN32

bool flushToDisk(
    const std::filesystem::path&, const std::vector<std::filesystem::path>& writtenFiles, std::string& reason)
{
    for (const std::filesystem::path& file : writtenFiles) {
        const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            reason = "CreateFile error " + std::to_string(GetLastError());
            return false;
        }
        const bool flushed = FlushFileBuffers(handle);
        const DWORD error = GetLastError();
        CloseHandle(handle);
        if (!flushed) {
            reason = "FlushFileBuffers error " + std::to_string(error);
            return false;
        }
    }
    return true;
}

#else

bool flushToDisk(const std::filesystem::path& folder, const std::vector<std::filesystem::path>&, std::string& reason)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    const bool flushed = ::syncfs(fd) == 0;
    if (!flushed)
        reason = std::strerror(errno);
    ::close(fd);
    return flushed;
}

#endif

// --- The platform the program runs on, and the Windows registry ---

HostPlatform currentPlatform()
{
#if defined(Q_OS_WIN)
    return HostPlatform::Windows;
#elif defined(Q_OS_MACOS)
    return HostPlatform::MacOS;
#else
    return HostPlatform::Linux;
#endif
}

std::optional<QString> readRegistryText(const QString& key, const QString& valueName)
{
#ifdef Q_OS_WIN
    // The native view: a key under WOW6432Node is named with it, as 64-bit Windows shows it.
    const QSettings registry(key, QSettings::NativeFormat);
    const QVariant value = registry.value(valueName);
    if (value.isValid() && !value.toString().isEmpty())
        return value.toString();
    return std::nullopt;
#else
    Q_UNUSED(key);
    Q_UNUSED(valueName);
    return std::nullopt;
#endif
}
