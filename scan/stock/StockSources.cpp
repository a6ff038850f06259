/*
 * Builds the source texts that record where a scenario's Scenario.bin was found, and checks a
 * stored text against what is on disk now. isLooseSourceOf and isNoneSourceOf compare a stored
 * text field by field with the current path, stamp, folder time or archive signature, so they
 * build no new string. packedSourceUnchanged stamps the named archive again.
 * routeArchivesSignature hashes a sorted listing of the route folder's ".ap" files.
 */
#include "scan/stock/StockSources.h"

#include "content/NativePathText.h"

#include <QStringList>
#include <filesystem>

const QString kScenarioBin = QStringLiteral("Scenario.bin");

namespace {

// The path on the line after the source's kind, when the source is of that kind.
QStringView pathOf(const QString& source, QLatin1String kindLine)
{
    // Example: for "L\nR/Scenarios/S1/Scenario.bin\n10\n20" the path runs from index 2 up to the
    // next line break. Text with no line break after the path yields an empty view.
    if (!source.startsWith(kindLine))
        return {};
    const qsizetype end = source.indexOf(QLatin1Char('\n'), kindLine.size());
    return end < 0 ? QStringView() : QStringView(source).mid(kindLine.size(), end - kindLine.size());
}

} // namespace

QString looseSource(const QString& realPath, const FileStamp& stamp)
{
    QString source;
    // Reserves room for the kind line, the line breaks and both numbers.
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
    // Field order is kind, archive path, size, time, entry name, which is how
    // packedSourceUnchanged splits it.
    return QStringLiteral("P\n%1\n%2\n%3\n%4").arg(archiveRealPath).arg(stamp.size).arg(stamp.modified).arg(entryName);
}

QStringView loosePathOf(const QString& source)
{
    return pathOf(source, QLatin1String("L\n"));
}

namespace {

// Whether the text is the number: what this program writes there is read back alike.
bool isNumberText(QStringView text, qint64 number)
{
    bool ok = false;
    // Checking ok keeps text that does not parse, which also gives 0, from matching the number 0.
    return text.toLongLong(&ok) == number && ok;
}

// Whether the path is the scenario's folder in the real Scenarios folder, followed by the rest.
bool isScenarioPath(QStringView path, const QString& scenariosFolder, const QString& scenario, QStringView rest)
{
    // Example: folder "R/Scenarios" (11) and scenario "S1" give scenarioEnd 14; with rest
    // "/Scenario.bin" (13) the path must be 27 long. Comparing the length first keeps
    // path[folderEnd] in range.
    const qsizetype folderEnd = scenariosFolder.size();
    const qsizetype scenarioEnd = folderEnd + 1 + scenario.size();
    return path.size() == scenarioEnd + rest.size() && path.startsWith(scenariosFolder)
        && path[folderEnd] == QLatin1Char('/') && path.mid(folderEnd + 1, scenario.size()) == scenario
        && path.mid(scenarioEnd) == rest;
}

// Splits "first\nsecond" at its one line break.
bool splitPair(QStringView text, QStringView& first, QStringView& second)
{
    const qsizetype split = text.indexOf(QLatin1Char('\n'));
    // No line break, or an empty first field, fails the split.
    if (split <= 0)
        return false;
    first = text.left(split);
    second = text.mid(split + 1);
    return true;
}

} // namespace

bool isLooseSourceOf(
    const QString& source, const QString& scenariosFolder, const QString& scenario, const FileStamp& stamp)
{
    // A file that is not there matches no stored loose source.
    if (!stamp.exists())
        return false;
    const QStringView path = loosePathOf(source);
    static const QString fileRest = QLatin1Char('/') + kScenarioBin;
    if (!isScenarioPath(path, scenariosFolder, scenario, fileRest))
        return false;
    QStringView size, modified;
    // Skips "L\n", the path and its line break, leaving "size\ntime".
    return splitPair(QStringView(source).mid(2 + path.size() + 1), size, modified) && isNumberText(size, stamp.size)
        && isNumberText(modified, stamp.modified);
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

bool isNoneSourceOf(const QString& source, const QString& scenariosFolder, const QString& scenario,
    qint64 folderModified, const QString& routeArchives)
{
    const QStringView folder = noneFolderOf(source);
    // An empty rest means the folder path must end right after the scenario name.
    if (!isScenarioPath(folder, scenariosFolder, scenario, {}))
        return false;
    QStringView modified, archives;
    // The signature is compared as the whole remainder of the text.
    return splitPair(QStringView(source).mid(2 + folder.size() + 1), modified, archives)
        && isNumberText(modified, folderModified) && archives == routeArchives;
}

bool namesAFile(const QString& source)
{
    return source.startsWith(QLatin1String("L\n")) || source.startsWith(QLatin1String("P\n"));
}

bool packedSourceUnchanged(const QString& source)
{
    const QStringList fields = source.split(QLatin1Char('\n'));
    // Any other field count, or an entry name that holds a line break, counts as changed.
    if (fields.size() != 5 || fields[0] != QLatin1String("P"))
        return false;
    const FileStamp stamp = fileStampOf(fields[1]);
    return stamp.exists() && QString::number(stamp.size) == fields[2] && QString::number(stamp.modified) == fields[3];
}

QString routeArchivesSignature(const QString& realRouteFolder)
{
    QStringList archives;
    std::error_code error;
    // A listing error ends the loop quietly, and the signature then covers only what was listed
    // before it.
    for (std::filesystem::directory_iterator it(fsPathOf(realRouteFolder), error), end; !error && it != end;
         it.increment(error)) {
        const QString name = nativeFileName(it->path());
        if (!name.endsWith(QLatin1String(".ap"), Qt::CaseInsensitive))
            continue;
        const FileStamp stamp = fileStampOf(realRouteFolder + QLatin1Char('/') + name);
        archives << QStringLiteral("%1|%2|%3").arg(name).arg(stamp.size).arg(stamp.modified);
    }
    // Sorting makes the signature independent of the order the directory is listed in.
    archives.sort();
    const QByteArray text = archives.join(QLatin1Char('\n')).toUtf8();
    return QString::number(blueprintKeyHash(std::string_view(text.constData(), std::size_t(text.size()))), 16);
}
