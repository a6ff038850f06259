/*
 * Opens a zip archive through libzip on a custom file source and reads its directory once into a
 * list of entries. Single entries are then inflated on demand. The file is open only while the
 * directory or an entry is read: FileCloser asks the source to close when such a step ends, and a
 * Hold keeps the file open across steps by counting. Reads share one zip handle, so they run one
 * at a time under m_readLock, and this code raises its own failures as FkError or ArchiveDamage
 * with a German message naming the archive.
 */
#include "content/Archive.h"

#include "common/FkError.h"
#include "content/ArchiveSource.h"
#include "content/PathResolver.h"

#include <QFileInfo>
#include <QStringList>
#include <zip.h>

namespace {

// The reasons libzip gives, in the player's words.
QString reasonFor(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("keine ZIP-Datei");
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("die ZIP-Datei ist beschädigt");
    case ZIP_ER_CRC:
        return QStringLiteral("die Prüfsumme stimmt nicht, die Daten sind beschädigt");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return QStringLiteral("die komprimierten Daten sind beschädigt");
    case ZIP_ER_COMPNOTSUPP:
        return QStringLiteral("das Kompressionsverfahren wird nicht unterstützt");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("der Eintrag ist verschlüsselt");
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
        return QStringLiteral("die Datei kann nicht geöffnet werden");
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return QStringLiteral("die Datei kann nicht gelesen werden");
    case ZIP_ER_CHANGED:
        return QStringLiteral("die Datei wurde seit dem Öffnen ersetzt");
    case ZIP_ER_MEMORY:
        return QStringLiteral("nicht genug Speicher");
    // Any other code falls back to libzip's own text for it.
    default: {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return text;
    }
    }
}

// Closes the archive's file when a read is done, however it ended.
struct FileCloser
{
    ArchiveSource* file;
    // Closing is only a request: the source keeps the file open while a Hold counts on it.
    ~FileCloser() { file->close(); }
};

bool isFolderName(const QString& name)
{
    return name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
}

} // namespace

void Archive::Closer::operator()(zip* archive) const
{
    zip_discard(archive); // read-only: nothing to write back
}

Archive::Archive(PathResolver& resolver, const QString& pathText, const ArchiveLimits& limits)
    : Archive(pathText, resolver.resolve(pathText), limits)
{
}

Archive::Archive(const QString& pathText, const QString& realPath, const ArchiveLimits& limits)
    : m_pathText(pathText)
    , m_limits(limits)
{
    // A missing file and a folder get a plain reason; libzip's would be vague.
    if (!QFileInfo(realPath).isFile()) {
        throw FkError(QStringLiteral("Das Archiv \"%1\" kann nicht gelesen werden: %2")
                          .arg(pathText, QStringLiteral("die Datei ist nicht vorhanden")));
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = ArchiveSource::createSource(realPath, m_file, &error);
    if (source) {
        // When opening fails the source still belongs to the caller, so it is freed here; freeing
        // it also deletes the ArchiveSource behind m_file.
        m_zip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        if (!m_zip)
            zip_source_free(source);
    }
    // The code is read whether making the source or opening failed, since both write into the same
    // error.
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!m_zip)
        throw FkError(QStringLiteral("Das Archiv \"%1\" kann nicht gelesen werden: %2").arg(pathText, reasonFor(code)));
    // From here on, any throw, including one for a bad directory entry, still leaves the file
    // closed.
    const FileCloser closer { m_file };

    const zip_int64_t count = zip_get_num_entries(m_zip.get(), 0);
    m_entries.reserve(qsizetype(std::max<zip_int64_t>(count, 0)));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_zip.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            throw FkError(QStringLiteral("Das Archiv \"%1\" kann nicht gelesen werden: %2")
                              .arg(pathText, reasonFor(zip_error_code_zip(zip_get_error(m_zip.get())))));
        }
        ArchiveEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        // Folder entries are skipped without taking a slot, so an entry's index is its directory
        // position, not its place in m_entries.
        if (isFolderName(entry.name))
            continue;
        entry.index = zip_uint64_t(i);
        // A size the directory does not state counts as 0, and sizes above INT64_MAX are clamped
        // so they stay positive as qint64.
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? qint64(std::min<zip_uint64_t>(stat.size, INT64_MAX)) : 0;
        entry.compressedSize
            = (stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(std::min<zip_uint64_t>(stat.comp_size, INT64_MAX)) : 0;
        m_entries.append(entry);
    }
}

Archive::~Archive() = default;

Archive::Hold::Hold(const Archive& archive)
    : m_archive(archive)
{
    const std::lock_guard lock(m_archive.m_readLock);
    m_archive.m_file->hold();
}

Archive::Hold::~Hold()
{
    const std::lock_guard lock(m_archive.m_readLock);
    m_archive.m_file->release();
}

QString Archive::entryKey(const QString& entryName)
{
    QString normal = entryName;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Example: \Maps//Route\A.PNG becomes /Maps//Route/A.PNG, then the parts Maps, Route and
    // A.PNG, and finally maps/route/a.png.
    return normal.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')).toCaseFolded();
}

const ArchiveEntry* Archive::find(const QString& entryName) const
{
    // Many archives are only listed, never searched: their names are folded on the first search.
    std::call_once(m_indexed, [this] {
        m_byKey.reserve(m_entries.size());
        // The first of several entries with one key counts: walk backwards so it is inserted last.
        for (qsizetype i = m_entries.size() - 1; i >= 0; --i)
            m_byKey.insert(entryKey(m_entries[i].name), i);
    });
    const auto hit = m_byKey.constFind(entryKey(entryName));
    return hit == m_byKey.constEnd() ? nullptr : &m_entries[hit.value()];
}

void Archive::refuse(const ArchiveEntry& entry, const QString& reason) const
{
    throw FkError(QStringLiteral("Der Eintrag \"%1\" im Archiv \"%2\" wird nicht entpackt: %3")
                      .arg(entry.name, m_pathText, reason));
}

void Archive::unreadable(const ArchiveEntry& entry, int zipError) const
{
    throw ArchiveDamage(QStringLiteral("Der Eintrag \"%1\" im Archiv \"%2\" kann nicht gelesen werden: %3")
                            .arg(entry.name, m_pathText, reasonFor(zipError)));
}

QByteArray Archive::read(const QString& entryName) const
{
    const ArchiveEntry* entry = find(entryName);
    if (!entry)
        throw FkError(QStringLiteral("Das Archiv \"%1\" enthält keinen Eintrag \"%2\"").arg(m_pathText, entryName));
    return read(*entry);
}

QByteArray Archive::read(const ArchiveEntry& entry) const
{
    // Judged by the directory before anything is inflated.
    if (entry.size > m_limits.maxEntryBytes) {
        refuse(entry,
            QStringLiteral("er ist %1 Bytes groß, erlaubt sind höchstens %2 Bytes")
                .arg(entry.size)
                .arg(m_limits.maxEntryBytes));
    }
    // This is integer division with the compressed size floored at 1. For example, 52,428,800
    // bytes from 100,000 gives 524 and is refused above the default 100, while a 500,000-byte
    // entry passes at any ratio because it stays under ratioFreeBytes.
    const qint64 ratio = entry.size / std::max<qint64>(entry.compressedSize, 1);
    if (entry.size > m_limits.ratioFreeBytes && ratio > m_limits.maxRatio) {
        refuse(entry,
            QStringLiteral("er ist %1-fach komprimiert (%2 Bytes aus %3 Bytes), erlaubt ist höchstens %4-fach")
                .arg(ratio)
                .arg(entry.size)
                .arg(entry.compressedSize)
                .arg(m_limits.maxRatio));
    }

    // The lock is taken before FileCloser and the zip_file closer are made, so they are destroyed
    // in reverse order, fclose and then close, while the lock is still held.
    const std::lock_guard lock(m_readLock);
    const FileCloser fileCloser { m_file };
    zip_file_t* file = zip_fopen_index(m_zip.get(), entry.index, 0);
    if (!file)
        unreadable(entry, zip_error_code_zip(zip_get_error(m_zip.get())));
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(file, zip_fclose);

    // The directory may understate the size: one byte more than declared is room enough to notice.
    QByteArray bytes;
    bytes.resize(entry.size + 1);
    qint64 total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(file, bytes.data() + total, zip_uint64_t(bytes.size() - total));
        // libzip reports a failed read, such as a checksum mismatch found at the end of the data,
        // as a negative count.
        if (got < 0)
            unreadable(entry, zip_error_code_zip(zip_file_get_error(file)));
        if (got == 0)
            break;
        total += got;
        if (total > entry.size)
            refuse(entry, QStringLiteral("er enthält mehr Daten, als das Verzeichnis des Archivs angibt"));
    }
    // An entry that ends short counts as damaged and is reported with the reason for an
    // inconsistent archive.
    if (total < entry.size)
        unreadable(entry, ZIP_ER_INCONS);
    // This trims the spare byte, so the result holds exactly the bytes read.
    bytes.resize(total);
    return bytes;
}
