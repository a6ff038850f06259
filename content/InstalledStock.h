#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The name under which a blueprint is looked up: provider, product and the blueprint's path (either
// separator, empty components dropped), joined by "/", case-folded, without its ".xml" or ".bin"
// extension. A scenario names "RailVehicles\X.xml" while the simulator installs "RailVehicles/X.bin";
// both give one key.
QString blueprintKey(const QString& provider, const QString& product, const QString& path);

// Blueprint keys are compared as 64-bit hashes of their UTF-8 text: the check holds hundreds of
// thousands of them, and a hash is made once, stored in eight bytes and compared in one step.
using BlueprintHash = quint64;
BlueprintHash blueprintKeyHash(std::string_view utf8Key);
// The hash of blueprintKey(provider, product, path).
BlueprintHash blueprintHash(const QString& provider, const QString& product, const QString& path);
// The same for UTF-8 texts, without building a QString when all three are ASCII; false when one is
// not (the caller then takes the QString form).
bool asciiBlueprintHash(std::string_view provider, std::string_view product, std::string_view path, BlueprintHash& hash,
    std::string& buffer);

// A set of blueprint hashes: one flat table, no allocation per key.
class BlueprintHashSet
{
public:
    void insert(BlueprintHash hash);
    bool contains(BlueprintHash hash) const;
    qsizetype size() const { return m_size; }

private:
    void grow();
    std::vector<BlueprintHash> m_slots; // 0: empty (the hash 0 is kept as 1)
    qsizetype m_size = 0;
};

// What one walk of the Assets folder saw, kept between runs so that the next walk reads only what
// changed. Paths are relative to the Assets folder, "/"-separated, in their real spelling.
struct AssetsMemory
{
    struct Folder
    {
        qint64 modified = 0; // 0: not to be trusted, list it again next time
        QStringList folders; // sub-folder names
        QStringList archives; // ".ap" file names lying here
        std::vector<BlueprintHash> keys; // of the loose ".bin" and ".xml" files
        bool remembered = false; // taken unchanged from the last walk; its keys are stored, not here
    };
    struct PackedFile
    {
        qint64 size = 0;
        qint64 modified = 0;
        QString problem; // not empty: the archive could not be read, for this reason
        std::vector<BlueprintHash> keys; // of its ".bin" and ".xml" entries
        bool remembered = false;
    };
    QHash<QString, Folder> folders; // "" is the Assets folder itself
    QHash<QString, PackedFile> archives;
};

// The keys of what an earlier walk remembered, by folder and by archive.
struct AssetsKeys
{
    QHash<QString, std::vector<BlueprintHash>> folders;
    QHash<QString, std::vector<BlueprintHash>> archives;
};

// The name under which a product folder (Assets/provider/product) is looked up: both names
// case-folded as blueprint keys fold them, joined by "/". Every blueprint key of the product starts
// with it.
std::string productKey(QStringView provider, QStringView product);

// The rolling stock installed below the simulator's "Assets" folder: loose blueprint files in the
// product folders and below, and the entries of ".ap" archives lying in a product folder or below
// it, each entry counting relative to its archive's folder. Only the product folders asked for are
// walked: a blueprint of one product can lie nowhere else, and most of a player's Assets folder is
// scenery no scenario names. Built once per run.
class InstalledStock
{
public:
    // Lists the real Assets folder and its provider folders, and walks the product folders named
    // by `products` (see productKey). A folder whose modification time equals the remembered one
    // is not listed again, and an archive of unchanged size and time is not opened again: their
    // remembered content counts (`previous` need not hold their keys: see addRememberedKeys).
    // Archives that cannot be read are passed over; their messages are in problems(), one each,
    // also when remembered.
    void build(const QString& realAssetsFolder, const AssetsMemory& previous, const std::set<std::string>& products);
    // Walks one more product folder (or the several spelt alike), listing it anew; nothing when it
    // was walked already or there is none.
    void addProduct(const std::string& key);

    // Whether the walk found everything as `previous` remembered it: nothing listed, nothing opened,
    // nothing gone. Then every blueprint kept its state.
    bool unchangedFrom(const AssetsMemory& previous) const;
    // Whether some folder or archive was taken from memory, so that contains() needs its stored keys.
    bool needsRememberedKeys() const { return m_remembered > 0; }
    // Adds the stored keys of what was taken from memory.
    void addRememberedKeys(const AssetsKeys& stored);

    bool contains(BlueprintHash hash) const { return m_keys.contains(hash); }
    const QStringList& problems() const { return m_problems; }
    // What this walk saw, to be remembered for the next one.
    const AssetsMemory& memory() const { return m_memory; }

    // How much was read from disk rather than taken from memory.
    int foldersListed() const { return m_foldersListed; }
    int archivesOpened() const { return m_archivesOpened; }

private:
    struct Place
    {
        QString realFolder;
        QString relative;
    };
    void walk(const QString& realFolder, const QString& relative, int depth, const AssetsMemory& previous);
    void addArchive(
        const QString& realFolder, const QString& relative, const QString& name, const AssetsMemory& previous);

    BlueprintHashSet m_keys;
    QStringList m_problems;
    AssetsMemory m_memory;
    std::set<std::string> m_products; // asked for, walked where they exist
    std::unordered_map<std::string, std::vector<Place>> m_productFolders; // every one, by productKey
    qint64 m_trustedBefore = 0; // folder times at or after this may still change unseen
    int m_foldersListed = 0;
    int m_archivesOpened = 0;
    int m_remembered = 0;
    std::string m_buffer; // the key being hashed
};

// Folders changed this recently may change again within the same tick of the file system's clock
// without their time moving on: a time at or after fileClockNow() minus this is not trusted.
constexpr qint64 kFolderSettleNanoseconds = 3'000'000'000;

// A file's size and modification time (nanoseconds since the epoch), or nothing when it is no
// regular file; used to tell whether a file changed since it was last read.
struct FileStamp
{
    qint64 size = -1;
    qint64 modified = 0;
    bool exists() const { return size >= 0; }
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStampOf(const QString& realPath);
