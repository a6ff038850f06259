/*
 * Checks the loco shed window TFrmLokschuppen through its child controls, found by object name:
 * its captions, its opening state, showing a loco by typing or picking it, the search and its
 * filters, the focus rules of the search field, the description panel or its board, the picture
 * path, the PDF opening, the hand-over to other windows, the manuals scan and the opening from the
 * main window. The fixture points the settings at a simulator folder and stores two listed locos,
 * one deleted loco and two scenarios of BR 101 DB, one of them deleted. t.dialogs records message
 * boxes, started programs, modal windows and the clipboard. Its answers and callbacks are set
 * before the click that needs them.
 */
#include "app/ui/TFrmMain.h"
#include "common/ui/TFrmImageList.h"
#include "content/PathResolver.h"
#include "locos/ui/TFrmLokschuppen.h"
#include "tests/locos_Fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>

using namespace locos;

namespace {

// The texts the window shows when no loco is chosen and when a loco has no usable PDF.
const QString kKeineLok = QStringLiteral("Bitte erst eine Lok auswählen !");
const QString kKeinePdf = QStringLiteral("Für diese Lok ist noch keine PDF definiert !");

class LocoShed : public ::testing::Test
{
protected:
    // The settings row names rw and, by default, /opt/reader as the PDF reader; the PDF test
    // expects that reader to be started.
    void SetUp() override
    {
        rw = t.folder(QStringLiteral("RW"));
        setzeSystemDaten(t.con, rw);
        addLok(t.con, QStringLiteral("BR 101 DB"),
            { { "LokKategorie", QStringLiteral("Elektrolok") }, { "LokProvider", QStringLiteral("DTG") },
                { "LokInformation", QStringLiteral("Info") }, { "LokHandhabung", QStringLiteral("Hand") },
                { "Komentar", QStringLiteral("Gut") }, { "LokoHTML", QStringLiteral("\\Assets\\DTG\\BR101") } });
        addLok(t.con, QStringLiteral("V 200"),
            { { "LokKategorie", QStringLiteral("Diesellok") }, { "LokProvider", QStringLiteral("Kuju") } });
        addLok(t.con, QStringLiteral("BR 01 Alt"),
            { { "LokKategorie", QStringLiteral("Dampflok") }, { "LokProvider", QStringLiteral("DTG") },
                { "Deleted", QStringLiteral("1") } });
        // Two scenarios for BR 101 DB, one deleted; both count in the usage line.
        insertRow(t.con, "TblAufgaben", { { "id", QStringLiteral("R1S1") }, { "Lok", QStringLiteral("BR 101 DB") } });
        insertRow(t.con, "TblAufgaben",
            { { "id", QStringLiteral("R1S2") }, { "Lok", QStringLiteral("BR 101 DB") },
                { "Deleted", QStringLiteral("1") } });
    }

    static void tippe(TFrmLokschuppen& fenster, const QString& text)
    {
        control<QComboBox>(fenster, "ComboBox1")->setEditText(text);
    }
    // Some fields are line edits and others labels, so the line edit is tried first and the label
    // is asserted to exist otherwise.
    static QString text(QWidget& fenster, const char* name)
    {
        if (auto* edit = fenster.findChild<QLineEdit*>(QLatin1String(name)))
            return edit->text();
        return control<QLabel>(fenster, name)->text();
    }
    static bool memosSichtbar(QWidget& fenster)
    {
        return !control<QPlainTextEdit>(fenster, "Memo1")->isHidden()
            && !control<QPlainTextEdit>(fenster, "Memo2")->isHidden()
            && !control<QPlainTextEdit>(fenster, "Memo3")->isHidden();
    }
    // Image 6 of TFrmImageList is the placeholder shown when no picture is found.
    static bool zeigtPlatzhalter(QWidget& fenster, const char* bild = "Image2")
    {
        return control<QLabel>(fenster, bild)->pixmap().toImage() == TFrmImageList::bild(6).toImage();
    }
    static void klick(QWidget& fenster, const char* knopf) { control<QPushButton>(fenster, knopf)->click(); }

    TestContext t;
    QString rw;
};

} // namespace

TEST_F(LocoShed, CaptionsAndOpeningState)
{
    TFrmLokschuppen fenster(t.context);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Lokschuppen"));
    const QList<std::pair<const char*, const char*>> captions {
        { "ColorButton10", "Bildpfad" },
        { "ColorButton3", "Lok Beschreibung" },
        { "LokPDFButton", "Lok PDF-Beschreibung" },
        { "LokBearbeiten", "Lok Bearbeiten" },
        { "ColorButton4", "Lok Manuale" },
        { "ColorButton7", "Aufgaben zur Lok" },
        { "ColorButton6", "Manuale aktualisieren" },
        { "ColorButton8", "Schließen" },
        { "ColorButton5", "Schließen" },
        { "Button2", "Schließen" },
        { "Label1", "Name der Lok soll enthalten:" },
        { "Label5", "Bitte Lok auswählen:" },
        { "Label2", "Kategorie:" },
        { "Label3", "Provider:" },
        { "LabelKopf1", "LokInformation" },
        { "LabelKopf2", "Handhabung" },
        { "LabelKopf3", "Kommentar:" },
        { "LabelMemo1", "Keine" },
        { "LabelMemo2", "Lok" },
        { "LabelMemo3", "gewählt !" },
        { "Label8", "Daten werden in die Datenbank eingetragen, bitte warten..." },
        { "LabelBoard1", "Ich konnte leider keine Information finden !" },
        { "LabelBoard5", "Hier sollte noch etwas Arbeit investiert werden !" },
    };
    // Each control's accessible name must equal its visible caption.
    for (const auto& [name, caption] : captions) {
        QWidget* w = fenster.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        const QString shown
            = qobject_cast<QPushButton*>(w) ? qobject_cast<QPushButton*>(w)->text() : qobject_cast<QLabel*>(w)->text();
        EXPECT_EQ(shown, QString::fromUtf8(caption)) << name;
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(caption)) << name;
    }

    auto* liste = control<QComboBox>(fenster, "ComboBox1");
    // Two entries, because the deleted loco is not listed.
    EXPECT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->currentText(), QString());
    EXPECT_EQ(text(fenster, "Label4"), QStringLiteral("Ich habe 2 Lok(s) Gefunden !"));
    EXPECT_EQ(control<QComboBox>(fenster, "ComboBox2")->count(), 3);
    EXPECT_EQ(control<QComboBox>(fenster, "ComboBox2")->currentText(), QString());
    // The search field starts with the text "Edit1", not empty.
    EXPECT_EQ(text(fenster, "Edit1"), QStringLiteral("Edit1"));
    EXPECT_TRUE(memosSichtbar(fenster));
    EXPECT_TRUE(zeigtPlatzhalter(fenster));
    // Disabled while no loco with a PDF entry is shown.
    EXPECT_FALSE(control<QPushButton>(fenster, "LokPDFButton")->isEnabled());
    for (const char* panel : { "Panel20", "PanelLokInfo", "Panel9" })
        EXPECT_TRUE(control<QWidget>(fenster, panel)->isHidden()) << panel;
}

TEST_F(LocoShed, ZeigeLokForExactPartialAndDeletedNames)
{
    // writeFile only creates the folders. The red 4x2 PNG is then saved over the empty file at the
    // path resolvePath finds on disk.
    writeFile(rw + QStringLiteral("/Assets/DTG/BR101/Image.png"), QByteArray());
    QImage bild(4, 2, QImage::Format_RGB32);
    bild.fill(Qt::red);
    bild.save(resolvePath(rw + QStringLiteral("/Assets/DTG/BR101/Image.png")), "PNG");

    TFrmLokschuppen fenster(t.context);
    // A partial name appears in Edit3 but shows no loco data: no category, no usage line and the
    // placeholder picture.
    tippe(fenster, QStringLiteral("BR 10"));
    EXPECT_EQ(text(fenster, "Edit3"), QStringLiteral("BR 10"));
    EXPECT_EQ(text(fenster, "LabelKategorie"), QString());
    EXPECT_EQ(text(fenster, "Edit2"), QString());
    EXPECT_TRUE(zeigtPlatzhalter(fenster));

    tippe(fenster, QStringLiteral("BR 101 DB"));
    EXPECT_EQ(text(fenster, "Edit3"), QStringLiteral("BR 101 DB"));
    EXPECT_EQ(text(fenster, "LabelKategorie"), QStringLiteral("Elektrolok"));
    EXPECT_EQ(text(fenster, "LabelProvider"), QStringLiteral("DTG"));
    EXPECT_EQ(control<QPlainTextEdit>(fenster, "Memo1")->toPlainText(), QStringLiteral("Info"));
    EXPECT_EQ(control<QPlainTextEdit>(fenster, "Memo2")->toPlainText(), QStringLiteral("Hand"));
    EXPECT_EQ(control<QPlainTextEdit>(fenster, "Memo3")->toPlainText(), QStringLiteral("Gut"));
    // The deleted scenario counts too, which gives 2.
    EXPECT_EQ(text(fenster, "Edit2"), QStringLiteral("Die Lok wird in 2 Aufgaben gefahren."));
    EXPECT_EQ(control<QLabel>(fenster, "Image2")->pixmap().toImage().pixel(0, 0), QColor(Qt::red).rgb());

    // Not listed, but its exact name shows it.
    tippe(fenster, QStringLiteral("BR 01 Alt"));
    EXPECT_EQ(text(fenster, "LabelKategorie"), QStringLiteral("Dampflok"));
    EXPECT_EQ(text(fenster, "Edit2"), QString());
    EXPECT_TRUE(zeigtPlatzhalter(fenster));

    // Picking from the list shows the loco as well.
    control<QComboBox>(fenster, "ComboBox1")->setCurrentIndex(1);
    EXPECT_EQ(text(fenster, "Edit3"), QStringLiteral("V 200"));
    EXPECT_EQ(text(fenster, "LabelProvider"), QStringLiteral("Kuju"));
}

TEST_F(LocoShed, SearchKeepsTheLocoShownAndClearingListsAll)
{
    TFrmLokschuppen fenster(t.context);
    tippe(fenster, QStringLiteral("V 200"));
    control<QLineEdit>(fenster, "Edit1")->setText(QStringLiteral("br"));
    // Only BR 101 DB contains "br". The list selection is cleared and the memos are hidden, while
    // Edit3 still names V 200.
    fenster.SucheLok();
    auto* liste = control<QComboBox>(fenster, "ComboBox1");
    EXPECT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->itemText(0), QStringLiteral("BR 101 DB"));
    EXPECT_EQ(liste->currentText(), QString());
    EXPECT_EQ(text(fenster, "Label4"), QStringLiteral("Ich habe 1 Lok(s) Gefunden !"));
    EXPECT_FALSE(control<QPlainTextEdit>(fenster, "Memo1")->isVisibleTo(&fenster));
    EXPECT_EQ(text(fenster, "Edit3"), QStringLiteral("V 200"));

    // A filter box's change searches at once.
    control<QComboBox>(fenster, "ComboBox4")->setEditText(QStringLiteral("kuju"));
    EXPECT_EQ(liste->count(), 0);

    // Entering and leaving the field within the window clear it and search; a message box or
    // another window taking the focus does neither.
    auto* suchfeld = control<QLineEdit>(fenster, "Edit1");
    suchfeld->setText(QStringLiteral("V 2"));
    QFocusEvent fensterWeg(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(suchfeld, &fensterWeg);
    // Still 0 after "V 2" was typed: focus lost to another window did not search, since a search
    // would find V 200.
    EXPECT_EQ(liste->count(), 0);
    QFocusEvent weiter(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(suchfeld, &weiter);
    // A tab away searches, and "V 2" with "kuju" finds V 200.
    EXPECT_EQ(liste->count(), 1);
    QFocusEvent fensterZurueck(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(suchfeld, &fensterZurueck);
    EXPECT_EQ(suchfeld->text(), QStringLiteral("V 2"));
    QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(suchfeld, &hinein);
    EXPECT_EQ(suchfeld->text(), QString());

    // Clears both the search field and the filter box, then lists all locos again.
    fenster.ClearAllFields();
    EXPECT_EQ(text(fenster, "Edit1"), QString());
    EXPECT_EQ(control<QComboBox>(fenster, "ComboBox4")->currentText(), QString());
    EXPECT_EQ(liste->count(), 2);
    EXPECT_EQ(text(fenster, "Label4"), QStringLiteral("Ich habe 2 Lok(s) Gefunden !"));
}

TEST_F(LocoShed, DescriptionPanelOrTheBoard)
{
    TFrmLokschuppen fenster(t.context);
    klick(fenster, "ColorButton3");
    // Without a loco only the message appears and no panel opens.
    EXPECT_EQ(t.dialogs.texts(), QStringList { kKeineLok });
    t.dialogs.clear();

    tippe(fenster, QStringLiteral("BR 101 DB"));
    klick(fenster, "ColorButton3");
    // BR 101 DB has a stored folder but no description file yet, so the board shows instead of the
    // panel.
    EXPECT_FALSE(control<QWidget>(fenster, "Panel20")->isHidden());
    EXPECT_TRUE(control<QWidget>(fenster, "PanelLokInfo")->isHidden());
    klick(fenster, "Button2");
    EXPECT_TRUE(control<QWidget>(fenster, "Panel20")->isHidden());

    // The folder is written as lower-case "en", and the next click finds it.
    writeFile(
        rw + QStringLiteral("/Assets/DTG/BR101/en/Description.html"), "<html><body><p>Zweisystemlok</p></body></html>");
    klick(fenster, "ColorButton3");
    EXPECT_FALSE(control<QWidget>(fenster, "PanelLokInfo")->isHidden());
    EXPECT_TRUE(control<QTextBrowser>(fenster, "WebBrowser1")->toPlainText().contains(QStringLiteral("Zweisystemlok")));
    EXPECT_TRUE(control<QWidget>(fenster, "ColorButton8")->isVisibleTo(&fenster));
    klick(fenster, "ColorButton5");
    EXPECT_TRUE(control<QWidget>(fenster, "PanelLokInfo")->isHidden());
}

TEST_F(LocoShed, PicturePathGoesToTheClipboardAfterTheMessage)
{
    // The folder as this machine spells it, its case found on disk; a missing part as stored.
    QDir().mkpath(rw + QStringLiteral("/assets/dtg"));
    TFrmLokschuppen fenster(t.context);
    tippe(fenster, QStringLiteral("BR 101 DB"));
    klick(fenster, "ColorButton10");
    EXPECT_EQ(t.dialogs.texts(),
        QStringList { QStringLiteral("Bildpfad ist in der Zwischenablage\n\rBildgröße 256 x 128 als .PNG") });
    // The clipboard gets the path in native separators, and only after the message was shown.
    EXPECT_EQ(t.dialogs.clipboard(), QDir::toNativeSeparators(rw + QStringLiteral("/assets/dtg/BR101")));
}

TEST_F(LocoShed, PdfOfThePlayerFirstThenTheCatalogueElseTheMessage)
{
    const QString eigene = t.folder(QStringLiteral("eigene")) + QStringLiteral("/meine.pdf");
    // The catalogue path is stored with backslashes, and its file lies at the slash form of it.
    const QString katalog = rw + QStringLiteral("\\Manuals\\br101.pdf");
    writeFile(rw + QStringLiteral("/Manuals/br101.pdf"));
    t.con.execute(QStringLiteral("UPDATE TblLoks SET UserPDF = :U, LokPDF = :L WHERE Lok = 'BR 101 DB'"),
        { { QStringLiteral("U"), eigene }, { QStringLiteral("L"), katalog } });
    TFrmLokschuppen fenster(t.context);
    tippe(fenster, QStringLiteral("BR 101 DB"));
    ASSERT_TRUE(control<QPushButton>(fenster, "LokPDFButton")->isEnabled());

    // The player's file does not exist yet, so this click opens the catalogue's.
    klick(fenster, "LokPDFButton"); // own file missing: the catalogue's
    writeFile(eigene);
    klick(fenster, "LokPDFButton");
    ASSERT_EQ(t.dialogs.started().size(), 2);
    EXPECT_EQ(t.dialogs.started()[0].program, QStringLiteral("/opt/reader"));
    // The reader gets the path as found on disk through resolvePath, not the stored text.
    EXPECT_EQ(t.dialogs.started()[0].arguments, QStringList { resolvePath(katalog) });
    EXPECT_EQ(t.dialogs.started()[1].arguments, QStringList { resolvePath(eigene) });

    // Only LokPDF set and its file gone: enabled, and the message.
    t.con.execute(QStringLiteral("UPDATE TblLoks SET UserPDF = NULL WHERE Lok = 'BR 101 DB'"));
    QFile::remove(resolvePath(katalog));
    // Typing another text first makes the window show the loco anew, so it reads the changed row.
    tippe(fenster, QStringLiteral("BR 101 DB "));
    tippe(fenster, QStringLiteral("BR 101 DB"));
    // Stays enabled because LokPDF is set, although its file is gone; the click then only shows
    // the message.
    EXPECT_TRUE(control<QPushButton>(fenster, "LokPDFButton")->isEnabled());
    klick(fenster, "LokPDFButton");
    EXPECT_EQ(t.dialogs.texts(), QStringList { kKeinePdf });
}

TEST_F(LocoShed, HandOversAndTheirGuards)
{
    TFrmLokschuppen fenster(t.context);
    // Nothing typed: all three refuse.
    for (const char* knopf : { "ColorButton4", "LokBearbeiten", "ColorButton7" })
        klick(fenster, knopf);
    EXPECT_EQ(t.dialogs.texts(), (QStringList { kKeineLok, kKeineLok, kKeineLok }));
    EXPECT_TRUE(t.dialogs.modalWindows().isEmpty());
    t.dialogs.clear();

    // A typed name that matches no loco: manuals and scenarios take it, editing refuses.
    tippe(fenster, QStringLiteral("Unbekannt"));
    QString uebergeben;
    // The callback runs while the next modal window is open, so it reads the hand-over row that
    // window was given.
    t.dialogs.onNextModal([&](QObject&) { uebergeben = handoverLok(t.con); });
    klick(fenster, "ColorButton4");
    EXPECT_EQ(uebergeben, QStringLiteral("Unbekannt"));
    t.dialogs.onNextModal([&](QObject&) { uebergeben = handoverId(t.con); });
    klick(fenster, "ColorButton7");
    EXPECT_EQ(uebergeben, QStringLiteral("Unbekannt"));
    // Editing needs a loco that exists, so the unknown name is refused with the message.
    klick(fenster, "LokBearbeiten");
    EXPECT_EQ(t.dialogs.texts(), QStringList { kKeineLok });
    EXPECT_EQ(t.dialogs.modalWindows(), (QStringList { "TFrmPDF", "TFrmAufgabenZurLok" }));
    t.dialogs.clear();

    // A known loco: editing hands its name over and the loco is shown again afterwards.
    tippe(fenster, QStringLiteral("V 200"));
    // Changes the comment while the edit window is open; the check after the click shows that the
    // shed reads the loco again once the window closes.
    t.dialogs.onNextModal([&](QObject&) {
        uebergeben = handoverLok(t.con);
        t.con.execute(QStringLiteral("UPDATE TblLoks SET Komentar = 'neu' WHERE Lok = 'V 200'"));
    });
    klick(fenster, "LokBearbeiten");
    EXPECT_EQ(uebergeben, QStringLiteral("V 200"));
    EXPECT_EQ(t.dialogs.modalWindows(), QStringList { "TFrmLokBearbeiten" });
    EXPECT_EQ(control<QPlainTextEdit>(fenster, "Memo3")->toPlainText(), QStringLiteral("neu"));
}

TEST_F(LocoShed, ManualsScanAsksShowsProgressAndReports)
{
    writeFile(rw + QStringLiteral("/Manuals/DE/a.pdf"));
    TFrmLokschuppen fenster(t.context);
    // Answering No stops the scan before anything is stored.
    t.dialogs.answer(DialogAnswer::No);
    klick(fenster, "ColorButton6");
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblManuals")), 0);

    t.dialogs.answer(DialogAnswer::Cancel); // closing the box goes on
    klick(fenster, "ColorButton6");
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblManuals")), 1);
    // Three boxes in all: the question first and the final report last.
    ASSERT_EQ(t.dialogs.shown().size(), 3);
    EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Daten Aktualisieren"));
    EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Die PDFs werden nun Aktualisiert.\r\nWeitermachen ?"));
    EXPECT_EQ(t.dialogs.shown()[2].text, QStringLiteral("PDF-Liste aktualisiert !"));
    // After the scan the progress bar reads 100 and the waiting panel Panel9 is hidden again.
    EXPECT_EQ(control<QProgressBar>(fenster, "ProgressBar1")->value(), 100);
    EXPECT_TRUE(control<QWidget>(fenster, "Panel9")->isHidden());
}

TEST_F(LocoShed, MainWindowOpensTheShedAndRefreshesItsOverview)
{
    insertRow(t.con, "TblRouten", { { "RoutenNummer", QStringLiteral("R1") } });
    TFrmMain hauptfenster(t.context);
    ASSERT_TRUE(hauptfenster.starte());
    // Runs while the shed is open: it lists the two locos, and a third scenario is added behind
    // its back.
    t.dialogs.onNextModal([&](QObject& fenster) {
        EXPECT_EQ(control<QComboBox>(static_cast<QWidget&>(fenster), "ComboBox1")->count(), 2);
        insertRow(t.con, "TblAufgaben", { { "id", QStringLiteral("R1S3") } });
    });
    klick(hauptfenster, "ColorButton1");
    EXPECT_EQ(t.dialogs.modalWindows(), QStringList { "TFrmLokschuppen" });
    // One route and three scenarios, two from the fixture and the one added while the shed was
    // open, so the overview was read again after the shed closed.
    EXPECT_EQ(control<QLabel>(hauptfenster, "Label1")->text(),
        QStringLiteral("Aktuell werden 1 Strecken und 3 Aufgaben verwaltet !"));
}
