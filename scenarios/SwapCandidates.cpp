/*
 * Finds installed blueprints that could replace a missing one by walking provider folders below
 * Assets, loose files and the entries of their ".ap" archives alike. Each file's path becomes a
 * BlueprintId through blueprintAt, is dropped when its blueprintKey was seen before, is kept only
 * when m_kindOf reports the missing one's kind, then is scored by bewerte and ordered by sortiere.
 * nahe walks the folders named like the missing provider, weitere all others; both share
 * vonAnbietern and watch the stop flag. passt and bild serve the window's filter and picture.
 */
#include "scenarios/SwapCandidates.h"

#include "content/Archive.h"
#include "content/InstalledStock.h"
#include "content/PathResolver.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace {

// Compared with case-folded folder names, so it must stay in lower case.
const QString kRollmaterial = QStringLiteral("railvehicles");

// The candidates are searched on a worker thread, where QRegularExpression must not run: it keeps
// a thread_local stack for its compiled patterns, and the MinGW runtime frees that storage before
// it runs the stack's destructor when the thread ends, which crashes or hangs the Windows program.
// Names are split by hand instead.

// A blueprint found at a place relative to its provider folder ("Product/RailVehicles/.../x.bin"),
// written as a scenario writes it; nothing when it lies outside a product or a "RailVehicles" folder.
std::optional<BlueprintId> blueprintAt(const QString& provider, const QString& relative)
{
    // "ProdA\RailVehicles\Diesel\Loco.bin" gives product "ProdA" and path
    // "RailVehicles\Diesel\Loco.xml", with the provider passed in.
    QString normal = relative;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList teile = normal.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Product, at least one folder and the file are needed: "ProdA/Loco.bin" has only two parts
    // and gives nothing.
    if (teile.size() < 3)
        return std::nullopt;
    const QString product = teile.takeFirst();
    bool rollmaterial = false;
    // The last part, the file name, is left out of the test; the "RailVehicles" folder may sit at
    // any depth below the product.
    for (qsizetype i = 0; i + 1 < teile.size(); ++i)
        rollmaterial = rollmaterial || teile[i].toCaseFolded() == kRollmaterial;
    if (!rollmaterial)
        return std::nullopt;
    QString& name = teile.last();
    const QString endung = name.right(4).toLower();
    if (endung != QStringLiteral(".bin") && endung != QStringLiteral(".xml"))
        return std::nullopt;
    // ".bin" and ".xml" both become ".xml", so a loose pair with both endings names one blueprint
    // and the seen-set in vonAnbietern keeps the first.
    name = name.left(name.size() - 4) + QStringLiteral(".xml");
    return BlueprintId { provider, product, teile.join(QLatin1Char('\\')) };
}

// The runs of letters and digits in product and path, case-folded.
QSet<QString> woerter(const BlueprintId& b)
{
    QString text = b.product + QLatin1Char(' ') + b.path;
    // The last four characters are dropped, so the ending never counts as a shared word.
    text.chop(4); // ".xml"
    QSet<QString> woerter;
    QList<char32_t> wort;
    for (const char32_t zeichen : text.toCaseFolded().toUcs4()) {
        // Product "ProdA" and path "Class66\V2.xml" give the words "proda", "class66" and "v2".
        if (QChar::isLetterOrNumber(zeichen)) {
            wort.append(zeichen);
            continue;
        }
        if (!wort.isEmpty())
            woerter.insert(QString::fromUcs4(wort.constData(), wort.size()));
        wort.clear();
    }
    // The last word has no separator after it and is added here.
    if (!wort.isEmpty())
        woerter.insert(QString::fromUcs4(wort.constData(), wort.size()));
    return woerter;
}

QString dateiName(const BlueprintId& b)
{
    // The last path part without its four-character ending, case-folded:
    // "RailVehicles\Diesel\Loco.xml" gives "loco".
    QString name = b.path.section(QLatin1Char('\\'), -1);
    name.chop(4);
    return name.toCaseFolded();
}

} // namespace

SwapCandidates::SwapCandidates(
    const QString& rwVerzeichnis, const BlueprintId& missing, BlueprintKind kind, KindOf kindOf)
    : m_assets(resolvePath(rwVerzeichnis + QStringLiteral("\\Assets")))
    , m_missing(missing)
    , m_kind(kind)
    , m_kindOf(std::move(kindOf))
{
    // Without a given function the kind is read from the installed file below this simulator
    // folder; rwVerzeichnis is captured by value because the lambda outlives the constructor.
    if (!m_kindOf) {
        m_kindOf = [rwVerzeichnis](const BlueprintId& b) {
            return installedBlueprintKind(rwVerzeichnis, b, nullptr);
        };
    }
}

QList<SwapCandidate> SwapCandidates::nahe(const std::atomic_bool* stop) const
{
    QStringList eigene;
    const QString anbieter = m_missing.provider.toCaseFolded();
    // Names are compared case-folded, so the provider's folder is found however it is spelled, and
    // every folder that matches is walked.
    for (const QFileInfo& ordner : QDir(m_assets).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (ordner.fileName().toCaseFolded() == anbieter)
            eigene << ordner.filePath();
    }
    return vonAnbietern(eigene, stop);
}

QList<SwapCandidate> SwapCandidates::weitere(const std::atomic_bool* stop) const
{
    QStringList andere;
    const QString anbieter = m_missing.provider.toCaseFolded();
    // Sorted by name, so the other providers are walked in a fixed order.
    for (const QFileInfo& ordner : QDir(m_assets).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (ordner.fileName().toCaseFolded() != anbieter)
            andere << ordner.filePath();
    }
    return vonAnbietern(andere, stop);
}

QList<SwapCandidate> SwapCandidates::vonAnbietern(const QStringList& anbieterOrdner, const std::atomic_bool* stop) const
{
    QList<SwapCandidate> liste;
    // With an unknown kind nothing can match, so no folder is walked.
    if (m_kind == BlueprintKind::Unknown)
        return liste;
    // The missing blueprint itself is marked seen, so it never shows up as its own candidate.
    QSet<QString> gesehen { blueprintKey(m_missing.provider, m_missing.product, m_missing.path) };
    auto nimm = [&](const std::optional<BlueprintId>& b) {
        if (!b)
            return;
        const QString key = blueprintKey(b->provider, b->product, b->path);
        // The first occurrence wins: loose files are walked before archives, and archives in
        // sorted order.
        if (gesehen.contains(key))
            return;
        gesehen.insert(key);
        // The kind is read only for files that could be rolling stock: it opens the file.
        if (m_kindOf(*b) == m_kind)
            liste.append(bewerte(*b));
    };
    for (const QString& ordner : anbieterOrdner) {
        if (stop && *stop)
            break;
        const QString provider = QFileInfo(ordner).fileName();
        const QDir basis(ordner);
        QDirIterator it(ordner, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList archive;
        // The flag is tested per file and per folder, so a stopped walk returns what it found so
        // far, still sorted.
        while (it.hasNext() && !(stop && *stop)) {
            it.next();
            // Relative to the provider folder, so blueprintAt sees the product as the first part.
            const QString relativ = basis.relativeFilePath(it.filePath());
            if (relativ.endsWith(QStringLiteral(".ap"), Qt::CaseInsensitive))
                archive << relativ;
            else
                nimm(blueprintAt(provider, relativ));
        }
        // Loose files first: the simulator takes a loose file before a packed one of the same name.
        archive.sort();
        for (const QString& relativ : std::as_const(archive)) {
            // Entry names are taken relative to the archive's folder, which is put in front:
            // archive "ProdA/Pack.ap" with entry "RailVehicles/X/Y.bin" gives
            // "ProdA/RailVehicles/X/Y.bin"; an archive directly in the provider folder has folder
            // "." and adds nothing.
            const QString archivOrdner = QFileInfo(relativ).path();
            const QString vorne = archivOrdner == QStringLiteral(".") ? QString() : archivOrdner + QLatin1Char('/');
            try {
                const Archive archiv(basis.filePath(relativ), basis.filePath(relativ));
                for (const ArchiveEntry& eintrag : archiv.entries())
                    nimm(blueprintAt(provider, vorne + eintrag.name));
            } catch (const FkError&) {
                // An archive that cannot be read offers nothing; the stock check reports it.
            }
        }
    }
    sortiere(liste);
    return liste;
}

SwapCandidate SwapCandidates::bewerte(const BlueprintId& b) const
{
    SwapCandidate k;
    k.blueprint = b;
    // Provider and product are compared case-folded: 0 for the same product, 1 for the same
    // provider only, 2 for another provider.
    const bool anbieter = b.provider.toCaseFolded() == m_missing.provider.toCaseFolded();
    k.naehe = !anbieter ? 2 : (b.product.toCaseFolded() == m_missing.product.toCaseFolded() ? 0 : 1);
    // Counts shared words: "proda class66 v2" against "proda class66 v3" shares two.
    k.gemeinsameWoerter = int(woerter(b).intersect(woerter(m_missing)).size());
    const QString a = dateiName(b);
    const QString m = dateiName(m_missing);
    // Counts the common beginning of the folded file names: "br101" and "br103" share four
    // letters.
    while (k.gleicherAnfang < a.size() && k.gleicherAnfang < m.size() && a[k.gleicherAnfang] == m[k.gleicherAnfang])
        ++k.gleicherAnfang;
    return k;
}

void SwapCandidates::sortiere(QList<SwapCandidate>& liste)
{
    // The last key, the blueprint's text without case, settles nearly all ties; candidates equal
    // there keep their walk order through the stable sort.
    std::stable_sort(liste.begin(), liste.end(), [](const SwapCandidate& a, const SwapCandidate& b) {
        if (a.naehe != b.naehe)
            return a.naehe < b.naehe;
        if (a.gemeinsameWoerter != b.gemeinsameWoerter)
            return a.gemeinsameWoerter > b.gemeinsameWoerter;
        if (a.gleicherAnfang != b.gleicherAnfang)
            return a.gleicherAnfang > b.gleicherAnfang;
        return a.blueprint.text().compare(b.blueprint.text(), Qt::CaseInsensitive) < 0;
    });
}

bool SwapCandidates::passt(const SwapCandidate& kandidat, const QString& suche)
{
    const QString text = kandidat.blueprint.text();
    // Words are split on spaces and all must occur; a search of only spaces has no words and
    // matches every candidate.
    const QStringList teile = suche.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(
        teile.begin(), teile.end(), [&](const QString& wort) { return text.contains(wort, Qt::CaseInsensitive); });
}

ContentFile SwapCandidates::bild(const QString& rwVerzeichnis, const BlueprintId& blueprint)
{
    // The path without its file name: "RailVehicles\Diesel\Loco.xml" gives "RailVehicles\Diesel".
    const QString ordner = blueprint.path.section(QLatin1Char('\\'), 0, -2);
    return findAssetFile(rwVerzeichnis,
        QStringLiteral("\\Assets\\") + blueprint.provider + QLatin1Char('\\') + blueprint.product + QLatin1Char('\\')
            + ordner + QStringLiteral("\\LocoInformation\\Image.png"));
}
