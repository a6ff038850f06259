#include "scan/PropertiesFile.h"

#include "common/FkError.h"
#include "content/Archive.h"
#include "scan/RegularFile.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace {

QString elementText(const pugi::xml_node& element)
{
    // The element's own text; the properties files keep each value in one text node.
    QString text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += QString::fromUtf8(child.value());
    }
    return text;
}

} // namespace

namespace {

// Far above any properties file of the simulator, and small enough to hold in memory.
constexpr qint64 kMaxBytes = qint64(64) * 1024 * 1024;

FkError unreadable(const QString& realPath, const QString& reason)
{
    return FkError(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(realPath, reason));
}

FkError tooLarge(const QString& realPath)
{
    return FkError(QStringLiteral("Die Datei %1 ist größer als 64 MB und wird nicht gelesen.").arg(realPath));
}

// A file written as UTF-16 with its byte-order mark, as UTF-8: the line passes and the parser work
// on the same 8-bit bytes as for every other file, and line numbers stay as they were.
void convertUtf16(QByteArray& bytes)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (!littleEndian && !bytes.startsWith("\xFE\xFF"))
        return;
    QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    const QString text = decoder(QByteArrayView(bytes).sliced(2));
    bytes = text.toUtf8();
}

} // namespace

void PropertiesFile::read(const QString& realPath)
{
    if (!readIfPresent(realPath))
        throw unreadable(realPath, QStringLiteral("Keine Datei"));
}

bool PropertiesFile::readIfPresent(const QString& realPath)
{
    // Opening is the existence test: one look-up of the path instead of two.
    QFile file;
    QString reason;
    m_status = FileStatus();
    switch (openRegularFile(file, realPath, reason, m_status)) {
    case OpenOutcome::Opened:
        break;
    case OpenOutcome::Missing:
        return false;
    case OpenOutcome::Failed:
        throw unreadable(realPath, reason);
    }
    readOpen(file, realPath);
    return true;
}

void PropertiesFile::readOpen(QFile& file, const QString& realPath)
{
    // The size as the file was opened: no second look at the file.
    const qint64 size = std::max<qint64>(m_status.size, 0);
    if (size > kMaxBytes)
        throw tooLarge(realPath);
    // One byte more than the size, so that the end shows without a second look at the size.
    m_bytes.resize(size + 1);
    qint64 total = 0;
    while (true) {
        if (total == m_bytes.size()) {
            // The file grew while it was read.
            if (total > kMaxBytes)
                throw tooLarge(realPath);
            m_bytes.resize(std::min(m_bytes.size() * 2, kMaxBytes + 1));
        }
        const qint64 got = file.read(m_bytes.data() + total, m_bytes.size() - total);
        if (got < 0)
            throw unreadable(realPath, file.errorString());
        if (got == 0)
            break;
        total += got;
    }
    m_bytes.resize(total);
    convertUtf16(m_bytes);
}

void PropertiesFile::readEntry(const Archive& archive, const ArchiveEntry& entry)
{
    m_status = FileStatus();
    m_bytes = archive.read(entry);
    convertUtf16(m_bytes);
}

void PropertiesFile::setBytes(const QByteArray& bytes)
{
    m_status = FileStatus();
    m_bytes = bytes;
    convertUtf16(m_bytes);
}

std::optional<XmlLoadError> PropertiesFile::parse()
{
    return loadXml(m_document, m_bytes, &m_workBuffer);
}

QString PropertiesFile::text(std::initializer_list<const char*> path) const
{
    pugi::xml_node node = m_document.document_element();
    for (const char* name : path) {
        node = node.child(name);
        if (!node)
            return {};
    }
    return elementText(node);
}

QString LeseLokalisiert(const PropertiesFile& file, const char* element)
{
    const QString german = file.text({ element, "Localisation-cUserLocalisedString", "German" });
    if (!german.isEmpty())
        return german;
    return file.text({ element, "Localisation-cUserLocalisedString", "English" });
}
