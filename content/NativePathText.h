#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

// A std::filesystem path as Qt spells it: the native text taken directly, not through the C++
// library's locale conversion, which costs more than a folder listing itself.
inline QString nativePathText(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(path.native().c_str());
#endif
}

// The last component of the path, spelled the same way.
inline QString nativeFileName(const std::filesystem::path& path)
{
    return nativePathText(path.filename());
}

// The real path as a std::filesystem path, the other way round.
inline std::filesystem::path fsPathOf(const QString& realPath)
{
#ifdef _WIN32
    return std::filesystem::path(realPath.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(realPath).toStdString());
#endif
}
