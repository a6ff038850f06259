#pragma once

#include "content/Archive.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class PathResolver;

// Where one properties file of a route lies: loose in its folder, or as an entry of an archive.
struct PropertiesPlace
{
    enum class Kind { Missing, Loose, Packed };
    Kind kind = Kind::Missing;
    // Loose: the file's path text. Packed: the archive's path text.
    QString pathText;
    // Packed: the open archive and the entry in it; reading needs no second look at its directory.
    std::shared_ptr<const Archive> archive;
    const ArchiveEntry* entry = nullptr;
    // Archives met on the way that could not be opened (German messages, one each), whatever was found.
    QStringList problems;

    // The entry's bytes, for Packed only; raises FkError as Archive::read does.
    QByteArray readPacked() const { return archive->read(*entry); }
};

// The packed content of one route folder: the ".ap" archives lying directly in it (the extension in
// any case), opened once with their directories read, in name order. Built once per route; its
// lookups may then run from several threads, each with a resolver of its own.
//
// A loose file always wins over a packed one of the same place. A scenario's properties file is
// looked for loose in "Scenarios\<id>\", then in the archives lying in that folder, then in the
// route's archives, each time as the entry "Scenarios\<id>\ScenarioProperties.xml".
class RouteArchives
{
public:
    // Archives that cannot be opened are left out; their messages are kept in problems().
    RouteArchives(PathResolver& resolver, const QString& routeFolderText);

    const QString& routeFolderText() const { return m_routeFolderText; }
    const QList<std::shared_ptr<const Archive>>& archives() const { return m_archives; }
    const QStringList& problems() const { return m_problems; }

    PropertiesPlace routeProperties(PathResolver& resolver) const;
    // Missing when the scenario folder name is no plain name.
    PropertiesPlace scenarioProperties(PathResolver& resolver, const QString& scenarioFolder) const;
    // The same without the look for the loose file, for a caller that has already looked.
    PropertiesPlace packedScenarioProperties(PathResolver& resolver, const QString& scenarioFolder) const;
    // The same for a scenario folder whose real path the caller knows already (a listed one).
    PropertiesPlace packedScenarioProperties(const QString& scenarioFolder, const QString& realScenarioFolder) const;
    // Only the route's own archives, for a scenario that has no folder on disk to look into.
    PropertiesPlace routePackedScenarioProperties(const QString& scenarioFolder) const;
    // The same two look-ups for another file of the scenario's folder (e.g. "Scenario.bin").
    PropertiesPlace packedScenarioFile(
        const QString& scenarioFolder, const QString& realScenarioFolder, const QString& fileName) const;
    PropertiesPlace routePackedScenarioFile(const QString& scenarioFolder, const QString& fileName) const;

    // The scenario folder names for which the route's archives hold a ScenarioProperties.xml, spelt
    // as in the first such entry, in archive and directory order, each once regardless of case.
    // Such a scenario may have no folder on disk at all.
    const QStringList& packedScenarioFolders() const { return m_packedScenarioFolders; }

private:
    PropertiesPlace packedIn(const QString& entryName) const;

    QString m_routeFolderText;
    QList<std::shared_ptr<const Archive>> m_archives;
    QStringList m_problems;
    QStringList m_packedScenarioFolders;
};

// The path texts of the ".ap" files (any case) lying directly in the folder, in name order; links
// that lead out of the folder are left out.
QStringList archivesIn(PathResolver& resolver, const QString& folderText);
