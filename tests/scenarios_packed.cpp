/*
 * Tests how the scenario list window, the scenario editor and the restore window behave when a
 * route's or a loco's files come packed in .ap zip archives. The PackedContent fixture writes a
 * SystemDaten row pointing at a temporary simulator folder and registers route R1 and loco "BR
 * 101"; each test then builds archives with makeZip and loose files with writeFile, and only
 * afterwards builds a window over t.context. Results are read from labels' pictures and from
 * t.dialogs, which records the dialog texts shown, queues the answers given and lists the programs
 * started.
 */
#ifdef FK_HAVE_SIMGEN

#include "ScenarioRows.h"
#include "TestContext.h"
#include "archive_Fixtures.h"
#include "statuslists_Fixture.h"

#include "common/ui/TFrmImageList.h"
#include "scenarios/AufgabenSuche.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "scenarios/ui/TFrmMakeUndelete.h"
#include "store/Handover.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using archive_test::makeZip;

// The colour in the middle of the picture a label shows, by name.
QString shownColour(QWidget& window, const char* label)
{
    const QPixmap pixmap = window.findChild<QLabel*>(QLatin1String(label))->pixmap();
    // A fixed text instead of a pixel keeps a failed comparison readable when the label shows
    // nothing.
    if (pixmap.isNull())
        return QStringLiteral("no picture");
    const QImage image = pixmap.toImage();
    // The centre pixel lies inside the drawn picture whatever size it was scaled to: a 40x20 red
    // PNG gives "#ff0000".
    return image.pixelColor(image.width() / 2, image.height() / 2).name();
}

// QColor::name gives "#rrggbb", so red is "#ff0000" and blue "#0000ff".
const QString red = QColor(Qt::red).name();
const QString blue = QColor(Qt::blue).name();

QString packedMessage(const QString& archive)
{
    // The archive path goes through QDir::toNativeSeparators, so the expected text matches the
    // dialog exactly on each platform.
    return QStringLiteral("Die Datei liegt gepackt in ") + QDir::toNativeSeparators(archive)
        + QStringLiteral(" und kann nicht bearbeitet werden.");
}

// A simulator folder whose route R1 and loco "BR 101" ship their files packed, as bought add-ons do.
class PackedContent : public ::testing::Test
{
protected:
    PackedContent()
    {
        // The :RW and :Out placeholders are bound from the map; the Out folder gets a trailing
        // slash.
        t.con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut, TextEditor) VALUES (:RW, "
                                     ":Out, 'C:\\Editor\\edit.exe')"),
            { { QStringLiteral("RW"), rw }, { QStringLiteral("Out"), t.folder(QStringLiteral("Out")) + '/' } });
        scenariorows::addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Musterstrecke"));
        // The loco path is stored with backslashes; the tests put its picture at
        // Assets/P/Q/Info/image.png, either loose or as Q/Info/image.png inside Assets/P/Pack.ap,
        // so the archive's entry names hold the rest of the path below the archive's folder.
        scenariorows::addLoco(
            t.con, QStringLiteral("BR 101"), QStringLiteral("Electric"), QStringLiteral("\\Assets\\P\\Q\\Info"));
    }

    QString route(const QString& relative) const { return rw + QStringLiteral("/Content/Routes/R1/") + relative; }

    QString addScenario(const QString& scenario, const QString& name)
    {
        scenariorows::ScannedScenario z;
        z.scenario = scenario;
        z.name = name;
        scenariorows::addScanned(t.con, z);
        return z.id();
    }

    // The id is handed over through the database first, then the editor is built from the same
    // context.
    std::unique_ptr<TFrmAufgabeBearbeiten> openEditor(const QString& id)
    {
        uebergebeId(t.con, id);
        return std::make_unique<TFrmAufgabeBearbeiten>(t.context);
    }

    TestContext t;
    // Initialised after t because it is declared after it, so t.folder can already be called;
    // swapping the two declarations would use t before it is built.
    QString rw = t.folder(QStringLiteral("RailWorks"));
};

TEST_F(PackedContent, PackedRouteIsPresentAndPicturesComeFromTheArchives)
{
    const QString id = addScenario(QStringLiteral("S1"), QStringLiteral("Alpha"));
    // RouteProperties.xml exists only inside MainContent.ap, so the "NEIN" checked below shows
    // that a packed route counts as present.
    makeZip(route("MainContent.ap"),
        { { "RouteProperties.xml", "<x/>" },
            { "RouteInformation/image.png", archive_test::pngBytes(QSize(40, 20), Qt::red) } });
    makeZip(rw + QStringLiteral("/Assets/P/Pack.ap"),
        { { "Q/Info/image.png", archive_test::pngBytes(QSize(40, 20), Qt::red) } });

    {
        TFrmAufgaben finder(t.context);
        EXPECT_EQ(finder.findChild<QLabel*>(QStringLiteral("Ausgelagert"))->text(), QStringLiteral("NEIN"));
        EXPECT_EQ(shownColour(finder, "RoutenImage"), red);
        EXPECT_EQ(shownColour(finder, "LokImage"), red);
        // The editor opens while the list window still exists, inside the block that destroys
        // both.
        auto editor = openEditor(id);
        EXPECT_FALSE(editor->aufgabe().ausgelagert());
        EXPECT_TRUE(editor->findChild<QLabel*>(QStringLiteral("AusgelagertText"))->isHidden());
        EXPECT_EQ(shownColour(*editor, "ImgLokBild"), red);
    }

    // Loose files of the same place win.
    scenariorows::writeFile(route("RouteInformation/image.png"), archive_test::pngBytes(QSize(40, 20), Qt::blue));
    scenariorows::writeFile(
        rw + QStringLiteral("/Assets/P/Q/Info/image.png"), archive_test::pngBytes(QSize(40, 20), Qt::blue));
    // A new window is built so that pictures are looked up again after the loose files appeared.
    TFrmAufgaben finder(t.context);
    EXPECT_EQ(shownColour(finder, "RoutenImage"), blue);
    EXPECT_EQ(shownColour(finder, "LokImage"), blue);
    EXPECT_EQ(shownColour(*openEditor(id), "ImgLokBild"), blue);
}

TEST_F(PackedContent, DefectivePackedRoutePictureShowsTheDamagedPicture)
{
    addScenario(QStringLiteral("S1"), QStringLiteral("Alpha"));
    scenariorows::writeFile(route("RouteProperties.xml"), "<x/>");
    // An archive in the picture's own folder, its only entry's checksum spoilt: it cannot be read.
    makeZip(route("RouteInformation/Bilder.ap"), { { "image.png", archive_test::pngBytes(QSize(40, 20), Qt::red) } });
    // The entry's CRC is overwritten after zipping, so its stored checksum no longer matches its
    // data.
    archive_test::patchField(route("RouteInformation/Bilder.ap"), archive_test::Field::Crc, 0x12345678);

    TFrmAufgaben finder(t.context);
    auto* bild = finder.findChild<QLabel*>(QStringLiteral("RoutenImage"));
    // The expected picture is built as the label's picture appears to be: list picture 7 scaled
    // into the label size less 2 pixels each way, keeping the aspect ratio, compared pixel for
    // pixel.
    const QImage damaged = TFrmImageList::bild(7)
                               .scaled(bild->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               .toImage();
    EXPECT_TRUE(bild->pixmap().toImage() == damaged);

    // Bytes that do not start like a PNG, and bytes that start like one but are none.
    for (const QByteArray& bytes : { QByteArray("JFIF\r\nPNG"), QByteArray("\x89PNG\r\n\x1a\nkaputt") }) {
        makeZip(route("MainContent.ap"), { { "RouteInformation/image.png", bytes } });
        // The spoilt Bilder.ap is removed so that each round reads the picture from
        // MainContent.ap; in the second round the file is already gone.
        QFile::remove(route("RouteInformation/Bilder.ap"));
        TFrmAufgaben again(t.context);
        EXPECT_TRUE(again.findChild<QLabel*>(QStringLiteral("RoutenImage"))->pixmap().toImage() == damaged)
            << bytes.toStdString();
    }
}

TEST_F(PackedContent, EditXmlAndTheSmallButtonNameTheArchive)
{
    scenariorows::writeFile(route("RouteProperties.xml"), "<x/>");
    const QString inRoute = addScenario(QStringLiteral("S1"), QStringLiteral("Alpha"));
    const QString inOwnFolder = addScenario(QStringLiteral("S2"), QStringLiteral("Beta"));
    makeZip(route("MainContent.ap"), { { "Scenarios/S1/ScenarioProperties.xml", "<s1/>" } });
    makeZip(route("Scenarios/S2/Own.ap"), { { "ScenarioProperties.xml", "<s2/>" } });

    const struct
    {
        QString id;
        QString archive;
    } cases[] = { { inRoute, route("MainContent.ap") }, { inOwnFolder, route("Scenarios/S2/Own.ap") } };
    for (const auto& c : cases) {
        // Cleared for each case so the expected list holds only this editor's two messages.
        t.dialogs.clear();
        auto editor = openEditor(c.id);
        editor->findChild<QPushButton*>(QStringLiteral("EditXML"))->click();
        editor->findChild<QToolButton*>(QStringLiteral("EditScenario"))->click();
        EXPECT_EQ(t.dialogs.texts(), QStringList({ packedMessage(c.archive), packedMessage(c.archive) }));
        // Refusing to edit starts no program, neither the text editor nor any other.
        EXPECT_TRUE(t.dialogs.started().isEmpty());
    }

    // A loose file put there after loading: "Edit XML" looks again and opens it, the small button
    // keeps what loading found.
    auto editor = openEditor(inRoute);
    // The loose file is written after the editor has loaded, so the two buttons disagree.
    scenariorows::writeFile(route("Scenarios/S1/ScenarioProperties.xml"), "<loose/>");
    t.dialogs.clear();
    editor->findChild<QPushButton*>(QStringLiteral("EditXML"))->click();
    editor->findChild<QToolButton*>(QStringLiteral("EditScenario"))->click();
    ASSERT_EQ(t.dialogs.started().size(), 1);
    // Only "Edit XML" started a program, with the loose file as its sole argument; the small
    // button still shows the message naming the archive.
    EXPECT_EQ(t.dialogs.started()[0].arguments, QStringList { route("Scenarios/S1/ScenarioProperties.xml") });
    EXPECT_EQ(t.dialogs.texts(), QStringList { packedMessage(route("MainContent.ap")) });
}

TEST_F(PackedContent, RemovalRefusedForAScenarioInsideItsRoutesArchive)
{
    // S1 lies in the route's archive (its folder holds only a save), S2 in an archive of its own
    // folder, S3 loose and in the route's archive as well.
    for (const char* scenario : { "S1", "S2", "S3" }) {
        const QString nummer = QLatin1String(scenario);
        // Each scenario gets id "R1" plus its number and is marked Deleted, so the restore window
        // lists it.
        scenariorows::addScenario(t.con, "R1" + nummer, QStringLiteral("R1"), "Aufgabe " + nummer,
            { { "ScenarioNummer", nummer }, { "Deleted", "1" } });
    }
    makeZip(route("MainContent.ap"),
        { { "Scenarios/S1/ScenarioProperties.xml", "<s1/>" }, { "Scenarios/S3/ScenarioProperties.xml", "<s3/>" } });
    scenariorows::writeFile(route("Scenarios/S1/Save.bin"), "save");
    makeZip(route("Scenarios/S2/Own.ap"), { { "ScenarioProperties.xml", "<s2/>" } });
    scenariorows::writeFile(route("Scenarios/S3/ScenarioProperties.xml"), "<s3/>");
    // The archive's bytes are kept to show below that no removal touched it.
    const QByteArray archive = archive_test::readFile(route("MainContent.ap"));

    TFrmMakeUndelete window(t.context);
    ReportList& list = *statuslists::listOf(window);
    // Queues the answers in order before the row is chosen by its id in column 0, then activates
    // it as a double click would.
    const auto doubleClick = [&](const QString& id, QList<DialogAnswer> answers) {
        t.dialogs.clear();
        for (DialogAnswer answer : answers)
            t.dialogs.answer(answer);
        list.selectRow(statuslists::rowWithCell(list, 0, id));
        Q_EMIT list.rowActivated();
    };

    // "No" declines restoring and "Yes" confirms removal; the refusal that follows is a plain
    // message and takes no answer.
    doubleClick(QStringLiteral("R1S1"), { DialogAnswer::No, DialogAnswer::Yes });
    EXPECT_EQ(t.dialogs.texts(),
        QStringList(
            { QStringLiteral("Aufgabe wiederherstellen ?"), QStringLiteral("Aufgabe vom Datenträger entfernen !"),
                QStringLiteral("Die Aufgabe liegt gepackt in ") + QDir::toNativeSeparators(route("MainContent.ap"))
                    + QStringLiteral(" und kann nicht vom Datenträger entfernt werden. Sie bleibt in der Liste der "
                                     "gelöschten Aufgaben.") }));
    EXPECT_EQ(t.dialogs.shown()[2].kind, QStringLiteral("message"));
    // After the refusal the row, the Deleted flag, the save file and the archive's bytes are all
    // unchanged.
    EXPECT_GE(statuslists::rowWithCell(list, 0, QStringLiteral("R1S1")), 0);
    EXPECT_EQ(scenariorows::columnOf(t.con, QStringLiteral("R1S1"), QStringLiteral("Deleted")), QStringLiteral("1"));
    EXPECT_TRUE(QFile::exists(route("Scenarios/S1/Save.bin")));
    EXPECT_EQ(archive_test::readFile(route("MainContent.ap")), archive);

    for (const char* id : { "R1S2", "R1S3" }) {
        // S2 and S3 take a third answer for a third dialog; afterwards both leave the list and
        // TblAufgaben and their folders are removed, S3's as well although it also lies in the
        // route's archive.
        doubleClick(QLatin1String(id), { DialogAnswer::No, DialogAnswer::Yes, DialogAnswer::Yes });
        EXPECT_EQ(t.dialogs.texts().size(), 3) << id;
        EXPECT_LT(statuslists::rowWithCell(list, 0, QLatin1String(id)), 0) << id;
        EXPECT_EQ(t.con.count(QStringLiteral("select count(*) from TblAufgaben where id = :id"),
                      { { QStringLiteral("id"), QLatin1String(id) } }),
            0)
            << id;
    }
    EXPECT_FALSE(QDir(route("Scenarios/S2")).exists());
    EXPECT_FALSE(QDir(route("Scenarios/S3")).exists());
    // The archive still holds S3, as its bytes are unchanged.
    EXPECT_EQ(archive_test::readFile(route("MainContent.ap")), archive);
}

} // namespace

#endif
