#pragma once

#include "ZipWriter.h"

#include <QByteArray>
#include <QSet>
#include <QString>

namespace simgen {

// Writes whole files below one root folder, creating folders as needed. After the first failure
// it does nothing more and keeps the error, so callers need not check every call.
class TreeWriter
{
public:
    explicit TreeWriter(const QString& root);

    void file(const QString& relativePath, const QByteArray& bytes);
    void folder(const QString& relativePath);
    void archive(const QString& relativePath, const QList<ZipEntry>& entries);

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    QString m_root;
    QSet<QString> m_made; // folders known to exist, to spare the file system repeated checks
    QString m_error;
};

} // namespace simgen
