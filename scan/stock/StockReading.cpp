#include "scan/stock/StockReading.h"

#include "common/FkError.h"
#include "common/Platform.h"
#include "content/Archive.h"

#include <QFileInfo>
#include <string>
#include <vector>

namespace {

constexpr qint64 kMaxScenarioBytes = 64 * 1024 * 1024;

// Whether none of the names is a Scenario.bin (in any letter case) or an archive: then the
// scenario's file can only be in its route's archives.
bool noScenarioFileAmong(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (text.compare(QLatin1String("Scenario.bin"), Qt::CaseInsensitive) == 0
            || text.endsWith(QLatin1String(".ap"), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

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
        if (file.status.regular)
            reading.stamp = { file.status.size, file.status.modified };
        switch (file.outcome) {
        case RegularFileRead::Outcome::Read:
            reading.needs = readScenarioNeeds(QByteArrayView(buffer), job.shownName);
            break;
        case RegularFileRead::Outcome::Missing:
            if (job.probing) {
                // Most scenarios without the file as spelled have none at all: that is found out
                // here, from the folder's listing, rather than by the far costlier look-up of
                // every other place.
                const FolderEntries folder = folderEntries(QFileInfo(job.place.realPath).path());
                reading.none = folder.status.exists && noScenarioFileAmong(folder.names);
                reading.folderModified = folder.status.modified;
                reading.missing = !reading.none;
                reading.folderGone = !folder.status.exists;
            } else {
                reading.damage = QStringLiteral("die Datei kann nicht gelesen werden");
            }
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
