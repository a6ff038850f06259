/*
 * Runs the route browser: two drop-down lists pick a route by name or by number, and the chosen
 * route's number, name, comment, picture, scenario count and moved-out mark are shown. Edit1
 * searches by part of a name. A choice in either list goes through zeigeRoute, which brings the
 * other list in step. m_nummer and m_kommentarGezeigt remember the shown route, so
 * saveChangedComment can write an edited comment before another route replaces it and when the
 * dialog closes. Buttons start external programs on route files or show overlay panels, and the
 * scenario view enlarges and re-centres the window.
 */
#include "routes/ui/TFrmRouten.h"

#include "ui_TFrmRouten.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/WindowOpener.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/FocusMove.h"
#include "common/ui/TFrmImageList.h"
#include "content/FileOperations.h"
#include "content/PathResolver.h"
#include "content/StarteProgramm.h"
#include "routes/DropDownOrder.h"
#include "routes/RouteFiles.h"
#include "routes/RouteQueries.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QStyle>

namespace {

// %n picks the plural form from the translation, and the text contains a CR LF break.
QString anzahlText(int anzahl)
{
    return QCoreApplication::translate("TFrmRouten", "Diese Route verfügt\r\nüber %n Aufgaben", nullptr, anzahl);
}

QString gefundenText(int anzahl)
{
    return QCoreApplication::translate("TFrmRouten", "Ich habe %n Route(n) Gefunden !", nullptr, anzahl);
}

// Puts the text into a drop-down list as its shown entry, without counting as the player's choice.
void setComboText(QComboBox& combo, const QString& text)
{
    // Blocked so the index change emits no signal. An empty text, or one that findText does not
    // find (-1), leaves no entry selected.
    const QSignalBlocker block(combo);
    combo.setCurrentIndex(text.isEmpty() ? -1 : combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QPixmap loadPicture(const QString& pathText)
{
    // The format is decided from the file's bytes, not from its extension.
    QImageReader reader(resolvePath(pathText));
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImageReader(&reader);
}

} // namespace

TFrmRouten::TFrmRouten(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_ui(std::make_unique<Ui::TFrmRouten>())
    , m_context(context)
{
    m_ui->setupUi(this);
    setzeDialogRahmen(*this, windowTitle());
    m_ui->GrafikAufrufen->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    m_ui->EditorAufrufen->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // The columns follow the cell order of loadRouteScenarios. The ID column is one pixel wide,
    // practically hidden, yet ColorButton3Click reads it from column 0.
    m_ui->ListView1->setColumns({
        { QStringLiteral("ID"), 1, Qt::AlignLeft },
        { tr("Aufgabename"), 395, Qt::AlignLeft },
        { tr("Aufgabenummer"), 295, Qt::AlignLeft },
        { tr("Aufgabenart"), 120, Qt::AlignLeft },
        { tr("Dauer"), 55, Qt::AlignRight },
        { tr("Lok"), 230, Qt::AlignLeft },
        { tr("Kategorie"), 100, Qt::AlignLeft },
        { tr("Startzeit"), 70, Qt::AlignHCenter },
        { tr("Rate"), 46, Qt::AlignHCenter },
        { tr("Wetter"), 80, Qt::AlignLeft },
        { tr("Plan"), 50, Qt::AlignHCenter },
        { tr("Ready"), 59, Qt::AlignLeft },
    });
    // Rows come in name order until a header is clicked.
    m_ui->ListView1->setSortState(&sortStateOf(QStringLiteral("TFrmRouten")), /*keepSorted=*/false);

    m_ui->Edit1->installEventFilter(this);
    // activated fires only on a user's choice, not on the index changes that fillLists,
    // RouteSuchen or setComboText make.
    connect(m_ui->ComboBox1, &QComboBox::activated, this, &TFrmRouten::ZeigeRouten);
    connect(m_ui->ComboBox2, &QComboBox::activated, this, &TFrmRouten::ZeigeRoutenNr);
    connect(m_ui->GrafikAufrufen, &QToolButton::clicked, this, &TFrmRouten::GrafikAufrufenClick);
    connect(m_ui->EditorAufrufen, &QToolButton::clicked, this, &TFrmRouten::EditorAufrufenClick);
    connect(m_ui->HTMLInfo, &QPushButton::clicked, this, &TFrmRouten::HTMLInfoClick);
    connect(m_ui->RoutenBild, &QPushButton::clicked, this, &TFrmRouten::RoutenBildClick);
    connect(m_ui->AufgabenAnzeigen, &QPushButton::clicked, this, &TFrmRouten::AufgabenAnzeigenClick);
    connect(m_ui->ColorButton2, &QPushButton::clicked, this, &TFrmRouten::ColorButton2Click);
    connect(m_ui->ColorButton3, &QPushButton::clicked, this, &TFrmRouten::ColorButton3Click);
    connect(m_ui->ColorButton4, &QPushButton::clicked, this, &TFrmRouten::ColorButton4Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TFrmRouten::Button1Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TFrmRouten::Button5Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TFrmRouten::Button6Click);
    // Activating a row opens the scenario editor, just like the ColorButton3 button does.
    connect(m_ui->ListView1, &ReportList::rowActivated, this, &TFrmRouten::ColorButton3Click);
    // The list's own header handler sorts; ListView1Sort is the same click for callers without a
    // mouse.

    FormCreate();
}

TFrmRouten::~TFrmRouten() = default;

void TFrmRouten::FormCreate()
{
    // These panels and buttons are shown later by the buttons that use them.
    for (QWidget* hidden : { static_cast<QWidget*>(m_ui->Label27), static_cast<QWidget*>(m_ui->Panel14),
             static_cast<QWidget*>(m_ui->Panel15), static_cast<QWidget*>(m_ui->Panel10),
             static_cast<QWidget*>(m_ui->Panel20), static_cast<QWidget*>(m_ui->ColorButton2),
             static_cast<QWidget*>(m_ui->ColorButton3) })
        hidden->hide();
    // This is the base size, which ColorButton2Click restores after the scenario view.
    setFixedSize(996, 725);
    openWithFocusOn(*m_ui->ComboBox1);
    // loadSettings runs inside the block, so the folders are known before the first picture
    // lookup. ZeigeRoutenNr below runs whether or not this block succeeds.
    guarded(m_context.dialogs, [&] {
        const RouteLists lists = listAllRoutes(m_context.con);
        fillLists(lists);
        loadSettings();
        m_ui->LabelRoutenGefunden->setText(gefundenText(lists.count));
    });
    // ComboBox2 has no current entry after fillLists, so this looks up the empty text and shows
    // the result or blank fields.
    ZeigeRoutenNr();
}

void TFrmRouten::loadSettings()
{
    const Settings settings = Settings::load(m_context.con);
    // m_rwVerzeichnis and m_routeOut feed the picture and moved-out checks in zeigeRoute.
    m_rwVerzeichnis = settings.RWVerzeichnis;
    m_routeOut = settings.RouteOut;
}

void TFrmRouten::fillLists(const RouteLists& lists)
{
    // Each list is sorted on its own, so an index no longer pairs a name with a number. zeigeRoute
    // therefore matches the other list by text.
    for (QComboBox* combo : { m_ui->ComboBox1, m_ui->ComboBox2 }) {
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(sortedLikeDropDown(combo == m_ui->ComboBox1 ? lists.names : lists.numbers));
        combo->setCurrentIndex(-1);
    }
}

bool TFrmRouten::eventFilter(QObject* watched, QEvent* event)
{
    // Entering Edit1 clears it, and any other event that focusMovesWithinWindow accepts runs the
    // search.
    if (watched == m_ui->Edit1 && focusMovesWithinWindow(*event)) {
        if (event->type() == QEvent::FocusIn)
            ClearEingabeSuchen();
        else
            RouteSuchen();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmRouten::ClearEingabeSuchen()
{
    m_ui->Edit1->clear();
}

void TFrmRouten::RouteSuchen()
{
    guarded(m_context.dialogs, [&] {
        const RouteLists lists = searchRoutes(m_context.con, m_ui->Edit1->text());
        fillLists(lists);
        // The first match is selected silently, and ZeigeRouten below then shows it. With no
        // match, ZeigeRouten looks up the empty name.
        if (m_ui->ComboBox1->count() > 0) {
            const QSignalBlocker block(m_ui->ComboBox1);
            m_ui->ComboBox1->setCurrentIndex(0);
        }
        m_ui->LabelRoutenGefunden->setText(gefundenText(lists.count));
    });
    ZeigeRouten();
}

void TFrmRouten::ZeigeRoutenNr()
{
    guarded(m_context.dialogs, [&] {
        // The save comes before m_nummer changes, so the comment goes to the route it was typed
        // for.
        saveChangedComment();
        // The label is hidden first, so a failed lookup leaves it hidden; zeigeRoute sets it again
        // on success.
        m_ui->LabelAusgelagert->hide();
        const std::optional<RouteRecord> route = routeByNumber(m_context.con, m_ui->ComboBox2->currentText());
        // The settings are re-read before zeigeRoute, which uses both folders.
        loadSettings();
        zeigeRoute(route, /*byNumber=*/true);
    });
}

void TFrmRouten::ZeigeRouten()
{
    guarded(m_context.dialogs, [&] {
        saveChangedComment();
        zeigeRoute(routeByName(m_context.con, m_ui->ComboBox1->currentText()), /*byNumber=*/false);
    });
}

void TFrmRouten::saveChangedComment()
{
    // A comment typed for the route shown would be lost when another route is shown.
    if (!m_nummer.isEmpty() && m_ui->Memo1->toPlainText() != m_kommentarGezeigt) {
        saveRouteComment(m_context.con, m_nummer, m_ui->Memo1->toPlainText());
        // After this, a second call writes nothing until the text changes again.
        m_kommentarGezeigt = m_ui->Memo1->toPlainText();
    }
}

void TFrmRouten::zeigeRoute(const std::optional<RouteRecord>& route, bool byNumber)
{
    // A missing route shows empty fields and clears m_nummer, so saveChangedComment then writes
    // nothing.
    const RouteRecord shown = route.value_or(RouteRecord {});
    m_nummer = shown.number;
    m_name = shown.name;
    m_ui->Edit3->setText(shown.number);
    m_ui->Edit2->setText(shown.name);
    m_ui->Memo1->setPlainText(shown.comment);
    // Read back from Memo1 rather than taken from shown.comment, so saveChangedComment compares
    // against the text exactly as the editor returns it.
    m_kommentarGezeigt = m_ui->Memo1->toPlainText();
    // Only the other list is synced, since the list the user chose already shows the route.
    if (byNumber)
        setComboText(*m_ui->ComboBox1, shown.name);
    else
        setComboText(*m_ui->ComboBox2, shown.number);

    findPicture();
    // The damaged-file picture passed here differs from the one the scenario view uses.
    showRoutePicture(*m_ui->Image2, 7);

    // Without a route the count is zero and no query runs.
    m_anzahl = m_nummer.isEmpty() ? 0 : countRouteScenarios(m_context.con, m_nummer);
    m_ui->Label8->setText(anzahlText(m_anzahl));
    m_ui->LabelAusgelagert->setVisible(isMovedOut(m_rwVerzeichnis, m_nummer));
}

void TFrmRouten::findPicture()
{
    // m_bild is the file that is checked and shown. m_bildPfad is the loose path passed to the
    // picture editor, and it may lie below the moved-out folder.
    m_bild = findRoutePicture(m_rwVerzeichnis, m_routeOut, m_nummer);
    m_bildPfad = routePicturePath(m_rwVerzeichnis, m_routeOut, m_nummer);
}

void TFrmRouten::showRoutePicture(QLabel& image, int defectivePicture)
{
    QPixmap picture;
    QByteArray packedBytes;
    // packedBytes is filled only for a packed picture, so the Png case can load it without reading
    // the file a second time.
    switch (checkPicture(m_bild, packedBytes)) {
    case PictureFile::Missing:
        picture = TFrmImageList::bild(5);
        break;
    case PictureFile::NotPng:
        picture = TFrmImageList::bild(defectivePicture);
        break;
    case PictureFile::Png:
        // A loose file is loaded from its path.
        if (m_bild.isPacked())
            picture.loadFromData(packedBytes);
        else
            picture = loadPicture(m_bild.pathText());
        // It says PNG but cannot be read: as damaged as one that does not say so.
        if (picture.isNull())
            picture = TFrmImageList::bild(defectivePicture);
        break;
    }
    image.setPixmap(picture);
}

bool TFrmRouten::routeGewaehlt()
{
    // zeigeRoute sets both lists together, so an empty one means no route is fully shown.
    if (!m_ui->ComboBox1->currentText().isEmpty() && !m_ui->ComboBox2->currentText().isEmpty())
        return true;
    m_context.dialogs.error(tr("Bitte erst eine Strecke auswählen !"));
    return false;
}

void TFrmRouten::GrafikAufrufenClick()
{
    if (!routeGewaehlt())
        return;
    // The editor could not open a picture inside an archive.
    if (m_bild.isPacked()) {
        m_context.dialogs.message(packedFileMessage(m_bild));
        return;
    }
    guarded(m_context.dialogs, [&] {
        const Settings settings = Settings::load(m_context.con);
        StarteProgramm(m_context.dialogs, settings.BildEditor, m_bildPfad, StartVariant::OtherWindow);
    });
}

void TFrmRouten::EditorAufrufenClick()
{
    if (!routeGewaehlt())
        return;
    guarded(m_context.dialogs, [&] {
        const Settings settings = Settings::load(m_context.con);
        // The file inside the simulator decides: a packed one gets a message, and otherwise the
        // loose or moved-out path is passed to the editor.
        const ContentFile inside = findRouteProperties(settings.RWVerzeichnis, m_nummer);
        if (inside.isPacked()) {
            m_context.dialogs.message(packedFileMessage(inside));
            return;
        }
        StarteProgramm(m_context.dialogs, settings.TextEditor,
            routePropertiesPath(settings.RWVerzeichnis, m_routeOut, m_nummer), StartVariant::OtherWindow);
    });
}

void TFrmRouten::HTMLInfoClick()
{
    if (!routeGewaehlt())
        return;
    guarded(m_context.dialogs, [&] {
        const ContentFile description = findRouteDescription(m_rwVerzeichnis, m_nummer);
        // Without a description the hint panel is shown, and Button1 hides it again.
        if (!description.exists()) {
            m_ui->Label26->setText(missingDescriptionHint(m_nummer));
            m_ui->Panel20->show();
            m_ui->Panel20->raise();
            return;
        }
        // The description is shown in Panel14, and Button5 hides it again.
        m_ui->Panel14->show();
        m_ui->Panel14->raise();
        m_ui->WebBrowser1->show();
        m_ui->WebBrowser1->showContent(description);
    });
}

void TFrmRouten::RoutenBildClick()
{
    if (!routeGewaehlt())
        return;
    guarded(m_context.dialogs, [&] { zeigeOderHoleStreckenbild(); });
}

void TFrmRouten::zeigeOderHoleStreckenbild()
{
    // karte is empty when the number makes no plain file name, and the user is then asked to
    // supply a picture.
    const QString karte = mapPicturePath(m_context.programFolder, m_nummer);
    if (!karte.isEmpty() && fileExists(karte)) {
        m_ui->Panel15->show();
        m_ui->Panel15->raise();
        m_ui->Image3->setPixmap(loadPicture(karte));
        return;
    }
    const DialogAnswer answer = m_context.dialogs.FrageDialog(tr("Streckenbild"),
        tr("Es gibt noch kein Bild der Streckenkarte !\r\nErstelle ein Bild der 2D - Karte der Strecke und "
           "speicher es als .jpg z.B. auf Deinem Desktop"),
        DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::routen());
    if (answer != DialogAnswer::Yes)
        return;
    // A cancelled dialog keeps the earlier choice in m_openDialogFile. On the first use that
    // member is empty and fails the .jpg test below.
    const QString chosen = m_context.dialogs.openFileName(QString(), QString());
    if (!chosen.isEmpty())
        m_openDialogFile = chosen;
    // The test ignores letter case: "Karte.JPG" passes, while "bild.jpg.png" fails.
    if (!hasJpgExtension(m_openDialogFile)) {
        m_context.dialogs.message(tr("Bild muss mit .jpg enden, versuche es erneut !"));
        return;
    }
    FileOperations files(m_context.dialogs);
    // The map picture is copied through FileOperations, and the outcome is reported to the user
    // either way.
    if (copyMapPicture(files, m_context.programFolder, m_nummer, m_openDialogFile))
        m_context.dialogs.message(tr("Erfolgreich kopiert !"));
    else
        m_context.dialogs.message(tr("Kopieren des Bildes fehlgeschlagen"));
}

void TFrmRouten::setFixedSizeCentred(int width, int height)
{
    setFixedSize(width, height);
    // Centres the window on its own screen, or on the primary screen when it has none yet.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrmRouten::AufgabenAnzeigenClick()
{
    if (!routeGewaehlt())
        return;
    m_ui->Label27->show();
    m_ui->Panel10->show();
    m_ui->Panel10->raise();
    // The scenario view needs the larger 1574 by 817 window, and ColorButton2Click shrinks it
    // back.
    setFixedSizeCentred(1574, 817);
    m_ui->ColorButton4->hide();
    m_ui->ColorButton3->hide();
    m_ui->ColorButton2->show();

    ReportList& list = *m_ui->ListView1;
    // The list is cleared before loading so rows do not pile up on repeated clicks. The clear
    // happens even when the load below fails.
    list.clearRows();
    guarded(m_context.dialogs, [&] {
        loadRouteScenarios(m_context.con, m_nummer, [&](const QStringList& cells) { list.addRow(cells); });
        m_ui->Label12->setText(m_name);
        m_ui->Label13->setText(m_nummer);
        m_ui->Label14->setText(anzahlText(m_anzahl));
        // Only the RW folder is re-read here; m_routeOut keeps its earlier value.
        m_rwVerzeichnis = Settings::load(m_context.con).RWVerzeichnis;
        findPicture();
        showRoutePicture(*m_ui->Image4, 8);
    });
}

void TFrmRouten::ColorButton2Click()
{
    m_ui->Label27->hide();
    m_ui->Panel10->hide();
    m_ui->ColorButton2->hide();
    m_ui->ColorButton3->hide();
    m_ui->ColorButton4->show();
    // Restores the base size that FormCreate set.
    setFixedSizeCentred(996, 725);
}

void TFrmRouten::ColorButton3Click()
{
    m_ui->Label27->show();
    const int row = m_ui->ListView1->selectedRow();
    // With no row selected, the user gets a message instead.
    if (row < 0) {
        m_context.dialogs.message(tr("Bitte eine Auswahl treffen !"));
        return;
    }
    // Column 0 holds the scenario ID that the editor opens.
    const QString id = m_ui->ListView1->cell(row, 0);
    guarded(m_context.dialogs, [&] {
        // When the context has no opener, nothing opens.
        if (m_context.opener)
            m_context.opener->openScenarioEditor(id, this);
    });
}

void TFrmRouten::ColorButton4Click()
{
    // Only a change is written: the stamp marks the route as holding the player's data.
    const bool saved = guarded(m_context.dialogs, [&] { saveChangedComment(); });
    // When saving fails, guarded reports the error and the dialog stays open, so the comment is
    // not lost.
    if (saved)
        accept();
}

void TFrmRouten::Button1Click()
{
    // Closes the hint panel opened by HTMLInfoClick.
    m_ui->Panel20->hide();
}

void TFrmRouten::Button5Click()
{
    // Closes the description panel.
    m_ui->Panel14->hide();
}

void TFrmRouten::Button6Click()
{
    // Closes the map picture panel.
    m_ui->Panel15->hide();
}

void TFrmRouten::ListView1Sort(int column)
{
    m_ui->ListView1->headerClicked(column);
}

// Left empty, so Escape and the window's close button do not close the dialog; only
// ColorButton4Click's accept does.
void TFrmRouten::reject() { }
