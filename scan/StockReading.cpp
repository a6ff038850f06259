/*
 * Reads one scenario's Scenario.bin for the stock check and decodes the blueprints it needs. A
 * packed file is read from its archive entry, a loose one into the caller's reused buffer. A
 * failed or oversized read, or an FkError thrown while reading or decoding, ends as damage text
 * rather than an exception.
 */
#include "scan/StockReading.h"

#include "common/FkError.h"
#include "common/Platform.h"
#include "content/Archive.h"

namespace {

constexpr qint64 kMaxScenarioBytes = 64 * 1024 * 1024;

} // namespace

StockReading readStockJob(const StockJob& job, QByteArray& buffer)
{
    StockReading reading;
    try {
        if (job.place.archive) {
            const QByteArray bytes = job.place.archive->read(*job.place.entry);
            reading.needs = readScenarioNeeds(QByteArrayView(bytes), job.shownName);
            return reading;
        }
        const RegularFileRead file = readRegularFile(job.place.realPath, buffer, kMaxScenarioBytes);
        // The stamp is taken whenever a regular file was seen. A probing job thus gets the size
        // and time that its loose source records.
        if (file.status.regular)
            reading.stamp = { file.status.size, file.status.modified };
        switch (file.outcome) {
        case RegularFileRead::Outcome::Read:
            reading.needs = readScenarioNeeds(QByteArrayView(buffer), job.shownName);
            break;
        case RegularFileRead::Outcome::Missing:
            if (job.probing)
                reading.missing = true;
            else
                reading.damage = QStringLiteral("die Datei kann nicht gelesen werden");
            break;
        case RegularFileRead::Outcome::TooLarge:
            reading.damage = QStringLiteral("die Datei ist größer als 64 MB");
            break;
        case RegularFileRead::Outcome::Unreadable:
            reading.damage = QStringLiteral("die Datei kann nicht gelesen werden");
            break;
        }
    } catch (const FkError& error) {
        reading.damage = error.message();
    }
    return reading;
}
