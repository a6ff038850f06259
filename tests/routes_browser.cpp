/*
 * Tests the route browser window TFrmRouten against a test context that holds a database, a
 * program folder, a simulator folder and a folder for moved-out routes. The fixture stores these
 * paths and two editor programs in SystemDaten and adds three routes. R1 and R2 get their
 * RouteProperties.xml in the simulator, and R3 gets it only in the moved-out folder. Each test
 * opens a fresh window and drives its combo boxes, buttons and list. It then checks the widgets,
 * the dialogs and started programs that tc.dialogs records, the rows in TblRouten, and the
 * scenario ids RecordingOpener collects.
 */
#include "common/WindowOpener.h"
#include "common/ui/TFrmImageList.h"
#include "content/FileOperations.h"
#include "content/PathResolver.h"
#include "content/ui/HtmlView.h"
#include "routes/RouteFiles.h"
#include "routes/ui/TFrmRouten.h"
#include "tests/statuslists_Fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using statuslists::addRoute;
using statuslists::addScenario;

namespace {

// Makes the parent folders first, so callers can write deep paths such as
// RouteInformation/en/Description.html in one call. An ASSERT failure here returns only from this
// helper, not from the calling test. The QFile closes when it leaves scope, so the bytes are on
// disk before the window reads them.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Fills the picture with one colour, so tests can tell pictures apart only by their size, for
// example 7x5 against 9x4.
void writePng(const QString& path, QSize size)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(path, "PNG"));
}

// Keeps each scenario id the window asks to open in the editor.
// ScenarioListOfTheRouteOpensTheEditor checks this list after a double-click. The loco card opener
// does nothing, and openSwapWindow always reports false.
class RecordingOpener : public WindowOpener
{
public:
    void openScenarioEditor(const QString& scenarioId, QWidget*) override { scenarios << scenarioId; }
    void openLocoCard(const QString&, QWidget*) override { }
    bool openSwapWindow(const QString&, const QString&, const QString&, QWidget*) override { return false; }
    QStringList scenarios;
};

// A program folder with a simulator folder, a moved-out folder and three routes: R1 and R2 inside
// the simulator, R3 moved out.
class RouteBrowser : public ::testing::Test
{
protected:
    RouteBrowser()
    {
        // The opener is set on the context before any window is built, so a window opened later
        // reaches this recorder.
        tc.context.opener = &opener;
        rw = tc.folder(QStringLiteral("RailWorks"));
        // The trailing '/' lets later paths append "R3/..." directly. The fixed editor paths
        // inserted next are what started()[i].program is compared with.
        out = tc.folder(QStringLiteral("Ausgelagert")) + QLatin1Char('/');
        tc.con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut, TextEditor, BildEditor)"
                                      " VALUES (:RW, :Out, '/opt/edit/text', '/opt/edit/bild')"),
            { { QStringLiteral("RW"), rw }, { QStringLiteral("Out"), out } });
        // Routes are added as R2, R1, R3, out of sorted order, so the tests can see that both
        // combo boxes sort themselves.
        addRoute(tc.con, QStringLiteral("R2"), QStringLiteral("Zugspitzbahn"));
        addRoute(tc.con, QStringLiteral("R1"), QStringLiteral("Bergstrecke"));
        addRoute(tc.con, QStringLiteral("R3"), QStringLiteral("alte Nebenbahn"));
        writeFile(routeFolder(QStringLiteral("R1")) + QStringLiteral("/RouteProperties.xml"), "<x/>");
        writeFile(routeFolder(QStringLiteral("R2")) + QStringLiteral("/RouteProperties.xml"), "<x/>");
        // R3 exists only in the moved-out folder, which is what makes the window show it as moved
        // out.
        writeFile(out + QStringLiteral("R3/RouteProperties.xml"), "<x/>");
    }

    // A route's folder inside the simulator; moved-out routes are built from out instead.
    QString routeFolder(const QString& number) const { return rw + QStringLiteral("/Content/Routes/") + number; }

    // Builds a new window on tc.context at each call; the unique_ptr ends it with the test.
    std::unique_ptr<TFrmRouten> open() { return std::make_unique<TFrmRouten>(tc.context); }

    // Records a failure naming the widget when findChild finds nothing, and returns whatever
    // findChild gave.
    template <typename T> T* child(TFrmRouten& window, const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // setCurrentIndex alone does not emit activated, which Qt sends only for user picks. The
    // helper therefore emits it itself to run the window's handler as a user choice would.
    // findText gives -1 for an unknown number, and the ASSERT then stops the helper.
    void chooseNumber(TFrmRouten& window, const QString& number)
    {
        auto* combo = child<QComboBox>(window, "ComboBox2");
        combo->setCurrentIndex(combo->findText(number));
        ASSERT_GE(combo->currentIndex(), 0) << number.toStdString();
        Q_EMIT combo->activated(combo->currentIndex());
    }

    // Works like chooseNumber, but on the name combo box.
    void chooseName(TFrmRouten& window, const QString& name)
    {
        auto* combo = child<QComboBox>(window, "ComboBox1");
        combo->setCurrentIndex(combo->findText(name));
        ASSERT_GE(combo->currentIndex(), 0) << name.toStdString();
        Q_EMIT combo->activated(combo->currentIndex());
    }

    // Turns the label's pixmap into an image so it can be compared with a stock picture from
    // TFrmImageList::bild or checked by size.
    QImage shownImage(TFrmRouten& window, const char* name) { return child<QLabel>(window, name)->pixmap().toImage(); }

    // The column name is pasted in with arg because a bound value cannot name a column; only the
    // route number is bound. Callers pass fixed column names only.
    QString routeColumn(const QString& number, const QString& column)
    {
        return tc.con.scalar(QStringLiteral("SELECT %1 FROM TblRouten WHERE RoutenNummer = :N").arg(column),
            { { QStringLiteral("N"), number } });
    }

    TestContext tc;
    // Its address goes into tc.context in the constructor, so it is a fixture member and lives as
    // long as every window a test opens.
    RecordingOpener opener;
    QString rw;
    QString out;
};

} // namespace

// Checks the window title, every fixed label text, each button's text and accessible name, two
// tooltips, and the twelve captions and widths of the scenario list.
TEST_F(RouteBrowser, FixedTexts)
{
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Routen mit Aufgaben"));
    const std::pair<const char*, const char*> texts[] = {
        { "Label2", "Name der Route soll enthalten:" },
        { "Label3", "Suchen nach Routen Name:" },
        { "Label4", "Suchen nach Routen Nummer:" },
        { "Label5", "Name der Route" },
        { "Label6", "Routen Nr:" },
        { "Label7", "Kommentar:" },
        { "LabelAusgelagert", "Route ist Ausgelagert" },
        { "Label27", "Doppelklick auf der Aufgabe öffnet das Fenster Aufgabe Bearbeiten !" },
        { "Label10", "Name der Route" },
        { "Label11", "Routen Nr.:" },
        { "Label15", "Leider habe ich keine Streckeninformation" },
        { "Label16", "gefunden !!" },
        { "Label17", "Leider kein" },
        { "Label18", "Bild" },
        { "Label19", "Streckeninformation:" },
        { "Label20", "Ort:" },
        { "Label21", "Länge:" },
        { "Label22", "Spurweite:" },
        { "Label23", "Anvisierte Zeit:" },
        { "Label24", "Die Strecke:" },
        { "Label25", "Hier sollte noch etwas Arbeit investiert werden !" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(child<QLabel>(*window, name)->text(), QString::fromUtf8(text)) << name;
    const std::pair<const char*, const char*> buttons[] = {
        { "HTMLInfo", "HTML Info" },
        { "RoutenBild", "Streckenkarte" },
        { "AufgabenAnzeigen", "Aufgaben anzeigen" },
        { "ColorButton4", "Schließen" },
        { "ColorButton2", "Schließen" },
        { "ColorButton3", "Zeige Aufgabe" },
        { "Button1", "Schließen" },
        { "Button5", "Schließen" },
        { "Button6", "Schließen" },
    };
    for (const auto& [name, text] : buttons) {
        EXPECT_EQ(child<QAbstractButton>(*window, name)->text(), QString::fromUtf8(text)) << name;
        // Each button's accessible name must equal its visible text.
        EXPECT_EQ(child<QAbstractButton>(*window, name)->accessibleName(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(child<QAbstractButton>(*window, "GrafikAufrufen")->toolTip(),
        QStringLiteral("Öffnet das Bildbearbeitungsprogramm mit dem aktuellem Routen-Bild"));
    EXPECT_EQ(child<QAbstractButton>(*window, "EditorAufrufen")->toolTip(),
        QStringLiteral("Öffnet den Editor mit Datei RouteProperties.xml"));

    auto* list = child<ReportList>(*window, "ListView1");
    const QStringList captions { "ID", "Aufgabename", "Aufgabenummer", "Aufgabenart", "Dauer", "Lok", "Kategorie",
        "Startzeit", "Rate", "Wetter", "Plan", "Ready" };
    const int widths[] = { 1, 395, 295, 120, 55, 230, 100, 70, 46, 80, 50, 59 };
    // Guards the loop below, which indexes widths by the caption count; both hold twelve entries.
    ASSERT_EQ(list->columnCount(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(list->headerItem()->text(i), captions[i]);
        EXPECT_EQ(list->columnWidth(i), widths[i]) << i;
    }
}

// Without a chosen route the count label still counts all three routes, and the moved-out label
// shows. Image2 holds stock picture 5. Each of the five buttons shows the same error and starts no
// program.
TEST_F(RouteBrowser, OpensWithoutRouteAndEveryButtonAsksForOne)
{
    auto window = open();
    EXPECT_EQ(child<QLabel>(*window, "LabelRoutenGefunden")->text(), QStringLiteral("Ich habe 3 Route(n) Gefunden !"));
    EXPECT_TRUE(child<QComboBox>(*window, "ComboBox1")->currentText().isEmpty());
    EXPECT_TRUE(child<QComboBox>(*window, "ComboBox2")->currentText().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(*window, "Edit2")->text().isEmpty());
    EXPECT_EQ(child<QLabel>(*window, "Label8")->text(), QStringLiteral("Diese Route verfügt\r\nüber 0 Aufgaben"));
    EXPECT_FALSE(child<QWidget>(*window, "LabelAusgelagert")->isHidden());
    EXPECT_EQ(shownImage(*window, "Image2"), TFrmImageList::bild(5).toImage());
    for (const char* hidden : { "Panel10", "Panel14", "Panel15", "Panel20", "Label27", "ColorButton2", "ColorButton3" })
        EXPECT_TRUE(child<QWidget>(*window, hidden)->isHidden()) << hidden;

    // The lists sort themselves, each on its own, without regard to letter case.
    auto* names = child<QComboBox>(*window, "ComboBox1");
    // A case-blind sort puts "alte Nebenbahn" before "Bergstrecke" and "Zugspitzbahn" at index 2.
    // A case-sensitive sort would put the lower-case name last.
    EXPECT_EQ(names->itemText(0), QStringLiteral("alte Nebenbahn"));
    EXPECT_EQ(names->itemText(2), QStringLiteral("Zugspitzbahn"));
    // The number list sorts on its own, so R1 comes first although R2 was added first.
    EXPECT_EQ(child<QComboBox>(*window, "ComboBox2")->itemText(0), QStringLiteral("R1"));

    for (const char* button : { "GrafikAufrufen", "EditorAufrufen", "HTMLInfo", "RoutenBild", "AufgabenAnzeigen" }) {
        tc.dialogs.clear();
        child<QAbstractButton>(*window, button)->click();
        ASSERT_EQ(tc.dialogs.shown().size(), 1) << button;
        EXPECT_EQ(tc.dialogs.shown()[0].kind, QStringLiteral("error"));
        EXPECT_EQ(tc.dialogs.shown()[0].text, QStringLiteral("Bitte erst eine Strecke auswählen !"));
        EXPECT_TRUE(tc.dialogs.started().isEmpty());
    }
    // AufgabenAnzeigen without a route must not open the scenario panel.
    EXPECT_TRUE(child<QWidget>(*window, "Panel10")->isHidden());
}

TEST_F(RouteBrowser, LooksUpByNumberAndByName)
{
    tc.con.execute(QStringLiteral("UPDATE TblRouten SET Komentar = 'steil' WHERE RoutenNummer = 'R1'"));
    addScenario(tc.con, QStringLiteral("R1a"), QStringLiteral("R1"), QStringLiteral("A"));
    addScenario(tc.con, QStringLiteral("R1b"), QStringLiteral("R1"), QStringLiteral("B"));
    // The scenario marked NieWieder is left out, which is why the label below counts 2 of R1's 3
    // scenarios.
    addScenario(tc.con, QStringLiteral("R1c"), QStringLiteral("R1"), QStringLiteral("C"), { { "NieWieder", "1" } });
    writePng(routeFolder(QStringLiteral("R1")) + QStringLiteral("/RouteInformation/image.png"), QSize(7, 5));

    auto window = open();
    chooseNumber(*window, QStringLiteral("R1"));
    EXPECT_EQ(window->shownRoute(), QStringLiteral("R1"));
    EXPECT_EQ(child<QLineEdit>(*window, "Edit2")->text(), QStringLiteral("Bergstrecke"));
    EXPECT_EQ(child<QLineEdit>(*window, "Edit3")->text(), QStringLiteral("R1"));
    EXPECT_EQ(child<QPlainTextEdit>(*window, "Memo1")->toPlainText(), QStringLiteral("steil"));
    EXPECT_EQ(child<QComboBox>(*window, "ComboBox1")->currentText(), QStringLiteral("Bergstrecke"));
    EXPECT_EQ(child<QLabel>(*window, "Label8")->text(), QStringLiteral("Diese Route verfügt\r\nüber 2 Aufgaben"));
    // Only the size is compared, because writePng fills one colour; 7x5 proves the route's own
    // picture is shown.
    EXPECT_EQ(shownImage(*window, "Image2").size(), QSize(7, 5));
    // R1's folder lies in the simulator, so the moved-out label hides.
    EXPECT_TRUE(child<QWidget>(*window, "LabelAusgelagert")->isHidden());

    // Choosing by name syncs the number combo. R2 has no picture on disk, so stock picture 5
    // returns.
    chooseName(*window, QStringLiteral("Zugspitzbahn"));
    EXPECT_EQ(window->shownRoute(), QStringLiteral("R2"));
    EXPECT_EQ(child<QComboBox>(*window, "ComboBox2")->currentText(), QStringLiteral("R2"));
    EXPECT_EQ(shownImage(*window, "Image2"), TFrmImageList::bild(5).toImage());
}

TEST_F(RouteBrowser, RouteFolderLinkedFromAnotherDiskCountsAsInside)
{
    // Builds a real route folder outside the simulator and reaches it through a symbolic link
    // named R4 in the routes folder.
    const QString elsewhere = tc.folder(QStringLiteral("Platte2/R4"));
    writeFile(elsewhere + QStringLiteral("/RouteProperties.xml"), "<x/>");
    writePng(elsewhere + QStringLiteral("/RouteInformation/image.png"), QSize(6, 6));
    ASSERT_TRUE(QFile::link(elsewhere, routeFolder(QStringLiteral("R4"))));
    addRoute(tc.con, QStringLiteral("R4"), QStringLiteral("Verlinkt"));

    auto window = open();
    chooseNumber(*window, QStringLiteral("R4"));
    // Reached through the link, R4 counts as inside the simulator, and its 6x6 picture is read
    // through the link.
    EXPECT_TRUE(child<QWidget>(*window, "LabelAusgelagert")->isHidden());
    EXPECT_EQ(shownImage(*window, "Image2").size(), QSize(6, 6));
}

TEST_F(RouteBrowser, SearchListsMatchesByNameAndShowsTheFirst)
{
    auto window = open();
    auto* edit = child<QLineEdit>(*window, "Edit1");
    struct Case
    {
        const char* text;
        int count;
        const char* shown; // route number, empty when none
    };
    // Matching ignores case and looks for the text anywhere in the name. "BAHN" finds "alte
    // Nebenbahn" and "Zugspitzbahn", an empty text finds all three, and "strecke" finds only
    // "Bergstrecke".
    const Case cases[] = {
        { "BAHN", 2, "R3" }, // "alte Nebenbahn" before "Zugspitzbahn"
        { "", 3, "R3" },
        { "gibt es nicht", 0, "" },
        { "strecke", 1, "R1" },
    };
    for (const Case& c : cases) {
        // Each case starts from an emptied search field, so cases do not depend on one another.
        window->ClearEingabeSuchen();
        EXPECT_TRUE(edit->text().isEmpty());
        edit->setText(QString::fromUtf8(c.text));
        window->RouteSuchen();
        EXPECT_EQ(child<QLabel>(*window, "LabelRoutenGefunden")->text(),
            QStringLiteral("Ich habe %1 Route(n) Gefunden !").arg(c.count))
            << c.text;
        EXPECT_EQ(child<QComboBox>(*window, "ComboBox1")->count(), c.count) << c.text;
        // The first match in sorted order is shown at once, in the number field, the number combo
        // and shownRoute.
        EXPECT_EQ(window->shownRoute(), QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(child<QLineEdit>(*window, "Edit3")->text(), QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(child<QComboBox>(*window, "ComboBox2")->currentText(), QString::fromUtf8(c.shown)) << c.text;
    }
    // No match: nothing shown, the picture for a missing route picture.
    window->ClearEingabeSuchen();
    edit->setText(QStringLiteral("nichts"));
    // After a search with no match, name, comment and picture from the earlier route must not
    // remain.
    window->RouteSuchen();
    EXPECT_TRUE(child<QLineEdit>(*window, "Edit2")->text().isEmpty());
    EXPECT_TRUE(child<QPlainTextEdit>(*window, "Memo1")->toPlainText().isEmpty());
    EXPECT_EQ(shownImage(*window, "Image2"), TFrmImageList::bild(5).toImage());
}

TEST_F(RouteBrowser, MovedOutRouteTakesPictureAndPropertiesFromOutsideButNoDescription)
{
    // R3 lives only in the moved-out folder, so its picture must be taken from there.
    writePng(out + QStringLiteral("R3/RouteInformation/image.png"), QSize(9, 4));
    auto window = open();
    chooseNumber(*window, QStringLiteral("R3"));
    EXPECT_FALSE(child<QWidget>(*window, "LabelAusgelagert")->isHidden());
    EXPECT_EQ(shownImage(*window, "Image2").size(), QSize(9, 4));

    child<QAbstractButton>(*window, "EditorAufrufen")->click();
    child<QAbstractButton>(*window, "GrafikAufrufen")->click();
    ASSERT_EQ(tc.dialogs.started().size(), 2);
    EXPECT_EQ(tc.dialogs.started()[0].program, QStringLiteral("/opt/edit/text"));
    // The expected argument is built with backslashes and passed through resolvePath. The check
    // therefore holds for whatever path form resolvePath yields.
    EXPECT_EQ(tc.dialogs.started()[0].arguments,
        QStringList { resolvePath(out + QStringLiteral("R3\\RouteProperties.xml")) });
    EXPECT_EQ(tc.dialogs.started()[1].program, QStringLiteral("/opt/edit/bild"));
    EXPECT_EQ(tc.dialogs.started()[1].arguments,
        QStringList { resolvePath(out + QStringLiteral("R3\\RouteInformation\\image.png")) });

    child<QAbstractButton>(*window, "HTMLInfo")->click();
    // No description is looked up outside the simulator, so the no-description panel shows. Its
    // label names the path the file would have inside the simulator.
    EXPECT_FALSE(child<QWidget>(*window, "Panel20")->isHidden());
    EXPECT_TRUE(child<QWidget>(*window, "Panel14")->isHidden());
    EXPECT_EQ(child<QLabel>(*window, "Label26")->text(),
        QStringLiteral("(HTML-Datei in Content\\Routes\\R3\\RouteInformation\\De\\Description.html)"));
    child<QAbstractButton>(*window, "Button1")->click();
    EXPECT_TRUE(child<QWidget>(*window, "Panel20")->isHidden());
}

TEST_F(RouteBrowser, PictureFilesThatAreNoPngShowTheDamagedPicture)
{
    const QString picture = routeFolder(QStringLiteral("R1")) + QStringLiteral("/RouteInformation/image.png");
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int stock; // 0: the file itself is shown
    };
    // The first two cases are not decodable PNG files and show stock picture 7. In the third, 9000
    // bytes without a line break precede "PNG", and checkPictureFile still classes that file as
    // Png.
    const Case cases[] = {
        { "JPEG bytes under a png name", "\xFF\xD8\xFF\xE0 JFIF\r\nPNG later", 7 },
        { "PNG signature, nothing to decode", "\x89PNG\r\n\x1A\n broken", 7 },
        { "PNG after a long first line", QByteArray(9000, 'x') + "PNG", 0 },
    };
    for (const Case& c : cases) {
        writeFile(picture, c.bytes);
        auto window = open();
        chooseNumber(*window, QStringLiteral("R1"));
        // A nonzero stock number compares the shown picture; zero checks only how checkPictureFile
        // classes the file.
        if (c.stock)
            EXPECT_EQ(shownImage(*window, "Image2"), TFrmImageList::bild(c.stock).toImage()) << c.name;
        else
            EXPECT_EQ(checkPictureFile(picture), PictureFile::Png) << c.name;
    }
    // The scenario list shows the short picture for the same file.
    writeFile(picture, "GIF89a");
    auto window = open();
    chooseNumber(*window, QStringLiteral("R1"));
    child<QAbstractButton>(*window, "AufgabenAnzeigen")->click();
    EXPECT_EQ(shownImage(*window, "Image4"), TFrmImageList::bild(8).toImage());
}

TEST_F(RouteBrowser, DescriptionTakenInOrderGermanBeforeEnglish)
{
    const QString info = routeFolder(QStringLiteral("R1")) + QStringLiteral("/RouteInformation/");
    writeFile(info + QStringLiteral("en/Description.html"), "<p>English</p>");
    auto window = open();
    chooseNumber(*window, QStringLiteral("R1"));
    // Only the English description exists, so it is shown in Panel14, and the no-description panel
    // stays hidden.
    child<QAbstractButton>(*window, "HTMLInfo")->click();
    EXPECT_FALSE(child<QWidget>(*window, "Panel14")->isHidden());
    EXPECT_TRUE(child<QWidget>(*window, "Panel20")->isHidden());
    EXPECT_EQ(child<HtmlView>(*window, "WebBrowser1")->toPlainText(), QStringLiteral("English"));
    child<QAbstractButton>(*window, "Button5")->click();
    EXPECT_TRUE(child<QWidget>(*window, "Panel14")->isHidden());

    // The German file is written after the window opened, so the next click must read the disk
    // again. The lone byte 0xFC comes out as ü, so the file is not read as UTF-8.
    writeFile(info + QStringLiteral("De/Description.html"), "<p>Deutsch \xFC</p>");
    child<QAbstractButton>(*window, "HTMLInfo")->click();
    EXPECT_EQ(child<HtmlView>(*window, "WebBrowser1")->toPlainText(), QStringLiteral("Deutsch ü"));

    // A route number that climbs out of the routes folder finds nothing there.
    writeFile(rw + QStringLiteral("/Content/RouteInformation/De/Description.html"), "<p>outside</p>");
    // Route numbers ".." and "..\\.." would lead out of the routes folder. Neither the description
    // written one level up nor a picture path is found.
    EXPECT_FALSE(findRouteDescription(rw, QStringLiteral("..")).exists());
    EXPECT_TRUE(routePicturePath(rw, out, QStringLiteral("..\\..")).isEmpty());
}

TEST_F(RouteBrowser, MapPictureCopiedIntoCreatedFolder)
{
    const QString desktop = tc.folder(QStringLiteral("Desktop"));
    writeFile(desktop + QStringLiteral("/karte.JPG"), "jpeg bytes");
    // Picture target in the program folder; its Streckenbilder folder does not exist yet and must
    // be created by the copy.
    const QString target = tc.programFolder + QStringLiteral("Streckenbilder/R1.jpg");
    ASSERT_FALSE(QDir(tc.programFolder + QStringLiteral("Streckenbilder")).exists());

    auto window = open();
    chooseNumber(*window, QStringLiteral("R1"));
    auto* button = child<QAbstractButton>(*window, "RoutenBild");

    // "Abbrechen" to the first question ends the click after that one dialog.
    tc.dialogs.answer(DialogAnswer::No);
    button->click();
    ASSERT_EQ(tc.dialogs.shown().size(), 1);
    EXPECT_EQ(tc.dialogs.shown()[0].title, QStringLiteral("Streckenbild"));
    EXPECT_EQ(tc.dialogs.shown()[0].buttons, (QStringList { "Hinzufügen", "Abbrechen" }));

    // Wrong extension; then a cancelled dialog keeps that choice.
    tc.dialogs.answer(DialogAnswer::Yes);
    // Four attempts in a row, each answered "Hinzufügen": a .jpeg name, an empty name from a
    // cancelled file dialog, a missing file, and finally an upper-case .JPG name.
    tc.dialogs.nextFileName(desktop + QStringLiteral("/karte.jpeg"));
    button->click();
    tc.dialogs.answer(DialogAnswer::Yes);
    tc.dialogs.nextFileName(QString());
    button->click();
    tc.dialogs.answer(DialogAnswer::Yes);
    tc.dialogs.nextFileName(desktop + QStringLiteral("/fehlt.jpg"));
    button->click();
    tc.dialogs.answer(DialogAnswer::Yes);
    tc.dialogs.nextFileName(desktop + QStringLiteral("/karte.JPG"));
    button->click();
    const QStringList texts = tc.dialogs.texts();
    // The .jpeg name and the empty name each give the extension message, so it appears twice. The
    // missing file gives the copy failure, and .JPG is accepted despite its case.
    EXPECT_EQ(texts.filter(QStringLiteral("Bild muss mit .jpg enden, versuche es erneut !")).size(), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("Kopieren des Bildes fehlgeschlagen")));
    EXPECT_EQ(texts.last(), QStringLiteral("Erfolgreich kopiert !"));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("jpeg bytes"));

    // Next time the map is shown, without a question.
    tc.dialogs.clear();
    button->click();
    EXPECT_TRUE(tc.dialogs.shown().isEmpty());
    EXPECT_FALSE(child<QWidget>(*window, "Panel15")->isHidden());
    child<QAbstractButton>(*window, "Button6")->click();
    EXPECT_TRUE(child<QWidget>(*window, "Panel15")->isHidden());
}

// The comment is stored with CR LF like every multi-line text, and only a change marks the route as
// holding the player's data.
TEST_F(RouteBrowser, CommentKeptWhenAnotherRouteIsShownAndWrittenOnCloseOnlyWhenChanged)
{
    // A fixed moment makes the LetzteAenderung stamp predictable: 2024-05-06 07:08:09 here.
    setMomentForTesting(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    auto window = open();
    auto* memo = child<QPlainTextEdit>(*window, "Memo1");

    // Showing routes without typing writes nothing.
    chooseNumber(*window, QStringLiteral("R1"));
    chooseNumber(*window, QStringLiteral("R2"));
    EXPECT_TRUE(routeColumn(QStringLiteral("R1"), QStringLiteral("LetzteAenderung")).isEmpty());

    // Typing in R2's comment and then choosing another route writes R2's comment with CR LF and
    // stamps R2 only.
    memo->setPlainText(QStringLiteral("schöne\nAussicht"));
    chooseName(*window, QStringLiteral("Bergstrecke"));
    EXPECT_EQ(routeColumn(QStringLiteral("R2"), QStringLiteral("Komentar")), QStringLiteral("schöne\r\nAussicht"));
    EXPECT_EQ(
        routeColumn(QStringLiteral("R2"), QStringLiteral("LetzteAenderung")), QStringLiteral("2024-05-06 07:08:09"));
    EXPECT_TRUE(routeColumn(QStringLiteral("R1"), QStringLiteral("LetzteAenderung")).isEmpty());

    // Closing without a change stamps nothing, also for a stored comment of several lines.
    child<QAbstractButton>(*window, "ColorButton4")->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(routeColumn(QStringLiteral("R1"), QStringLiteral("LetzteAenderung")).isEmpty());
    // Stamps are cleared so the count below sees only what the next window writes.
    tc.con.execute(QStringLiteral("UPDATE TblRouten SET LetzteAenderung = NULL"));
    auto unveraendert = open();
    chooseNumber(*unveraendert, QStringLiteral("R2"));
    child<QAbstractButton>(*unveraendert, "ColorButton4")->click();
    EXPECT_EQ(unveraendert->result(), QDialog::Accepted);
    EXPECT_EQ(tc.con.count(QStringLiteral("select count(*) from TblRouten WHERE LetzteAenderung IS NOT NULL")), 0);

    // Closing after a change writes the comment of the route shown, with CR LF, and stamps it.
    setMomentForTesting(QDateTime(QDate(2024, 5, 7), QTime(8, 9, 10)));
    auto geaendert = open();
    chooseNumber(*geaendert, QStringLiteral("R1"));
    child<QPlainTextEdit>(*geaendert, "Memo1")->setPlainText(QStringLiteral("Tunnel\nBrücke"));
    child<QAbstractButton>(*geaendert, "ColorButton4")->click();
    EXPECT_EQ(geaendert->result(), QDialog::Accepted);
    EXPECT_EQ(routeColumn(QStringLiteral("R1"), QStringLiteral("Komentar")), QStringLiteral("Tunnel\r\nBrücke"));
    EXPECT_EQ(
        routeColumn(QStringLiteral("R1"), QStringLiteral("LetzteAenderung")), QStringLiteral("2024-05-07 08:09:10"));
    EXPECT_TRUE(routeColumn(QStringLiteral("R2"), QStringLiteral("LetzteAenderung")).isEmpty());
    EXPECT_TRUE(routeColumn(QStringLiteral("R3"), QStringLiteral("LetzteAenderung")).isEmpty());

    // Closing with no route shown changes no row; Esc does not close.
    tc.con.execute(QStringLiteral("UPDATE TblRouten SET LetzteAenderung = NULL"));
    auto empty = open();
    empty->show();
    // reject, as Esc would call it, leaves the window open; only ColorButton4 closes it.
    empty->reject();
    EXPECT_TRUE(empty->isVisible());
    child<QAbstractButton>(*empty, "ColorButton4")->click();
    EXPECT_EQ(tc.con.count(QStringLiteral("select count(*) from TblRouten WHERE LetzteAenderung IS NOT NULL")), 0);
}

TEST_F(RouteBrowser, ScenarioListOfTheRouteOpensTheEditor)
{
    // BR 218 gets category Diesel from TblLoks. "Unbekannt" has no row there, so its category cell
    // stays empty.
    tc.con.execute(QStringLiteral("INSERT INTO TblLoks (Lok, LokKategorie) VALUES ('BR 218', 'Diesel')"));
    addScenario(tc.con, QStringLiteral("R1z"), QStringLiteral("R1"), QStringLiteral("Zweite"),
        { { "ScenarioNummer", "z" }, { "Lok", "BR 218" }, { "InFahrplan", "1" }, { "AufgabeAbgeschlossen", "x" } });
    addScenario(tc.con, QStringLiteral("R1a"), QStringLiteral("R1"), QStringLiteral("Erste"),
        { { "ScenarioNummer", "a" }, { "ScenarioClass", "Karriere" }, { "Aufgabendauer", "45" }, { "Lok", "Unbekannt" },
            { "StartZeit", "07:12" }, { "Schwierigkeitsgrad", "3" }, { "Wetter", "Klar" } });
    // The NieWieder scenario and the scenario of R2 must both stay out of R1's list, leaving two
    // rows.
    addScenario(tc.con, QStringLiteral("R1n"), QStringLiteral("R1"), QStringLiteral("Nie"), { { "NieWieder", "1" } });
    addScenario(tc.con, QStringLiteral("R2a"), QStringLiteral("R2"), QStringLiteral("Andere"));

    auto window = open();
    chooseNumber(*window, QStringLiteral("R1"));
    child<QAbstractButton>(*window, "AufgabenAnzeigen")->click();
    EXPECT_FALSE(child<QWidget>(*window, "Panel10")->isHidden());
    // Showing the list enlarges the window to 1574x817 and swaps ColorButton4 for ColorButton2;
    // closing the list restores 996x725.
    EXPECT_EQ(window->size(), QSize(1574, 817));
    EXPECT_TRUE(child<QWidget>(*window, "ColorButton4")->isHidden());
    EXPECT_FALSE(child<QWidget>(*window, "ColorButton2")->isHidden());
    EXPECT_TRUE(child<QWidget>(*window, "ColorButton3")->isHidden());
    EXPECT_EQ(child<QLabel>(*window, "Label12")->text(), QStringLiteral("Bergstrecke"));
    EXPECT_EQ(child<QLabel>(*window, "Label13")->text(), QStringLiteral("R1"));
    EXPECT_EQ(child<QLabel>(*window, "Label14")->text(), QStringLiteral("Diese Route verfügt\r\nüber 2 Aufgaben"));

    auto* list = child<ReportList>(*window, "ListView1");
    ASSERT_EQ(list->rowCount(), 2);
    // Missing InFahrplan and AufgabeAbgeschlossen read "Nein", InFahrplan 1 reads "Ja", and "x" is
    // shown as stored. R1a comes first although it was added after R1z.
    EXPECT_EQ(list->rowTexts(0),
        (QStringList { "R1a", "Erste", "a", "Karriere", "45", "Unbekannt", "", "07:12", "3", "Klar", "Nein", "Nein" }));
    EXPECT_EQ(
        list->rowTexts(1), (QStringList { "R1z", "Zweite", "z", "", "", "BR 218", "Diesel", "", "", "", "Ja", "x" }));

    // Double-click without a selection, then on the second row.
    Q_EMIT list->rowActivated();
    EXPECT_EQ(tc.dialogs.texts(), QStringList { QStringLiteral("Bitte eine Auswahl treffen !") });
    list->selectRow(1);
    // With row 1 selected, the double-click opens R1z in the editor and shows the hint Label27.
    Q_EMIT list->rowActivated();
    EXPECT_EQ(opener.scenarios, QStringList { QStringLiteral("R1z") });
    EXPECT_FALSE(child<QWidget>(*window, "Label27")->isHidden());

    // Closing the list hides the hint too and brings back ColorButton4.
    child<QAbstractButton>(*window, "ColorButton2")->click();
    EXPECT_TRUE(child<QWidget>(*window, "Panel10")->isHidden());
    EXPECT_TRUE(child<QWidget>(*window, "Label27")->isHidden());
    EXPECT_FALSE(child<QWidget>(*window, "ColorButton4")->isHidden());
    EXPECT_EQ(window->size(), QSize(996, 725));
}
