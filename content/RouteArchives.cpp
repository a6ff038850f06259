#include "content/RouteArchives.h"

#include "common/FkError.h"
#include "content/ContainedPath.h"
#include "content/PathResolver.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

const QString kRouteProperties = QStringLiteral("RouteProperties.xml");
const QString kScenarioProperties = QStringLiteral("ScenarioProperties.xml");

QString scenarioEntry(const QString& scenarioFolder, const QString& fileName = kScenarioProperties)
{
    return QStringLiteral("Scenarios\\") + scenarioFolder + QLatin1Char('\\') + fileName;
}

// One archive lying in a folder: its path text below the folder's text, and where it really is.
struct ArchiveFile
{
    QString pathText;
    QString realPath;
};

// The ".ap" files (any case) lying directly in the real folder, in name order; links that lead out
// of the folder are left out.
QList<ArchiveFile> archiveFilesIn(const QString& realFolder, const QString& folderText)
{
    struct Listed
    {
        QString name;
        bool link = false;
    };
    QList<Listed> listed;
    QDirIterator it(realFolder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.fileName().endsWith(QLatin1String(".ap"), Qt::CaseInsensitive))
            listed.append({ info.fileName(), info.isSymLink() });
    }
    // Listing order differs between file systems; the first archive wins, so it must not.
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
    QList<ArchiveFile> files;
    for (const Listed& entry : std::as_const(listed)) {
        const QString realPath = realFolder + QLatin1Char('/') + entry.name;
        // A plain name listed in the folder lies inside it unless it is a link; only a link needs
        // the far costlier look at where it leads.
        if (isPlainName(entry.name) && !entry.link)
            files.append({ joinPathText(folderText, entry.name), realPath });
        else if (const auto path = joinInside(folderText, entry.name))
            files.append({ *path, realPath });
    }
    return files;
}

// Opens every archive of the folder; those that fail are reported, not raised, so one damaged
// add-on does not hide the rest.
QList<std::shared_ptr<const Archive>> openAll(
    const QString& realFolder, const QString& folderText, QStringList& problems)
{
    QList<std::shared_ptr<const Archive>> archives;
    for (const ArchiveFile& file : archiveFilesIn(realFolder, folderText)) {
        try {
            archives.append(std::make_shared<const Archive>(file.pathText, file.realPath));
        } catch (const FkError& error) {
            problems.append(error.message());
        }
    }
    return archives;
}

} // namespace

QStringList archivesIn(PathResolver& resolver, const QString& folderText)
{
    QStringList paths;
    for (const ArchiveFile& file : archiveFilesIn(resolver.resolve(folderText), folderText))
        paths.append(file.pathText);
    return paths;
}

RouteArchives::RouteArchives(PathResolver& resolver, const QString& routeFolderText)
    : m_routeFolderText(routeFolderText)
{
    m_archives = openAll(resolver.resolve(routeFolderText), routeFolderText, m_problems);
    const QString scenarios = QStringLiteral("scenarios");
    const QString properties = kScenarioProperties.toCaseFolded();
    QSet<QString> seen;
    for (const auto& archive : std::as_const(m_archives)) {
        for (const ArchiveEntry& entry : archive->entries()) {
            const QStringList parts = Archive::entryKey(entry.name).split(QLatin1Char('/'));
            if (parts.size() != 3 || parts[0] != scenarios || parts[2] != properties || seen.contains(parts[1]))
                continue;
            seen.insert(parts[1]);
            // The folder name as the archive spells it: the second component of the entry's own name.
            QString name = entry.name;
            name.replace(QLatin1Char('\\'), QLatin1Char('/'));
            m_packedScenarioFolders.append(name.split(QLatin1Char('/'), Qt::SkipEmptyParts).at(1));
        }
    }
}

PropertiesPlace RouteArchives::packedIn(const QString& entryName) const
{
    PropertiesPlace place;
    for (const auto& archive : m_archives) {
        if (const ArchiveEntry* entry = archive->find(entryName)) {
            place.kind = PropertiesPlace::Kind::Packed;
            place.pathText = archive->pathText();
            place.archive = archive;
            place.entry = entry;
            break;
        }
    }
    return place;
}

PropertiesPlace RouteArchives::routeProperties(PathResolver& resolver) const
{
    const QString loose = joinPathText(m_routeFolderText, kRouteProperties);
    if (resolver.fileExists(loose))
        return { PropertiesPlace::Kind::Loose, loose, nullptr, nullptr, {} };
    return packedIn(kRouteProperties);
}

PropertiesPlace RouteArchives::scenarioProperties(PathResolver& resolver, const QString& scenarioFolder) const
{
    if (!isPlainName(scenarioFolder))
        return {};
    const QString folder = joinPathText(m_routeFolderText, QStringLiteral("Scenarios\\") + scenarioFolder);
    const QString loose = joinPathText(folder, kScenarioProperties);
    if (resolver.fileExists(loose))
        return { PropertiesPlace::Kind::Loose, loose, nullptr, nullptr, {} };
    return packedScenarioProperties(resolver, scenarioFolder);
}

PropertiesPlace RouteArchives::routePackedScenarioProperties(const QString& scenarioFolder) const
{
    return routePackedScenarioFile(scenarioFolder, kScenarioProperties);
}

PropertiesPlace RouteArchives::routePackedScenarioFile(const QString& scenarioFolder, const QString& fileName) const
{
    if (!isPlainName(scenarioFolder))
        return {};
    return packedIn(scenarioEntry(scenarioFolder, fileName));
}

PropertiesPlace RouteArchives::packedScenarioProperties(PathResolver& resolver, const QString& scenarioFolder) const
{
    if (!isPlainName(scenarioFolder))
        return {};
    return packedScenarioProperties(scenarioFolder,
        resolver.resolve(joinPathText(m_routeFolderText, QStringLiteral("Scenarios\\") + scenarioFolder)));
}

PropertiesPlace RouteArchives::packedScenarioProperties(
    const QString& scenarioFolder, const QString& realScenarioFolder) const
{
    return packedScenarioFile(scenarioFolder, realScenarioFolder, kScenarioProperties);
}

PropertiesPlace RouteArchives::packedScenarioFile(
    const QString& scenarioFolder, const QString& realScenarioFolder, const QString& fileName) const
{
    if (!isPlainName(scenarioFolder))
        return {};
    const QString folder = joinPathText(m_routeFolderText, QStringLiteral("Scenarios\\") + scenarioFolder);

    // The scenario's own archives are rare and read by one lookup only, so they are opened here
    // rather than kept.
    const QString entryName = scenarioEntry(scenarioFolder, fileName);
    QStringList problems;
    for (const auto& archive : openAll(realScenarioFolder, folder, problems)) {
        if (const ArchiveEntry* entry = archive->find(entryName))
            return { PropertiesPlace::Kind::Packed, archive->pathText(), archive, entry, problems };
    }
    PropertiesPlace place = packedIn(entryName);
    place.problems = problems;
    return place;
}
