#include "TestContext.h"
#include "app/Relocation.h"
#include "app/ui/TFrmMain.h"
#include "archive_Fixtures.h"
#include "content/FileOperations.h"
#include "content/RouteOutFolder.h"
#include "fileops_Tree.h"
#include "scenarios/EditorActions.h"

#include <QFileInfo>
#include <QPushButton>
#include <functional>
#include <optional>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using tree::snapshot;
using tree::writeFile;

namespace {

// Works in another folder until the end of the scope, also when an assertion ends the test early.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& folder)
        : m_before(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(m_before); }

private:
    QString m_before;
};

const QString fehlgeschlagen = QStringLiteral("Bewegung fehlgeschlagen");

class Relocation : public testing::Test
{
protected:
    Relocation()
    {
        writeFile(routes + QStringLiteral("/R1/RouteProperties.xml"), "r1");
        writeFile(routes + QStringLiteral("/R2/Scenarios/S1/ScenarioProperties.xml"), "s1");
        QDir().mkpath(out);
        t.settings.RWVerzeichnis = rw;
    }

    void saveRouteOut(const QString& routeOut)
    {
        t.con.execute(QStringLiteral("DELETE FROM SystemDaten"));
        t.con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut) VALUES (:RW, :Out)"),
            { { QStringLiteral("RW"), rw }, { QStringLiteral("Out"), routeOut } });
    }

    // Both folders the moves touch (the program folder with its database is left out).
    QList<QMap<QString, QByteArray>> trees() const { return { snapshot(rw), snapshot(out) }; }

    void click(RelocationDirection direction) { relocateAllRoutes(t.context, direction, operations); }

    TestContext t;
    QString rw = t.folder(QStringLiteral("RailWorks"));
    QString routes = rw + QStringLiteral("/Content/Routes");
    QString out = t.folder(QStringLiteral("Ausgelagert"));
    FileOperations operations { t.dialogs };
};

TEST_F(Relocation, MovesAllRoutesOutAndBackWithTheQuestionsAndMessages)
{
    const auto before = snapshot(routes);
    saveRouteOut(out + QLatin1Char('\\'));
    t.dialogs.answer(DialogAnswer::Yes);
    click(RelocationDirection::Out);
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Routen auslagern"));
    EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Sollen alle Routen ausgelagert werden ?"));
    EXPECT_EQ(t.dialogs.shown()[0].buttons, QStringList({ QStringLiteral("Ja"), QStringLiteral("Nein") }));
    EXPECT_EQ(t.dialogs.shown()[1].kind, QStringLiteral("message"));
    EXPECT_EQ(t.dialogs.shown()[1].text, QStringLiteral("Alle Routen erfolgreich ausgelagert !"));
    EXPECT_TRUE(snapshot(routes).isEmpty());
    EXPECT_EQ(snapshot(out), before);

    // Without a trailing separator the folder is the same.
    saveRouteOut(out);
    t.dialogs.clear();
    t.dialogs.answer(DialogAnswer::Yes);
    click(RelocationDirection::Back);
    EXPECT_EQ(t.dialogs.texts(),
        QStringList({ QStringLiteral("Sollen alle Routen wieder eingelagert werden ?"),
            QStringLiteral("Alle Routen erfolgreich eingelagert !") }));
    EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Routen Einlagern"));
    EXPECT_EQ(snapshot(routes), before);
    EXPECT_TRUE(snapshot(out).isEmpty());
}

TEST_F(Relocation, NeinMovesNothingAndSaysNothingMore)
{
    saveRouteOut(out);
    const auto before = trees();
    for (RelocationDirection direction : { RelocationDirection::Out, RelocationDirection::Back }) {
        t.dialogs.clear();
        t.dialogs.answer(DialogAnswer::No);
        click(direction);
        EXPECT_EQ(t.dialogs.shown().size(), 1);
        EXPECT_EQ(trees(), before);
    }
}

TEST_F(Relocation, FailedMoveIsReported)
{
    saveRouteOut(t.dir.path() + QStringLiteral("\\Fehlt\\"));
    t.dialogs.answer(DialogAnswer::Yes);
    click(RelocationDirection::Back);
    EXPECT_TRUE(t.dialogs.texts().last().startsWith(fehlgeschlagen));
    EXPECT_TRUE(t.dialogs.texts().last().contains(QStringLiteral("Fehlt")));
}

TEST_F(Relocation, AFailedMoveSaysWhatFailedAndWhereTheFilesAre)
{
    saveRouteOut(out);
    writeFile(out + QStringLiteral("/R2/Scenarios/S1/ScenarioProperties.xml"), "anders");
    t.dialogs.answer(DialogAnswer::Yes);
    t.dialogs.answer(DialogAnswer::Cancel); // to the replace question
    click(RelocationDirection::Out);
    ASSERT_EQ(t.dialogs.shown().size(), 3);
    EXPECT_EQ(t.dialogs.shown()[1].title, QStringLiteral("Datei ersetzen"));
    const QString message = t.dialogs.texts().last();
    EXPECT_TRUE(message.startsWith(fehlgeschlagen)) << message.toStdString();
    for (const QString& named : { QStringLiteral("ScenarioProperties.xml"), out, routes })
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(named)))
            << named.toStdString() << " in " << message.toStdString();
}

// "Nein" to a replace question keeps both files: the route then lies partly in both folders, which
// is no success; the message names each file kept twice.
TEST_F(Relocation, NeinToAReplaceQuestionSaysWhatStayedWhere)
{
    const QString kept = QStringLiteral("R2/Scenarios/S1/ScenarioProperties.xml");
    const struct
    {
        const char* name;
        RelocationDirection direction;
        int conflicts;
        QStringList listed; // lines after the first, '/' for the separator
    } cases[] = {
        { "Auslagern", RelocationDirection::Out, 1, { kept } },
        { "Einlagern", RelocationDirection::Back, 1, { kept } },
        { "many files", RelocationDirection::Out, 12,
            { QStringLiteral("R1/K01.txt"), QStringLiteral("R1/K02.txt"), QStringLiteral("R1/K03.txt"),
                QStringLiteral("R1/K04.txt"), QStringLiteral("R1/K05.txt"), QStringLiteral("R1/K06.txt"),
                QStringLiteral("R1/K07.txt"), QStringLiteral("R1/K08.txt"), QStringLiteral("R1/K09.txt"),
                QStringLiteral("R1/K10.txt"), QStringLiteral("und 2 weitere") } },
    };
    saveRouteOut(out);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(routes).removeRecursively();
        QDir(out).removeRecursively();
        QDir().mkpath(routes);
        QDir().mkpath(out);
        t.dialogs.clear();
        const bool back = c.direction == RelocationDirection::Back;
        const QString from = back ? out : routes;
        const QString to = back ? routes : out;
        writeFile(from + QStringLiteral("/R1/RouteProperties.xml"), "r1");
        QStringList names;
        if (c.conflicts == 1)
            names << kept;
        for (int i = 1; c.conflicts > 1 && i <= c.conflicts; ++i)
            names << QStringLiteral("R1/K%1.txt").arg(i, 2, 10, QLatin1Char('0'));
        for (const QString& name : names) {
            writeFile(from + QLatin1Char('/') + name, "neu");
            writeFile(to + QLatin1Char('/') + name, "alt");
        }
        t.dialogs.answer(DialogAnswer::Yes);
        t.dialogs.answer(c.conflicts == 1 ? DialogAnswer::No : DialogAnswer::NoToAll);
        click(c.direction);

        const QString message = t.dialogs.texts().last();
        EXPECT_FALSE(message.contains(QStringLiteral("erfolgreich"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("\"Nein\""))) << message.toStdString();
        QStringList lines = message.split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), c.listed.size() + 1);
        const QString head = lines.mid(0, lines.size() - c.listed.size()).join(QLatin1Char(' '));
        EXPECT_TRUE(head.contains(QDir::toNativeSeparators(from))) << head.toStdString();
        EXPECT_TRUE(head.contains(QDir::toNativeSeparators(to))) << head.toStdString();
        QStringList expected;
        for (const QString& line : c.listed)
            expected << QDir::toNativeSeparators(line);
        EXPECT_EQ(lines.mid(lines.size() - c.listed.size()), expected);
        // Both files are still there: the new one at its source, the old one untouched.
        for (const QString& name : names) {
            EXPECT_EQ(snapshot(from).value(name), "neu") << name.toStdString();
            EXPECT_EQ(snapshot(to).value(name), "alt") << name.toStdString();
        }
        EXPECT_EQ(snapshot(to).value(QStringLiteral("R1/RouteProperties.xml")), "r1");
    }
}

// What a cross-disk move killed in the middle leaves: the copies made so far complete under their
// names (their sources not yet removed) and a cut copy under its temporary name.
TEST_F(Relocation, EinlagernAfterAKilledMoveLosesNoFile)
{
    QByteArray archive(5 * 1024 * 1024 + 3, 'p');
    archive[0] = 'P';
    writeFile(routes + QStringLiteral("/R1/Gross.ap"), archive);
    const auto before = snapshot(routes);
    saveRouteOut(out);
    writeFile(out + QStringLiteral("/R1/RouteProperties.xml"), "r1");
    writeFile(out + QStringLiteral("/R2/Scenarios/S1/ScenarioProperties.xml"), "s1");
    writeFile(out + QStringLiteral("/R1/.Gross.ap.fkpart"), archive.left(1024 * 1024));

    operations.setForceCopy(true);
    t.dialogs.answer(DialogAnswer::Yes);
    t.dialogs.answer(DialogAnswer::YesToAll);
    click(RelocationDirection::Back);
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Alle Routen erfolgreich eingelagert !"));
    EXPECT_EQ(t.dialogs.shown().size(), 3); // one replace question for all files
    EXPECT_EQ(snapshot(routes), before);
    EXPECT_TRUE(snapshot(out).isEmpty());
}

// A folder for moved-out routes that holds other things (a home folder, say) gives back only its
// routes: loose, packed, or the scenarios "Diese Aufgabe spielen" moved out of one.
TEST_F(Relocation, EinlagernTakesOnlyRoutes)
{
    const QString home = t.folder(QStringLiteral("home"));
    saveRouteOut(home);
    writeFile(home + QStringLiteral("/Lose/RouteProperties.xml"), "lose");
    archive_test::makeZip(
        home + QStringLiteral("/Gepackt/Route.AP"), { { QStringLiteral("RouteProperties.xml"), "gepackt" } });
    writeFile(home + QStringLiteral("/R2/Scenarios/S2/ScenarioProperties.xml"), "s2");
    QStringList others { QStringLiteral(".config"), QStringLiteral("Documents"), QStringLiteral("Leer"),
        QStringLiteral("notiz.txt"), QStringLiteral("Szenarien") };
    others.sort();
    writeFile(home + QStringLiteral("/.config/x.conf"), "x");
    writeFile(home + QStringLiteral("/Documents/Brief.txt"), "brief");
    QDir().mkpath(home + QStringLiteral("/Leer"));
    writeFile(home + QStringLiteral("/notiz.txt"), "notiz");
    writeFile(home + QStringLiteral("/Szenarien/Scenarios/S9/ScenarioProperties.xml"), "kein Ordner allein");
    writeFile(home + QStringLiteral("/Szenarien/Anderes.txt"), "anderes");
    const auto othersBefore = snapshot(home);

    t.dialogs.answer(DialogAnswer::Yes);
    click(RelocationDirection::Back);
    ASSERT_EQ(t.dialogs.shown().size(), 3);
    EXPECT_EQ(t.dialogs.texts()[1], QStringLiteral("Alle Routen erfolgreich eingelagert !"));
    const QStringList lines = t.dialogs.texts()[2].split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("keine Routen"))) << lines[0].toStdString();
    QStringList named = lines.mid(1);
    named.sort();
    EXPECT_EQ(named, others);

    const auto inSimulator = snapshot(routes);
    EXPECT_EQ(inSimulator.value(QStringLiteral("Lose/RouteProperties.xml")), "lose");
    EXPECT_TRUE(inSimulator.contains(QStringLiteral("Gepackt/Route.AP")));
    EXPECT_EQ(inSimulator.value(QStringLiteral("R2/Scenarios/S2/ScenarioProperties.xml")), "s2");
    auto othersAfter = othersBefore;
    othersAfter.removeIf([](QMap<QString, QByteArray>::iterator entry) {
        return entry.key().startsWith(QStringLiteral("Lose")) || entry.key().startsWith(QStringLiteral("Gepackt"))
            || entry.key().startsWith(QStringLiteral("R2"));
    });
    EXPECT_EQ(snapshot(home), othersAfter);
}

// What an Auslagern killed in the middle leaves in RouteOut: route folders copied in part, their
// sources still whole in the simulator. They stay, and are named as incomplete, not as "no route".
TEST_F(Relocation, EinlagernLeavesAHalfCopiedRouteAndCallsItIncomplete)
{
    saveRouteOut(out);
    writeFile(out + QStringLiteral("/R1/.RouteProperties.xml.fkpart"), "r"); // cut while copying
    writeFile(out + QStringLiteral("/R3/Networks/Track Tiles/+000000+000000.bin"), "kachel");
    writeFile(out + QStringLiteral("/R3/Scenarios/S7/ScenarioProperties.xml"), "s7");
    writeFile(out + QStringLiteral("/notiz.txt"), "notiz");
    const auto before = trees();

    t.dialogs.answer(DialogAnswer::Yes);
    click(RelocationDirection::Back);
    ASSERT_EQ(t.dialogs.shown().size(), 3);
    const QStringList parts = t.dialogs.texts()[2].split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(parts.size(), 2) << t.dialogs.texts()[2].toStdString();
    QStringList incomplete = parts[0].split(QStringLiteral("\r\n"));
    EXPECT_TRUE(incomplete[0].contains(QStringLiteral("unvollständig"))) << incomplete[0].toStdString();
    EXPECT_TRUE(incomplete[0].contains(QStringLiteral("abgebrochen"))) << incomplete[0].toStdString();
    EXPECT_EQ(incomplete.mid(1), QStringList({ QStringLiteral("R1"), QStringLiteral("R3") }));
    const QStringList others = parts[1].split(QStringLiteral("\r\n"));
    EXPECT_TRUE(others[0].contains(QStringLiteral("keine Routen"))) << others[0].toStdString();
    EXPECT_EQ(others.mid(1), QStringList { QStringLiteral("notiz.txt") });
    EXPECT_EQ(trees(), before);
}

// The simulator's route folder a link to another disk (/data/Routes), or RouteOut that folder reached
// by another name: the folders are compared where they really lie. Such a RouteOut would take
// the routes into themselves, or could never give them back.
TEST_F(Relocation, RefusesARouteOutThatMeetsTheRouteFolderWhereItReallyLies)
{
    const QString data = t.folder(QStringLiteral("data"));
    ASSERT_TRUE(QDir().rename(routes, data + QStringLiteral("/Routes")));
    ASSERT_TRUE(QFile::link(data + QStringLiteral("/Routes"), routes));
    ASSERT_TRUE(QFile::link(data + QStringLiteral("/Routes"), t.dir.path() + QStringLiteral("/Umweg")));
    const auto before = snapshot(data);
    const QString cases[] = {
        data + QStringLiteral("\\Routes\\"), // the link's other name
        t.dir.path() + QStringLiteral("\\Umweg\\"), // a second link to it
        data + QLatin1Char('\\'), // holds it
        data + QStringLiteral("\\Routes\\Aus\\"), // lies in it
    };
    for (const QString& routeOut : cases) {
        for (RelocationDirection direction : { RelocationDirection::Out, RelocationDirection::Back }) {
            SCOPED_TRACE(routeOut.toStdString());
            saveRouteOut(routeOut);
            t.dialogs.clear();
            click(direction);
            ASSERT_EQ(t.dialogs.shown().size(), 1);
            EXPECT_TRUE(t.dialogs.texts()[0].contains(QStringLiteral("Routenordner des Simulators")))
                << t.dialogs.texts()[0].toStdString();
            EXPECT_TRUE(t.dialogs.texts()[0].contains(QDir::toNativeSeparators(data + QStringLiteral("/Routes"))))
                << t.dialogs.texts()[0].toStdString();
            EXPECT_EQ(snapshot(data), before);
        }
    }

    // A folder beside it takes the routes out and gives them back.
    saveRouteOut(data + QStringLiteral("\\Aus\\"));
    t.dialogs.clear();
    t.dialogs.answer(DialogAnswer::Yes);
    click(RelocationDirection::Out);
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Alle Routen erfolgreich ausgelagert !"));
    t.dialogs.answer(DialogAnswer::Yes);
    click(RelocationDirection::Back);
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Alle Routen erfolgreich eingelagert !"));
    auto after = snapshot(data);
    EXPECT_EQ(after.take(QStringLiteral("Aus")), "dir");
    EXPECT_EQ(after, before);
}

#ifdef Q_OS_LINUX
// The check's answer where the folder is mounted a second time at the mount point (a bind mount),
// asked in a child process with mounts of its own, so the second mount ends with it and no other
// process sees it. Nothing when the system allows no such mount here.
std::optional<QString> answerWithSecondMount(
    const QString& folder, const QString& mountPoint, const std::function<QString()>& check)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const auto writeFile = [](const char* path, const std::string& text) {
            const int file = open(path, O_WRONLY);
            const bool written = file >= 0 && write(file, text.data(), text.size()) == ssize_t(text.size());
            if (file >= 0)
                close(file);
            return written;
        };
        // Root may make mounts of its own; anyone else through a user namespace, where allowed.
        bool own = unshare(CLONE_NEWNS) == 0;
        if (!own) {
            const std::string uid = std::to_string(getuid());
            const std::string gid = std::to_string(getgid());
            own = unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeFile("/proc/self/setgroups", "deny")
                && writeFile("/proc/self/uid_map", "0 " + uid + " 1")
                && writeFile("/proc/self/gid_map", "0 " + gid + " 1");
        }
        if (!own || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount(QFile::encodeName(folder).constData(), QFile::encodeName(mountPoint).constData(), nullptr, MS_BIND,
                   nullptr)
                != 0)
            _exit(2);
        const QByteArray answer = check().toUtf8();
        const bool sent = write(channel[1], answer.constData(), answer.size()) == answer.size();
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(answer);
}

// The same folder reached by a second mount has another path, so only its identity on the disk
// tells it is the route folder, or holds it.
TEST_F(Relocation, RefusesARouteOutThatIsTheRouteFolderMountedAgain)
{
    const QString second = t.folder(QStringLiteral("Zweite"));
    const struct
    {
        QString mounted;
        QString routeOut;
    } cases[] = {
        { routes, second + QLatin1Char('\\') },
        { routes, second + QStringLiteral("\\Aus\\") }, // not made yet
        { rw + QStringLiteral("/Content"), second },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routeOut.toStdString() + " on " + c.mounted.toStdString());
        const std::optional<QString> refusal = answerWithSecondMount(
            c.mounted, second, [&] { return routeOutRefusal(c.routeOut, rw, t.programFolder); });
        if (!refusal)
            GTEST_SKIP() << "this system allows no second mount of a folder";
        EXPECT_TRUE(refusal->contains(QStringLiteral("Routenordner des Simulators"))) << refusal->toStdString();
    }
    EXPECT_TRUE(QDir(second).isEmpty());
}
#endif

// "Diese Aufgabe spielen" moves every entry of the route folder out, but "Alle Routen Einlagern"
// brings back only routes: the message says so and names what stays.
TEST_F(Relocation, PlayAloneSaysWhatEinlagernBringsBack)
{
    saveRouteOut(out);
    writeFile(routes + QStringLiteral("/Liesmich.txt"), "liesmich");
    EditorScenario scenario;
    scenario.RoutenNummer = QStringLiteral("R9"); // no route: the play stops after moving all out
    scenario.ScenarioNummer = QStringLiteral("S9");
    scenario.RWVerzeichnis = rw;
    playThisScenario(t.context, scenario, operations);
    ASSERT_EQ(t.dialogs.shown().size(), 1);
    const QString message = t.dialogs.texts()[0];
    EXPECT_FALSE(message.contains(QStringLiteral("alles"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("kommen die Routen"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("\r\nLiesmich.txt"))) << message.toStdString();

    // As said: the routes come back, the note stays.
    t.dialogs.clear();
    t.dialogs.answer(DialogAnswer::Yes);
    click(RelocationDirection::Back);
    EXPECT_EQ(snapshot(out), (QMap<QString, QByteArray> { { QStringLiteral("Liesmich.txt"), "liesmich" } }));
    EXPECT_TRUE(snapshot(routes).contains(QStringLiteral("R1/RouteProperties.xml")));
}

TEST_F(Relocation, RefusesWithoutSavedPathsOrWithAnUnusableRouteOut)
{
    click(RelocationDirection::Out);
    ASSERT_EQ(t.dialogs.shown().size(), 1);
    EXPECT_EQ(t.dialogs.shown()[0].kind, QStringLiteral("warning"));
    EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Es wurden noch keine Daten Aktualisiert."));

    const auto before = trees();
    const struct
    {
        QString routeOut;
        const char* message;
    } cases[] = {
        { QString(), "kein Ordner" },
        { QStringLiteral("   "), "kein Ordner" },
        { rw + QStringLiteral("\\content\\routes\\Aus\\"), "nicht im Routenordner" },
        { rw + QStringLiteral("\\Content\\Routes\\"), "nicht im Routenordner" },
        { rw + QStringLiteral("\\Content\\Routes\\R1\\..\\"), "nicht im Routenordner" },
        { rw + QLatin1Char('\\'), "nicht im Routenordner" },
        // Relative texts would depend on the folder the program started in.
        { QStringLiteral(".\\"), "vollständigem Pfad" },
        { QStringLiteral("Ausgelagert\\"), "vollständigem Pfad" },
        { QStringLiteral("..\\home"), "vollständigem Pfad" },
        // The simulator's other folders, and the folders holding the simulator or the program.
        { rw + QStringLiteral("\\Assets\\"), "nicht im Routenordner" },
        { t.dir.path(), "nicht im Routenordner" },
        { t.programFolder, "Fahrkontors" },
        { t.programFolder + QStringLiteral("Routen\\"), "Fahrkontors" },
        // A disk that is not there: only the last folder may be missing, or it would be made on
        // the system's disk.
        { t.dir.path() + QStringLiteral("\\Stick\\RoutesOut\\"), "RouteOut ist nicht erreichbar" },
    };
    // Started from a home folder: nothing of it may move.
    const QString home = t.folder(QStringLiteral("home"));
    writeFile(home + QStringLiteral("/.config/x.conf"), "x");
    writeFile(home + QStringLiteral("/Documents/Brief.txt"), "brief");
    const auto homeBefore = snapshot(home);
    {
        const WorkingFolder inHome(home); // relative texts would land here
        for (const auto& c : cases) {
            for (RelocationDirection direction : { RelocationDirection::Out, RelocationDirection::Back }) {
                saveRouteOut(c.routeOut);
                t.dialogs.clear();
                click(direction);
                ASSERT_EQ(t.dialogs.shown().size(), 1) << c.routeOut.toStdString();
                EXPECT_EQ(t.dialogs.shown()[0].kind, QStringLiteral("message"));
                EXPECT_TRUE(t.dialogs.shown()[0].text.contains(QString::fromUtf8(c.message)))
                    << c.routeOut.toStdString();
                EXPECT_EQ(trees(), before);
                EXPECT_EQ(snapshot(home), homeBefore);
                EXPECT_TRUE(QFileInfo::exists(t.programFolder + QStringLiteral("FKD.s3db")));
            }
        }
    }
    EXPECT_FALSE(QFileInfo::exists(t.dir.path() + QStringLiteral("/Stick")));

    // The setting counts as soon as it is saved, without reloading the settings in memory.
    saveRouteOut(out);
    t.dialogs.clear();
    t.dialogs.answer(DialogAnswer::Yes);
    click(RelocationDirection::Out);
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Alle Routen erfolgreich ausgelagert !"));
    EXPECT_TRUE(t.settings.RouteOut.isEmpty());
}

TEST_F(Relocation, MainWindowButtonsMoveTheRoutes)
{
    saveRouteOut(out + QLatin1Char('\\'));
    TFrmMain window(t.context);
    ASSERT_TRUE(window.starte());
    const auto before = trees();
    t.dialogs.clear();
    t.dialogs.answer(DialogAnswer::Yes);
    window.findChild<QPushButton*>(QStringLiteral("ColorButton10"))->click();
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Alle Routen erfolgreich ausgelagert !"));
    EXPECT_TRUE(snapshot(routes).isEmpty());
    t.dialogs.answer(DialogAnswer::Yes);
    window.findChild<QPushButton*>(QStringLiteral("ColorButton11"))->click();
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Alle Routen erfolgreich eingelagert !"));
    EXPECT_EQ(trees(), before);
}

} // namespace
