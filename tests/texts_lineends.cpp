// The player's multi-line texts keep the CR LF line breaks of the stored texts when a window
// writes them back, whatever line breaks its text boxes hand over.

#include "ScenarioRows.h"
#include "TestContext.h"

#include "common/LineEnds.h"
#include "locos/ui/TFrmLokBearbeiten.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Handover.h"
#include "tests/locos_Fixture.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

TEST(LineEnds, EveryLineBreakBecomesCrLf)
{
    // Each \n, each \r\n and each lone \r becomes one \r\n. In the last case the first \r is lone
    // because a \r follows it, so \n, \r and \r\n give three CR LF.
    const std::pair<const char*, const char*> faelle[] = {
        { "", "" },
        { "eine Zeile", "eine Zeile" },
        { "a\nb", "a\r\nb" },
        { "a\r\nb", "a\r\nb" },
        { "a\rb", "a\r\nb" },
        { "a\r\n\nb\n", "a\r\n\r\nb\r\n" },
        { "\n\r\r\n", "\r\n\r\n\r\n" },
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(withCrLf(QString::fromLatin1(text)), QString::fromLatin1(erwartet)) << text;
}

TEST(LineEnds, ScenarioEditorWritesCommentAndTextsBackWithCrLf)
{
    TestContext t;
    scenariorows::ScannedScenario zeile;
    zeile.beschreibung = QStringLiteral("Erster Absatz\r\nZweiter Absatz");
    scenariorows::addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Musterstrecke"));
    scenariorows::addScanned(t.con, zeile);
    // A stored comment with an empty line in it, to show that line breaks are kept and not merged.
    scenariorows::setColumn(t.con, zeile.id(), QStringLiteral("Komentar"), QStringLiteral("Zeile 1\r\n\r\nZeile 3"));
    uebergebeId(t.con, zeile.id());
    TFrmAufgabeBearbeiten editor(t.context);
    // The text box hands its text back with \n between lines, so the saved comment shows that the
    // window turns them into CR LF.
    editor.findChild<QPlainTextEdit*>(QStringLiteral("Memo3"))->appendPlainText(QStringLiteral("Zeile 4"));
    // Ja is queued for the question the click brings up.
    t.dialogs.answer(DialogAnswer::Yes);
    editor.findChild<QPushButton*>(QStringLiteral("Speichern"))->click();

    EXPECT_EQ(scenariorows::columnOf(t.con, zeile.id(), QStringLiteral("Komentar")),
        QStringLiteral("Zeile 1\r\n\r\nZeile 3\r\nZeile 4"));
    // The description, stored with CR LF, comes back unchanged.
    EXPECT_EQ(scenariorows::columnOf(t.con, zeile.id(), QStringLiteral("Beschreibung")), zeile.beschreibung);
}

TEST(LineEnds, LocoEditWritesTheNotesBackWithCrLf)
{
    TestContext t;
    locos::addLok(t.con, QStringLiteral("BR 101"),
        { { "LokInformation", QStringLiteral("Baujahr 1996\r\nHöchstgeschwindigkeit 220 km/h") },
            { "LokHandhabung", QStringLiteral("Erst Hauptschalter\r\ndann Stromabnehmer") } });
    uebergebeLok(t.con, QStringLiteral("BR 101"));
    TFrmLokBearbeiten fenster(t.context);
    fenster.show();
    // Set with LF only; the save must store CR LF.
    fenster.findChild<QPlainTextEdit*>(QStringLiteral("Memo3"))->setPlainText(QStringLiteral("Gut\nzu fahren"));
    t.dialogs.answer(DialogAnswer::Yes);
    // Closing, with Ja queued for the question it asks, writes the notes back.
    fenster.findChild<QPushButton*>(QStringLiteral("Schliessen"))->click();

    EXPECT_EQ(locos::lokSpalte(t.con, QStringLiteral("BR 101"), "Komentar"), QStringLiteral("Gut\r\nzu fahren"));
    // Notes stored with CR LF and not edited come back the same.
    EXPECT_EQ(locos::lokSpalte(t.con, QStringLiteral("BR 101"), "LokInformation"),
        QStringLiteral("Baujahr 1996\r\nHöchstgeschwindigkeit 220 km/h"));
    EXPECT_EQ(locos::lokSpalte(t.con, QStringLiteral("BR 101"), "LokHandhabung"),
        QStringLiteral("Erst Hauptschalter\r\ndann Stromabnehmer"));
}

} // namespace
