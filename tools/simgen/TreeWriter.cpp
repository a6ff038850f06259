/*
 * Writes files and zip archives below a cleaned root path, first making each parent folder through
 * folder(), which remembers the relative paths it has made. The first error is stored, and every
 * later call then returns at once.
 */
#include "TreeWriter.h"

#include <QDir>
#include <QFile>

namespace simgen {

TreeWriter::TreeWriter(const QString& root)
    : m_root(QDir::cleanPath(root))
{
}

void TreeWriter::folder(const QString& relativePath)
{
    if (failed() || m_made.contains(relativePath))
        return;
    const QString path = m_root + u'/' + relativePath;
    if (!QDir().mkpath(path)) {
        m_error = QStringLiteral("cannot create folder %1").arg(path);
        return;
    }
    m_made.insert(relativePath);
}

void TreeWriter::file(const QString& relativePath, const QByteArray& bytes)
{
    const qsizetype slash = relativePath.lastIndexOf(u'/');
    // A name without a slash lies directly in the root, so the root itself is made, as the folder
    // of an empty path.
    folder(slash > 0 ? relativePath.left(slash) : QString());
    if (failed())
        return;
    QFile out(m_root + u'/' + relativePath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        m_error = QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString());
}

void TreeWriter::archive(const QString& relativePath, const QList<ZipEntry>& entries)
{
    const qsizetype slash = relativePath.lastIndexOf(u'/');
    folder(slash > 0 ? relativePath.left(slash) : QString());
    if (!failed())
        m_error = writeZip(m_root + u'/' + relativePath, entries);
}

} // namespace simgen
