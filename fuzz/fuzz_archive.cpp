// An ".ap" archive as add-ons ship it, read the way the scan and the windows read it: its directory
// is opened, every entry is looked up by its name and read within small limits. Whatever the bytes,
// the layer must answer with an entry's declared bytes or an error, never crash or expand more
// than it allows.
#include "common/FkError.h"
#include "content/Archive.h"
#include "content/PathResolver.h"
#include "fuzz/QuietQt.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Folder
{
    QTemporaryDir root;
    QString file;

    Folder()
    {
        silenceQtWarnings();
        if (!root.isValid()) {
            std::fprintf(stderr, "fuzz_archive: no temporary folder\n");
            std::abort();
        }
        file = root.path() + QStringLiteral("/MainContent.ap");
    }
};

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_archive: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Folder folder;
    QFile out(folder.file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    out.write(reinterpret_cast<const char*>(data), qint64(size));
    out.close();

    // Small limits, so that what a crafted entry may claim stays cheap to check.
    ArchiveLimits limits;
    limits.maxEntryBytes = 256 * 1024;
    limits.ratioFreeBytes = 4 * 1024;
    PathResolver resolver;
    try {
        const Archive archive(resolver, folder.file, limits);
        for (const ArchiveEntry& entry : archive.entries()) {
            const ArchiveEntry* found = archive.find(entry.name);
            check(found != nullptr, "every listed entry is found by its own name");
            check(Archive::entryKey(found->name) == Archive::entryKey(entry.name), "the name found matches");
            try {
                const QByteArray bytes = archive.read(entry);
                check(bytes.size() == entry.size, "an entry read whole has its declared size");
                check(bytes.size() <= limits.maxEntryBytes, "no entry beyond the limit");
            } catch (const FkError&) {
                // Refused or damaged: said in a message, as it should be.
            }
        }
    } catch (const FkError&) {
    }
    return 0;
}
