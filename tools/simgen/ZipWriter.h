#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace simgen {

struct ZipEntry
{
    QString name; // as it is to be stored, separators and case included
    QByteArray bytes;
};

// Writes a zip archive holding the entries, deflated, each with the same fixed time stamp so that
// equal entries give equal files. Returns the error, empty on success.
QString writeZip(const QString& path, const QList<ZipEntry>& entries);

} // namespace simgen
