#include "TestContext.h"
#include "app/Relocation.h"
#include "app/ui/TFrmMain.h"
#include "content/FileOperations.h"
#include "content/RouteOutFolder.h"
#include "fileops_Tree.h"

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
    EXPECT_EQ(t.dialogs.texts().last(), fehlgeschlagen);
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
    };
    for (const auto& c : cases) {
        for (RelocationDirection direction : { RelocationDirection::Out, RelocationDirection::Back }) {
            saveRouteOut(c.routeOut);
            t.dialogs.clear();
            click(direction);
            ASSERT_EQ(t.dialogs.shown().size(), 1) << c.routeOut.toStdString();
            EXPECT_EQ(t.dialogs.shown()[0].kind, QStringLiteral("message"));
            EXPECT_TRUE(t.dialogs.shown()[0].text.contains(QString::fromUtf8(c.message))) << c.routeOut.toStdString();
            EXPECT_EQ(trees(), before);
        }
    }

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
