// Starting the simulator through Steam on Linux, and proposing the simulator found on the first
// start and from the configuration window's "Suchen".

#include "ScenarioRows.h"
#include "TestContext.h"

#include "app/FirstStart.h"
#include "app/ui/TFrmKonfig.h"
#include "app/ui/TFrmMain.h"
#include "content/SteamStart.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a Linux start environment from the fields in their declared order. An empty steam or
// opener stands for that program being absent in the cases below, and inLibrary is set only in
// linuxEmptyFoundInSteam.
SimulatorStartEnvironment onLinux(const QString& steam, const QString& opener, bool inLibrary = false)
{
    return { HostPlatform::Linux, steam, opener, inLibrary };
}

// One row of the table: the stored simulator path, the environment it is planned for, and the way,
// program and arguments the plan must hold. The name becomes the test's suffix through the lambda
// given to the instantiation.
struct StartCase
{
    const char* name;
    QString pfadTS;
    SimulatorStartEnvironment environment;
    SimulatorStartWay way;
    QString program;
    QStringList arguments;
};

class SimulatorStart : public testing::TestWithParam<StartCase>
{
};

TEST_P(SimulatorStart, ChoosesTheWayForThePlatform)
{
    const StartCase& c = GetParam();
    // The plan comes only from the path and the environment handed in, so each row needs no window
    // or database.
    const SimulatorStartPlan plan = planeSimulatorStart(c.pfadTS, c.environment);
    EXPECT_EQ(plan.way, c.way);
    EXPECT_EQ(plan.start.program, c.program);
    EXPECT_EQ(plan.start.arguments, c.arguments);
}

const QString steam = QStringLiteral("/usr/bin/steam");
const QString opener = QStringLiteral("/usr/bin/xdg-open");
const QStringList applaunch = { QStringLiteral("-applaunch"), QStringLiteral("24010") };
const QStringList url = { QStringLiteral("steam://rungameid/24010") };
const QString exe = QStringLiteral("/home/s/.local/share/Steam/steamapps/common/RailWorks/RailWorks.exe");

// On Linux a RailWorks program, even a Windows path in capitals, goes to steam with -applaunch.
// Without steam it goes to the opener with the link, and without either the way is NoSteam. An
// empty path uses Steam only when inLibrary is set, and otherwise gives Program. A script of one's
// own gives Program, and so does Windows even with steam and opener present; each Program row
// expects an empty program and arguments.
INSTANTIATE_TEST_SUITE_P(Ways, SimulatorStart,
    testing::Values(StartCase { "linuxSteam", exe, onLinux(steam, opener), SimulatorStartWay::Steam, steam, applaunch },
        StartCase { "linuxWindowsPath", QStringLiteral("C:\\TS\\RailWorks64.EXE"), onLinux(steam, {}),
            SimulatorStartWay::Steam, steam, applaunch },
        StartCase { "linuxUrl", exe, onLinux({}, opener), SimulatorStartWay::Steam, opener, url },
        StartCase { "linuxNoSteam", exe, onLinux({}, {}), SimulatorStartWay::NoSteam, {}, {} },
        StartCase {
            "linuxEmptyFoundInSteam", {}, onLinux(steam, opener, true), SimulatorStartWay::Steam, steam, applaunch },
        StartCase { "linuxEmptyNotFound", {}, onLinux(steam, opener), SimulatorStartWay::Program, {}, {} },
        StartCase { "linuxOwnScript", QStringLiteral("/home/s/bin/ts-starten.sh"), onLinux(steam, opener),
            SimulatorStartWay::Program, {}, {} },
        StartCase { "windows", QStringLiteral("C:\\TS\\RailWorks.exe"), { HostPlatform::Windows, steam, opener, true },
            SimulatorStartWay::Program, {}, {} }),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The environment of every start in one test, restored afterwards.
struct FixedEnvironment
{
    explicit FixedEnvironment(const SimulatorStartEnvironment& environment)
    {
        setSimulatorStartEnvironmentForTesting(environment);
    }
    // The destructor clears with std::nullopt rather than bringing back an earlier value, so each
    // test keeps one alive at a time in a block of its own.
    ~FixedEnvironment() { setSimulatorStartEnvironmentForTesting(std::nullopt); }
};

// A fatal assertion in a void helper leaves only the helper, so the calling test goes on. The
// streamed name shows which button was missing.
void klicke(QWidget& w, const char* name)
{
    auto* button = w.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

TEST(SteamStart, TsStartenOnLinuxAsksSteamOrSaysThatItIsMissing)
{
    TestContext t;
    // The stored PfadTS is the RailWorks program below a Steam library, so with steam present the
    // button must ask Steam rather than start the file.
    t.con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis, PfadTS) VALUES (:rw, :ts)"),
        { { QStringLiteral("rw"), QStringLiteral("/spiele/RailWorks") }, { QStringLiteral("ts"), exe } });
    scenariorows::addScenario(t.con, QStringLiteral("R1S1"), QStringLiteral("R1"), std::nullopt, {});
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    {
        FixedEnvironment environment(onLinux(steam, opener));
        klicke(w, "StartTS");
        ASSERT_EQ(t.dialogs.started().size(), 1);
        EXPECT_EQ(t.dialogs.started()[0].program, steam);
        EXPECT_EQ(t.dialogs.started()[0].arguments, applaunch);
        EXPECT_TRUE(t.dialogs.shown().isEmpty());
    }
    // Cleared so the second block checks only what its own click records.
    t.dialogs.clear();
    {
        FixedEnvironment environment(onLinux({}, {}));
        klicke(w, "StartTS");
        EXPECT_TRUE(t.dialogs.started().isEmpty());
        EXPECT_EQ(t.dialogs.texts(), QStringList { keinSteamText() });
    }
}

TEST(SteamStart, TheOtherWindowsStartTheSimulatorTheSameWay)
{
    ScriptedDialogs dialogs;
    {
        FixedEnvironment environment(onLinux({}, opener));
        StarteSimulator(dialogs, exe, StartVariant::OtherWindow);
    }
    {
        // Windows keeps starting the program file, with the other windows' empty parameter.
        FixedEnvironment environment({ HostPlatform::Windows, steam, opener, true });
        StarteSimulator(dialogs, QStringLiteral("C:\\TS\\RailWorks.exe"), StartVariant::OtherWindow);
    }
    ASSERT_EQ(dialogs.started().size(), 2);
    EXPECT_EQ(dialogs.started()[0].program, opener);
    EXPECT_EQ(dialogs.started()[0].arguments, url);
    EXPECT_TRUE(dialogs.started()[1].program.endsWith(QStringLiteral("RailWorks.exe")));
    // Exactly one argument, an empty string, not an empty list.
    EXPECT_EQ(dialogs.started()[1].arguments, QStringList { QString() });
}

// A program whose home folder holds the simulator in a Steam library, with the main window and the
// configuration window started as the program starts them.
class FirstStart : public testing::Test
{
protected:
    FirstStart()
    {
        // The search is aimed at a fake home below the test context's folder, so only Steam
        // folders made there can be found.
        search.platform = HostPlatform::Linux;
        search.homeFolder = t.folder(QStringLiteral("home"));
    }

    // The simulator in a Steam library below the fake home; returns what the search finds for it.
    void installSimulator(const QString& library)
    {
        const QString folder
            = t.folder(QStringLiteral("home/") + library + QStringLiteral("/steamapps/common/RailWorks"));
        // Opening for writing creates an empty RailWorks.exe when this object goes out of scope;
        // the searches in these tests find the folder by that file alone.
        QFile program(folder + QStringLiteral("/RailWorks.exe"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    }

    // The main window is started first. The configuration window is then made as its child and
    // given the fake search before the main window receives it, so its "Suchen" looks in the fake
    // home too.
    void start()
    {
        ASSERT_TRUE(w.starte());
        konfig = std::make_unique<TFrmKonfig>(t.context, &w);
        konfig->setzeSimulatorSuche(search);
        w.setzeKonfiguration(konfig.get());
    }

    QString field(QWidget& window, const char* name) const
    {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }

    const ShownDialog* question() const
    {
        // Returns the first dialog of kind "frage", or null when none was shown.
        for (const ShownDialog& shown : t.dialogs.shown()) {
            if (shown.kind == QStringLiteral("frage"))
                return &shown;
        }
        return nullptr;
    }

    // Declared before w because w is built from t.context. konfig is declared last, so it is
    // destroyed first and leaves its parent w before w goes.
    TestContext t;
    SimulatorSearch search;
    TFrmMain w { t.context };
    std::unique_ptr<TFrmKonfig> konfig;
};

TEST_F(FirstStart, OneFindIsProposedAndOnJaStoredAsTheConfigurationStoresIt)
{
    installSimulator(QStringLiteral(".local/share/Steam"));
    start();
    const QList<FoundSimulator> funde = findSimulators(search);
    ASSERT_EQ(funde.size(), 1);

    // The answer is queued before the call because the question is asked during it.
    t.dialogs.answer(DialogAnswer::Yes);
    w.ersterStart(funde);

    const ShownDialog* frage = question();
    ASSERT_NE(frage, nullptr);
    EXPECT_EQ(
        frage->text, QStringLiteral("Train Simulator gefunden in %1. Diesen Ordner verwenden?").arg(funde[0].folder));
    EXPECT_EQ(frage->buttons, QStringList({ QStringLiteral("Ja"), QStringLiteral("Nein") }));
    const Settings stored = Settings::load(t.con);
    EXPECT_EQ(stored.RWVerzeichnis, funde[0].folder);
    EXPECT_EQ(stored.PfadTS, funde[0].program);
    EXPECT_EQ(t.settings.RWVerzeichnis, funde[0].folder);
    EXPECT_EQ(t.settings.PfadTS, funde[0].program);
    // Storing adds exactly one row to Systemdaten, and the folder reaches both the main window's
    // field and the configuration window's field.
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")), 1);
    EXPECT_EQ(field(w, "Edit1"), funde[0].folder);
    EXPECT_EQ(field(*konfig, "RailworksPfad"), funde[0].program);
    EXPECT_TRUE(t.dialogs.modalWindows().isEmpty());
}

TEST_F(FirstStart, StoringKeepsTheOtherPathsAndAProgramAlreadySet)
{
    t.con.execute(QStringLiteral("INSERT INTO Systemdaten (PfadTS, TextEditor, RouteOut) VALUES ('/eigen/ts.sh', "
                                 "'/usr/bin/kate', '/out/')"));
    // A further Steam folder below the home; the find there still fills RWVerzeichnis.
    installSimulator(QStringLiteral(".steam/debian-installation"));
    start();
    t.dialogs.answer(DialogAnswer::Yes);
    w.ersterStart(findSimulators(search));

    const Settings stored = Settings::load(t.con);
    EXPECT_FALSE(stored.RWVerzeichnis.isEmpty());
    // The PfadTS already set wins over the found program, and TextEditor and RouteOut are kept.
    EXPECT_EQ(stored.PfadTS, QStringLiteral("/eigen/ts.sh"));
    EXPECT_EQ(stored.TextEditor, QStringLiteral("/usr/bin/kate"));
    EXPECT_EQ(stored.RouteOut, QStringLiteral("/out/"));
}

TEST_F(FirstStart, NeinNoFindOrAFolderAlreadySetStoreNothing)
{
    installSimulator(QStringLiteral(".local/share/Steam"));
    start();
    const QList<FoundSimulator> funde = findSimulators(search);

    t.dialogs.answer(DialogAnswer::No);
    w.ersterStart(funde);
    // An empty list asks nothing, so the one question counted below comes from the call before.
    w.ersterStart({});
    EXPECT_EQ(t.dialogs.shown().size(), 1); // the one question
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")), 0);
    EXPECT_TRUE(t.settings.RWVerzeichnis.isEmpty());
    EXPECT_TRUE(t.dialogs.modalWindows().isEmpty());

    t.dialogs.clear();
    // Setting the in-memory settings alone, with no row in the database, is enough for the next
    // first start to ask nothing.
    t.settings.RWVerzeichnis = QStringLiteral("C:\\TS");
    w.ersterStart(funde);
    EXPECT_TRUE(t.dialogs.shown().isEmpty());
}

TEST_F(FirstStart, SeveralFindsAreOfferedInTheConfigurationWindow)
{
    installSimulator(QStringLiteral(".local/share/Steam"));
    installSimulator(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam"));
    start();
    const QList<FoundSimulator> funde = findSimulators(search);
    ASSERT_EQ(funde.size(), 2);

    // The callback runs while the modal configuration window is open, before ersterStart returns.
    t.dialogs.onNextModal([&](QObject& fenster) {
        auto* k = qobject_cast<TFrmKonfig*>(&fenster);
        ASSERT_NE(k, nullptr);
        auto* liste = k->findChild<QComboBox*>(QStringLiteral("SimulatorFunde"));
        ASSERT_FALSE(liste->isHidden());
        ASSERT_EQ(liste->count(), 2);
        EXPECT_EQ(liste->itemText(1), funde[1].folder);
        EXPECT_EQ(field(*k, "RailworksPfad"), funde[0].program);
        liste->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only on user choice, so the
        // signal is emitted by hand to make the window take the second program.
        Q_EMIT liste->activated(1);
        EXPECT_EQ(field(*k, "RailworksPfad"), funde[1].program);
    });
    w.ersterStart(funde);
    EXPECT_EQ(t.dialogs.modalWindows(), QStringList { QStringLiteral("TFrmKonfig") });
    EXPECT_TRUE(t.dialogs.texts().isEmpty()); // nothing asked; the window offers them
}

TEST_F(FirstStart, SuchenInTheConfigurationWindowTakesAFindIntoTheField)
{
    start();
    // With nothing installed, Suchen shows the message and leaves the field empty.
    klicke(*konfig, "SimulatorSuchen");
    EXPECT_EQ(t.dialogs.texts(),
        QStringList { QStringLiteral("Es wurde kein Train Simulator gefunden. Bitte den Pfad "
                                     "zur RailWorks.exe von Hand angeben.") });
    EXPECT_TRUE(field(*konfig, "RailworksPfad").isEmpty());

    installSimulator(QStringLiteral(".local/share/Steam"));
    t.dialogs.clear();
    // Queued before the click, because any question comes during it.
    t.dialogs.answer(DialogAnswer::Yes);
    klicke(*konfig, "SimulatorSuchen");
    const QList<FoundSimulator> funde = findSimulators(search);
    EXPECT_EQ(field(*konfig, "RailworksPfad"), funde[0].program);
    // Taken into the field only: "Speichern" stores it with the other paths.
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")), 0);
}

TEST_F(FirstStart, TheConfigurationWindowShowsWhereTheDataLies)
{
    start();
    const QString text = konfig->findChild<QLabel*>(QStringLiteral("LabelDatenordner"))->text();
    // Compared in native separators, as the label shows the folder.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(t.programFolder))) << text.toStdString();
}

} // namespace
