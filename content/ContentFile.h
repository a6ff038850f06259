#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class Archive;
struct ArchiveEntry;

// One file of the simulator's content as the simulator finds it: loose on disk, or packed as an
// entry of an ".ap" archive lying in one of the folders above it. Windows use it for the pictures
// and descriptions that add-ons often ship packed.
class ContentFile
{
public:
    enum class Kind { Missing, Loose, Packed };

    // Looks for the relative path text (either separator) below the root folder text: first loose,
    // then as an entry of the ".ap" archives (any letter case) lying directly in each folder on the
    // way from the file's own folder up to the root, the deepest folder first and in each folder
    // the archives in name order. The entry's name is the rest of the path below that archive's
    // folder, compared as the archive compares names. A relative path that would climb out of the
    // root finds nothing.
    static ContentFile find(const QString& rootText, const QString& relativeText);
    // The same without looking into archives.
    static ContentFile findLoose(const QString& rootText, const QString& relativeText);

    Kind kind() const { return m_kind; }
    bool exists() const { return m_kind != Kind::Missing; }
    bool isPacked() const { return m_kind == Kind::Packed; }

    // Loose: the file's path text. Packed: the archive's path text. Missing: empty.
    const QString& pathText() const { return m_pathText; }
    // Packed: the entry's name as the archive stores it; otherwise empty.
    QString entryName() const;
    // Where the file lies, for messages: the real path in the platform's separators, a packed entry's
    // name after its archive's.
    QString shownPath() const;

    // The file's bytes, at most 64 MB, packed entries within the archive's limits. Raises FkError
    // with a German message naming the file (and the archive) when it cannot be read.
    QByteArray read() const;
    // The same for a picture, where a file that cannot be read is one that cannot be shown:
    // empty when it is missing or read() would raise.
    QByteArray readOrEmpty() const;

    // A file named relative to this file's folder, as a description names its pictures: found like
    // find() below the same root ("." and ".." allowed while they stay below the root).
    ContentFile beside(const QString& relativeName) const;

    // Archives met on the way that could not be opened, one German message each.
    const QStringList& problems() const { return m_problems; }

private:
    static ContentFile lookUp(const QString& rootText, const QString& relativeText, bool inArchives);

    Kind m_kind = Kind::Missing;
    QString m_rootText;
    QString m_relativeText; // below the root, "\"-separated
    QString m_pathText;
    std::shared_ptr<const Archive> m_archive;
    const ArchiveEntry* m_entry = nullptr;
    QStringList m_problems;
};

// A file of a route of the simulator: the relative path text below
// RWVerzeichnis + "\Content\Routes\" + route number, loose or packed in the route's archives
// (and in those of the folders between). Missing when the route number is no plain folder name.
ContentFile findRouteFile(const QString& rwVerzeichnis, const QString& routenNummer, const QString& relativeText);

// A file below the simulator's "Assets" folder, named by a path text relative to the simulator
// folder ("\Assets\<provider>\<product>\...", leading separator optional), loose or packed in
// archives lying in the provider's folder or below it. A path outside "Assets\<provider>" is only
// looked for loose.
ContentFile findAssetFile(const QString& rwVerzeichnis, const QString& assetPathText);

// Whether the route is in the simulator: its RouteProperties.xml lies loose in
// RWVerzeichnis + "\\Content\\Routes\\" + route number, or packed in an archive lying directly in that
// folder. A route folder linked in from another disk counts, as the simulator reads it.
bool routeInSimulator(const QString& rwVerzeichnis, const QString& routenNummer);

// The route picture "RouteInformation\\image.png": loose or packed in the simulator's route folder,
// else loose below the folder of moved-out routes; Missing when neither exists.
ContentFile findRoutePicture(const QString& rwVerzeichnis, const QString& routeOut, const QString& routenNummer);

// A file of a loco's information folder: LokoHTML (relative to the simulator folder, stored with a
// leading separator) + tail (beginning with a separator), loose or packed where add-ons pack their
// assets. Missing when there is no folder or the path would leave the simulator folder.
ContentFile findLocoFile(const QString& rwVerzeichnis, const QString& lokoHtml, const QString& tail);

// The message of an action that needs the loose file: "Die Datei liegt gepackt in <archive> und
// kann nicht bearbeitet werden."
QString packedFileMessage(const ContentFile& file);
