/*
 * Checks that path texts built from stored names stay inside their folder: text checks on names
 * and relative paths, then checks through Path::resolved on where a path really leads once links
 * are followed; joinInside combines both.
 */
#include "content/ContainedPath.h"

#include "content/Path.h"
#include "content/PathResolver.h"

#include <QStringList>

namespace {

// Only a colon in second place is checked, so "C:" and "1:" both count; isAbsolutePathText adds
// the letter check.
bool hasDrive(const QString& text)
{
    return text.size() >= 2 && text.at(1) == QLatin1Char(':');
}

// Either separator; empty parts are dropped, so "a//b\" gives "a" and "b".
QStringList componentsOf(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normal.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

bool isPlainName(const QString& name)
{
    // Windows drops a trailing dot or blank from a name, so "R1." would land on "R1".
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1Char(':')) && !name.endsWith(QLatin1Char('.')) && !name.endsWith(QLatin1Char(' '));
}

bool isAbsolutePathText(const QString& text)
{
    auto separator = [&text](qsizetype i) {
        return text.size() > i && (text.at(i) == QLatin1Char('\\') || text.at(i) == QLatin1Char('/'));
    };
    // A drive without a separator after it, as "C:x", is not absolute; on Windows neither is a
    // single leading separator.
    if (hasDrive(text) && text.at(0).isLetter() && separator(2))
        return true;
    if (separator(0) && separator(1))
        return true; // a network share
#ifndef Q_OS_WIN
    if (text.startsWith(QLatin1Char('/')))
        return true;
#endif
    return false;
}

bool isRelativeBelow(const QString& relativeText)
{
    // Checked before splitting, which would drop leading separators. Each part must be a plain
    // name, so "." and ".." fail by ending in a dot.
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
    // An empty text is never resolved and is never inside anything.
    if (pathText.isEmpty() || folderText.isEmpty())
        return false;
    return Path::resolved(pathText).isInside(Path::resolved(folderText));
}

bool sameOrNested(const QString& pathText, const QString& folderText)
{
    if (pathText.isEmpty() || folderText.isEmpty())
        return false;
    return Path::resolved(pathText).isSameOrNested(Path::resolved(folderText));
}

std::optional<QString> joinInside(const QString& folderText, const QString& relativeText)
{
    // The text check rejects climbing parts; the resolved check also catches a link below the
    // folder that leads out of it.
    if (!isRelativeBelow(relativeText))
        return std::nullopt;
    const QString joined = joinPathText(folderText, relativeText);
    if (!liesInside(joined, folderText))
        return std::nullopt;
    return joined;
}
