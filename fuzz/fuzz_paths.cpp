// The path resolver, on path texts built from the input below a small fixed tree: it must never
// crash or hang, a second resolution must change nothing, and a text that lies inside the tree
// must resolve to a path inside it.
#include "content/PathResolver.h"
#include "fuzz/QuietQt.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qsizetype kMaxTexts = 8;
constexpr qsizetype kMaxTextBytes = 256;

void check(bool holds, const char* what, const QString& text = {})
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_paths: %s: %s\n", what, qPrintable(text));
        std::abort();
    }
}

struct Tree
{
    QTemporaryDir dir;
    QString root;

    Tree()
    {
        silenceQtWarnings();
        check(dir.isValid(), "no temporary folder");
        root = dir.path() + QStringLiteral("/RailWorks");
        const QDir base(dir.path());
        for (const char* folder :
            { "RailWorks/Content/Routes/AbCd-1234/Scenarios/Sz1", "RailWorks/Assets/Kuju/RailSimulator",
                "RailWorks/Manuals", "RailWorks/Mixed/a", "RailWorks/Mixed/A", "RailWorks/.versteckt" })
            check(base.mkpath(QLatin1String(folder)), "cannot create a folder");
        for (const QString& file : { QStringLiteral("Content/Routes/AbCd-1234/RouteProperties.xml"),
                 QStringLiteral("Content/Routes/AbCd-1234/Scenarios/Sz1/ScenarioProperties.xml"),
                 QStringLiteral("Manuals/Über Lok.pdf"), QStringLiteral("datei.txt") }) {
            QFile f(root + QLatin1Char('/') + file);
            check(f.open(QIODevice::WriteOnly), "cannot create a file");
        }
        // A link back to its own folder, and one that leads nowhere.
        QFile::link(QStringLiteral("."), root + QStringLiteral("/zyklus"));
        QFile::link(QStringLiteral("/nicht/vorhanden"), root + QStringLiteral("/weg"));
    }
};

Tree& tree()
{
    static Tree instance;
    return instance;
}

bool liesBelow(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Tree& t = tree();
    const uint8_t flags = data[0];
    // The root as a settings text: with its own separators or with backslashes, as stored on Windows.
    QString rootText = t.root;
    if (flags & 2)
        rootText.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QLatin1Char separator(flags & 4 ? '/' : '\\');

    // One resolver for all texts of the input, so that its cache serves the later ones.
    PathResolver resolver((flags & 1) != 0);
    const QList<QByteArray> pieces
        = QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split('\n');
    for (qsizetype i = 0; i < pieces.size() && i < kMaxTexts; ++i) {
        const QString text = rootText + separator + QString::fromUtf8(pieces[i].left(kMaxTextBytes));

        const QString real = resolver.resolve(text);
        check(resolver.resolve(real) == real, "a resolved path resolves to itself", text);
        QString plain = text;
        plain.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (liesBelow(QDir::cleanPath(plain), t.root))
            check(liesBelow(real, t.root), "a text inside the tree stays inside", text);

        const bool file = resolver.fileExists(text);
        const bool folder = resolver.folderExists(text);
        check(!(file && folder), "a file or a folder, not both", text);
        check(file == (QFileInfo(real).exists() && !QFileInfo(real).isDir()), "fileExists agrees with resolve", text);
        for (const QString& name : resolver.subfolders(text))
            check(!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."),
                "sub-folder names are plain", text);
        const QString folderPart = folderPartOf(text);
        check(text.startsWith(folderPart), "the folder part begins the text", text);
    }
    return 0;
}
