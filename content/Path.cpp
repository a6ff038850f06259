#include "content/Path.h"

#include "content/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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
    return QDir::toNativeSeparators(m_path);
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
