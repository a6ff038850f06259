/*
 * Serves an archive file to libzip as a seekable source whose QFile is opened only when data is
 * read. Size and modification time are taken when the source is made and checked on each reopen,
 * so a replaced or removed file fails rather than mixing old and new bytes. Once createSource
 * succeeds, libzip owns the object and deletes it with the free command. A hold count set through
 * Archive::Hold keeps the file open across close requests.
 */
#include "content/ArchiveSource.h"

#include <QFileInfo>

ArchiveSource::ArchiveSource(const QString& realPath)
    : m_file(realPath)
{
    zip_error_init(&m_error);
    const QFileInfo info(realPath);
    m_size = info.size();
    m_modified = info.lastModified();
}

ArchiveSource::~ArchiveSource()
{
    zip_error_fini(&m_error);
}

zip_source_t* ArchiveSource::createSource(const QString& realPath, ArchiveSource*& file, zip_error_t* error)
{
    // If libzip cannot wrap the object, it is deleted here and the caller's pointer set to null,
    // since nothing else owns it yet.
    file = new ArchiveSource(realPath);
    zip_source_t* source = zip_source_function_create(&ArchiveSource::callback, file, error);
    if (!source) {
        delete file;
        file = nullptr;
    }
    return source;
}

void ArchiveSource::close()
{
    if (m_holds == 0)
        m_file.close();
}

void ArchiveSource::hold()
{
    ++m_holds;
}

void ArchiveSource::release()
{
    if (--m_holds == 0)
        m_file.close();
}

zip_int64_t ArchiveSource::callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    return static_cast<ArchiveSource*>(state)->run(data, length, command);
}

zip_int64_t ArchiveSource::fail(int zipError)
{
    zip_error_set(&m_error, zipError, 0);
    return -1;
}

bool ArchiveSource::openForReading()
{
    if (m_file.isOpen())
        return true;
    const QFileInfo info(m_file.fileName());
    if (!info.isFile() || info.size() != m_size || info.lastModified() != m_modified) {
        // A file that is gone reports NOENT; one still present but with another size or time
        // reports CHANGED.
        fail(info.exists() ? ZIP_ER_CHANGED : ZIP_ER_NOENT);
        return false;
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        fail(ZIP_ER_OPEN);
        return false;
    }
    return true;
}

zip_int64_t ArchiveSource::run(void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Opening only rewinds; the file itself is opened by the first read.
        m_offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        if (!openForReading())
            return -1;
        if (m_offset >= zip_uint64_t(m_size))
            return 0;
        // Example: a 1000-byte file at offset 900, asked for 4096 bytes, reads 100.
        const qint64 wanted = qint64(std::min<zip_uint64_t>(length, zip_uint64_t(m_size) - m_offset));
        // Seeking before each read puts the file where the source's own offset says, even after a
        // close and reopen.
        if (!m_file.seek(qint64(m_offset)))
            return fail(ZIP_ER_SEEK);
        const qint64 got = m_file.read(static_cast<char*>(data), wanted);
        if (got < 0)
            return fail(ZIP_ER_READ);
        m_offset += zip_uint64_t(got);
        return got;
    }
    case ZIP_SOURCE_CLOSE:
        close();
        return 0;
    case ZIP_SOURCE_STAT: {
        zip_stat_t* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &m_error);
        if (!stat)
            return -1;
        zip_stat_init(stat);
        stat->size = zip_uint64_t(m_size);
        stat->mtime = time_t(m_modified.toSecsSinceEpoch());
        stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&m_error, data, length);
    case ZIP_SOURCE_FREE:
        // Free is libzip's last command for a source, so the object ends its own life here.
        delete this;
        return 0;
    case ZIP_SOURCE_SEEK: {
        const zip_int64_t offset
            = zip_source_seek_compute_offset(m_offset, zip_uint64_t(m_size), data, length, &m_error);
        if (offset < 0)
            return -1;
        m_offset = zip_uint64_t(offset);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return zip_int64_t(m_offset);
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_SEEKABLE;
    default:
        return fail(ZIP_ER_OPNOTSUPP);
    }
}
