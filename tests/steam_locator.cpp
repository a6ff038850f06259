// Finding the simulator: Steam's library lists, the Steam folders of a home folder, and the
// simulator folders in them.

#include "content/SimulatorLocator.h"
#include "content/SteamLibraries.h"
#include "content/VdfReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <QSettings>
#include <optional>
#endif

namespace {

const char* const currentForm = R"("libraryfolders"
{
	"0"
	{
		"path"		"/home/spieler/.local/share/Steam"
		"label"		""
		"contentid"		"4711"
		"apps"
		{
			"228980"		"123"
		}
	}
	"1"
	{
		"path"		"/mnt/spiele/SteamLibrary"
		"apps"
		{
			"24010"		"98765"
		}
	}
}
)";

const char* const oldForm = R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1700000000"
	"ContentStatsID"		"-123456"
	"1"		"D:\\SteamLibrary"
	"2"		"E:\\Spiele\\Steam \"neu\""
}
)";

struct VdfCase
{
    const char* name;
    QByteArray text;
    QStringList libraries;
};

class SteamLibraryList : public testing::TestWithParam<VdfCase>
{
};

TEST_P(SteamLibraryList, ListsTheLibrariesOfTheFile)
{
    EXPECT_EQ(libraryFoldersOf(GetParam().text), GetParam().libraries);
}

INSTANTIATE_TEST_SUITE_P(Forms, SteamLibraryList,
    testing::Values(
        VdfCase { "current", currentForm,
            { QStringLiteral("/home/spieler/.local/share/Steam"), QStringLiteral("/mnt/spiele/SteamLibrary") } },
        VdfCase { "old", oldForm, { QStringLiteral("D:\\SteamLibrary"), QStringLiteral("E:\\Spiele\\Steam \"neu\"") } },
        // Comments, Windows line ends, bare tokens and platform conditions are read past.
        VdfCase { "comments",
            "// written by Steam\r\n\"libraryfolders\"\r\n{\r\n\t\"0\" [$LINUX] { path \"/a\" } // the first\r\n"
            "\t\"1\"\t\"/b\"\t[$WIN32]\r\n}\r\n",
            { QStringLiteral("/a"), QStringLiteral("/b") } },
        // A file cut short still yields what it plainly holds.
        VdfCase { "cutShort", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } \"1\" { \"path\" \"/b",
            { QStringLiteral("/a"), QStringLiteral("/b") } },
        VdfCase { "strayBrace", "} \"libraryfolders\" { \"1\" \"/a\" } }", { QStringLiteral("/a") } },
        VdfCase { "keyWithoutValue", "\"libraryfolders\" { \"0\" { \"path\" } \"1\" { \"path\" \"/b\" } }",
            { QStringLiteral("/b") } },
        VdfCase { "nonAscii",
            "\"libraryfolders\" { \"1\" { \"path\" \"/mnt/Spiele/Bibliothèque Žďár\" } "
            "\"2\" \"D:\\\\Jeux \xC3\xA0 moi\" }",
            { QString::fromUtf8("/mnt/Spiele/Biblioth\xC3\xA8que \xC5\xBD\xC4\x8F\xC3\xA1r"),
                QString::fromUtf8("D:\\Jeux \xC3\xA0 moi") } },
        VdfCase { "otherFile", "\"AppState\" { \"appid\" \"24010\" \"installdir\" \"RailWorks\" }", {} },
        VdfCase { "empty", "", {} }),
    [](const testing::TestParamInfo<VdfCase>& info) { return std::string(info.param.name); });

TEST(SteamVdf, KeepsNestingAndUnknownEscapes)
{
    const QList<VdfEntry> entries = parseVdf("\"a\" { \"b\" { \"c\" \"x\\\\y\\qz\" } \"d\" \"1\" }");
    ASSERT_EQ(entries.size(), 1);
    const VdfEntry* b = entries[0].child(QStringLiteral("B"));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isBlock);
    EXPECT_EQ(b->child(QStringLiteral("c"))->value, QStringLiteral("x\\y\\qz"));
    EXPECT_EQ(entries[0].child(QStringLiteral("d"))->value, QStringLiteral("1"));
}

// A home folder of its own, with Steam installations and libraries made in it.
class FakeHome : public testing::Test
{
protected:
    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }

    QString folder(const QString& relative) const
    {
        QDir().mkpath(path(relative));
        return QFileInfo(path(relative)).canonicalFilePath();
    }

    void write(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A library listing in the current form, paths escaped as Steam writes them (in UTF-8); in
    // steamapps/ or, as older clients keep it, in config/.
    void writeLibraryList(const QString& steam, const QStringList& libraries,
        const QString& list = QStringLiteral("steamapps/libraryfolders.vdf")) const
    {
        QByteArray text = "\"libraryfolders\"\n{\n";
        for (qsizetype i = 0; i < libraries.size(); ++i) {
            QByteArray escaped = libraries[i].toUtf8();
            escaped.replace("\\", "\\\\");
            text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + escaped + "\"\n\t}\n";
        }
        text += "}\n";
        write(steam + QLatin1Char('/') + list, text);
    }

    // The simulator in a library; returns its folder.
    QString installSimulator(const QString& library, const QString& program = QStringLiteral("RailWorks.exe")) const
    {
        const QString simulator = library + QStringLiteral("/steamapps/common/RailWorks");
        write(simulator + QLatin1Char('/') + program, "MZ");
        return QFileInfo(path(simulator)).canonicalFilePath();
    }

    SimulatorSearch search() const
    {
        SimulatorSearch s;
        s.platform = HostPlatform::Linux;
        s.homeFolder = dir.path();
        return s;
    }

    QTemporaryDir dir;
};

TEST_F(FakeHome, FindsTheSimulatorInTheSecondLibraryOfNativeSteam)
{
    folder(QStringLiteral(".local/share/Steam"));
    // ~/.steam/steam is a link to the real Steam folder, as the Steam package makes it.
    QDir().mkpath(path(QStringLiteral(".steam")));
    ASSERT_TRUE(QFile::link(path(QStringLiteral(".local/share/Steam")), path(QStringLiteral(".steam/steam"))));
    const QString library = folder(QStringLiteral("Spiele/SteamLibrary"));
    writeLibraryList(QStringLiteral(".local/share/Steam"),
        { path(QStringLiteral(".local/share/Steam")), path(QStringLiteral("Weg/SteamLibrary")), library });
    const QString simulator = installSimulator(QStringLiteral("Spiele/SteamLibrary"));

    const QList<FoundSimulator> found = findSimulators(search());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].folder, QDir::toNativeSeparators(simulator));
    EXPECT_EQ(found[0].program, QDir::toNativeSeparators(simulator + QStringLiteral("/RailWorks.exe")));
    EXPECT_TRUE(found[0].inSteamLibrary);
    // The library that no longer exists is no library; the linked Steam folder counts once.
    EXPECT_EQ(steamLibraries(steamFolderCandidates(HostPlatform::Linux, dir.path())),
        QStringList({ folder(QStringLiteral(".local/share/Steam")), library }));
}

TEST_F(FakeHome, FlatpakAndNativeSteamSharingALibraryGiveOneFind)
{
    const QString shared = folder(QStringLiteral("Spiele/SteamLibrary"));
    installSimulator(QStringLiteral("Spiele/SteamLibrary"));
    folder(QStringLiteral(".local/share/Steam"));
    folder(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam"));
    writeLibraryList(QStringLiteral(".local/share/Steam"), { path(QStringLiteral(".local/share/Steam")), shared });
    // Flatpak's list names the library through a link of its own.
    ASSERT_TRUE(QFile::link(shared, path(QStringLiteral("Bibliothek"))));
    writeLibraryList(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam"),
        { path(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam")),
            path(QStringLiteral("Bibliothek")) });

    EXPECT_EQ(findSimulators(search()).size(), 1);
}

TEST_F(FakeHome, EachSimulatorIsFoundOnceWhereverItLies)
{
    // Snap Steam with the simulator in its own folder (only the 64-bit program), an old-form list
    // naming a second library, and the registry's folder named directly.
    const QString snap = QStringLiteral("snap/steam/common/.local/share/Steam");
    folder(snap);
    const QString inSnap = installSimulator(snap, QStringLiteral("RailWorks64.exe"));
    const QString second = folder(QStringLiteral("Platte2"));
    const QString inSecond = installSimulator(QStringLiteral("Platte2"));
    write(snap + QStringLiteral("/steamapps/libraryfolders.vdf"),
        "\"LibraryFolders\"\n{\n\t\"1\"\t\t\"" + second.toUtf8() + "\"\n}\n");
    write(QStringLiteral("Registry/TS/RailWorks.exe"), "MZ");
    write(QStringLiteral("Leer/steamapps/common/RailWorks/readme.txt"), "kein Programm");

    SimulatorSearch s = search();
    s.simulatorFolders
        = { path(QStringLiteral("Registry/TS")), path(QStringLiteral("Leer/steamapps/common/RailWorks")), inSecond };
    const QList<FoundSimulator> found = findSimulators(s);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].folder, QDir::toNativeSeparators(folder(QStringLiteral("Registry/TS"))));
    EXPECT_FALSE(found[0].inSteamLibrary);
    // Named directly and found in a library again: one find, known to lie in Steam.
    EXPECT_EQ(found[1].folder, QDir::toNativeSeparators(inSecond));
    EXPECT_TRUE(found[1].inSteamLibrary);
    EXPECT_EQ(found[2].folder, QDir::toNativeSeparators(inSnap));
    EXPECT_TRUE(found[2].program.endsWith(QStringLiteral("RailWorks64.exe")));
}

// A library with letters beyond ASCII in its path, listed only in the older config/ list.
TEST_F(FakeHome, FindsTheSimulatorInANonAsciiLibraryListedInConfig)
{
    folder(QStringLiteral(".local/share/Steam"));
    const QString library = folder(QStringLiteral("Spiele/Bibliothek Größe Žďár"));
    writeLibraryList(QStringLiteral(".local/share/Steam"), { library }, QStringLiteral("config/libraryfolders.vdf"));
    const QString simulator = installSimulator(QStringLiteral("Spiele/Bibliothek Größe Žďár"));

    const QList<FoundSimulator> found = findSimulators(search());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].folder, QDir::toNativeSeparators(simulator));
    EXPECT_TRUE(found[0].folder.endsWith(
        QDir::toNativeSeparators(QStringLiteral("/Spiele/Bibliothek Größe Žďár/steamapps/common/RailWorks"))));
    EXPECT_TRUE(found[0].inSteamLibrary);
}

TEST_F(FakeHome, NothingIsFoundInAnEmptyHome)
{
    EXPECT_TRUE(findSimulators(search()).isEmpty());
}

#ifdef _WIN32
// A value of the registry set for one test; the value it had before is put back afterwards (the
// tests run in a Wine prefix of their own, but a player's registry would be left as it was too).
class RegistryValue
{
public:
    RegistryValue(const QString& key, const QString& name, const QString& value)
        : m_key(key)
        , m_name(name)
    {
        QSettings registry(m_key, QSettings::NativeFormat);
        if (registry.contains(m_name))
            m_before = registry.value(m_name);
        registry.setValue(m_name, value);
        registry.sync();
        m_written = registry.status() == QSettings::NoError;
    }
    ~RegistryValue()
    {
        QSettings registry(m_key, QSettings::NativeFormat);
        if (m_before)
            registry.setValue(m_name, *m_before);
        else
            registry.remove(m_name);
    }
    bool written() const { return m_written; }

private:
    QString m_key;
    QString m_name;
    std::optional<QVariant> m_before;
    bool m_written = false;
};

// On Windows the simulator's own key names its folder, and Steam's key the Steam folder whose
// library list is read.
TEST_F(FakeHome, TheRegistryNamesTheSimulatorAndSteam)
{
    write(QStringLiteral("Eigen/TS/RailWorks64.exe"), "MZ");
    const QString steam = folder(QStringLiteral("Valve/Steam"));
    const QString library = folder(QStringLiteral("D/SteamLibrary"));
    writeLibraryList(QStringLiteral("Valve/Steam"), { QDir::toNativeSeparators(library) });
    const QString inLibrary = installSimulator(QStringLiteral("D/SteamLibrary"));

    const RegistryValue installPath(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\RailSimulator.com\\RailWorks"),
        QStringLiteral("install_path"), QDir::toNativeSeparators(path(QStringLiteral("Eigen/TS"))));
    const RegistryValue steamPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
        QStringLiteral("SteamPath"), steam); // Steam writes it with '/'
    ASSERT_TRUE(installPath.written() && steamPath.written());

    const SimulatorSearch search = SimulatorSearch::forThisComputer();
    EXPECT_EQ(search.platform, HostPlatform::Windows);
    const QList<FoundSimulator> found = findSimulators(search);
    ASSERT_GE(found.size(), 2);
    EXPECT_EQ(found[0].folder, QDir::toNativeSeparators(folder(QStringLiteral("Eigen/TS"))));
    EXPECT_TRUE(found[0].program.endsWith(QStringLiteral("\\RailWorks64.exe")));
    EXPECT_FALSE(found[0].inSteamLibrary);
    EXPECT_EQ(found[1].folder, QDir::toNativeSeparators(inLibrary));
    EXPECT_TRUE(found[1].inSteamLibrary);
}
#endif

} // namespace
