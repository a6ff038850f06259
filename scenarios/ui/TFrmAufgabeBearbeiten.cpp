/*
 * The dialog that shows one scenario and edits the player's data for it. The constructor builds
 * the form, wires each control, fixes the size and loads the scenario through FormCreate; m_laedt
 * stays true while fields are filled, so that filling them does not count as a user change. The
 * check boxes change the marks held by m_aufgabe and redraw them through zeigeMarken. The swap and
 * undo buttons refresh m_fahrzeuge and the loco field through nachTausch. Closing always goes
 * through SpeichernClick, which decides whether anything is written.
 */
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "ui_TFrmAufgabeBearbeiten.h"

#include "scenarios/BlueprintSwap.h"
#include "scenarios/EditorActions.h"
#include "scenarios/MissingStockLine.h"
#include "scenarios/SimulatorResultText.h"
#include "scenarios/StockText.h"
#include "scenarios/SwapRun.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/Stamps.h"
#include "common/WindowOpener.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/TFrmImageList.h"
#include "content/FileOperations.h"
#include "content/ui/ProgressWindow.h"
#include "store/StoredValueNames.h"

#include <QShowEvent>
#include <QStyle>

namespace {

// The box the loco picture is scaled into, keeping its aspect ratio.
const QSize kLokBildGroesse(321, 185);

} // namespace

TFrmAufgabeBearbeiten::TFrmAufgabeBearbeiten(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_ui(std::make_unique<Ui::TFrmAufgabeBearbeiten>())
    , m_context(context)
    , m_aufgabe(context.con)
{
    m_ui->setupUi(this);
    setzeDialogRahmen(*this, windowTitle());
    m_ui->EditScenario->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    // Only the comment and the rating report edits; the check boxes change the marks directly.
    connect(m_ui->Memo3, &QPlainTextEdit::textChanged, this, &TFrmAufgabeBearbeiten::EditTrue);
    connect(m_ui->ComboBox6, &QComboBox::currentTextChanged, this, &TFrmAufgabeBearbeiten::EditTrue);
    // clicked passes the new state, so the box's own state is not read again.
    connect(m_ui->CheckBox4, &QCheckBox::clicked, this, [this](bool ticked) {
        m_aufgabe.marken().setzeGespeichert(ticked);
        zeigeMarken();
    });
    connect(m_ui->CheckBox2, &QCheckBox::clicked, this, &TFrmAufgabeBearbeiten::CheckBox2Click);
    connect(m_ui->CheckBox3, &QCheckBox::clicked, this, &TFrmAufgabeBearbeiten::CheckBox3Click);
    connect(m_ui->CheckBox1, &QCheckBox::clicked, this, &TFrmAufgabeBearbeiten::CheckBox1Click);
    connect(m_ui->Speichern, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::SpeichernClick);
    connect(m_ui->ColorButton1, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::ColorButton1Click);
    connect(m_ui->ColorButton3, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::ColorButton3Click);
    connect(m_ui->EditXML, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::EditXMLClick);
    connect(m_ui->EditScenario, &QToolButton::clicked, this, &TFrmAufgabeBearbeiten::EditScenarioClick);
    connect(m_ui->ColorButton2, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::ColorButton2Click);
    connect(m_ui->ColorButton4, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::ColorButton4Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::CloseAnl);
    connect(m_ui->ImTsUebernehmen, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::ImTsUebernehmenClick);
    connect(m_ui->FahrzeugeKopieren, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::FahrzeugeKopierenClick);
    connect(m_ui->FahrzeugTauschen, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::FahrzeugTauschenClick);
    connect(m_ui->TauschRueckgaengig, &QPushButton::clicked, this, &TFrmAufgabeBearbeiten::TauschRueckgaengigClick);
    connect(m_ui->FehlendeFahrzeuge, &QPlainTextEdit::cursorPositionChanged, this,
        &TFrmAufgabeBearbeiten::zeigeTauschKnoepfe);

    // The size is fixed from the form's hint before any text is loaded, so long texts do not grow
    // the window.
    setFixedSize(sizeHint());
    m_ui->Memo3->setFocus();
    FormCreate();
}

TFrmAufgabeBearbeiten::~TFrmAufgabeBearbeiten() = default;

void TFrmAufgabeBearbeiten::FormCreate()
{
    // The editor works on the main connection: its pages are already cached there, and a
    // connection of its own would read the whole unindexed table from disk on every opening.
    guarded(m_context.dialogs, [this] { LadeAufgabe(); });
    // Filling the fields has set the changed mark.
    m_aufgabe.marken().loescheGeaendert();
}

void TFrmAufgabeBearbeiten::LadeAufgabe()
{
    // Checked by EditTrue, so that the fields filled below do not count as changes.
    m_laedt = true;
    m_aufgabe.lade();
    const AufgabeDaten& d = m_aufgabe.daten();
    const AufgabeEingaben e = m_aufgabe.anfangsEingaben();

    m_ui->AusgelagertText->setVisible(m_aufgabe.ausgelagert());
    m_ui->Edit8->setText(d.ScenarioName);
    m_ui->Edit8->setCursorPosition(0);
    m_ui->Edit9->setText(d.RoutenName);
    m_ui->Label27->setText(d.ScenarioNummer);
    m_ui->Label30->setText(d.RoutenNummer);
    // Stored values are shown in the language loaded; saving writes back the stored ones.
    m_ui->AufgabenArtText->setText(storedValueName(e.ScenarioClass));
    m_ui->Edit13->setText(e.Aufgabendauer);
    m_ui->Edit14->setText(e.StartZeit);
    m_ui->Edit15->setText(
        d.DatensatzAktualisiert.isEmpty() ? AufgabeMarken::keinDatum() : AnzeigeDatum(d.DatensatzAktualisiert));
    m_ui->Memo3->setPlainText(e.Komentar);
    m_ui->Edit11->setText(e.Lok);
    m_ui->Edit12->setText(e.StartDatum);
    m_ui->ImTsErgebnis->setText(SimulatorResultText::ergebnisZeile(m_aufgabe.imTs()));
    m_ui->ImTsErgebnis->setVisible(!m_ui->ImTsErgebnis->text().isEmpty());
    m_ui->ImTsGespeichert->setText(SimulatorResultText::gespeichertZeile(m_aufgabe.imTs()));
    m_ui->ImTsGespeichert->setVisible(!m_ui->ImTsGespeichert->text().isEmpty());
    // What to install before playing, grouped by provider and product.
    m_fahrzeuge = m_aufgabe.fahrzeuge();
    m_gespeicherteLok = d.Lok;
    zeigeFahrzeuge();
    zeigeMarken();
    m_ui->Edit10->setText(storedValueName(e.Startpunkt));
    m_ui->JahreszeitText->setText(storedValueName(e.Jahreszeit));
    m_ui->WetterText->setText(storedValueName(e.Wetter));
    m_ui->Memo1->setPlainText(e.Beschreibung);
    m_ui->Memo2->setPlainText(e.Briefing);
    // Every line edit shows the start of its text, even when the text is longer than the field.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setCursorPosition(0);

    const int stufe = m_aufgabe.schwierigkeitsBild();
    // Levels above zero select a picture from the image list; zero or less leaves the box empty.
    if (stufe > 0)
        m_ui->Image1->setPixmap(TFrmImageList::bild(stufe));
    else
        m_ui->Image1->clear();

    // Rating: a stored whole number from 0 to 10 selects its item; any other stored text stays
    // visible as typed, so that it is written back unchanged.
    m_ui->ComboBox6->clear();
    for (int i = 0; i <= 10; ++i)
        m_ui->ComboBox6->addItem(QString::number(i));
    // Example: "7" finds item 7 and selects it; "gut" finds nothing, so index -1 clears the
    // selection and the text is then put back, where eingaben reads it through currentText.
    const int index = m_ui->ComboBox6->findText(e.Bewertung, Qt::MatchExactly);
    m_ui->ComboBox6->setCurrentIndex(index);
    if (index < 0)
        m_ui->ComboBox6->setEditText(e.Bewertung);

    QPixmap lokBild;
    if (!m_aufgabe.lokBildDaten().isEmpty())
        lokBild.loadFromData(m_aufgabe.lokBildDaten());
    // An empty or undecodable picture falls back to image 6 of the list.
    if (lokBild.isNull())
        lokBild = TFrmImageList::bild(6);
    m_ui->ImgLokBild->setPixmap(lokBild.scaled(kLokBildGroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_laedt = false;
}

void TFrmAufgabeBearbeiten::zeigeFahrzeuge()
{
    // Missing stock exists only when a record was found and its missing list is not empty.
    const bool fehlen = m_fahrzeuge && !m_fahrzeuge->missing.isEmpty();
    m_ui->FahrzeugeText->setText(stockSummary(m_fahrzeuge));
    m_ui->FehlendeFahrzeuge->setPlainText(fehlen ? missingStockList(m_fahrzeuge->missing) : QString());
    m_ui->FehlendeFahrzeuge->setVisible(fehlen);
    m_ui->FahrzeugeKopieren->setVisible(fehlen);
    m_ui->FahrzeugTauschen->setVisible(fehlen);
    zeigeTauschKnoepfe();
    zeigeRueckgaengig();
}

void TFrmAufgabeBearbeiten::zeigeTauschKnoepfe()
{
    const bool fehlen = m_fahrzeuge && !m_fahrzeuge->missing.isEmpty();
    // blockNumber is the zero-based line of the text cursor; the button is on only when that line
    // belongs to a missing item. It follows every cursor move through the connection made in the
    // constructor.
    m_ui->FahrzeugTauschen->setEnabled(fehlen
        && missingStockAtLine(m_fahrzeuge->missing, m_ui->FehlendeFahrzeuge->textCursor().blockNumber()).has_value());
}

void TFrmAufgabeBearbeiten::zeigeRueckgaengig()
{
    bool rueckgaengig = false;
    if (m_aufgabe.geladen()) {
        const AufgabeDaten& d = m_aufgabe.daten();
        SwapSetup setup { m_context.con, m_aufgabe.settings().RWVerzeichnis, m_context.programFolder };
        try {
            // The route and scenario numbers identify the scenario whose backups are checked.
            rueckgaengig = hasSwapToUndo(setup, { d.RoutenNummer, d.ScenarioNummer });
        } catch (const FkError&) {
            // Unreadable backups offer nothing to undo; the undo itself would say why.
        }
    }
    m_ui->TauschRueckgaengig->setEnabled(rueckgaengig);
}

void TFrmAufgabeBearbeiten::FahrzeugTauschenClick()
{
    // Without an opener no swap window can be shown, so the click does nothing.
    if (!m_fahrzeuge || !m_context.opener)
        return;
    const std::optional<StockNeed> fehlt
        = missingStockAtLine(m_fahrzeuge->missing, m_ui->FehlendeFahrzeuge->textCursor().blockNumber());
    if (!fehlt)
        return;
    const AufgabeDaten& d = m_aufgabe.daten();
    bool getauscht = false;
    // An error caught by guarded leaves getauscht false, so the refresh below runs only after a
    // real swap.
    guarded(m_context.dialogs, [&] {
        getauscht = m_context.opener->openSwapWindow(d.RoutenNummer, d.ScenarioNummer,
            BlueprintId { fehlt->provider, fehlt->product, fehlt->path }.text(), this);
    });
    if (getauscht)
        nachTausch();
}

void TFrmAufgabeBearbeiten::TauschRueckgaengigClick()
{
    const AufgabeDaten& d = m_aufgabe.daten();
    SwapSetup setup { m_context.con, m_aufgabe.settings().RWVerzeichnis, m_context.programFolder };
    // The result is not checked; the refresh below runs in every case.
    SwapRun::machRueckgaengig(setup, m_context.dialogs, { d.RoutenNummer, d.ScenarioNummer });
    // Also after a failure: a forced undo may have restored part of the files.
    nachTausch();
}

void TFrmAufgabeBearbeiten::nachTausch()
{
    guarded(m_context.dialogs, [this] {
        // The stock is checked again from the database, since the swap rewrote the scenario's
        // files.
        m_fahrzeuge = stockOf(m_context.con, m_aufgabe.id());
        // The swap writes the new loco to the stored row; the field follows, so that saving keeps it.
        const QString lok = ladeAufgabeNachId(m_context.con, m_aufgabe.id()).Lok;
        if (lok != m_gespeicherteLok) {
            m_gespeicherteLok = lok;
            // The outer value of m_laedt is put back rather than set to false, so a call made
            // during loading keeps loading.
            const bool laedt = m_laedt;
            m_laedt = true;
            m_ui->Edit11->setText(lok);
            m_laedt = laedt;
        }
    });
    // Runs also when the reload failed, then showing the stock as it was before.
    zeigeFahrzeuge();
}

void TFrmAufgabeBearbeiten::zeigeMarken()
{
    const AufgabeMarken& m = m_aufgabe.marken();
    m_ui->CheckBox2->setChecked(m.imFahrplan());
    m_ui->CheckBox3->setChecked(m.abgeschlossen());
    m_ui->CheckBox3->setVisible(m.abgeschlossenSichtbar());
    m_ui->CheckBox4->setChecked(m.gespeichert());
    m_ui->CheckBox1->setChecked(m.vorgemerkt());
    m_ui->Label19->setText(m.fahrplanDatumText());
    m_ui->Label63->setText(m.abschlussDatumText());
    m_ui->Label39->setText(m.vormerkText());
    m_ui->ImTsUebernehmen->setVisible(m_aufgabe.imTsUebernehmbar());
}

AufgabeEingaben TFrmAufgabeBearbeiten::eingaben() const
{
    // The read-only fields that show a stored value by its name in the language loaded give back
    // the stored value itself.
    const AufgabeEingaben geladen = m_aufgabe.anfangsEingaben();
    // Startpunkt, ScenarioClass, Jahreszeit and Wetter come from the loaded values, because their
    // fields show translated names; everything else is read from the fields.
    AufgabeEingaben e;
    e.Startpunkt = geladen.Startpunkt;
    e.Lok = m_ui->Edit11->text();
    e.ScenarioClass = geladen.ScenarioClass;
    e.StartDatum = m_ui->Edit12->text();
    e.Jahreszeit = geladen.Jahreszeit;
    e.Wetter = geladen.Wetter;
    e.Aufgabendauer = m_ui->Edit13->text();
    e.StartZeit = m_ui->Edit14->text();
    e.Komentar = m_ui->Memo3->toPlainText();
    e.Bewertung = m_ui->ComboBox6->currentText();
    e.Beschreibung = m_ui->Memo1->toPlainText();
    e.Briefing = m_ui->Memo2->toPlainText();
    return e;
}

void TFrmAufgabeBearbeiten::EditTrue()
{
    if (!m_laedt)
        m_aufgabe.marken().markiereGeaendert();
}

void TFrmAufgabeBearbeiten::CheckBox2Click()
{
    m_aufgabe.marken().setzeImFahrplan(m_ui->CheckBox2->isChecked());
    zeigeMarken();
}

void TFrmAufgabeBearbeiten::CheckBox3Click()
{
    m_aufgabe.marken().setzeAbgeschlossen(m_ui->CheckBox3->isChecked());
    zeigeMarken();
}

void TFrmAufgabeBearbeiten::CheckBox1Click()
{
    m_aufgabe.marken().setzeVorgemerkt(m_ui->CheckBox1->isChecked());
    zeigeMarken();
}

void TFrmAufgabeBearbeiten::SpeichernClick()
{
    // Without a change no question is asked and the scenario is saved directly. "Nein" closes
    // without writing; any other answer saves.
    if (m_aufgabe.marken().geaendert()) {
        const DialogAnswer antwort = m_context.dialogs.FrageDialog(tr("Schließen"), tr("Änderungen speichern ?"),
            DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein());
        if (antwort == DialogAnswer::No) {
            done(QDialog::Rejected);
            return;
        }
    }
    // If saving fails, the error is shown and the window stays open with the typed data.
    if (guarded(m_context.dialogs, [this] { m_aufgabe.speichere(eingaben()); }))
        done(QDialog::Accepted);
}

void TFrmAufgabeBearbeiten::ColorButton1Click()
{
    const DialogAnswer antwort = m_context.dialogs.FrageDialog(tr("Aufgabe löschen"), tr("Bist Du Dir sicher ?"),
        DialogKind::Warning, DialogButtons::YesNo, CaptionSet::jaNein());
    if (antwort == DialogAnswer::No)
        return;
    // A failed delete leaves the window open; only success is reported and closes it.
    if (!guarded(m_context.dialogs, [this] { m_aufgabe.loesche(); }))
        return;
    m_context.dialogs.message(tr("Aufgabe wurde als gelöscht markiert und wird nie wieder erscheinen"));
    done(QDialog::Accepted);
}

void TFrmAufgabeBearbeiten::ColorButton3Click()
{
    guarded(m_context.dialogs, [this] {
        // The progress window lives only as long as this action.
        ProgressWindow progress(this);
        FileOperations operations(m_context.dialogs, &progress);
        playThisScenario(m_context, editorScenarioOf(m_aufgabe), operations);
    });
}

void TFrmAufgabeBearbeiten::EditXMLClick()
{
    guarded(m_context.dialogs, [this] { editPropertiesFresh(m_context, editorScenarioOf(m_aufgabe)); });
}

void TFrmAufgabeBearbeiten::EditScenarioClick()
{
    guarded(m_context.dialogs, [this] { editPropertiesAsLoaded(m_context.dialogs, editorScenarioOf(m_aufgabe)); });
}

void TFrmAufgabeBearbeiten::ColorButton2Click()
{
    // The hand-over row is written first; a failed write ends the action with its message.
    guarded(m_context.dialogs, [this] {
        if (m_context.opener)
            m_context.opener->openLocoCard(m_ui->Edit11->text(), this);
    });
}

void TFrmAufgabeBearbeiten::FahrzeugeKopierenClick()
{
    // Copies the missing-stock text exactly as shown, one item per line.
    m_context.dialogs.setClipboardText(m_ui->FehlendeFahrzeuge->toPlainText());
}

void TFrmAufgabeBearbeiten::ImTsUebernehmenClick()
{
    // No error guard is used here; the marks are redrawn so that the changed tick shows.
    m_aufgabe.uebernehmeImTs();
    zeigeMarken();
}

void TFrmAufgabeBearbeiten::ColorButton4Click()
{
    // Placed before showing, so the instructions cover the right panel at its current size.
    platziereAnleitung();
    m_ui->LokTauschAnl->show();
    m_ui->LokTauschAnl->raise();
    m_ui->Button1->show();
    m_ui->Button1->raise();
}

void TFrmAufgabeBearbeiten::CloseAnl()
{
    m_ui->LokTauschAnl->hide();
    m_ui->Button1->hide();
}

void TFrmAufgabeBearbeiten::platziereAnleitung()
{
    // Activating the layout first makes PanelRechts report its final geometry.
    if (layout())
        layout()->activate();
    const QRect bereich = m_ui->PanelRechts->geometry();
    m_ui->LokTauschAnl->setGeometry(bereich);
    const QSize knopf = m_ui->Button1->sizeHint().expandedTo(m_ui->Button1->minimumSize());
    // The close button sits 20 pixels inside the panel's bottom-right corner; example: right 600,
    // bottom 400 and an 80×24 button give a top-left corner at (500, 356).
    m_ui->Button1->setGeometry(
        QRect(QPoint(bereich.right() - knopf.width() - 20, bereich.bottom() - knopf.height() - 20), knopf));
}

void TFrmAufgabeBearbeiten::reject()
{
    // Esc and the close request ask about saving like the save button instead of discarding.
    SpeichernClick();
}

void TFrmAufgabeBearbeiten::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A scenario that could not be loaded (the error was shown) is only closed, never written.
    if (!m_aufgabe.geladen())
        QMetaObject::invokeMethod(
            this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
    platziereAnleitung();
    // Centring only when the program shows the window, not when the window system restores it.
    if (!event->spontaneous())
        zentriereDialog(*this);
}
