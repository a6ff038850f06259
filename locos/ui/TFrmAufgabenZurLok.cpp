/*
 * Lists the scenarios that use one loco. FormCreate reads the rows for the id handed over in the
 * database and fills the list and the loco's name, provider, category and picture. The first
 * column holds the scenario id, and activating a row passes that id to the opener's scenario
 * editor. The sort state is looked up by the window's name, so the order the player chose carries
 * over to the next opening within the run.
 */
#include "locos/ui/TFrmAufgabenZurLok.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ListSort.h"
#include "common/WindowOpener.h"
#include "common/ui/DialogRahmen.h"
#include "locos/AufgabenZurLok.h"
#include "locos/ui/LokBild.h"
#include "store/Handover.h"
#include "store/Settings.h"
#include "store/StoredValueNames.h"
#include "ui_TFrmAufgabenZurLok.h"

TFrmAufgabenZurLok::TFrmAufgabenZurLok(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmAufgabenZurLok>())
{
    m_ui->setupUi(this);
    // No title-bar buttons and no Esc: the window closes through its own "Schließen".
    setzeDialogRahmen(*this, windowTitle());
    ignoriereEsc(*this);
    setFixedSize(size());
    ReportList& liste = *m_ui->ListView1;
    // The column order matters: ZeigeAufgabenZurLok reads the scenario id from column 0.
    liste.setColumns({
        { QStringLiteral("ID"), 5, Qt::AlignLeft },
        { tr("Routenname"), 390, Qt::AlignLeft },
        { tr("Aufgabe"), 450, Qt::AlignLeft },
        { tr("Dauer"), 60, Qt::AlignRight },
        { tr("Wetter"), 80, Qt::AlignLeft },
        { tr("Startzeit"), 75, Qt::AlignHCenter },
        { tr("Aufgabenart"), 100, Qt::AlignLeft },
        { tr("Abgeschlossen"), 120, Qt::AlignHCenter },
        { tr("Plan"), 50, Qt::AlignLeft },
    });
    // A header click sorts (the list's own handler); the state lives for the whole run.
    liste.setSortState(&sortStateOf(QStringLiteral("TFrmAufgabenZurLok")), /*keepSorted=*/true);
    liste.setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(&liste, &ReportList::rowActivated, this, &TFrmAufgabenZurLok::ZeigeAufgabenZurLok);
    connect(m_ui->ColorButton1, &QPushButton::clicked, this, &TFrmAufgabenZurLok::ColorButton1Click);
    // FormCreate runs once, at construction, so the list shows the data as it was when the window
    // opened.
    guarded(m_context.dialogs, [this] { FormCreate(); });
}

TFrmAufgabenZurLok::~TFrmAufgabenZurLok() = default;

void TFrmAufgabenZurLok::FormCreate()
{
    // The id handed over is read here; whoever opens the window must store it beforehand.
    const AufgabenZurLokDaten daten = AufgabenZurLok::lese(m_context.con, leseUebergabeId(m_context.con));
    for (const QStringList& zeile : daten.zeilen)
        m_ui->ListView1->addRow(zeile);
    m_ui->Edit1->setText(daten.lok);
    m_ui->Edit2->setText(daten.provider);
    // The category is stored as a value and shown by its name in the language loaded.
    m_ui->Edit3->setText(storedValueName(daten.kategorie));
    m_ui->LokBild->setPixmap(lokBild(Settings::load(m_context.con).RWVerzeichnis, daten.lokoHtml));
}

void TFrmAufgabenZurLok::ZeigeAufgabenZurLok()
{
    const int zeile = m_ui->ListView1->selectedRow();
    // With no row selected or no window opener, activating does nothing.
    if (zeile < 0 || !m_context.opener)
        return;
    const QString id = m_ui->ListView1->cell(zeile, 0);
    // The list window is the editor's parent; the list is not reloaded after the editor closes.
    guarded(m_context.dialogs, [&] { m_context.opener->openScenarioEditor(id, this); });
}

void TFrmAufgabenZurLok::ColorButton1Click()
{
    // Nothing is written back; the dialog just closes.
    accept();
}
