#include "content/Path.h"

#include "content/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef _WIN32
#include "common/FileEntry.h"
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
// The path with every existing component spelled as its folder holds it. Windows finds names
// without regard to case, so a resolved path keeps the letters of the text it came from; a path
// the player reads, or pastes into a file manager, carries the real ones. Only shown paths pay
// for the look at each component.
QString withRealNames(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    // The root stays as written: a drive ("C:"), a share ("//server/share") or nothing.
    qsizetype first = 0;
    if (path.startsWith(QLatin1String("//")))
        first = std::min<qsizetype>(parts.size(), 4);
    else if (!parts.isEmpty() && parts[0].size() == 2 && parts[0][1] == QLatin1Char(':'))
        first = 1;
    QString real = parts.mid(0, first).join(QLatin1Char('/'));
    for (qsizetype i = first; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString joined = (i == 0 ? QString() : real + QLatin1Char('/')) + part;
        // A pattern would find another entry's name; "." and ".." have none of their own.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
            || part.contains(QLatin1Char('*')) || part.contains(QLatin1Char('?'))) {
            real = joined;
            continue;
        }
        WIN32_FIND_DATAW found;
        const HANDLE find = FindFirstFileW(win32PathOf(std::filesystem::path(joined.toStdWString())).c_str(), &found);
        if (find == INVALID_HANDLE_VALUE)
            return (i == 0 ? QString() : real + QLatin1Char('/')) + parts.mid(i).join(QLatin1Char('/'));
        FindClose(find);
        real = (i == 0 ? QString() : real + QLatin1Char('/')) + QString::fromWCharArray(found.cFileName);
    }
    return real;
}
#endif

} // namespace

Path Path::resolved(const QString& text)
{
    return Path(resolvePath(text));
}

bool Path::isAbsolute() const
{
    return !m_path.isEmpty() && QDir::isAbsolutePath(m_path);
}

bool Path::isFolder() const
{
    return !m_path.isEmpty() && QFileInfo(m_path).isDir();
}

QString Path::toNative() const
{
#ifdef _WIN32
    return QDir::toNativeSeparators(withRealNames(m_path));
#else
    return QDir::toNativeSeparators(m_path);
#endif
}

std::filesystem::path Path::toFs() const
{
#ifdef _WIN32
    return std::filesystem::path(m_path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(m_path).toStdString());
#endif
}

Path Path::join(const QString& relativeText) const
{
    return resolved(joinPathText(m_path, relativeText));
}

Path Path::canonical() const
{
    QString existing = QDir::cleanPath(QFileInfo(m_path).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing)
            break;
        missing.prepend(info.fileName());
        existing = parent;
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = existing;
    for (const QString& part : missing)
        canonical = QDir::cleanPath(canonical + QLatin1Char('/') + part);
    return Path(canonical);
}

bool Path::isInside(const Path& folder) const
{
    if (isEmpty() || folder.isEmpty())
        return false;
    const QString outer = folder.canonical().m_path;
    const QString inner = canonical().m_path;
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    const QString prefix = outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/');
    return inner.size() > prefix.size() && inner.startsWith(prefix, cs);
}

bool Path::isSameOrNested(const Path& other) const
{
    if (isEmpty() || other.isEmpty())
        return false;
    return isInside(other) || other.isInside(*this) || canonical() == other.canonical();
}
