/*
 * Lists the scenarios marked deleted and lets the player restore one or remove it from the disk. A
 * row's hidden first column holds the id, which both paths use. Restoring opens the editor when an
 * opener is set. Removing asks up to two questions, looks up where the scenario lies and refuses
 * scenarios packed in a route archive. Both paths reload the list afterwards.
 */
#include "scenarios/ui/TFrmMakeUndelete.h"

#include "ui_TFrmMakeUndelete.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/WindowOpener.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/TFrmImageList.h"
#include "content/FileOperations.h"
#include "scenarios/MakeUndelete.h"
#include "store/Settings.h"

TFrmMakeUndelete::TFrmMakeUndelete(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TFrmMakeUndelete>())
    , m_context(context)
{
    m_ui->setupUi(this);
    setzeDialogRahmen(*this, windowTitle());
    setFixedSize(size());
    m_ui->Logo->setPixmap(TFrmImageList::logo());
    // The ID column is 1 pixel wide, so the id stays in the row for cell(row, 0) without taking
    // room.
    m_ui->ListView1->setColumns({
        { QStringLiteral("ID"), 1, Qt::AlignLeft },
        { tr("Route"), 400, Qt::AlignLeft },
        { tr("Aufgabe"), 400, Qt::AlignLeft },
        { tr("Aufgabenart"), 150, Qt::AlignLeft },
        { tr("Gelöscht"), 150, Qt::AlignHCenter },
    });
    // The list keeps itself sorted by the last header clicked, in any window of this class.
    m_ui->ListView1->setSortState(&sortStateOf(QStringLiteral("TFrmMakeUndelete")), /*keepSorted=*/true);
    connect(m_ui->ListView1, &ReportList::rowActivated, this, &TFrmMakeUndelete::ListView1DblClick);
    connect(m_ui->ColorButton1, &QPushButton::clicked, this, &TFrmMakeUndelete::ColorButton1Click);
    FormCreate();
}

TFrmMakeUndelete::~TFrmMakeUndelete() = default;

void TFrmMakeUndelete::FormCreate()
{
    // The folder is read once here; entferne needs it to find a scenario on the disk. A failed
    // load leaves it empty.
    guarded(m_context.dialogs, [&] { m_rwVerzeichnis = Settings::load(m_context.con).RWVerzeichnis; });
    ZeigeGeloeschteAufgaben();
}

void TFrmMakeUndelete::ZeigeGeloeschteAufgaben()
{
    ReportList& list = *m_ui->ListView1;
    // Cleared before the load, so a failing load leaves an empty list rather than old rows.
    list.clearRows();
    guarded(m_context.dialogs, [&] {
        MakeUndelete::ladeGeloeschte(m_context.con, [&list](const QStringList& cells) { list.addRow(cells); });
    });
}

void TFrmMakeUndelete::ListView1DblClick()
{
    const int row = m_ui->ListView1->selectedRow();
    // A double-click with no row selected does nothing.
    if (row < 0)
        return;
    const QString id = m_ui->ListView1->cell(row, 0);
    Dialogs& dialogs = m_context.dialogs;
    const DialogAnswer wiederherstellen = dialogs.FrageDialog(tr("Aufgabe löschen oder wiederherstellen ?"),
        tr("Aufgabe wiederherstellen ?"), DialogKind::Warning, DialogButtons::YesNo, CaptionSet::jaNein());
    // Only "Yes" restores; "No" or closing the box goes on to removal, which asks again before
    // anything is deleted.
    if (wiederherstellen == DialogAnswer::Yes) {
        guarded(dialogs, [&] {
            MakeUndelete::stelleWiederHer(m_context.con, id);
            dialogs.message(tr("Aufgabe wurde wieder hergestellt !"));
            // The editor opens only when the context has a window opener.
            if (m_context.opener)
                m_context.opener->openScenarioEditor(id, this);
        });
        // Reloaded outside guarded, so the list is refreshed even when the restore failed.
        ZeigeGeloeschteAufgaben();
        return;
    }
    entferne(id);
}

void TFrmMakeUndelete::entferne(const QString& id)
{
    Dialogs& dialogs = m_context.dialogs;
    // Only "Nein" stops here; closing the box goes on to the last question.
    if (dialogs.FrageDialog(tr("Aufgabe löschen ?"), tr("Aufgabe vom Datenträger entfernen !"), DialogKind::Warning,
            DialogButtons::YesNo, CaptionSet::jaNein())
        == DialogAnswer::No)
        return;
    MakeUndelete::Ort ort;
    // A failed lookup has already shown its error; nothing is deleted.
    if (!guarded(dialogs, [&] { ort = MakeUndelete::szenarioOrt(m_context.con, m_rwVerzeichnis, id); }))
        return;
    // A scenario shipped inside its route's archive cannot be cut out of it; the row stays, so the
    // list keeps showing what is still on the disk.
    if (!ort.routenArchiv.isEmpty()) {
        dialogs.message(MakeUndelete::gepacktText(ort.routenArchiv));
        return;
    }
    // The last question needs an explicit "Yes"; closing the box stops here.
    if (dialogs.FrageDialog(tr("Aufgabe löschen"), tr("Aufgabe wirlich löschen ?"), DialogKind::Warning,
            DialogButtons::YesNo, CaptionSet::jaNein())
        != DialogAnswer::Yes)
        return;
    guarded(dialogs, [&] {
        FileOperations files(dialogs);
        // Removal reports problems as text rather than by throwing; an empty string means it
        // succeeded.
        const QString fehler = MakeUndelete::entferne(m_context.con, files, ort, id);
        if (!fehler.isEmpty())
            dialogs.message(fehler);
    });
    // Reloaded in every case that reaches here, including a failed removal.
    ZeigeGeloeschteAufgaben();
}

void TFrmMakeUndelete::ListView1ColumnClick(int column)
{
    m_ui->ListView1->headerClicked(column);
}

void TFrmMakeUndelete::ColorButton1Click()
{
    accept();
}

void TFrmMakeUndelete::reject() { }
