#include "TestContext.h"
#include "app/Relocation.h"
#include "app/ui/TFrmMain.h"
#include "archive_Fixtures.h"
#include "content/FileOperations.h"
#include "content/RouteOutFolder.h"
#include "fileops_Tree.h"

#include <QFileInfo>
#include <QPushButton>

using tree::snapshot;
using tree::writeFile;

namespace {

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
        EXPECT_TRUE(message.contains(named)) << named.toStdString() << " in " << message.toStdString();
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
    };
    // Started from a home folder: nothing of it may move.
    const QString home = t.folder(QStringLiteral("home"));
    writeFile(home + QStringLiteral("/.config/x.conf"), "x");
    writeFile(home + QStringLiteral("/Documents/Brief.txt"), "brief");
    const auto homeBefore = snapshot(home);
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(home);
    for (const auto& c : cases) {
        for (RelocationDirection direction : { RelocationDirection::Out, RelocationDirection::Back }) {
            saveRouteOut(c.routeOut);
            t.dialogs.clear();
            click(direction);
            ASSERT_EQ(t.dialogs.shown().size(), 1) << c.routeOut.toStdString();
            EXPECT_EQ(t.dialogs.shown()[0].kind, QStringLiteral("message"));
            EXPECT_TRUE(t.dialogs.shown()[0].text.contains(QString::fromUtf8(c.message))) << c.routeOut.toStdString();
            EXPECT_EQ(trees(), before);
            EXPECT_EQ(snapshot(home), homeBefore);
            EXPECT_TRUE(QFileInfo::exists(t.programFolder + QStringLiteral("FKD.s3db")));
        }
    }
    QDir::setCurrent(startFolder);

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
