/*
 * Runs the loco shed window. The search field Edit1 and the category and provider boxes drive a
 * database search whose names fill ComboBox1. Choosing a name there loads that loco into labels,
 * memos and picture and keeps its folder, PDF names and settings in members. The action buttons
 * work on these members or on ComboBox1's text, hand the loco over through the database and open
 * the edit, PDF or scenario windows modally; ZeigeLok reloads after the edit and PDF windows.
 * Boxes are filled and emptied with their signals blocked, so a search does not set off another.
 */
#include "locos/ui/TFrmLokschuppen.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/FocusMove.h"
#include "content/Path.h"
#include "content/PathResolver.h"
#include "content/StarteProgramm.h"
#include "locos/LokDateien.h"
#include "locos/Lokschuppen.h"
#include "locos/ManualeScan.h"
#include "locos/ui/LokBild.h"
#include "locos/ui/TFrmAufgabenZurLok.h"
#include "locos/ui/TFrmLokBearbeiten.h"
#include "locos/ui/TFrmPDF.h"
#include "store/Database.h"
#include "store/Handover.h"
#include "store/Settings.h"
#include "store/StoredValueNames.h"
#include "ui_TFrmLokschuppen.h"

#include <QDir>
#include <QEvent>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace {

// Empties an editable list box, list and text, without telling anyone.
void leere(QComboBox& box)
{
    // Without the blocker, clearing would emit currentTextChanged and start ZeigeLok or SucheLok.
    const QSignalBlocker still(box);
    box.clear();
    // Index and edit text are reset separately, so an editable box shows no text afterwards.
    box.setCurrentIndex(-1);
    box.clearEditText();
}

// Each entry shows its text, a stored value by its name in the language loaded, and keeps the value
// as its data.
void fuelle(QComboBox& box, const QStringList& eintraege, bool gespeicherteWerte = false)
{
    const QSignalBlocker still(box);
    box.clear();
    // With gespeicherteWerte the shown text is storedValueName of the entry, while the data keeps
    // the entry itself for suchWert.
    for (const QString& eintrag : eintraege)
        box.addItem(gespeicherteWerte ? storedValueName(eintrag) : eintrag, eintrag);
    // Filling must not pick the first entry: the box keeps an empty text.
    box.setCurrentIndex(-1);
    box.clearEditText();
}

// What the search compares with: the value of the entry whose text the editable list shows, or
// the text as typed.
QString suchWert(const QComboBox& box)
{
    const QString text = box.currentText();
    // Exact, case-sensitive match: for example, picking a category shown by its name yields its
    // stored value, while a typed word that matches no entry is searched as typed.
    const int index = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QVariant wert = index >= 0 ? box.itemData(index) : QVariant();
    // An entry without data also falls back to the text.
    return wert.isValid() ? wert.toString() : text;
}

} // namespace

TFrmLokschuppen::TFrmLokschuppen(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmLokschuppen>())
{
    m_ui->setupUi(this);
    // No title-bar buttons and no Esc: the window closes through its own "Schließen".
    setzeDialogRahmen(*this, windowTitle());
    ignoriereEsc(*this);
    setFixedSize(size());

    // Edit1 has no signal connected; its focus and double-click events reach eventFilter.
    m_ui->Edit1->installEventFilter(this);
    // Any change of the current text in these boxes, other than during blocked filling or
    // emptying, runs ZeigeLok or SucheLok.
    connect(m_ui->ComboBox1, &QComboBox::currentTextChanged, this, &TFrmLokschuppen::ZeigeLok);
    connect(m_ui->ComboBox2, &QComboBox::currentTextChanged, this, &TFrmLokschuppen::SucheLok);
    connect(m_ui->ComboBox4, &QComboBox::currentTextChanged, this, &TFrmLokschuppen::SucheLok);
    connect(m_ui->ColorButton10, &QPushButton::clicked, this, &TFrmLokschuppen::ColorButton10Click);
    connect(m_ui->ColorButton3, &QPushButton::clicked, this, &TFrmLokschuppen::LokBeschreibung);
    connect(m_ui->LokPDFButton, &QPushButton::clicked, this, &TFrmLokschuppen::Lok_PDF);
    connect(m_ui->LokBearbeiten, &QPushButton::clicked, this, &TFrmLokschuppen::LokBearbeitenClick);
    connect(m_ui->ColorButton4, &QPushButton::clicked, this, &TFrmLokschuppen::ColorButton4Click);
    connect(m_ui->ColorButton7, &QPushButton::clicked, this, &TFrmLokschuppen::ColorButton7Click);
    // ColorButton6 starts the manual scan.
    connect(m_ui->ColorButton6, &QPushButton::clicked, this, &TFrmLokschuppen::Button1Click);
    connect(m_ui->ColorButton8, &QPushButton::clicked, this, &TFrmLokschuppen::ColorButton8Click);
    connect(m_ui->ColorButton5, &QPushButton::clicked, this, &TFrmLokschuppen::ColorButton5Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TFrmLokschuppen::Button2Click);

    guarded(m_context.dialogs, [this] { FormCreate(); });
}

TFrmLokschuppen::~TFrmLokschuppen() = default;

void TFrmLokschuppen::FormCreate()
{
    // The memos stay hidden until ZeigeLok shows a loco; SucheLok hides them again.
    setzeMemosSichtbar(false);
    m_ui->Panel20->hide();
    m_ui->PanelLokInfo->hide();
    m_ui->Panel9->hide();
    // The search field still shows "Edit1" and has not been entered.
    openWithFocusOn(*m_ui->ComboBox1);

    // fuelle selects no entry, so the first ZeigeLok runs on an empty name.
    const QStringList namen = Lokschuppen::alleLoks(m_context.con);
    fuelleLokListe(namen);
    fuelle(*m_ui->ComboBox2, Lokschuppen::kategorien(m_context.con), /*gespeicherteWerte=*/true);
    fuelle(*m_ui->ComboBox4, Lokschuppen::provider(m_context.con));
    ZeigeLok();
}

void TFrmLokschuppen::fuelleLokListe(const QStringList& namen)
{
    fuelle(*m_ui->ComboBox1, namen);
    // The count line follows the size of the list just filled, so it changes with each search.
    m_ui->Label4->setText(Lokschuppen::zaehlZeile(int(namen.size())));
}

void TFrmLokschuppen::setzeMemosSichtbar(bool sichtbar)
{
    m_ui->Memo1->setVisible(sichtbar);
    m_ui->Memo2->setVisible(sichtbar);
    m_ui->Memo3->setVisible(sichtbar);
}

bool TFrmLokschuppen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->Edit1) {
        // Only focus moving within the window counts: entering empties the search text and leaving
        // searches with what was typed.
        if (event->type() == QEvent::FocusIn && focusMovesWithinWindow(*event))
            ClearSuchEdit();
        else if (event->type() == QEvent::FocusOut && focusMovesWithinWindow(*event))
            SucheLok();
        else if (event->type() == QEvent::MouseButtonDblClick)
            ClearAllFields();
    }
    // Events are passed on, never swallowed, so Edit1 still handles its own input.
    return QDialog::eventFilter(watched, event);
}

void TFrmLokschuppen::ZeigeLok()
{
    guarded(m_context.dialogs, [this] {
        const QString name = m_ui->ComboBox1->currentText();
        const LokDaten lok = Lokschuppen::leseLok(m_context.con, name);
        // m_lok comes from the data read, not from the box text; it is empty when no loco matched.
        m_lok = lok.Lok;
        m_lokoHtml = lok.LokoHTML;
        m_lokPdf = lok.LokPDF;
        m_userPdf = lok.UserPDF;
        m_ui->Memo1->setPlainText(lok.LokInformation);
        m_ui->Memo2->setPlainText(lok.LokHandhabung);
        m_ui->Memo3->setPlainText(lok.Komentar);
        m_ui->LabelKategorie->setText(storedValueName(lok.LokKategorie));
        m_ui->LabelProvider->setText(lok.LokProvider);
        // Shows how many scenarios use the loco named in the box.
        m_ui->Edit2->setText(Lokschuppen::nutzungsZeile(Lokschuppen::aufgabenZahl(m_context.con, name)));

        // Reader and folder are read again here; Lok_PDF uses them as of the last ZeigeLok.
        const Settings settings = Settings::load(m_context.con);
        m_pdfReader = settings.PDFReader;
        m_rwVerzeichnis = settings.RWVerzeichnis;
        m_ui->Image2->setPixmap(lokBild(m_rwVerzeichnis, m_lokoHtml));

        setzeMemosSichtbar(true);
        m_ui->Edit3->setText(name);
        // The PDF button is enabled as soon as either the player's PDF or the loco's own PDF name
        // is set.
        m_ui->LokPDFButton->setEnabled(!m_userPdf.isEmpty() || !m_lokPdf.isEmpty());
    });
}

void TFrmLokschuppen::SucheLok()
{
    guarded(m_context.dialogs, [this] {
        // Both the emptying and the refill block signals, so ZeigeLok does not run and the members
        // still hold the loco shown before.
        leere(*m_ui->ComboBox1);
        fuelleLokListe(Lokschuppen::sucheLoks(
            m_context.con, m_ui->Edit1->text(), suchWert(*m_ui->ComboBox2), suchWert(*m_ui->ComboBox4)));
        // The memos are hidden because they belong to a loco that may no longer be selected.
        setzeMemosSichtbar(false);
    });
}

void TFrmLokschuppen::ClearSuchEdit()
{
    // Entering the search field starts a new search text.
    m_ui->Edit1->clear();
}

void TFrmLokschuppen::ClearAllFields()
{
    m_ui->Edit1->clear();
    // leere blocks signals, so only the final SucheLok searches.
    leere(*m_ui->ComboBox2);
    leere(*m_ui->ComboBox4);
    SucheLok();
}

bool TFrmLokschuppen::lokGewaehlt(bool gefunden)
{
    // Each caller passes its own test: most check the box text, LokBearbeitenClick checks m_lok.
    if (!gefunden)
        m_context.dialogs.error(tr("Bitte erst eine Lok auswählen !"));
    return gefunden;
}

void TFrmLokschuppen::LokBeschreibung()
{
    guarded(m_context.dialogs, [this] {
        // The test uses the box text, but the description comes from m_lokoHtml of the last
        // ZeigeLok.
        if (!lokGewaehlt(!m_ui->ComboBox1->currentText().isEmpty()))
            return;
        const QString rw = Settings::load(m_context.con).RWVerzeichnis;
        // Packed descriptions show their packed pictures too.
        const ContentFile datei = LokDateien::beschreibung(rw, m_lokoHtml);
        // A missing or unshowable description opens the no-information panel instead of the
        // description panel.
        if (!datei.exists() || !m_ui->WebBrowser1->showContent(datei)) {
            m_ui->Panel20->show();
            m_ui->Panel20->raise();
            return;
        }
        m_ui->PanelLokInfo->show();
        m_ui->PanelLokInfo->raise();
    });
}

void TFrmLokschuppen::ColorButton10Click()
{
    guarded(m_context.dialogs, [this] {
        const QString rw = Settings::load(m_context.con).RWVerzeichnis;
        // The message comes before the path is copied; both use the folder read just above.
        m_context.dialogs.message(tr("Bildpfad ist in der Zwischenablage\n\rBildgröße 256 x 128 als .PNG"));
        // The folder for a new loose picture, which wins over one the add-on ships packed; as this
        // machine spells it, so that a file manager can open it.
        m_context.dialogs.setClipboardText(Path::resolved(rw + m_lokoHtml).toNative());
    });
}

void TFrmLokschuppen::Lok_PDF()
{
    guarded(m_context.dialogs, [this] {
        // Uses the reader, folder and PDF names from the last ZeigeLok, without reading them
        // again.
        const QString datei = LokDateien::pdfDatei(m_rwVerzeichnis, m_userPdf, m_lokPdf);
        if (datei.isEmpty()) {
            m_context.dialogs.message(tr("Für diese Lok ist noch keine PDF definiert !"));
            return;
        }
        StarteProgramm(m_context.dialogs, m_pdfReader, datei, StartVariant::OtherWindow);
    });
}

void TFrmLokschuppen::LokBearbeitenClick()
{
    guarded(m_context.dialogs, [this] {
        // A box text that matched no loco leaves m_lok empty and stops here.
        if (!lokGewaehlt(!m_lok.isEmpty()))
            return;
        uebergebeLok(m_context.con, m_lok);
        {
            // The inner scope ends the edit window before ZeigeLok reloads, so saved changes show
            // at once.
            TFrmLokBearbeiten fenster(m_context, this);
            m_context.dialogs.showModal(fenster);
        }
        ZeigeLok();
    });
}

void TFrmLokschuppen::ColorButton4Click()
{
    guarded(m_context.dialogs, [this] {
        if (!lokGewaehlt(!m_ui->ComboBox1->currentText().isEmpty()))
            return;
        // Edit3 holds the name ZeigeLok last showed; it is handed over to the PDF window.
        m_lok = m_ui->Edit3->text();
        uebergebeLok(m_context.con, m_lok);
        {
            TFrmPDF fenster(m_context, this);
            m_context.dialogs.showModal(fenster);
        }
        ZeigeLok();
    });
}

void TFrmLokschuppen::ColorButton7Click()
{
    guarded(m_context.dialogs, [this] {
        if (!lokGewaehlt(!m_ui->ComboBox1->currentText().isEmpty()))
            return;
        // The box text is handed over as the id that TFrmAufgabenZurLok reads; nothing is reloaded
        // afterwards.
        uebergebeId(m_context.con, m_ui->ComboBox1->currentText());
        TFrmAufgabenZurLok fenster(m_context, this);
        m_context.dialogs.showModal(fenster);
    });
}

void TFrmLokschuppen::Button1Click()
{
    // Only "Nein" stops; closing the box goes on.
    if (m_context.dialogs.FrageDialog(tr("Daten Aktualisieren"),
            tr("Die PDFs werden nun Aktualisiert.\r\nWeitermachen ?"), DialogKind::Confirmation, DialogButtons::YesNo,
            CaptionSet::jaNein())
        == DialogAnswer::No)
        return;
    // repaint draws the panel at once, as the scan runs before control returns to the event loop.
    m_ui->Panel9->show();
    m_ui->Panel9->raise();
    m_ui->Panel9->repaint();
    // The guard hides the panel on every way out of this method, including a failed scan.
    const auto verbergen = qScopeGuard([this] { m_ui->Panel9->hide(); });
    guarded(m_context.dialogs, [this] {
        QProgressBar& balken = *m_ui->ProgressBar1;
        ManualeScan::aktualisiere(m_context.con, m_context.programFolder, Settings::load(m_context.con).RWVerzeichnis,
            [&balken](int schritt) {
                // The bar is clamped at its maximum. For example, 250 files give step size 2, so
                // one unit for each 3 catalogued files, 83 in all, then 100 more; with a maximum
                // of 100 the sum would pass it and is held there.
                balken.setValue(std::min(balken.maximum(), balken.value() + schritt));
                // Repainting after each step keeps the bar moving while the scan holds the event
                // loop.
                balken.repaint();
            });
        m_context.dialogs.message(tr("PDF-Liste aktualisiert !"));
    });
}

void TFrmLokschuppen::ColorButton8Click()
{
    // Closes the window; a search or loco shown is not kept.
    accept();
}

void TFrmLokschuppen::ColorButton5Click()
{
    // Puts away the description panel opened by LokBeschreibung.
    m_ui->PanelLokInfo->hide();
}

void TFrmLokschuppen::Button2Click()
{
    // Puts away the no-information panel opened by LokBeschreibung.
    m_ui->Panel20->hide();
}
