#include "common/ErrorLog.h"

#include "common/Cp1252.h"
#include "common/FkError.h"
#include "common/Stamps.h"

#include <QDateTime>
#include <QFile>
#include <mutex>
#include <utility>

namespace {

constexpr qsizetype kBatchBytes = 64 * 1024;

// The batch that lives, if any: its file and the lines gathered for it.
struct Gathered
{
    bool active = false;
    QString fileName;
    QByteArray lines;
};

std::mutex& logMutex()
{
    static std::mutex mutex;
    return mutex;
}

Gathered& gathered()
{
    static Gathered batch;
    return batch;
}

QString logFileOf(const QString& programFolder)
{
    // The program folder is a real path of this machine, never a stored text.
    return programFolder + QStringLiteral("ErrorLog.txt");
}

void append(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    const auto failed = [&file] {
        return FkError(QStringLiteral("E/A-Fehler: %1: %2").arg(file.fileName(), file.errorString()));
    };
    // Unbuffered, so that a full disk shows at the write itself rather than unnoticed when the
    // file is closed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw failed();
    if (file.write(bytes) != bytes.size())
        throw failed();
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw failed();
}

// Appends the gathered lines; called with the mutex held, so lines keep their order.
void appendGathered(Gathered& batch)
{
    if (batch.lines.isEmpty())
        return;
    const QByteArray lines = std::exchange(batch.lines, QByteArray());
    append(batch.fileName, lines);
}

// The stamp of a line written now. A run that logs many lines within one second formatted the
// same moment for each (most of a line's cost): the text of the last second is kept. The local
// time's text follows from the instant and the offset from UTC, so both decide whether it still
// holds.
QString lineStamp()
{
    struct Kept
    {
        qint64 seconds = 0;
        int offset = 0;
        QString text;
    };
    static std::mutex mutex;
    static Kept kept;
    const QDateTime moment = currentMoment();
    const qint64 seconds = moment.toSecsSinceEpoch();
    const int offset = moment.offsetFromUtc();
    const std::lock_guard lock(mutex);
    if (kept.text.isEmpty() || kept.seconds != seconds || kept.offset != offset)
        kept = { seconds, offset, formatStamp(moment) };
    return kept.text;
}

} // namespace

void SchreibeFehlerLog(const QString& programFolder, const QString& message)
{
    const QString fileName = logFileOf(programFolder);
    const QByteArray line = toCp1252(lineStamp() + QStringLiteral(" >") + message + QStringLiteral("\r\n"));
    const std::lock_guard lock(logMutex());
    Gathered& batch = gathered();
    if (batch.active && batch.fileName == fileName) {
        batch.lines += line;
        if (batch.lines.size() >= kBatchBytes)
            appendGathered(batch);
        return;
    }
    append(fileName, line);
}

ErrorLogBatch::ErrorLogBatch(const QString& programFolder)
{
    const std::lock_guard lock(logMutex());
    Gathered& batch = gathered();
    if (batch.active)
        return;
    batch.active = m_active = true;
    batch.fileName = logFileOf(programFolder);
}

ErrorLogBatch::~ErrorLogBatch()
{
    if (!m_active)
        return;
    const std::lock_guard lock(logMutex());
    Gathered& batch = gathered();
    try {
        appendGathered(batch);
    } catch (const FkError&) {
        // Another error ends the run already, or write() reported this one.
    }
    batch = Gathered();
}

void ErrorLogBatch::write()
{
    if (!m_active)
        return;
    const std::lock_guard lock(logMutex());
    appendGathered(gathered());
}
