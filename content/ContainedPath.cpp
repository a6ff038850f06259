#include "content/ContainedPath.h"

#include "content/PathResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

bool hasDrive(const QString& text)
{
    return text.size() >= 2 && text.at(1) == QLatin1Char(':');
}

QStringList componentsOf(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normal.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The real, link-free path of a resolved path: the deepest existing ancestor is made canonical and
// the missing rest appended as written.
QString canonicalOf(const QString& realPath)
{
    QString existing = QDir::cleanPath(QFileInfo(realPath).absoluteFilePath());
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
    return canonical;
}

} // namespace

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char(':'));
}

bool isRelativeBelow(const QString& relativeText)
{
    if (relativeText.isEmpty() || hasDrive(relativeText) || relativeText.startsWith(QLatin1Char('/'))
        || relativeText.startsWith(QLatin1Char('\\')))
        return false;
    const QStringList parts = componentsOf(relativeText);
    if (parts.isEmpty())
        return false;
    for (const QString& part : parts) {
        if (!isPlainName(part))
            return false;
    }
    return true;
}

bool liesInside(const QString& pathText, const QString& folderText)
{
    if (pathText.isEmpty() || folderText.isEmpty())
        return false;
    const QString folder = canonicalOf(resolvePath(folderText));
    const QString path = canonicalOf(resolvePath(pathText));
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.size() > prefix.size() && path.startsWith(prefix, cs);
}

std::optional<QString> joinInside(const QString& folderText, const QString& relativeText)
{
    if (!isRelativeBelow(relativeText))
        return std::nullopt;
    const QString joined = joinPathText(folderText, relativeText);
    if (!liesInside(joined, folderText))
        return std::nullopt;
    return joined;
}
