/*
 * Lets the player narrow the scenario list with seven filter combos and part of the name, shows
 * the chosen scenario's details and opens it in the editor. Filtering runs through Suchen, which
 * reads filter(), fills the result combo and then calls ZeigeAufgabe for the first hit.
 * ZeigeAufgabe stores the loaded detail in m_detail, which BearbeitenClick and gezeigteId later
 * read. Nearly every database step runs inside guarded, so a failing query shows its error and
 * leaves the window open.
 */
#include "scenarios/ui/TFrmAufgaben.h"
#include "ui_TFrmAufgaben.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/FocusMove.h"
#include "common/ui/TFrmImageList.h"
#include "scenarios/ImTsUebernahme.h"
#include "scenarios/SimulatorResultText.h"
#include "scenarios/StockText.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Database.h"
#include "store/Handover.h"
#include "store/Settings.h"
#include "store/StoredValueNames.h"

#include <QEvent>
#include <QFocusEvent>
#include <QShowEvent>
#include <QStringListModel>

namespace {

// Text colour of the "JA" mark for a scenario that has been moved out.
const QColor kAusgelagertRot(255, 85, 89);

// Scales the picture to 2 pixels less than the label in each direction, keeping its aspect ratio.
void zeigeBild(QLabel* feld, const QPixmap& bild)
{
    feld->setPixmap(bild.scaled(feld->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

TFrmAufgaben::TFrmAufgaben(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_ui(std::make_unique<Ui::TFrmAufgaben>())
    , m_context(context)
{
    m_ui->setupUi(this);
    setzeDialogRahmen(*this, windowTitle());
    // The result list holds thousands of names: as one plain list rather than an item object per
    // name, filling it and closing the window cost a fraction.
    m_ui->ComboBox1->setModel(new QStringListModel(m_ui->ComboBox1));

    // activated fires only on a user's choice, so the setCurrentIndex(-1) calls in fuelleFilter do
    // not start a search of their own.
    for (QComboBox* combo : { m_ui->ComboAufgArt, m_ui->ComboJahrZeit, m_ui->ComboWetter, m_ui->ComboAufgDauer,
             m_ui->ComboDiv, m_ui->ComboStartZeit, m_ui->ComboKat })
        connect(combo, &QComboBox::activated, this, &TFrmAufgaben::Suchen);
    // The filter clears the field when it gets focus and searches when focus leaves it; see
    // eventFilter.
    m_ui->Edit1->installEventFilter(this);
    connect(m_ui->Edit1, &QLineEdit::returnPressed, this, &TFrmAufgaben::Suchen);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TFrmAufgaben::Suchen);
    connect(m_ui->ComboBox1, &QComboBox::activated, this, &TFrmAufgaben::AufgabeAnzeigen);
    connect(m_ui->ColorButton3, &QPushButton::clicked, this, &TFrmAufgaben::ColorButton3Click);
    connect(m_ui->ColorButton1, &QPushButton::clicked, this, &TFrmAufgaben::BearbeitenClick);
    connect(m_ui->ColorButton2, &QPushButton::clicked, this, &TFrmAufgaben::BtnSchliessen2Click);
    connect(m_ui->AlleUebernehmen, &QPushButton::clicked, this, &TFrmAufgaben::AlleUebernehmenClick);

    // The size is fixed from the layout's hint before any content is filled in, so long texts
    // cannot grow the window.
    setFixedSize(sizeHint());
    // Filling and searching come after all connections, so the first search already updates every
    // widget wired above.
    FormCreate();
}

TFrmAufgaben::~TFrmAufgaben() = default;

void TFrmAufgaben::fuelleFilter()
{
    // The six fixed filter lists; the weather values come from the database and are filled
    // separately below.
    const QList<std::pair<QComboBox*, QStringList>> feste = {
        { m_ui->ComboAufgDauer, AufgabenSuche::aufgDauerItems() },
        { m_ui->ComboAufgArt, AufgabenSuche::aufgArtItems() },
        { m_ui->ComboJahrZeit, AufgabenSuche::jahrZeitItems() },
        { m_ui->ComboKat, AufgabenSuche::katItems() },
        { m_ui->ComboStartZeit, AufgabenSuche::startZeitItems() },
        { m_ui->ComboDiv, AufgabenSuche::divItems() },
    };
    // Each entry shows its text in the language loaded and keeps the German item as its data,
    // which the search compares with.
    const auto fuelle = [](QComboBox* combo, const QStringList& items) {
        combo->clear();
        for (const QString& item : items)
            combo->addItem(AufgabenSuche::itemText(item), item);
        // Index -1 leaves the combo with no choice, which filter() turns into an empty string for
        // that field.
        combo->setCurrentIndex(-1);
    };
    for (const auto& [combo, items] : feste)
        fuelle(combo, items);
    fuelle(m_ui->ComboWetter, AufgabenSuche::wetterWerte(m_context.con));
}

void TFrmAufgaben::FormCreate()
{
    // Hidden until a search shows a scenario; ZeigeAufgabe sets it visible again once a name is
    // current.
    m_ui->ColorButton1->hide();
    guarded(m_context.dialogs, [this] {
        fuelleFilter();
        Suchen();
    });
}

AufgabenFilter TFrmAufgaben::filter() const
{
    const auto wahl = [](const QComboBox* combo) {
        // With no choice the field gets an empty string; otherwise it gets the German item stored
        // as data, not the translated text.
        return combo->currentIndex() >= 0 ? combo->currentData().toString() : QString();
    };
    AufgabenFilter f;
    f.aufgArt = wahl(m_ui->ComboAufgArt);
    f.jahrZeit = wahl(m_ui->ComboJahrZeit);
    f.wetter = wahl(m_ui->ComboWetter);
    f.aufgDauer = wahl(m_ui->ComboAufgDauer);
    f.div = wahl(m_ui->ComboDiv);
    f.startZeit = wahl(m_ui->ComboStartZeit);
    f.kat = wahl(m_ui->ComboKat);
    f.name = m_ui->Edit1->text();
    return f;
}

void TFrmAufgaben::Suchen()
{
    // Set outside guarded, so the button follows the Div filter even when the search itself fails.
    m_ui->AlleUebernehmen->setVisible(filter().div == AufgabenSuche::imTsAbgeschlossenItem());
    guarded(m_context.dialogs, [this] {
        const QStringList namen = AufgabenSuche::suche(m_context.con, filter());
        // The cast relies on the constructor having installed a QStringListModel on this combo.
        static_cast<QStringListModel*>(m_ui->ComboBox1->model())->setStringList(namen);
        // With results the first one is shown; with none, index -1 leaves currentText empty, so
        // ZeigeAufgabe hides the edit button.
        m_ui->ComboBox1->setCurrentIndex(namen.isEmpty() ? -1 : 0);
        m_ui->LabelGefunden->setText(AufgabenSuche::gefundenText(int(namen.size())));
        ZeigeAufgabe();
    });
}

void TFrmAufgaben::ClearEingabeSuchen()
{
    m_ui->Edit1->clear();
}

void TFrmAufgaben::AufgabeAnzeigen()
{
    ZeigeAufgabe();
}

void TFrmAufgaben::ZeigeAufgabe()
{
    // Without a scenario shown there is nothing to edit.
    const QString name = m_ui->ComboBox1->currentText();
    // Decided from the combo text before loading, so a failed load still leaves the button
    // matching the list.
    m_ui->ColorButton1->setVisible(!name.isEmpty());
    m_ui->Panel14->setText(tr("Route"));
    guarded(m_context.dialogs, [this, &name] {
        // Kept in the member so BearbeitenClick and gezeigteId use the scenario last shown.
        m_detail = AufgabenSuche::zeigeAufgabe(m_context.con, name);
        const AufgabenDetail& d = m_detail;
        m_ui->Edit2->setText(d.daten.ScenarioName);
        m_ui->Edit3->setText(d.daten.RoutenName);
        m_ui->Edit4->setText(d.daten.ScenarioNummer);
        m_ui->Edit5->setText(d.daten.RoutenNummer);
        m_ui->Edit6->setText(storedValueName(d.daten.ScenarioClass));
        m_ui->Edit7->setText(QString::number(d.daten.Aufgabendauer));
        // Moves each field to its start, so long names show their beginning rather than their end.
        for (QLineEdit* edit : { m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6 })
            edit->setCursorPosition(0);

        // Only a scenario that was found can be moved out.
        if (!d.daten.gefunden) {
            m_ui->Ausgelagert->clear();
        } else if (d.ausgelagert) {
            m_ui->Ausgelagert->setText(tr("JA"));
            m_ui->Ausgelagert->setStyleSheet(
                QStringLiteral("font-weight: bold; color: %1;").arg(kAusgelagertRot.name()));
        } else {
            m_ui->Ausgelagert->setText(tr("NEIN"));
            m_ui->Ausgelagert->setStyleSheet(QStringLiteral("font-weight: bold; color: black;"));
        }
        m_ui->Label23->setText(d.daten.StartZeit);
        m_ui->Label14->setText(AufgabenSuche::markenText(d.daten.InFahrplan));
        m_ui->Label15->setText(AufgabenSuche::markenText(d.daten.AufgabeAbgeschlossen));
        m_ui->Label18->setText(AufgabenSuche::markenText(d.daten.Gespeichert));
        m_ui->Label17->setText(AufgabenSuche::markenText(d.daten.Vorgemerkt));
        // The simulator result is only looked up for a found scenario; otherwise an empty optional
        // is formatted.
        m_ui->ImTsErgebnis->setText(SimulatorResultText::ergebnisZeile(d.daten.gefunden
                ? SimulatorResultText::ladeOderNichts(m_context.con, d.daten.RoutenNummer, d.daten.ScenarioNummer)
                : std::nullopt));
        m_ui->FahrzeugeText->setText(d.daten.gefunden ? stockSummary(stockOf(m_context.con, d.daten.id)) : QString());

        // Only a positive number selects a picture from the image list; zero or less clears the
        // label.
        const int stufe = schwierigkeitsBildNummer(d.daten.Schwierigkeitsgrad);
        if (stufe > 0)
            m_ui->Image1->setPixmap(TFrmImageList::bild(stufe));
        else
            m_ui->Image1->clear();

        QPixmap routenBild;
        switch (d.routenBild) {
        case AufgabenDetail::RoutenBild::Datei:
            // A file that starts like a PNG but cannot be read counts as damaged too.
            if (!routenBild.loadFromData(d.routenBildDaten))
                routenBild = TFrmImageList::bild(7);
            break;
        case AufgabenDetail::RoutenBild::Defekt:
            routenBild = TFrmImageList::bild(7);
            break;
        case AufgabenDetail::RoutenBild::Fehlt:
            routenBild = TFrmImageList::bild(5);
            break;
        }
        // Every branch of the switch above leaves a picture, either loaded from the data or taken
        // from the image list.
        zeigeBild(m_ui->RoutenImage, routenBild);

        m_ui->Panel15->setText(d.daten.Lok);
        QPixmap lokBild;
        // Empty data is not parsed at all; both empty and unreadable data leave a null pixmap,
        // which the image-list picture then replaces.
        if (!d.lokBildDaten.isEmpty())
            lokBild.loadFromData(d.lokBildDaten);
        if (lokBild.isNull())
            lokBild = TFrmImageList::bild(6);
        zeigeBild(m_ui->LokImage, lokBild);
    });
}

// Resets the window: clears the name, refills every filter with no choice, then searches with no
// filters set.
void TFrmAufgaben::ColorButton3Click()
{
    m_ui->Edit1->clear();
    // Refilling also clears the current choices, because fuelle calls setCurrentIndex(-1) on each
    // combo.
    guarded(m_context.dialogs, [this] { fuelleFilter(); });
    m_ui->ColorButton1->hide();
    // Called outside guarded because Suchen guards its own database work.
    Suchen();
}

void TFrmAufgaben::BearbeitenClick()
{
    guarded(m_context.dialogs, [this] {
        // Hands the shown id on through the connection before the editor is built.
        uebergebeId(m_context.con, m_detail.daten.id);
        // The editor lives on the stack only for the duration of this lambda, which includes the
        // showModal call.
        TFrmAufgabeBearbeiten editor(m_context, this);
        m_context.dialogs.showModal(editor);
    });
}

void TFrmAufgaben::AlleUebernehmenClick()
{
    // The filter is read once, so the count, the question and the marking all use the same filter
    // even if the combos change in between.
    const AufgabenFilter f = filter();
    int anzahl = 0;
    // A failed count has already shown its error through guarded, so nothing more is asked.
    if (!guarded(m_context.dialogs, [&] { anzahl = ImTsUebernahme::ohneMarke(m_context.con, f); }))
        return;
    if (anzahl == 0) {
        m_context.dialogs.message(tr("Alle gefundenen Aufgaben sind bereits als abgeschlossen markiert."));
        return;
    }
    // The %n form lets the translation choose singular or plural from anzahl.
    const DialogAnswer antwort = m_context.dialogs.FrageDialog(tr("Alle übernehmen"),
        tr("%n Aufgaben als abgeschlossen markieren?", nullptr, anzahl), DialogKind::Confirmation, DialogButtons::YesNo,
        CaptionSet::jaNein());
    if (antwort != DialogAnswer::Yes)
        return;
    // One transaction: on failure nothing is marked, and the error is shown.
    if (guarded(m_context.dialogs, [&] { ImTsUebernahme::markiereAlle(m_context.con, f); }))
        ZeigeAufgabe();
}

void TFrmAufgaben::BtnSchliessen2Click()
{
    accept();
}

void TFrmAufgaben::reject() { }

bool TFrmAufgaben::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus changes that focusMovesWithinWindow accepts count; the event is always passed on
    // below, never consumed.
    if (watched == m_ui->Edit1 && focusMovesWithinWindow(*event)) {
        // Entering the field empties it for a new name; the other accepted event runs the search
        // with what was typed.
        if (event->type() == QEvent::FocusIn)
            ClearEingabeSuchen();
        else
            Suchen();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmAufgaben::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored; only the program's own show centres the dialog.
    if (!event->spontaneous())
        zentriereDialog(*this);
}
