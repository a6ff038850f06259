#include "content/TemporaryCopy.h"

#include "common/FileEntry.h"

#include "content/NativePathText.h"

#include <QCoreApplication>
#include <QFile>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view partialSuffix = ".fkpart";
constexpr qint64 chunkSize = qint64(4) << 20;

// Removes the temporary file when the copy does not reach its real name.
class PartialFile
{
public:
    explicit PartialFile(fs::path path)
        : m_path(std::move(path))
    {
        std::error_code ignored;
        fs::remove(m_path, ignored); // of a killed run
    }
    ~PartialFile()
    {
        if (!m_renamed) {
            std::error_code ignored;
            fs::remove(m_path, ignored);
        }
    }
    const fs::path& path() const { return m_path; }
    void renamed() { m_renamed = true; }

private:
    fs::path m_path;
    bool m_renamed = false;
};

} // namespace

TemporaryCopy::TemporaryCopy(StepReport& report, const Flusher& flush)
    : m_report(report)
    , m_flush(flush)
{
}

fs::path TemporaryCopy::temporaryNameFor(const fs::path& destination)
{
    // Hidden, so a half-written file never looks like a finished one.
    return destination.parent_path() / (fs::path(".") += destination.filename() += std::string(partialSuffix));
}

bool TemporaryCopy::isTemporaryName(const fs::path& name)
{
    const std::string text = name.string();
    return text.size() > partialSuffix.size() + 1 && text.front() == '.' && text.ends_with(partialSuffix);
}

StepOutcome TemporaryCopy::copyFile(const fs::path& source, const fs::path& destination)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(source, error);
    if (error)
        return m_report.fail(source, reasonOf(error));
    PartialFile partial(temporaryNameFor(destination));
    const StepOutcome copied
        = qint64(size) <= chunkSize ? copyWhole(source, partial.path()) : copyInChunks(source, partial.path());
    if (copied != StepOutcome::Done)
        return copied;
    if (fs::file_size(partial.path(), error) != size || error)
        return m_report.fail(destination, QCoreApplication::translate("FileOperations", "die Kopie ist unvollständig"));
    fs::permissions(partial.path(), fs::status(source, error).permissions(), error);
    const auto stamp = fs::last_write_time(source, error);
    if (!error)
        fs::last_write_time(partial.path(), stamp, error);
    if (error)
        return m_report.fail(destination, reasonOf(error));
    // Flushed before it takes its real name: a power cut leaves either no file of that name or a
    // whole one.
    std::string reason;
    if (!m_flush(FlushTarget::File, partial.path(), reason))
        return m_report.fail(destination.parent_path(),
            QCoreApplication::translate("FileOperations",
                "die Kopie von %1 konnte nicht auf den Datenträger geschrieben werden (%2); die Datei "
                "liegt noch am alten Ort")
                .arg(shownPath(source), QString::fromLocal8Bit(reason.c_str())));
    fs::rename(partial.path(), destination, error);
    if (error)
        return m_report.fail(destination, reasonOf(error));
    partial.renamed();
    return StepOutcome::Done;
}

StepOutcome TemporaryCopy::makeLink(const fs::path& source, const fs::path& linkText, const fs::path& destination)
{
    PartialFile partial(temporaryNameFor(destination));
    std::error_code error;
    // Made under a temporary name and renamed into place, as a copy is. Where no link can be made
    // there (a symbolic link on Windows without the privilege), the old one stays as it is.
    if (!::makeLink(linkText, partial.path(), error))
        return m_report.fail(source,
            QCoreApplication::translate("FileOperations",
                "ist ein Verweis auf %1; am Ziel kann kein solcher Verweis angelegt werden (%2). Er bleibt, wie er ist")
                .arg(shownPath(linkText), reasonOf(error)));
    fs::rename(partial.path(), destination, error);
    if (error)
        return m_report.fail(source, reasonOf(error));
    partial.renamed();
    return StepOutcome::Done;
}

// A small file in one call, which lets the system copy without passing the bytes through here.
StepOutcome TemporaryCopy::copyWhole(const fs::path& source, const fs::path& partial)
{
    std::error_code error;
    if (fs::copy_file(source, partial, fs::copy_options::none, error) && !error)
        return StepOutcome::Done;
    return m_report.fail(
        source, QCoreApplication::translate("FileOperations", "konnte nicht kopiert werden (%1)").arg(reasonOf(error)));
}

StepOutcome TemporaryCopy::copyInChunks(const fs::path& source, const fs::path& partial)
{
    QFile in(nativePathText(source));
    QFile out(nativePathText(partial));
    if (!in.open(QIODevice::ReadOnly))
        return m_report.fail(source, in.errorString());
    if (!out.open(QIODevice::NewOnly | QIODevice::Unbuffered))
        return m_report.fail(partial, out.errorString());
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    for (bool first = true;; first = false) {
        if (!first && !m_report.step(source))
            return m_report.cancel(source);
        const qint64 read = in.read(buffer.data(), chunkSize);
        if (read < 0)
            return m_report.fail(source, in.errorString());
        if (read == 0)
            break;
        if (out.write(buffer.constData(), read) != read)
            return m_report.fail(source,
                QCoreApplication::translate("FileOperations", "konnte nicht kopiert werden (%1)")
                    .arg(out.errorString()));
    }
    // Written unbuffered, the bytes are with the system already; closing reports a late error.
    out.close();
    return out.error() == QFileDevice::NoError ? StepOutcome::Done : m_report.fail(source, out.errorString());
}
