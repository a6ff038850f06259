/*
 * Drives the loco windows (info card, scenarios-of-a-loco list, edit form and manuals finder)
 * against a database the fixture seeds with system data for an RW folder and one fully filled loco
 * row. Each test hands the loco over before it builds a window, because the windows load the
 * handed-over loco when they are built. The card test relies on the opener having written that
 * handover. Dialog answers and file names are queued on the scripted dialogs before the click that
 * asks for them. The checks then read widget texts and visibility, the stored columns, and the
 * messages and program starts the dialogs recorded.
 */
#include "common/WindowOpener.h"
#include "common/ui/ReportList.h"
#include "common/ui/TFrmImageList.h"
#include "content/PathResolver.h"
#include "locos/ui/TFrmAufgabenZurLok.h"
#include "locos/ui/TFrmLokBearbeiten.h"
#include "locos/ui/TFrmLokInfo.h"
#include "locos/ui/TFrmPDF.h"
#include "store/Handover.h"
#include "tests/locos_Fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace locos;

namespace {

// SetUp runs before each test, so every test starts from the same single loco row and system data,
// and no test's writes reach the next one.
class LocoWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder made here becomes the root that the loco's relative HTML path resolves
        // against. The card test writes its description file under it, and the manuals test writes
        // its PDFs there.
        rw = t.folder(QStringLiteral("RW"));
        setzeSystemDaten(t.con, rw);
        // The row carries every column the windows read: category and provider for the card labels
        // and Edit5/Edit2, handling text for Memo2, comment for Memo3, the HTML folder that
        // locates the description, and a user PDF path that does not exist on disk. No LokPDF is
        // set, which the card's PDF message and the manuals refusal rely on.
        addLok(t.con, QStringLiteral("BR 101 DB"),
            { { "LokKategorie", QStringLiteral("Elektrolok") }, { "LokProvider", QStringLiteral("DTG") },
                { "LokInformation", QStringLiteral("Info") }, { "LokHandhabung", QStringLiteral("Hand") },
                { "Komentar", QStringLiteral("Gut") }, { "LokoHTML", QStringLiteral("\\Assets\\DTG\\BR101") },
                { "UserPDF", QStringLiteral("C:\\Eigene\\br101.pdf") } });
    }
    // QPushButton::click emits its signals synchronously, so the button's handler has finished
    // when this returns and the next check sees its effect.
    static void klick(QWidget& fenster, const char* knopf) { control<QPushButton>(fenster, knopf)->click(); }
    static bool sichtbar(QWidget& fenster, const char* name)
    {
        // isVisibleTo the window rather than isVisible: it tells whether the child would show once
        // the window does, which also works in tests that never call show.
        return control<QWidget>(fenster, name)->isVisibleTo(&fenster);
    }

    TestContext t;
    // Absolute path of the RW folder, kept so tests can write files where the windows will look
    // for them.
    QString rw;
};

// Records the scenario the list asks to open.
class RecordingOpener : public WindowOpener
{
public:
    // Only this entry records anything. Opening a card does nothing and the swap window always
    // reports false, so a test sees nothing but the scenario ids.
    void openScenarioEditor(const QString& scenarioId, QWidget*) override { ids << scenarioId; }
    void openLocoCard(const QString&, QWidget*) override { }
    bool openSwapWindow(const QString&, const QString&, const QString&, QWidget*) override { return false; }
    // Kept in call order, so a test can check which id was opened and also that nothing was
    // opened.
    QStringList ids;
};

} // namespace

TEST_F(LocoWindows, CardFromTheOpenerAndItsCloseButtonRule)
{
    // Registered before the opening call and run when the card is shown modally, so these checks
    // see the card already filled from the handed-over loco.
    t.dialogs.onNextModal([&](QObject& fenster) {
        auto& karte = static_cast<QWidget&>(fenster);
        EXPECT_EQ(karte.windowTitle(), QStringLiteral("Lokinformation"));
        EXPECT_EQ(control<QLineEdit>(karte, "Edit2")->text(), QStringLiteral("BR 101 DB"));
        EXPECT_EQ(control<QLabel>(karte, "LabelKategorie")->text(), QStringLiteral("Elektrolok"));
        EXPECT_EQ(control<QLabel>(karte, "LabelProvider")->text(), QStringLiteral("DTG"));
        EXPECT_EQ(control<QPlainTextEdit>(karte, "Memo2")->toPlainText(), QStringLiteral("Hand"));
        EXPECT_EQ(control<QLabel>(karte, "LabelMemo3")->text(), QStringLiteral("gewählt !"));
    });
    // Opening through the opener must store the loco name as the handover first, which the next
    // line checks, and then show exactly one modal window of class TFrmLokInfo.
    t.opener.openLocoCard(QStringLiteral("BR 101 DB"), nullptr);
    EXPECT_EQ(handoverLok(t.con), QStringLiteral("BR 101 DB"));
    EXPECT_EQ(t.dialogs.modalWindows(), QStringList { "TFrmLokInfo" });

    // This card is built without a new handover and still finds the loco, because the opener's
    // handover is still in place.
    TFrmLokInfo karte(t.context);
    karte.show();
    // No description: the board, and the card cannot be closed until the board is put away.
    klick(karte, "CBtnLokBeschreibung");
    // With no description file the button shows Panel20 instead of PanelLokInfo and hides the
    // close button ColorButton8. Button2 puts the board away and brings the close button back.
    EXPECT_TRUE(sichtbar(karte, "Panel20"));
    EXPECT_FALSE(sichtbar(karte, "PanelLokInfo"));
    EXPECT_FALSE(sichtbar(karte, "ColorButton8"));
    klick(karte, "Button2");
    EXPECT_TRUE(sichtbar(karte, "ColorButton8"));
    EXPECT_FALSE(sichtbar(karte, "Panel20"));

    // Written under RW with the row's HTML folder plus De/Description.html. From now on the same
    // button finds a description and shows PanelLokInfo. The close button stays hidden until
    // ColorButton5 puts the description away.
    writeFile(rw + QStringLiteral("/Assets/DTG/BR101/De/Description.html"), "<p>Baureihe 101</p>");
    klick(karte, "CBtnLokBeschreibung");
    EXPECT_TRUE(sichtbar(karte, "PanelLokInfo"));
    EXPECT_FALSE(sichtbar(karte, "ColorButton8"));
    klick(karte, "ColorButton5");
    EXPECT_TRUE(sichtbar(karte, "ColorButton8"));
    klick(karte, "ColorButton8");
    EXPECT_FALSE(karte.isVisible());

    // The card's PDF: the player's file is gone, no catalogue file.
    klick(karte, "ColorButton4");
    // The whole list of texts is compared, so this must be the only message. The missing user file
    // adds no second message before it.
    EXPECT_EQ(t.dialogs.texts(), QStringList { QStringLiteral("Für diese Lok ist noch keine PDF definiert !") });
}

TEST_F(LocoWindows, ScenariosOfALocoListSortedAndOpenedByDoubleClick)
{
    // The sort state outlives any window and is kept under the class name. It is reset here and
    // again at the end so that no other test sees the flipped direction.
    sortStateOf(QStringLiteral("TFrmAufgabenZurLok")) = SortState {};
    // The ids go in out of order, so the default ascending sort on the ID column shows up as R1S1,
    // R1S9, R2S1.
    for (const char* id : { "R2S1", "R1S9", "R1S1" }) {
        insertRow(t.con, "TblAufgaben",
            { { "id", QLatin1String(id) }, { "Lok", QStringLiteral("BR 101 DB") },
                { "AufgabeAbgeschlossen", QStringLiteral("1") } });
    }
    RecordingOpener opener;
    // With this opener in the context, activating a row records the id instead of opening the real
    // scenario editor.
    t.context.opener = &opener;
    uebergebeId(t.con, QStringLiteral("BR 101 DB"));
    // The list fills itself while it is built, so the three rows are already there right after
    // construction.
    TFrmAufgabenZurLok fenster(t.context);
    auto* liste = control<ReportList>(fenster, "ListView1");
    QStringList kopf;
    for (int i = 0; i < liste->columnCount(); ++i)
        kopf << liste->headerItem()->text(i);
    EXPECT_EQ(kopf,
        (QStringList {
            "ID", "Routenname", "Aufgabe", "Dauer", "Wetter", "Startzeit", "Aufgabenart", "Abgeschlossen", "Plan" }));
    ASSERT_EQ(liste->rowCount(), 3);
    EXPECT_EQ(liste->cell(0, 0), QStringLiteral("R1S1"));
    EXPECT_EQ(liste->cell(2, 0), QStringLiteral("R2S1"));
    // Column 7 turns the stored '1' into Ja. Column 8 shows Nein, since the rows set no plan
    // value.
    EXPECT_EQ(liste->cell(0, 7), QStringLiteral("Ja"));
    EXPECT_EQ(liste->cell(0, 8), QStringLiteral("Nein"));
    // Edit2 shows the provider from the fixture's loco row.
    EXPECT_EQ(control<QLineEdit>(fenster, "Edit2")->text(), QStringLiteral("DTG"));

    fenster.ZeigeAufgabenZurLok(); // nothing selected
    // With no row selected the call opens nothing; it does not fall back to a default row.
    EXPECT_TRUE(opener.ids.isEmpty());
    // Row 1 of the ascending list is R1S9. Activating it passes exactly that id, and the list
    // still has all three rows afterwards.
    liste->selectRow(1);
    Q_EMIT liste->rowActivated();
    EXPECT_EQ(opener.ids, QStringList { "R1S9" });
    EXPECT_EQ(liste->rowCount(), 3);

    // The header click flips the direction, and the state outlives the window.
    liste->headerClicked(0);
    // One click on the ID header turns the order to descending, so R2S1 now leads.
    EXPECT_EQ(liste->cell(0, 0), QStringLiteral("R2S1"));
    TFrmAufgabenZurLok wieder(t.context);
    // A freshly built window applies the stored descending state to its list.
    EXPECT_EQ(control<ReportList>(wieder, "ListView1")->cell(0, 0), QStringLiteral("R2S1"));
    sortStateOf(QStringLiteral("TFrmAufgabenZurLok")) = SortState {};
}

TEST_F(LocoWindows, LocoEditClosingAsksOnlyAfterChanges)
{
    // Hands the loco over before each construction, because each case below builds its own fresh
    // window that loads the row when built.
    const auto oeffne = [&] {
        uebergebeLok(t.con, QStringLiteral("BR 101 DB"));
        return std::make_unique<TFrmLokBearbeiten>(t.context);
    };
    {
        auto fenster = oeffne();
        EXPECT_EQ(fenster->windowTitle(), QStringLiteral("FrmLokBearbeiten"));
        EXPECT_EQ(control<QLineEdit>(*fenster, "Edit1")->text(), QStringLiteral("BR 101 DB"));
        EXPECT_EQ(control<QLineEdit>(*fenster, "Edit2")->text(), QStringLiteral("\\Assets\\DTG\\BR101"));
        EXPECT_EQ(control<QLineEdit>(*fenster, "Edit5")->text(), QStringLiteral("Elektrolok"));
        EXPECT_TRUE(control<QLabel>(*fenster, "LabelMuster")->text().startsWith(QStringLiteral("Muster: \\Assets\\")));
        // Loading the row into the fields does not count as a change.
        EXPECT_FALSE(fenster->geaendert());
        fenster->show();
        // Unchanged, the close button closes without any question and writes nothing. LastUpdate
        // stays empty because the fixture row has none.
        klick(*fenster, "Schliessen");
        EXPECT_FALSE(fenster->isVisible());
        EXPECT_TRUE(t.dialogs.shown().isEmpty());
        EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LastUpdate"), QString());
    }
    // One close scenario: the answer queued for the question, and whether Komentar and LastUpdate
    // must show a save afterwards.
    struct Case
    {
        DialogAnswer antwort;
        bool gespeichert;
    };
    // On "Schließen" only "Nein" leaves without saving.
    for (const Case c :
        { Case { DialogAnswer::No, false }, Case { DialogAnswer::Yes, true }, Case { DialogAnswer::Cancel, true } }) {
        // Each case starts again from Komentar 'Gut' and no LastUpdate, so one case's save cannot
        // decide the next case's expectation.
        t.con.execute(QStringLiteral("UPDATE TblLoks SET Komentar = 'Gut', LastUpdate = NULL"));
        auto fenster = oeffne();
        fenster->show();
        // Emptying Memo3 is the change that makes the close ask. The saved Komentar turns empty,
        // which shows that Memo3 writes that column.
        control<QPlainTextEdit>(*fenster, "Memo3")->setPlainText(QString());
        // Queued before the click, because the question is asked while the click is being handled.
        t.dialogs.answer(c.antwort);
        klick(*fenster, "Schliessen");
        // Every answer closes the window here, Cancel included. In the frame-close test below,
        // Cancel keeps the window open.
        EXPECT_FALSE(fenster->isVisible());
        EXPECT_EQ(t.dialogs.shown().last().title, QStringLiteral("Schließen"));
        EXPECT_EQ(t.dialogs.shown().last().text, QStringLiteral("Änderungen speichern ?"));
        EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "Komentar"), c.gespeichert ? QString() : "Gut");
        // A save stamps LastUpdate, so whether it is empty tracks whether the row was written.
        EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LastUpdate").isEmpty(), !c.gespeichert);
    }
    // Name, provider and category stay as the scan wrote them.
    EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LokProvider"), QStringLiteral("DTG"));
    EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LokKategorie"), QStringLiteral("Elektrolok"));
}

TEST_F(LocoWindows, LocoEditFrameCloseAsksToo)
{
    // Cleared so that a non-empty LastUpdate later can only come from the save that Yes triggers.
    t.con.execute(QStringLiteral("UPDATE TblLoks SET LastUpdate = NULL"));
    uebergebeLok(t.con, QStringLiteral("BR 101 DB"));
    TFrmLokBearbeiten fenster(t.context);
    fenster.show();
    // A new HTML path typed into Edit2 is the change that makes close() ask.
    control<QLineEdit>(fenster, "Edit2")->setText(QStringLiteral("\\Assets\\Neu"));

    // Closing the question keeps the window and what was typed.
    t.dialogs.answer(DialogAnswer::Cancel);
    // close() returns false when the close event is ignored. Cancel keeps the window, the typed
    // text and the stored path.
    EXPECT_FALSE(fenster.close());
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(control<QLineEdit>(fenster, "Edit2")->text(), QStringLiteral("\\Assets\\Neu"));
    EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LokoHTML"), QStringLiteral("\\Assets\\DTG\\BR101"));

    t.dialogs.answer(DialogAnswer::Yes);
    // Yes saves the typed path, stamps LastUpdate and lets the close go through.
    EXPECT_TRUE(fenster.close());
    EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LokoHTML"), QStringLiteral("\\Assets\\Neu"));
    EXPECT_FALSE(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LastUpdate").isEmpty());

    // This window loads the row the first one saved, so discarding its edit with No must leave
    // '\Assets\Neu' stored.
    TFrmLokBearbeiten zweites(t.context);
    zweites.show();
    control<QLineEdit>(zweites, "Edit2")->setText(QStringLiteral("\\Assets\\Verworfen"));
    t.dialogs.answer(DialogAnswer::No);
    EXPECT_TRUE(zweites.close());
    EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LokoHTML"), QStringLiteral("\\Assets\\Neu"));
    // Three questions in all: Cancel and Yes on the first window, and No on the second.
    EXPECT_EQ(t.dialogs.shown().size(), 3);
}

TEST_F(LocoWindows, LocoEditPdfButtonPutsBackTheRememberedPath)
{
    uebergebeLok(t.con, QStringLiteral("BR 101 DB"));
    TFrmLokBearbeiten fenster(t.context);
    auto* feld = control<QLineEdit>(fenster, "PDFInput");
    klick(fenster, "ColorButton1"); // cancelled: the stored path, no change
    EXPECT_EQ(feld->text(), QStringLiteral("C:\\Eigene\\br101.pdf"));
    EXPECT_FALSE(fenster.geaendert());
    // The file dialog is opened with this filter, and the scripted dialogs record it as the
    // dialog's text.
    EXPECT_EQ(t.dialogs.shown().last().text, QStringLiteral("PDF-Dateien|*.pdf"));

    // The next file dialog returns this name. A real pick sets the field and marks the form
    // changed.
    t.dialogs.nextFileName(QStringLiteral("/pdf/neu.pdf"));
    klick(fenster, "ColorButton1");
    EXPECT_EQ(feld->text(), QStringLiteral("/pdf/neu.pdf"));
    EXPECT_TRUE(fenster.geaendert());
    feld->setText(QStringLiteral("getippt"));
    klick(fenster, "ColorButton1"); // cancelled: the file picked last replaces the typed text
    EXPECT_EQ(feld->text(), QStringLiteral("/pdf/neu.pdf"));
}

TEST_F(LocoWindows, ManualsWindowChoosesOpensAndAssigns)
{
    // A base name of 81 characters plus .pdf, so the checks below show that opening and assigning
    // use the whole name.
    const QString lang = QString(81, QLatin1Char('b')) + QStringLiteral(".pdf");
    // The files are written with forward slashes, while the rows below store backslash folders.
    // resolvePath must map the one onto the other, which the existence check confirms.
    for (const QString& name : { QStringLiteral("A/BR101.pdf"), QStringLiteral("B/BR101.pdf"), lang })
        writeFile(rw + QStringLiteral("/Manuals/") + name);
    const QString manuals = rw + QStringLiteral("\\Manuals\\");
    // Two rows share the name BR101.pdf in folders A and B. The third, with the long name, lies
    // directly in Manuals.
    for (const auto& [pfad, name] :
        { std::pair { manuals + QStringLiteral("A\\"), QStringLiteral("BR101.pdf") },
            std::pair { manuals + QStringLiteral("B\\"), QStringLiteral("BR101.pdf") }, std::pair { manuals, lang } }) {
        insertRow(t.con, "TblManuals", { { "Pfad", pfad }, { "Dateiname", name }, { "Anzeige", name } });
    }
    uebergebeLok(t.con, QStringLiteral("BR 101 DB"));
    TFrmPDF fenster(t.context);
    auto* box = control<QComboBox>(fenster, "ComboBox1");
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Lok Anleitungen finden"));
    EXPECT_EQ(control<QLabel>(fenster, "Label9")->text(), QStringLiteral("BR 101 DB"));
    EXPECT_EQ(control<QLineEdit>(fenster, "Edit1")->text(), QStringLiteral("BR 101 DB"));
    // The window starts with a search for the loco name. Two of the three rows match it, so the
    // box has two entries and the long name is left out.
    EXPECT_EQ(control<QLabel>(fenster, "Label3")->text(), QStringLiteral("Ich habe 2 Anleitungen gefunden !"));
    EXPECT_EQ(box->count(), 2);
    // PDFOpen already shows the first match's file name, while both action buttons stay hidden.
    EXPECT_EQ(control<QLineEdit>(fenster, "PDFOpen")->text(), QStringLiteral("BR101.pdf"));
    EXPECT_FALSE(control<QWidget>(fenster, "PDFOeffnen")->isVisibleTo(&fenster));
    EXPECT_FALSE(control<QWidget>(fenster, "Zuweisung")->isVisibleTo(&fenster));

    // Searching neither chooses nor shows the buttons.
    control<QLineEdit>(fenster, "Edit1")->setText(QStringLiteral("br"));
    fenster.PDFSuchen();
    EXPECT_EQ(box->count(), 2);
    // The search writes 'Gefunden' with a capital G. The text set when the window opens uses a
    // lower-case g, and each expectation checks its own exact text.
    EXPECT_EQ(control<QLabel>(fenster, "Label3")->text(), QStringLiteral("Ich habe 2 Anleitungen Gefunden !"));
    EXPECT_FALSE(control<QWidget>(fenster, "Zuweisung")->isVisibleTo(&fenster));
    control<QLineEdit>(fenster, "Edit1")->setText(QStringLiteral("zzz"));
    fenster.PDFSuchen();
    // A search with no match leaves the box with no current text.
    EXPECT_EQ(box->currentText(), QString());
    EXPECT_EQ(control<QLabel>(fenster, "Label3")->text(), QStringLiteral("Ich habe 0 Anleitungen Gefunden !"));
    fenster.ClearEdit1();
    fenster.PDFSuchen();
    // Clearing Edit1 and searching again lists all three rows.
    EXPECT_EQ(box->count(), 3);

    // The whole long name opens an existing file; the first row's folder wins for equal names.
    box->setCurrentIndex(box->findText(lang));
    // Choosing an entry copies its text into PDFOpen and reveals the open button.
    EXPECT_EQ(control<QLineEdit>(fenster, "PDFOpen")->text(), lang);
    EXPECT_TRUE(control<QWidget>(fenster, "PDFOeffnen")->isVisibleTo(&fenster));
    klick(fenster, "PDFOeffnen");
    // findText returns the first BR101.pdf entry, which comes from the folder A row. The started
    // path therefore uses folder A.
    box->setCurrentIndex(box->findText(QStringLiteral("BR101.pdf")));
    klick(fenster, "PDFOeffnen");
    // Text typed into the box that matches no row is started exactly as typed, with no folder put
    // in front.
    box->setEditText(QStringLiteral("getippt.pdf"));
    klick(fenster, "PDFOeffnen");
    // One start per click, each with the reader program and the file as its single argument.
    ASSERT_EQ(t.dialogs.started().size(), 3);
    EXPECT_EQ(t.dialogs.started()[0].program, QStringLiteral("/opt/reader"));
    EXPECT_EQ(t.dialogs.started()[0].arguments, QStringList { resolvePath(manuals + lang) });
    EXPECT_TRUE(QFileInfo::exists(t.dialogs.started()[0].arguments.first()));
    EXPECT_EQ(t.dialogs.started()[1].arguments, QStringList { resolvePath(manuals + QStringLiteral("A\\BR101.pdf")) });
    EXPECT_EQ(t.dialogs.started()[2].arguments, QStringList { QStringLiteral("getippt.pdf") });

    // Assigning stores folder and name, stamps the loco and says so; the window stays.
    box->setCurrentIndex(box->findText(lang));
    klick(fenster, "Zuweisung");
    // LokPDF gets the row's stored backslash folder joined with the full name, not the resolved
    // path that was used for opening.
    EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LokPDF"), manuals + lang);
    EXPECT_FALSE(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LastUpdate").isEmpty());
    // The whole list is compared, so the confirmation is the only message, and no close is
    // involved.
    EXPECT_EQ(
        t.dialogs.texts(), QStringList { QStringLiteral("Bedienungsanleitung wurde der Lok BR 101 DB zugeordnet.") });
}

TEST_F(LocoWindows, ManualsWindowRefusesNamesThatLeaveTheirFolder)
{
    // The stored name climbs two folders above Manuals. Neither opening nor assigning may use it.
    insertRow(t.con, "TblManuals",
        { { "Pfad", rw + QStringLiteral("\\Manuals\\") }, { "Dateiname", QStringLiteral("..\\..\\geheim.pdf") },
            { "Anzeige", QStringLiteral("..\\..\\geheim.pdf") } });
    uebergebeLok(t.con, QStringLiteral("BR 101 DB"));
    TFrmPDF fenster(t.context);
    klick(fenster, "PDFOeffnen");
    klick(fenster, "Zuweisung");
    // The refusal is silent: no program is started, no message is shown, and LokPDF stays empty.
    EXPECT_TRUE(t.dialogs.started().isEmpty());
    EXPECT_TRUE(t.dialogs.shown().isEmpty());
    EXPECT_EQ(lokSpalte(t.con, QStringLiteral("BR 101 DB"), "LokPDF"), QString());
}
