#pragma once

#include "tools/simgen/ZipWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>
#include <ostream>

// Zip files for the archive tests, written by the generator's zip writer, and the byte surgery
// that turns them into damaged ones.
namespace archive_test {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The bytes of a PNG picture of one colour, as a packed picture's entry.
inline QByteArray pngBytes(QSize size, const QColor& colour = Qt::blue)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void makeZip(const QString& path, const QList<simgen::ZipEntry>& entries)
{
    QDir().mkpath(QFileInfo(path).path());
    const QString error = simgen::writeZip(path, entries);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}

// Overwrites a 32-bit field of the only entry of a zip file, in its local header and in the
// central directory alike: the CRC (local offset 14, central 16) or the uncompressed size (local
// 22, central 24).
enum class Field { Crc, Size };

inline void patchField(const QString& path, Field field, quint32 value)
{
    QByteArray bytes = readFile(path);
    const qsizetype local = bytes.indexOf(QByteArray("PK\x03\x04", 4));
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_EQ(local, 0);
    ASSERT_GT(central, 0);
    const int localOffset = field == Field::Crc ? 14 : 22;
    const int centralOffset = field == Field::Crc ? 16 : 24;
    qToLittleEndian<quint32>(value, bytes.data() + local + localOffset);
    qToLittleEndian<quint32>(value, bytes.data() + central + centralOffset);
    writeFile(path, bytes);
}

inline quint32 fieldOf(const QString& path, Field field)
{
    const QByteArray bytes = readFile(path);
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    return qFromLittleEndian<quint32>(bytes.constData() + central + (field == Field::Crc ? 16 : 24));
}

} // namespace archive_test

// Failed comparisons show the texts, not their code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
