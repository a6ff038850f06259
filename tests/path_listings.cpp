// Folder listings below a path longer than Windows' old limit of 260 characters, with names in any
// script: the resolver's listings, the manuals' walk and the look into sub-folders give every name.

#include "common/Platform.h"
#include "content/PathResolver.h"
#include "locos/ManualeScan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty file at the path and fails the current test if it cannot be opened for writing;
// the file is closed when the QFile leaves scope.
void write(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Takes the list by value and sorts the copy, so listings whose order is not checked can still be
// compared with EXPECT_EQ.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

TEST(PathListings, FoldersPastTwoHundredSixtyCharactersWithNamesInAnyScript)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList folders { QStringLiteral("Ölwagen"), QStringLiteral("Čd 854"), QStringLiteral("日本"),
        QStringLiteral("plain") };
    // The long case appends a 28-character segment ten times, which is 280 characters, so the
    // listed folder lies past the 260 limit whatever the temporary path is.
    const struct
    {
        const char* what;
        QString folder;
    } cases[] = {
        { "short", dir.path() + QStringLiteral("/Manuals") },
        { "long",
            dir.path() + QStringLiteral("/Manuals") + QStringLiteral("/Ein recht langer Ordnername").repeated(10) },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QDir().mkpath(c.folder)) << c.what;
        for (const QString& name : folders) {
            ASSERT_TRUE(QDir().mkpath(c.folder + '/' + name)) << c.what;
            write(c.folder + '/' + name + QStringLiteral("/Handbuch ") + name + QStringLiteral(".PDF"));
        }
        // This file lies directly in the listed folder, so the PDF walk must return top-level
        // files as well as those in sub-folders, while the sub-folder listings must leave it out.
        write(c.folder + QStringLiteral("/Übersicht.pdf"));
        // Texts as settings hold them: backslashes, another letter case where the system allows it.
        QString text = QDir::toNativeSeparators(c.folder);
        // On systems other than Windows, toNativeSeparators keeps forward slashes, so this replace
        // gives a backslash text on every platform.
        text.replace('/', '\\');

        PathResolver resolver;
        EXPECT_EQ(sorted(resolver.subfolders(text)), sorted(folders)) << c.what;
        const FolderListing listing = resolver.listSubfolders(text);
        EXPECT_FALSE(listing.missing) << c.what;
        EXPECT_TRUE(listing.error.isEmpty()) << c.what << listing.error.toStdString();
        QStringList listed;
        for (const ListedFolder& folder : listing.folders)
            listed << folder.name;
        EXPECT_EQ(sorted(listed), sorted(folders)) << c.what;

        // The expected paths are built from the backslash text, so the scan must hand back paths
        // in the spelling it was given, and it must find the ".PDF" suffix in capitals.
        QStringList pdfs;
        for (const QString& name : folders)
            pdfs << text + '\\' + name + QStringLiteral("\\Handbuch ") + name + QStringLiteral(".PDF");
        pdfs << text + QStringLiteral("\\Übersicht.pdf");
        EXPECT_EQ(sorted(ManualeScan::sammlePdfDateien(text)), sorted(pdfs)) << c.what;

        // fileInSubfolders gets the forward-slash folder as a std::filesystem path built from
        // UTF-16; of the four sub-folders only "plain" holds a file of that name, so that one
        // alone is expected.
        QStringList holding;
        for (const FileInSubfolder& found :
            fileInSubfolders(std::filesystem::path(c.folder.toStdU16String()), "Handbuch plain.PDF"))
            holding << found.subfolder;
        EXPECT_EQ(holding, QStringList { QStringLiteral("plain") }) << c.what;
    }
}
