/*
 * Shows the newly added scenarios in a checkable list and lets the player act on the ticked rows.
 * Construction runs FormCreate, which builds the widgets, connects the buttons and does the first
 * full fill. The bookmark, take-over and delete actions read the ticked rows' id column, call the
 * matching WasNeu function inside guarded with the context's dialogs, and then refill the list.
 */
#include "scenarios/ui/TFrmWasNeu.h"
#include "ui_TFrmWasNeu.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/ReportList.h"
#include "scenarios/WasNeu.h"
#include "scenarios/ui/StatusWindowParts.h"
#include "store/Database.h"

#include <QPushButton>

TFrmWasNeu::TFrmWasNeu(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmWasNeu>())
{
    FormCreate();
}

TFrmWasNeu::~TFrmWasNeu() = default;

void TFrmWasNeu::FormCreate()
{
    // Must run first: richteListenfensterEin and the connects below use widgets that setupUi
    // creates.
    m_ui->setupUi(this);
    richteListenfensterEin(*this, *m_ui->ListView1, QStringLiteral("TFrmWasNeu"), /*keepSorted=*/true);
    // Each button is paired with its slot so that one loop connects them all. A new button needs a
    // row here and a slot in the header.
    const std::pair<QPushButton*, void (TFrmWasNeu::*)()> knoepfe[] = {
        { m_ui->ColorButton4, &TFrmWasNeu::ColorButton4Click },
        { m_ui->ColorButton5, &TFrmWasNeu::ColorButton5Click },
        { m_ui->SelektierteVormerken, &TFrmWasNeu::SelektierteVormerkenClick },
        { m_ui->SelektierteLoeschen, &TFrmWasNeu::SelektierteLoeschenClick },
        { m_ui->ColorButton6, &TFrmWasNeu::ColorButton6Click },
        { m_ui->ColorButton1, &TFrmWasNeu::ColorButton1Click },
    };
    for (const auto& [knopf, handler] : knoepfe)
        connect(knopf, &QPushButton::clicked, this, handler);

    fuelleVoll();
}

void TFrmWasNeu::fuelleVoll()
{
    refillList(m_context, *m_ui->ListView1, &WasNeu::ladeVoll);
}

void TFrmWasNeu::fuelleEinfach()
{
    refillList(m_context, *m_ui->ListView1, &WasNeu::ladeEinfach);
}

void TFrmWasNeu::ColorButton1Click()
{
    accept();
}

void TFrmWasNeu::ColorButton4Click()
{
    m_ui->ListView1->setAllChecked(true);
}

void TFrmWasNeu::ColorButton5Click()
{
    m_ui->ListView1->setAllChecked(false);
}

void TFrmWasNeu::SelektierteVormerkenClick()
{
    guarded(m_context.dialogs, [this] {
        applyToChecked(m_context, *m_ui->ListView1, WasNeu::idSpalte, &WasNeu::vormerken);
        // Refills with the plain fill, not the full one that the constructor and deletion use.
        fuelleEinfach();
    });
}

void TFrmWasNeu::ColorButton6Click()
{
    guarded(m_context.dialogs, [this] {
        applyToChecked(m_context, *m_ui->ListView1, WasNeu::idSpalte, &WasNeu::uebernehmen);
        fuelleEinfach();
    });
}

void TFrmWasNeu::SelektierteLoeschenClick()
{
    guarded(m_context.dialogs, [this] {
        const QStringList ids = checkedCells(*m_ui->ListView1, WasNeu::idSpalte);
        // With no ticked row, only a message is shown and nothing is changed.
        if (ids.isEmpty()) {
            m_context.dialogs.message(nothingTickedMessage());
            return;
        }
        // Only "Nein" stops; closing the box goes on like "Ja".
        if (m_context.dialogs.FrageDialog(tr("Aufgaben als gelöscht markieren !"), tr("Jetzt diesen Status setzen ?"),
                DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein())
            == DialogAnswer::No)
            return;
        WasNeu::alsGeloeschtMarkieren(m_context.con, ids);
        m_context.dialogs.message(
            tr("Als gelöscht markierte Aufgaben findest Du in der Liste der gelöschten Aufgaben"));
        // After marking rows deleted, the list is refilled with the full fill, unlike the other
        // two actions.
        fuelleVoll();
    });
}

void TFrmWasNeu::ListView1ColumnClick(int column)
{
    // Sorting by the clicked column is left to the list widget.
    m_ui->ListView1->headerClicked(column);
}
