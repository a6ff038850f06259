/*
 * Finds a content file of the simulator below a root folder, loose on disk or as an entry of an
 * archive in that folder or one above it, and reads it. ContentFile::lookUp tries the loose file
 * first, then the archives archivesIn lists for each folder from the deepest up, taken from a
 * small shared cache that reopens an archive when it changes on disk. The free functions build
 * root and relative path for routes, assets and loco files, checking each name so the result stays
 * inside the simulator folder.
 */
#include "content/ContentFile.h"

#include "common/FkError.h"
#include "content/Archive.h"
#include "content/ContainedPath.h"
#include "content/Path.h"
#include "content/PathResolver.h"
#include "content/RouteArchives.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <list>
#include <mutex>

#include <QCoreApplication>

namespace {

constexpr qint64 kMaxLooseBytes = 64 * 1024 * 1024;

// The windows look up pictures again each time another row is chosen, and a route's archive may
// list tens of thousands of entries. The last few archives opened stay open, and are opened anew
// when the file changed on disk.
class OpenArchives
{
public:
    // Keyed by resolved absolute path, size and modification time, so a changed file misses and is
    // opened anew while its old entry waits to be pushed out. A hit moves to the front; a fifth
    // archive drops the least recently used. Resolving happens before the lock, opening a new
    // archive under it.
    std::shared_ptr<const Archive> open(PathResolver& resolver, const QString& pathText)
    {
        const QString realPath = resolver.resolve(pathText);
        const QFileInfo info(realPath);
        const Key key { info.absoluteFilePath(), info.size(), info.lastModified() };
        std::lock_guard lock(m_lock);
        for (auto it = m_open.begin(); it != m_open.end(); ++it) {
            if (it->first == key) {
                m_open.splice(m_open.begin(), m_open, it);
                return it->second;
            }
        }
        auto archive = std::make_shared<const Archive>(pathText, realPath);
        m_open.emplace_front(key, archive);
        if (m_open.size() > kKept)
            m_open.pop_back();
        return archive;
    }

private:
    struct Key
    {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Key&) const = default;
    };
    static constexpr std::size_t kKept = 4;
    std::mutex m_lock;
    std::list<std::pair<Key, std::shared_ptr<const Archive>>> m_open;
};

OpenArchives& openArchives()
{
    // A function-local static, built once on first use even when several threads call.
    static OpenArchives archives;
    return archives;
}

// The components of a relative path text, or none when it is not a path below its folder.
QStringList componentsBelow(const QString& relativeText)
{
    // An invalid text gives no parts, which lookUp treats as not found.
    if (!isRelativeBelow(relativeText))
        return {};
    QString text = relativeText;
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return text.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString joined(const QString& folderText, const QStringList& parts)
{
    // No parts gives the folder itself, without a trailing separator.
    if (parts.isEmpty())
        return folderText;
    return joinPathText(folderText, parts.join(QLatin1Char('\\')));
}

} // namespace

ContentFile ContentFile::find(const QString& rootText, const QString& relativeText)
{
    return lookUp(rootText, relativeText, true);
}

ContentFile ContentFile::findLoose(const QString& rootText, const QString& relativeText)
{
    return lookUp(rootText, relativeText, false);
}

ContentFile ContentFile::lookUp(const QString& rootText, const QString& relativeText, bool inArchives)
{
    ContentFile file;
    const QStringList parts = componentsBelow(relativeText);
    if (rootText.isEmpty() || parts.isEmpty())
        return file;
    file.m_rootText = rootText;
    file.m_relativeText = parts.join(QLatin1Char('\\'));

    PathResolver resolver;
    // A loose file always wins over a packed one of the same name.
    const QString loose = joined(rootText, parts);
    if (resolver.fileExists(loose)) {
        file.m_kind = Kind::Loose;
        file.m_pathText = loose;
        return file;
    }
    if (!inArchives)
        return file;
    // Searches from the file's own folder upward, the entry name growing by one folder per step
    // with '/' separators. Example: "A\B\c.xml" tries archives in root\A\B for "c.xml", then
    // root\A for "B/c.xml", then root for "A/B/c.xml"; the first archive holding the entry wins.
    for (qsizetype depth = parts.size() - 1; depth >= 0; --depth) {
        const QString folder = joined(rootText, parts.mid(0, depth));
        const QString entryName = parts.mid(depth).join(QLatin1Char('/'));
        for (const QString& archivePath : archivesIn(resolver, folder)) {
            try {
                std::shared_ptr<const Archive> archive = openArchives().open(resolver, archivePath);
                if (const ArchiveEntry* entry = archive->find(entryName)) {
                    file.m_kind = Kind::Packed;
                    file.m_pathText = archivePath;
                    file.m_archive = std::move(archive);
                    file.m_entry = entry;
                    return file;
                }
            } catch (const FkError& error) {
                // An archive that fails to open is noted and the search goes on with the next.
                file.m_problems.append(error.message());
            }
        }
    }
    return file;
}

QString ContentFile::entryName() const
{
    return m_entry ? m_entry->name : QString();
}

QString ContentFile::shownPath() const
{
    if (m_kind == Kind::Missing)
        return QString();
    // For a packed file, the archive's real path and the entry name joined by '/'.
    const QString real = Path::resolved(m_pathText).toNative();
    return m_kind == Kind::Packed ? real + QLatin1Char('/') + entryName() : real;
}

QByteArray ContentFile::read() const
{
    switch (m_kind) {
    case Kind::Packed:
        return m_archive->read(*m_entry);
    case Kind::Loose: {
        QFile file(resolvePath(m_pathText));
        const QString shown = QDir::toNativeSeparators(file.fileName());
        if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
            throw FkError(
                QCoreApplication::translate("ContentFile", "Die Datei %1 kann nicht gelesen werden.").arg(shown));
        // Size is checked before reading and the read is capped one byte past the limit, so a file
        // that grows in between is still refused.
        if (file.size() > kMaxLooseBytes)
            throw FkError(
                QCoreApplication::translate("ContentFile", "Die Datei %1 ist größer als 64 MB und wird nicht gelesen.")
                    .arg(shown));
        QByteArray bytes = file.read(kMaxLooseBytes + 1);
        if (bytes.size() > kMaxLooseBytes)
            throw FkError(
                QCoreApplication::translate("ContentFile", "Die Datei %1 ist größer als 64 MB und wird nicht gelesen.")
                    .arg(shown));
        return bytes;
    }
    case Kind::Missing:
        break;
    }
    // Missing: the message names the path that was looked for.
    throw FkError(QCoreApplication::translate("ContentFile", "Die Datei %1 gibt es nicht.")
                      .arg(QDir::toNativeSeparators(joined(m_rootText, { m_relativeText }))));
}

QByteArray ContentFile::readOrEmpty() const
{
    if (m_kind == Kind::Missing)
        return {};
    try {
        return read();
    } catch (const FkError&) {
        // A missing file and a failed read both give empty bytes, the same as an empty file.
        return {};
    }
}

ContentFile ContentFile::beside(const QString& relativeName) const
{
    if (m_kind == Kind::Missing || relativeName.isEmpty())
        return {};
    // Starts from this file's folder. Example: for "Scenarios\X\Scenario.bin", "..\Y\a.xml" gives
    // "Scenarios\Y\a.xml"; a ".." above the root gives nothing, and the result is looked up again,
    // archives included.
    QStringList parts = m_relativeText.split(QLatin1Char('\\'));
    parts.removeLast();
    QString name = relativeName;
    name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (name.startsWith(QLatin1Char('\\')) || (name.size() > 1 && name[1] == QLatin1Char(':')))
        return {};
    for (const QString& part : name.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (parts.isEmpty())
                return {};
            parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return find(m_rootText, parts.join(QLatin1Char('\\')));
}

ContentFile findRouteFile(const QString& rwVerzeichnis, const QString& routenNummer, const QString& relativeText)
{
    if (!isPlainName(routenNummer))
        return {};
    return ContentFile::find(rwVerzeichnis + QStringLiteral("\\Content\\Routes\\") + routenNummer, relativeText);
}

ContentFile findAssetFile(const QString& rwVerzeichnis, const QString& assetPathText)
{
    QString text = assetPathText;
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QStringList parts = text.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // "Assets\Provider\..." is looked up with the provider folder as root, so its archives and
    // those below are searched; at least one part must follow the provider.
    if (parts.size() > 2 && parts[0].compare(QLatin1String("Assets"), Qt::CaseInsensitive) == 0) {
        if (!isPlainName(parts[1]))
            return {};
        return ContentFile::find(
            rwVerzeichnis + QStringLiteral("\\Assets\\") + parts[1], parts.mid(2).join(QLatin1Char('\\')));
    }
    // Only the folders of providers hold packed assets.
    return ContentFile::findLoose(rwVerzeichnis, parts.join(QLatin1Char('\\')));
}

bool routeInSimulator(const QString& rwVerzeichnis, const QString& routenNummer)
{
    return findRouteFile(rwVerzeichnis, routenNummer, QStringLiteral("RouteProperties.xml")).exists();
}

ContentFile findRoutePicture(const QString& rwVerzeichnis, const QString& routeOut, const QString& routenNummer)
{
    const QString picture = QStringLiteral("RouteInformation\\image.png");
    ContentFile inside = findRouteFile(rwVerzeichnis, routenNummer, picture);
    // The route's own picture, loose or packed, comes first; a route number that is no plain name
    // gets no second try.
    if (inside.exists() || routeOut.isEmpty() || !isPlainName(routenNummer))
        return inside;
    // Moved-out routes are only ever looked at loose.
    return ContentFile::findLoose(joined(routeOut, { routenNummer }), picture);
}

ContentFile findLocoFile(const QString& rwVerzeichnis, const QString& lokoHtml, const QString& tail)
{
    QString folder = lokoHtml;
    // Leading separators are stripped so the text joins below the simulator folder instead of
    // counting as rooted.
    while (folder.startsWith(QLatin1Char('\\')) || folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    if (rwVerzeichnis.isEmpty() || folder.isEmpty())
        return {};
    const QString relative = folder + tail;
    // The loose file's path must stay inside the simulator folder; so must the folders whose
    // archives are searched, which lie on that path.
    if (!joinInside(rwVerzeichnis, relative))
        return {};
    return findAssetFile(rwVerzeichnis, relative);
}

QString packedFileMessage(const ContentFile& file)
{
    // For a packed file pathText is the archive, so the message names the archive.
    return QCoreApplication::translate("ContentFile", "Die Datei liegt gepackt in %1 und kann nicht bearbeitet werden.")
        .arg(Path::resolved(file.pathText()).toNative());
}
