#include "common/Platform.h"

#ifdef Q_OS_WIN
#include <QSettings>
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
