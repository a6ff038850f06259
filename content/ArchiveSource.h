#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <zip.h>

// The file of an archive as libzip reads it, open only while it is read. On Windows an open file
// can be neither replaced nor removed, nor can a folder above it be renamed: an archive kept open
// between reads would stop the player's tools (and the simulator's updater) from replacing it,
// and the program itself from moving or removing the route or scenario it lies in. Reads after
// the file changed on disk fail with ZIP_ER_CHANGED rather than read another file's bytes at the
// offsets of the first one's directory.
class ArchiveSource
{
public:
    // A source for zip_open_from_source, or none with the reason in `error`. libzip owns it from
    // then on; the returned ArchiveSource lives as long as the source does.
    static zip_source_t* createSource(const QString& realPath, ArchiveSource*& file, zip_error_t* error);

    // Closes the file until the next read, unless a hold keeps it open. Not safe to call while
    // libzip reads from the source.
    void close();
    // While held (the holds counted), the file stays open between reads: a run of reads from one
    // archive opens it once. The caller serialises these calls with the reads.
    void hold();
    void release();

private:
    explicit ArchiveSource(const QString& realPath);
    ~ArchiveSource();
    ArchiveSource(const ArchiveSource&) = delete;
    ArchiveSource& operator=(const ArchiveSource&) = delete;

    static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t run(void* data, zip_uint64_t length, zip_source_cmd_t command);
    bool openForReading();
    zip_int64_t fail(int zipError);

    QFile m_file;
    qint64 m_size = 0; // when the source was made; a file of another size is another file
    QDateTime m_modified;
    zip_uint64_t m_offset = 0;
    int m_holds = 0;
    zip_error_t m_error;
};
