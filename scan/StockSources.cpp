/*
 * Builds and tests the source texts that tell a later stock check whether a scenario's
 * Scenario.bin changed. The kinds are "L" for a loose file, "P" for an archive entry and "N" for a
 * scenario folder recorded with its time and route-archive text. Each is newline-separated fields:
 * kind, path, then numbers and names. A stored source is matched against a fresh stamp or folder
 * state by comparing these text fields, so an unchanged scenario keeps its result without its file
 * being read.
 */
#include "scan/StockSources.h"

#include <QStringList>

const QString kScenarioBin = QStringLiteral("Scenario.bin");

namespace {

// The path on the line after the source's kind, when the source is of that kind.
QStringView pathOf(const QString& source, QLatin1String kindLine)
{
    if (!source.startsWith(kindLine))
        return {};
    const qsizetype end = source.indexOf(QLatin1Char('\n'), kindLine.size());
    return end < 0 ? QStringView() : QStringView(source).mid(kindLine.size(), end - kindLine.size());
}

} // namespace

QString looseSource(const QString& realPath, const FileStamp& stamp)
{
    QString source;
    source.reserve(realPath.size() + 48);
    source += QLatin1String("L\n");
    source += realPath;
    source += QLatin1Char('\n');
    source += QString::number(stamp.size);
    source += QLatin1Char('\n');
    source += QString::number(stamp.modified);
    return source;
}

QString packedSource(const QString& archiveRealPath, const FileStamp& stamp, const QString& entryName)
{
    return QStringLiteral("P\n%1\n%2\n%3\n%4").arg(archiveRealPath).arg(stamp.size).arg(stamp.modified).arg(entryName);
}

QStringView loosePathOf(const QString& source)
{
    return pathOf(source, QLatin1String("L\n"));
}

bool isLooseSourceOf(
    const QString& source, const QString& scenariosFolder, const QString& scenario, const FileStamp& stamp)
{
    if (!stamp.exists())
        return false;
    const QStringView path = loosePathOf(source);
    const qsizetype folderEnd = scenariosFolder.size();
    const qsizetype scenarioEnd = folderEnd + 1 + scenario.size();
    // The path must be exactly scenariosFolder, '/', scenario, '/', Scenario.bin. Checking the
    // length and each piece avoids building the expected string.
    if (path.size() != scenarioEnd + 1 + kScenarioBin.size() || !path.startsWith(scenariosFolder)
        || path[folderEnd] != QLatin1Char('/') || path.mid(folderEnd + 1, scenario.size()) != scenario
        || path[scenarioEnd] != QLatin1Char('/') || path.mid(scenarioEnd + 1) != kScenarioBin)
        return false;
    // Skips "L\n", the path and its newline. For example, "L\n/a/S/1/Scenario.bin\n512\n99" leaves
    // "512\n99", split at 3.
    const QStringView numbers = QStringView(source).mid(2 + path.size() + 1);
    const qsizetype split = numbers.indexOf(QLatin1Char('\n'));
    return split > 0 && numbers.left(split) == QString::number(stamp.size)
        && numbers.mid(split + 1) == QString::number(stamp.modified);
}

QString noneSource(const QString& realScenarioFolder, qint64 folderModified, const QString& routeArchives)
{
    return QLatin1String("N\n") + realScenarioFolder + QLatin1Char('\n') + QString::number(folderModified)
        + QLatin1Char('\n') + routeArchives;
}

QStringView noneFolderOf(const QString& source)
{
    return pathOf(source, QLatin1String("N\n"));
}

bool isNoneSourceOf(
    const QString& source, const QString& realScenarioFolder, qint64 folderModified, const QString& routeArchives)
{
    if (noneFolderOf(source) != realScenarioFolder)
        return false;
    // Same skip as for a loose source. The route-archive text is compared with all that follows
    // the time, so it may hold newlines of its own.
    const QStringView rest = QStringView(source).mid(2 + realScenarioFolder.size() + 1);
    const qsizetype split = rest.indexOf(QLatin1Char('\n'));
    return split > 0 && rest.left(split) == QString::number(folderModified) && rest.mid(split + 1) == routeArchives;
}

bool namesAFile(const QString& source)
{
    return source.startsWith(QLatin1String("L\n")) || source.startsWith(QLatin1String("P\n"));
}

bool packedSourceUnchanged(const QString& source)
{
    // Exactly five fields are required, so a path or entry name holding a newline makes the source
    // count as changed.
    const QStringList fields = source.split(QLatin1Char('\n'));
    if (fields.size() != 5 || fields[0] != QLatin1String("P"))
        return false;
    const FileStamp stamp = fileStampOf(fields[1]);
    return stamp.exists() && QString::number(stamp.size) == fields[2] && QString::number(stamp.modified) == fields[3];
}
