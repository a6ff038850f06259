/*
 * Checks that the loco windows find a loco's picture and description packed in zip archives
 * (".ap") inside the simulator folder, not only as loose files. It is built only when
 * FK_HAVE_SIMGEN is defined. The fixture stores locos whose folders point at loose files, at
 * archives in the product or the provider folder, and at archives that cannot be used. The tests
 * open the shed, the info card, the edit, manuals and scenario windows, and compare the first
 * pixel of the picture shown, or the text of the description, with what each case expects.
 */
#ifdef FK_HAVE_SIMGEN

#include "archive_Fixtures.h"
#include "common/ui/TFrmImageList.h"
#include "content/ui/HtmlView.h"
#include "locos/ui/TFrmAufgabenZurLok.h"
#include "locos/ui/TFrmLokBearbeiten.h"
#include "locos/ui/TFrmLokInfo.h"
#include "locos/ui/TFrmLokschuppen.h"
#include "locos/ui/TFrmPDF.h"
#include "store/Handover.h"
#include "tests/locos_Fixture.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>

using archive_test::makeZip;
using locos::control;

namespace {

// What a picture control shows: "Platzhalter" or the colour name of its first pixel.
QString gezeigt(QWidget& fenster, const char* name)
{
    // A shown image equal to image 6 of TFrmImageList counts as the placeholder. Any other image
    // is named by the colour of its top-left pixel, for example "#0000ff" for blue.
    const QImage bild = control<QLabel>(fenster, name)->pixmap().toImage();
    if (bild == TFrmImageList::bild(6).toImage())
        return QStringLiteral("Platzhalter");
    return QColor(bild.pixel(0, 0)).name();
}

// Locos of add-ons whose files lie loose, packed in the product's or the provider's folder, or in
// archives that cannot be used. The stored folders spell the names in other letter cases than the
// folders on disk, as the simulator's stored values do.
class PackedLocos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rw = t.folder(QStringLiteral("RW"));
        locos::setzeSystemDaten(t.con, rw);
        // Each loco gets provider "Anbieter" and a stored folder of the form
        // "\Assets\<ordner>\LocoInformation".
        const auto lok = [&](const char* name, const char* ordner) {
            locos::addLok(t.con, QLatin1String(name),
                { { "LokProvider", QStringLiteral("Anbieter") },
                    { "LokoHTML", QStringLiteral("\\Assets\\") + QLatin1String(ordner) + "\\LocoInformation" } });
        };
        lok("Produkt", "dtg\\br101");
        // The stored folder is spelled "dtg\br101", the folder on disk "DTG/BR101". The archive
        // sits in the product folder, and its entry path starts below that folder.
        makeZip(at("Assets/DTG/BR101/BR101Assets.ap"),
            { { "LocoInformation/image.PNG", archive_test::pngBytes(QSize(3, 3), Qt::blue) } });
        lok("Anbieter", "Kuju\\V200");
        // This archive sits in the provider folder, so its entry path starts with the product
        // folder V200 and uses backslashes.
        makeZip(at("Assets/Kuju/Kuju.AP"),
            { { "V200\\LocoInformation\\Image.png", archive_test::pngBytes(QSize(3, 3), Qt::green) } });
        lok("Lose", "RSC\\BR185");
        locos::writeFile(
            at("Assets/RSC/BR185/LocoInformation/Image.png"), archive_test::pngBytes(QSize(3, 3), Qt::red));
        // The same picture exists loose in red and packed in blue.
        makeZip(at("Assets/RSC/BR185/Main.ap"),
            { { "LocoInformation/Image.png", archive_test::pngBytes(QSize(3, 3), Qt::blue) } });
        lok("Kaputt", "RSC\\BR218");
        // A file with the archive's name that holds no zip data.
        locos::writeFile(at("Assets/RSC/BR218/Main.ap"), "kein Zip");
        lok("Unlesbar", "RSC\\BR232");
        // A valid archive whose picture entry does not hold image data.
        makeZip(at("Assets/RSC/BR232/Main.ap"), { { "LocoInformation/Image.png", "kein Bild" } });
        lok("Pruefsumme", "RSC\\BR120");
        makeZip(at("Assets/RSC/BR120/Main.ap"),
            { { "LocoInformation/Image.png", archive_test::pngBytes(QSize(3, 3), Qt::blue) } });
        // The CRC field of the archive is overwritten, so the packed picture fails its checksum.
        archive_test::patchField(at("Assets/RSC/BR120/Main.ap"), archive_test::Field::Crc, 0x12345678);
        lok("Ohne", "RSC\\BR111");
        // The LocoInformation folder exists but holds no picture in any form.
        QDir().mkpath(at("Assets/RSC/BR111/LocoInformation"));
    }
    QString at(const QString& relativ) const { return rw + QLatin1Char('/') + relativ; }

    TestContext t;
    QString rw;
};

} // namespace

TEST_F(PackedLocos, ShedShowsThePicturePackedInTheProductOrProviderFolder)
{
    TFrmLokschuppen fenster(t.context);
    const std::pair<const char*, const char*> faelle[] = {
        { "Produkt", "#0000ff" },
        { "Anbieter", "#00ff00" },
        { "Lose", "#ff0000" }, // the loose picture wins over the packed one
        { "Kaputt", "Platzhalter" },
        { "Unlesbar", "Platzhalter" },
        { "Pruefsumme", "Platzhalter" },
        { "Ohne", "Platzhalter" },
    };
    for (const auto& [lok, erwartet] : faelle) {
        // Typing the name into the edit text is enough to show the loco.
        control<QComboBox>(fenster, "ComboBox1")->setEditText(QLatin1String(lok));
        EXPECT_EQ(gezeigt(fenster, "Image2"), QString::fromLatin1(erwartet)) << lok;
    }
    // None of the unusable archives may raise a message box.
    EXPECT_TRUE(t.dialogs.texts().isEmpty());
}

TEST_F(PackedLocos, EveryLocoWindowShowsThePackedPicture)
{
    // Each window below is built after the handover, so it opens on the loco written there.
    uebergebeLok(t.con, QStringLiteral("Produkt"));
    TFrmLokInfo karte(t.context);
    EXPECT_EQ(gezeigt(karte, "Image2"), QStringLiteral("#0000ff"));
    TFrmLokBearbeiten bearbeiten(t.context);
    EXPECT_EQ(gezeigt(bearbeiten, "Image2"), QStringLiteral("#0000ff"));
    TFrmPDF manuale(t.context);
    EXPECT_EQ(gezeigt(manuale, "Image2"), QStringLiteral("#0000ff"));

    locos::insertRow(t.con, "TblAufgaben", { { "id", QStringLiteral("R1S1") }, { "Lok", QStringLiteral("Anbieter") } });
    // The scenario window takes its loco from the handover id and shows the picture in LokBild.
    uebergebeId(t.con, QStringLiteral("Anbieter"));
    TFrmAufgabenZurLok aufgaben(t.context);
    EXPECT_EQ(gezeigt(aufgaben, "LokBild"), QStringLiteral("#00ff00"));
}

TEST_F(PackedLocos, PackedDescriptionWithItsPackedPicturesInShedAndCard)
{
    // The description lies packed in the product's archive, its pictures beside it and one folder
    // up; a second product packs only a German description while an English one lies loose.
    makeZip(at("Assets/DTG/BR101/Beschreibung.ap"),
        { { "LocoInformation/De/Description.html",
              "<html><body><p>Gepackte Baureihe</p><img src=\"bilder/foto.png\"><img "
              "src=\"../Image.png\"></body></html>" },
            { "LocoInformation/De/bilder/foto.png", archive_test::pngBytes(QSize(5, 2), Qt::yellow) } });
    // The German description lies packed in lower-case folders, while the English one lies loose.
    makeZip(at("Assets/Kuju/V200/V200.ap"), { { "LocoInformation/de/description.html", "<p>Gepackt deutsch</p>" } });
    locos::writeFile(at("Assets/Kuju/V200/LocoInformation/En/Description.html"), "<p>Lose englisch</p>");
    locos::writeFile(at("Assets/RSC/BR185/LocoInformation/De/Description.html"), "<p>Lose deutsch</p>");
    makeZip(at("Assets/RSC/BR185/Texte.ap"), { { "LocoInformation/De/Description.html", "<p>Gepackt 185</p>" } });

    struct Fall
    {
        const char* lok;
        const char* text; // nullptr: the no-information board
    };
    const Fall faelle[] = {
        { "Produkt", "Gepackte Baureihe" },
        { "Anbieter", "Gepackt deutsch" }, // the German description comes first, loose or packed
        { "Lose", "Lose deutsch" }, // the loose one wins over the packed one of the same place
        { "Kaputt", nullptr },
        { "Ohne", nullptr },
    };
    // PanelLokInfo must show exactly when a description is expected, and the Panel20 board exactly
    // when none is.
    const auto pruefe = [](QWidget& fenster, const Fall& fall) {
        const bool gezeigt = !control<QWidget>(fenster, "PanelLokInfo")->isHidden();
        EXPECT_EQ(gezeigt, fall.text != nullptr) << fall.lok;
        EXPECT_EQ(!control<QWidget>(fenster, "Panel20")->isHidden(), fall.text == nullptr) << fall.lok;
        auto* browser = control<HtmlView>(fenster, "WebBrowser1");
        if (gezeigt) {
            EXPECT_TRUE(browser->toPlainText().contains(QLatin1String(fall.text))) << fall.lok;
        }
        // bilder/foto.png comes from the same archive as the description. ../Image.png is the 3x3
        // picture in BR101Assets.ap, a different archive of the product folder.
        if (QLatin1String(fall.lok) == QLatin1String("Produkt")) {
            QTextDocument* doc = browser->document();
            EXPECT_EQ(doc->resource(QTextDocument::ImageResource, QUrl("bilder/foto.png")).value<QImage>().size(),
                QSize(5, 2));
            EXPECT_EQ(
                doc->resource(QTextDocument::ImageResource, QUrl("../Image.png")).value<QImage>().size(), QSize(3, 3));
        }
    };

    // Every case gets a fresh shed, and after it the info card for the same loco, so the two
    // windows are checked against the same expectation.
    for (const Fall& fall : faelle) {
        TFrmLokschuppen schuppen(t.context);
        control<QComboBox>(schuppen, "ComboBox1")->setEditText(QLatin1String(fall.lok));
        control<QPushButton>(schuppen, "ColorButton3")->click();
        pruefe(schuppen, fall);

        uebergebeLok(t.con, QLatin1String(fall.lok));
        TFrmLokInfo karte(t.context);
        control<QPushButton>(karte, "CBtnLokBeschreibung")->click();
        pruefe(karte, fall);
    }
    EXPECT_TRUE(t.dialogs.texts().isEmpty());
}

#endif
