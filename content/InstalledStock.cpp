/*
 * Turns blueprint paths into case-folded keys and 64-bit hashes, and gathers the hashes of the
 * blueprints installed below the Assets folder into a flat open-addressing set. build resets
 * everything and walks the tree; each folder and archive whose time (and size) matches the
 * previous run's memory keeps its remembered names, and its keys must be added afterwards through
 * addRememberedKeys. Product folders not asked for are recorded, so addProduct can walk them
 * later. The keys built while walking must equal blueprintKey's text byte for byte, so the ASCII
 * and the QString paths fold alike.
 */
#include "content/InstalledStock.h"

#include "common/FileEntry.h"
#include "common/FkError.h"
#include "common/Platform.h"
#include "content/Archive.h"
#include "content/NativePathText.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The overloads let the templates read a code unit from Qt or standard text alike; a char goes
// through unsigned char so bytes of 0x80 and above stay positive.
char16_t unitOf(QChar c)
{
    return c.unicode();
}

char16_t unitOf(char c)
{
    return static_cast<unsigned char>(c);
}

// The length of the name without a ".bin" or ".xml" extension (any case); 0 when it has neither.
template <typename Text> qsizetype stemLength(const Text& name)
{
    const qsizetype size = qsizetype(name.size());
    // At least one character must precede the dot: "X.BIN" (size 5) gives 1, ".bin" (size 4) gives
    // 0.
    if (size <= 4 || unitOf(name[size - 4]) != u'.')
        return 0;
    char ext[3];
    for (int i = 0; i < 3; ++i) {
        const char16_t c = unitOf(name[size - 3 + i]);
        if (c >= 'A' && c <= 'Z')
            ext[i] = char(c + ('a' - 'A'));
        else if (c >= 'a' && c <= 'z')
            ext[i] = char(c);
        else
            return 0;
    }
    return std::memcmp(ext, "bin", 3) == 0 || std::memcmp(ext, "xml", 3) == 0 ? size - 4 : 0;
}

// Appends the text case-folded as blueprint keys fold it, in UTF-8. ASCII is folded in place; any
// other text goes through QString's folding, so that both spellings meet in one key.
void appendFolded(std::string& out, std::string_view utf8)
{
    const std::size_t start = out.size();
    for (const char c : utf8) {
        // At the first non-ASCII byte what was appended is dropped and QString folds the whole
        // text, so one key never mixes the two foldings.
        if (static_cast<unsigned char>(c) >= 0x80) {
            out.resize(start);
            out += QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toCaseFolded().toStdString();
            return;
        }
        out.push_back(c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c);
    }
}

void appendFolded(std::string& out, QStringView text)
{
    const std::size_t start = out.size();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            out.resize(start);
            out += text.toString().toCaseFolded().toStdString();
            return;
        }
        out.push_back(u >= 'A' && u <= 'Z' ? char(u + ('a' - 'A')) : char(u));
    }
}

std::string_view part(std::string_view text, qsizetype start, qsizetype size)
{
    return text.substr(std::size_t(start), std::size_t(size));
}

QStringView part(QStringView text, qsizetype start, qsizetype size)
{
    return text.mid(start, size);
}

// Appends "/" and each non-empty component of the path (split at either separator), folded;
// false when there was none.
template <typename Text> bool appendComponents(std::string& out, Text path)
{
    bool any = false;
    qsizetype start = 0;
    const qsizetype size = qsizetype(path.size());
    // Running on to i == size flushes the last component; for "a//b/" the empty parts are skipped,
    // giving "/a/b".
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && unitOf(path[i]) != u'/' && unitOf(path[i]) != u'\\')
            continue;
        if (i > start) {
            out.push_back('/');
            appendFolded(out, part(path, start, i - start));
            any = true;
        }
        start = i + 1;
    }
    return any;
}

bool isArchiveName(std::string_view name)
{
    // ORing with 0x20 lowers 'A' and 'P', so ".ap" and ".AP" both match.
    return name.size() >= 3 && name[name.size() - 3] == '.' && (name[name.size() - 2] | 0x20) == 'a'
        && (name[name.size() - 1] | 0x20) == 'p';
}

// On Windows the name is converted to UTF-8; elsewhere the path's native bytes are taken as they
// are.
std::string utf8Name(const fs::path& name)
{
#ifdef _WIN32
    return nativeFileName(name).toStdString();
#else
    return name.native();
#endif
}

QString joinedRelative(const QString& folder, const QString& name)
{
    // An empty folder is the Assets folder itself, so names at its top get no leading "/".
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

} // namespace

QString blueprintKey(const QString& provider, const QString& product, const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The extension is cut before splitting: provider "P", product "Q" and "RailVehicles\X.xml"
    // give "p/q/railvehicles/x".
    if (const qsizetype stem = stemLength(text); stem > 0)
        text.truncate(stem);
    QStringList parts { provider, product };
    parts += text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('/')).toCaseFolded();
}

BlueprintHash blueprintKeyHash(std::string_view key)
{
    // Words of eight bytes, each mixed in by a bijection of the state; murmur's finaliser at the end.
    constexpr quint64 k = 0x9E3779B97F4A7C15ULL;
    // The key's length is mixed in first, so a key and the same key followed by zero bytes, which
    // pad the last word alike, still differ.
    quint64 h = 0x243F6A8885A308D3ULL ^ (quint64(key.size()) * k);
    std::size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        quint64 word;
        std::memcpy(&word, key.data() + i, 8);
        h = (h ^ word) * k;
        h ^= h >> 29;
    }
    if (i < key.size()) {
        quint64 word = 0;
        std::memcpy(&word, key.data() + i, key.size() - i);
        h = (h ^ word) * k;
        h ^= h >> 29;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    // 0 is kept free for BlueprintHashSet's empty slots.
    return h != 0 ? h : 1;
}

BlueprintHash blueprintHash(const QString& provider, const QString& product, const QString& path)
{
    const QByteArray key = blueprintKey(provider, product, path).toUtf8();
    return blueprintKeyHash(std::string_view(key.constData(), std::size_t(key.size())));
}

bool asciiBlueprintHash(std::string_view provider, std::string_view product, std::string_view path, BlueprintHash& hash,
    std::string& buffer)
{
    for (const std::string_view text : { provider, product, path }) {
        for (const char c : text) {
            // Any non-ASCII byte sends the caller to blueprintHash, since only ASCII is folded
            // here without QString.
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        }
    }
    // The caller's buffer is reused, so no allocation follows once it is large enough; "P", "Q",
    // "RailVehicles\X.xml" become "p/q" and, from the 14-character stem, "/railvehicles/x", as
    // blueprintKey gives.
    buffer.clear();
    appendFolded(buffer, provider);
    buffer.push_back('/');
    appendFolded(buffer, product);
    const qsizetype stem = stemLength(path);
    appendComponents(buffer, stem > 0 ? path.substr(0, std::size_t(stem)) : path);
    hash = blueprintKeyHash(buffer);
    return true;
}

void BlueprintHashSet::insert(BlueprintHash hash)
{
    // A hash of 0 would read as an empty slot, so it is not stored.
    if (hash == 0)
        return;
    // Grows before the load passes one half, so an empty slot always remains and every probe ends;
    // the first insert makes 1024 slots.
    if ((m_size + 1) * 2 > qsizetype(m_slots.size()))
        grow();
    // The slot count is a power of two, so the mask picks the start slot and wraps the linear
    // probe.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
        // A duplicate returns here uncounted, so size() counts distinct hashes.
        if (m_slots[i] == hash)
            return;
        if (m_slots[i] == 0) {
            m_slots[i] = hash;
            ++m_size;
            return;
        }
    }
}

bool BlueprintHashSet::contains(BlueprintHash hash) const
{
    if (m_slots.empty() || hash == 0) // 0 marks an empty slot; no key hashes to it
        return false;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
        if (m_slots[i] == hash)
            return true;
        // Nothing is ever removed, so an empty slot ends the probe chain and the hash is absent.
        if (m_slots[i] == 0)
            return false;
    }
}

void BlueprintHashSet::grow()
{
    std::vector<BlueprintHash> old = std::move(m_slots);
    // At least twice the old size, so the reinserted hashes fill at most a quarter and insert does
    // not grow again.
    m_slots.assign(std::max<std::size_t>(1024, old.size() * 2), 0);
    m_size = 0;
    for (const BlueprintHash hash : old) {
        if (hash != 0)
            insert(hash);
    }
}

FileStamp fileStampOf(const QString& realPath)
{
    const FileStatus status = fileStatus(realPath);
    // A missing entry or one that is no regular file keeps size -1, which exists() reads as none.
    if (!status.exists || !status.regular)
        return {};
    return { status.size, status.modified };
}

std::string productKey(QStringView provider, QStringView product)
{
    std::string key;
    appendFolded(key, provider);
    key.push_back('/');
    appendFolded(key, product);
    return key;
}

void InstalledStock::build(
    const QString& realAssetsFolder, const AssetsMemory& previous, const std::set<std::string>& products)
{
    // Every result is reset, so a second build starts from nothing rather than adding to the last
    // one.
    m_keys = {};
    m_problems.clear();
    m_memory = {};
    m_products = products;
    m_productFolders.clear();
    m_foldersListed = 0;
    m_archivesOpened = 0;
    m_remembered = 0;
    m_trustedBefore = fileClockNow() - kFolderSettleNanoseconds;
    std::error_code error;
    if (!fs::is_directory(fsPathOf(realAssetsFolder), error))
        return;
    // Depth 0 is the Assets folder, 1 a provider folder, 2 a product folder.
    walk(realAssetsFolder, QString(), 0, previous);
}

void InstalledStock::addProduct(const std::string& key)
{
    if (!m_products.insert(key).second)
        return;
    const auto places = m_productFolders.find(key);
    if (places == m_productFolders.end())
        return;
    // Each folder spelt alike is walked from depth 2 with an empty memory, so it is listed and its
    // archives opened anew.
    const AssetsMemory nothingRemembered;
    for (const Place& place : places->second)
        walk(place.realFolder, place.relative, 2, nothingRemembered);
}

bool InstalledStock::unchangedFrom(const AssetsMemory& previous) const
{
    // Nothing listed or opened means every folder and archive reached came from memory; equal
    // counts then mean none that previous held was left out.
    return m_foldersListed == 0 && m_archivesOpened == 0 && m_memory.folders.size() == previous.folders.size()
        && m_memory.archives.size() == previous.archives.size();
}

void InstalledStock::addRememberedKeys(const AssetsKeys& stored)
{
    for (auto it = m_memory.folders.cbegin(); it != m_memory.folders.cend(); ++it) {
        // Only remembered entries: the listed and opened ones put their keys into m_keys while
        // walking.
        if (!it->remembered)
            continue;
        for (const BlueprintHash hash : stored.folders.value(it.key()))
            m_keys.insert(hash);
    }
    for (auto it = m_memory.archives.cbegin(); it != m_memory.archives.cend(); ++it) {
        if (!it->remembered)
            continue;
        for (const BlueprintHash hash : stored.archives.value(it.key()))
            m_keys.insert(hash);
    }
}

void InstalledStock::walk(const QString& realFolder, const QString& relative, int depth, const AssetsMemory& previous)
{
    const FileStatus status = fileStatus(realFolder);
    const qint64 modified = status.exists ? status.modified : 0;
    AssetsMemory::Folder folder;
    const auto known = previous.folders.constFind(relative);
    // A missing folder (time 0) or one stored with time 0 as too recent never matches, so it is
    // listed again.
    if (modified != 0 && known != previous.folders.constEnd() && known->modified == modified) {
        // The sub-folder and archive names come from memory so the walk goes on below; the keys
        // come later through addRememberedKeys.
        folder.modified = known->modified;
        folder.folders = known->folders;
        folder.archives = known->archives;
        folder.remembered = true;
        ++m_remembered;
    } else {
        ++m_foldersListed;
        // Every key of the folder starts with its folded path.
        std::string& key = m_buffer;
        key.clear();
        appendFolded(key, QStringView(relative));
        const std::size_t prefix = key.size();
        std::error_code error;
        std::vector<ListedEntry> entries;
        entriesInFolder(fsPathOf(realFolder), entries, error); // one that cannot be read holds no stock
        for (const ListedEntry& entry : entries) {
            if (entry.folder) {
                folder.folders.append(nativeFileName(entry.name));
            } else if (entry.file) {
                // Stock lies in the product folders (Assets/provider/product) and below them.
                if (depth < 2)
                    continue;
                const std::string name = utf8Name(entry.name);
                if (isArchiveName(name)) {
                    folder.archives.append(nativeFileName(entry.name));
                } else if (const qsizetype stem = stemLength(name); stem > 0) {
                    // Cut back to the folder prefix for each file: in "Kuju/RailSim/RailVehicles",
                    // "Loco.BIN" gives "kuju/railsim/railvehicles/loco", as blueprintKey("Kuju",
                    // "RailSim", "RailVehicles/Loco.xml") does.
                    key.resize(prefix);
                    key.push_back('/');
                    appendFolded(key, std::string_view(name).substr(0, std::size_t(stem)));
                    folder.keys.push_back(blueprintKeyHash(key));
                }
            }
        }
        // A folder changed within the settle time, say one second before the build, is stored with
        // time 0 and so listed again next run.
        folder.modified = modified < m_trustedBefore ? modified : 0;
        for (const BlueprintHash hash : folder.keys)
            m_keys.insert(hash);
    }

    // Archives are checked on their own stamps also in a remembered folder, as a file rewritten in
    // place does not change its folder's time.
    for (const QString& name : std::as_const(folder.archives))
        addArchive(realFolder, relative, name, previous);
    // Copied first, because the move below empties folder.
    const QStringList folders = folder.folders;
    m_memory.folders.insert(relative, std::move(folder));
    for (const QString& name : folders) {
        Place child { realFolder + QLatin1Char('/') + name, joinedRelative(relative, name) };
        if (depth == 1) {
            // A product folder: walked only when asked for, now or later.
            const std::string key = productKey(QStringView(relative), QStringView(name));
            const bool wanted = m_products.count(key) > 0;
            // Every product folder is recorded, even an unwanted one, so addProduct can walk it
            // later without listing the provider folder again.
            m_productFolders[key].push_back(child);
            if (!wanted)
                continue;
        }
        walk(child.realFolder, child.relative, depth + 1, previous);
    }
}

void InstalledStock::addArchive(
    const QString& realFolder, const QString& relative, const QString& name, const AssetsMemory& previous)
{
    const QString realPath = realFolder + QLatin1Char('/') + name;
    const QString archiveRelative = joinedRelative(relative, name);
    const FileStamp stamp = fileStampOf(realPath);
    if (!stamp.exists())
        return; // gone since the folder was remembered
    AssetsMemory::PackedFile packed;
    const auto known = previous.archives.constFind(archiveRelative);
    // Reused only when size and time match and the time is older than the settle limit; a
    // remembered problem is kept, so problems() repeats it each run.
    if (known != previous.archives.constEnd() && known->size == stamp.size && known->modified == stamp.modified
        && stamp.modified < m_trustedBefore) {
        packed.size = known->size;
        packed.modified = known->modified;
        packed.problem = known->problem;
        packed.remembered = true;
        ++m_remembered;
    } else {
        ++m_archivesOpened;
        packed.size = stamp.size;
        packed.modified = stamp.modified;
        try {
            const Archive archive(QDir::toNativeSeparators(realPath), realPath);
            std::string& key = m_buffer;
            key.clear();
            // Entries count from the archive's folder: "RailVehicles\Loco.bin" in an archive in
            // "Kuju/RailSim" gives "kuju/railsim/railvehicles/loco".
            appendFolded(key, QStringView(relative));
            const std::size_t prefix = key.size();
            for (const ArchiveEntry& entry : archive.entries()) {
                const qsizetype stem = stemLength(entry.name);
                if (stem == 0)
                    continue;
                key.resize(prefix);
                if (appendComponents(key, QStringView(entry.name).left(stem)))
                    packed.keys.push_back(blueprintKeyHash(key));
            }
        } catch (const FkError& failure) {
            // The failure is stored with the archive's stamp, so a later run with the same settled
            // stamp reuses the message instead of opening the archive again.
            packed.problem = failure.message();
        }
        for (const BlueprintHash hash : packed.keys)
            m_keys.insert(hash);
    }
    if (!packed.problem.isEmpty())
        m_problems.append(packed.problem);
    m_memory.archives.insert(archiveRelative, std::move(packed));
}
