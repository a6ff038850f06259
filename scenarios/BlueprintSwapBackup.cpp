#include "scenarios/BlueprintSwapBackup.h"

#include "scenarios/BlueprintSwapFiles.h"
#include "scenarios/FlushBatch.h"

#include "common/Stamps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

using namespace swapfiles;

namespace swapbackup {

namespace {

const QString kBackupFolder = QStringLiteral("Tauschsicherungen");
const QString kManifest = QStringLiteral("Tausch.txt");

} // namespace

QStringList backupsOf(const SwapSetup& setup, const ScenarioRef& scenario)
{
    const QString folder = setup.programFolder + kBackupFolder + QLatin1Char('/') + scenario.routenNummer
        + QLatin1Char('/') + scenario.scenarioNummer;
    QStringList found;
    const QStringList stamps = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& stamp : stamps) {
        if (QFile::exists(folder + QLatin1Char('/') + stamp + QLatin1Char('/') + kManifest))
            found << folder + QLatin1Char('/') + stamp;
    }
    return found;
}

bool writeBackup(const SwapSetup& setup, const ScenarioRef& scenario, const std::vector<SwappedFile>& files,
    const BlueprintId& oldBlueprint, const BlueprintId& newBlueprint, QString& backupFolder, FlushBatch& flushes,
    QString& failure)
{
    const QString scenarioFolder = setup.programFolder + kBackupFolder + QLatin1Char('/') + scenario.routenNummer
        + QLatin1Char('/') + scenario.scenarioNummer;
    const QString base = scenarioFolder + QLatin1Char('/');
    QString stamp = currentMoment().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int n = 2; QFileInfo::exists(base + stamp); ++n)
        stamp = currentMoment().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QLatin1Char('-') + QString::number(n);
    backupFolder = base + stamp;
    if (!QDir().mkpath(backupFolder)) {
        failure = QCoreApplication::translate("BlueprintSwap", "Der Sicherungsordner %1 kann nicht angelegt werden.")
                      .arg(shown(backupFolder));
        return false;
    }
    QByteArray manifest;
    manifest += "Alt\t" + oldBlueprint.text().toUtf8() + "\n";
    manifest += "Neu\t" + newBlueprint.text().toUtf8() + "\n";
    for (const SwappedFile& file : files) {
        const QString name = QFileInfo(file.relative).fileName();
        const QString copy = backupFolder + QLatin1Char('/') + name;
        if (file.wasLoose) {
            // The original's own data under a second name where the file system allows: the swap
            // replaces the file by a rename and never writes into it, so after the swap the backup
            // is the original's only name. It costs no copying, which for a thousand scenarios is
            // most of the backup's time. A link (whose second name would follow the first) or
            // another volume gets a copy.
            std::error_code error;
            if (QFileInfo(file.target).isSymLink() || QFileInfo(file.target).size() != file.original.size()
                || (std::filesystem::create_hard_link(fsPath(file.target), fsPath(copy), error), error)) {
                if (!writeUnflushed(copy, file.original, failure))
                    return false;
            }
            // Needed although a link writes no data: the original may have been written just
            // before without a flush, and after the swap this is its only name.
            flushes.add(FlushTarget::File, copy);
        }
        manifest += "Datei\t" + (file.wasLoose ? name.toUtf8() : QByteArray()) + '\t' + file.relative.toUtf8() + '\t'
            + file.writtenHash.toLatin1() + '\n';
    }
    const QString manifestPath = backupFolder + QLatin1Char('/') + kManifest;
    if (!writeUnflushed(manifestPath, manifest, failure))
        return false;
    // Written in place, without a temporary name: its folder is new, and only a manifest that is
    // whole on the disk (flushed with the folder before any original is replaced) names a backup.
    // Without it, undo could not find the originals after a crash.
    flushes.add(FlushTarget::File, manifestPath);
    // The stamp folder's entries (the originals' and the manifest's names), the stamp folder's own
    // entry, and the entry of each folder above that may have been made for it, here or by an
    // earlier run cut short before its flushes (those few are shared by all scenarios of a run).
    flushes.add(FlushTarget::Folder, backupFolder);
    flushes.add(FlushTarget::Folder, scenarioFolder);
    flushes.add(FlushTarget::Folder, QFileInfo(scenarioFolder).absolutePath());
    flushes.add(FlushTarget::Folder, setup.programFolder + kBackupFolder);
    flushes.add(FlushTarget::Folder, QDir(setup.programFolder).absolutePath());
    return true;
}

void removeBackup(const QString& backupFolder)
{
    QDir(backupFolder).removeRecursively();
    const QString scenarioFolder = QFileInfo(backupFolder).absolutePath();
    QDir().rmdir(scenarioFolder);
    QDir().rmdir(QFileInfo(scenarioFolder).absolutePath());
}

std::vector<ManifestEntry> readManifest(const QString& backupFolder)
{
    QFile file(backupFolder + QLatin1Char('/') + kManifest);
    std::vector<ManifestEntry> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 4 && parts[0] == "Datei")
            entries.push_back(
                { QString::fromUtf8(parts[1]), QString::fromUtf8(parts[2]), QString::fromLatin1(parts[3]) });
    }
    return entries;
}

} // namespace swapbackup
