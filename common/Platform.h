#pragma once

#include <QString>
#include <optional>

// --- The platform the program runs on, and the Windows registry ---

enum class HostPlatform { Windows, Linux, MacOS };

// The platform this build runs on.
HostPlatform currentPlatform();

// A text value of the Windows registry, e.g. key "HKEY_CURRENT_USER\Software\Valve\Steam" and value
// "SteamPath"; nothing when the key or value is missing or the platform has no registry.
std::optional<QString> readRegistryText(const QString& key, const QString& valueName);
