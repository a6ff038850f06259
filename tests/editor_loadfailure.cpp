// A scenario the editor could not load (here a damaged database without TblRouten) is never written
// back: closing the window keeps the stored row, deleting is refused, and the window closes itself.

#include "ScenarioRows.h"
#include "TestContext.h"

#include "scenarios/AufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Handover.h"

#include <QCoreApplication>
#include <QPushButton>

using namespace scenariorows;

namespace {

// The fixture sets up a stored row with non-default values and hands its id over. It then drops
// TblRouten, so the editor's load fails partway through.
class EditorLoadFailureTest : public ::testing::Test
{
protected:
    EditorLoadFailureTest()
    {
        addScanned(t.con, zeile);
        // These values differ from what the editor would write, so any write-back would show up as
        // a change in zeilenText().
        t.con.execute(QStringLiteral("update TblAufgaben set InFahrplan='1', Komentar='Meine Notiz', "
                                     "DatensatzAktualisiert='2020-01-02 03:04:05' where id=:id"),
            { { QStringLiteral("id"), zeile.id() } });
        uebergebeId(t.con, zeile.id());
        // The table is dropped only after the row and the handover exist, so the failure comes
        // from loading, not from a missing id.
        t.con.execute(QStringLiteral("DROP TABLE TblRouten"));
        // vorher is the reference text that every test compares the row against at the end.
        vorher = zeilenText();
    }

    // Builds the whole row as "column=value" pairs joined by '|', in column order, so a change to
    // any column changes the string.
    QString zeilenText()
    {
        SqlQuery q = t.con.query(
            QStringLiteral("select * from TblAufgaben where id=:id"), { { QStringLiteral("id"), zeile.id() } });
        EXPECT_TRUE(q.next());
        QStringList werte;
        for (int i = 0; i < q.columnCount(); ++i)
            werte << q.columnName(i) + QLatin1Char('=') + q.value(i);
        return werte.join(QLatin1Char('|'));
    }

    TestContext t;
    ScannedScenario zeile;
    QString vorher;
};

TEST_F(EditorLoadFailureTest, CoreWritesNothingAfterAFailedLoad)
{
    AufgabeBearbeiten aufgabe(t.con);
    EXPECT_THROW(aufgabe.lade(), DatabaseError);
    EXPECT_FALSE(aufgabe.geladen());
    // Even a save with unchanged inputs must leave the row alone once the load has failed.
    aufgabe.speichere(aufgabe.anfangsEingaben());
    EXPECT_THROW(aufgabe.loesche(), FkError);
    EXPECT_EQ(zeilenText(), vorher);
}

TEST_F(EditorLoadFailureTest, WindowReportsTheErrorClosesItselfAndKeepsTheRow)
{
    TFrmAufgabeBearbeiten window(t.context);
    // The constructor itself reports the load error: exactly one error dialog, carrying the
    // database's own message.
    ASSERT_EQ(t.dialogs.shown().size(), 1);
    EXPECT_EQ(t.dialogs.shown().first().kind, QStringLiteral("error"));
    EXPECT_EQ(t.dialogs.shown().first().text, QStringLiteral("no such table: TblRouten"));

    window.show();
    // Processing events lets the window's self-close run. After that the window is hidden even
    // though show() was called.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());

    // Even a "Schließen" that reaches the window writes nothing.
    window.findChild<QPushButton*>(QStringLiteral("Speichern"))->click();
    EXPECT_EQ(zeilenText(), vorher);
    EXPECT_EQ(t.dialogs.shown().size(), 1);
}

} // namespace
