#pragma once

#include "common/Platform.h"
#include "scan/XmlLoad.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <initializer_list>
#include <optional>
#include <pugixml.hpp>

class Archive;
struct ArchiveEntry;

// One properties file of the simulator, read from disk once: the XML document and the line passes
// work on the same bytes. One object serves a whole scan, file after file.
class PropertiesFile
{
public:
    // Only regular files are read, directly or through a link; anything else under the path (a
    // folder, a pipe, a device) counts as missing. A file larger than 64 MB is refused. A file in UTF-16 with its
    // byte-order mark is held as UTF-8, like every other file.

    // Reads the file (a real path of this machine). Raises FkError when it is missing or cannot be
    // read.
    void read(const QString& realPath);
    // Reads the file when there is one under exactly this path: false when there is none. Raises
    // FkError when it is there but cannot be read.
    bool readIfPresent(const QString& realPath);
    // Reads an entry of an archive, to be treated from here on like a file read from disk. Raises
    // ArchiveDamage when it is damaged and FkError when it is refused.
    void readEntry(const Archive& archive, const ArchiveEntry& entry);
    // Parses what was read; the reason when the file is rejected.
    std::optional<XmlLoadError> parse();

    const QByteArray& bytes() const { return m_bytes; }
    // The size and moment of change of the file last read from disk, as it was opened; exists is
    // false after an archive entry or set bytes.
    const FileStatus& status() const { return m_status; }
    // For tests and tools: use these bytes as if read from a file.
    void setBytes(const QByteArray& bytes);

    // The text of the element reached from the root element through the named children; empty
    // when one of them is missing.
    QString text(std::initializer_list<const char*> path) const;

private:
    void readOpen(QFile& file, const QString& realPath);

    FileStatus m_status;
    QByteArray m_bytes;
    QByteArray m_workBuffer; // the parsed copy, which the document points into
    pugi::xml_document m_document;
};

// The localized text under a top-level element: its German text, or the English one when that is
// empty. Missing elements count as empty text.
QString LeseLokalisiert(const PropertiesFile& file, const char* element);
