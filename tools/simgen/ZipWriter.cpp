/*
 * Creates or truncates a zip file with libzip and adds each entry from its in-memory buffer,
 * deflated and with one fixed modification time. Nothing is written until zip_close(). Any failure
 * discards the archive handle and returns a message naming the path.
 */
#include "ZipWriter.h"

#include <QFile>
#include <zip.h>

namespace simgen {

namespace {

// 2020-01-01 12:00 UTC; any fixed moment does.
constexpr time_t kStamp = 1577880000;

QString errorOf(zip_t* archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

} // namespace

QString writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    int code = ZIP_ER_OK;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        // A failed zip_open() gives only a code and no archive to ask, so the message comes from a
        // temporary zip_error_t.
        zip_error_init_with_code(&error, code);
        const QString text
            = QStringLiteral("cannot create %1: %2").arg(path, QString::fromUtf8(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return text;
    }
    // The buffers stay untouched until zip_close() has written them.
    for (const ZipEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        const zip_int64_t index
            = source ? zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            const QString text = QStringLiteral("cannot add %1 to %2: %3").arg(entry.name, path, errorOf(archive));
            // libzip takes the source only when zip_file_add() succeeds; after a failure the
            // source must be freed here.
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return text;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(archive, zip_uint64_t(index), kStamp, 0);
    }
    if (zip_close(archive) != 0) {
        const QString text = QStringLiteral("cannot write %1: %2").arg(path, errorOf(archive));
        // A failed zip_close() leaves the handle open, so it is discarded here.
        zip_discard(archive);
        return text;
    }
    return {};
}

} // namespace simgen
