/*
 * Lists the scenarios in the player's timetable and opens the selected one in the scenario editor.
 * Activating a row and ColorButton2 both go to ColorButton2Click, which fills the list again only
 * when the editor reports a change.
 */
#include "scenarios/ui/TFrmFahrplan.h"
#include "ui_TFrmFahrplan.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/ReportList.h"
#include "scenarios/StatusListen.h"
#include "scenarios/ui/StatusWindowParts.h"
#include "store/Database.h"

#include <QPushButton>

TFrmFahrplan::TFrmFahrplan(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmFahrplan>())
{
    // setupUi runs inside FormCreate, so m_ui must be built before this call.
    FormCreate();
}

TFrmFahrplan::~TFrmFahrplan() = default;

void TFrmFahrplan::FormCreate()
{
    m_ui->setupUi(this);
    // keepSorted false keeps the rows in the order the load delivers them, until a header is
    // clicked.
    richteListenfensterEin(*this, *m_ui->ListView1, QStringLiteral("TFrmFahrplan"), /*keepSorted=*/false);
    connect(m_ui->ListView1, &ReportList::rowActivated, this, &TFrmFahrplan::ColorButton2Click);
    const std::pair<QPushButton*, void (TFrmFahrplan::*)()> knoepfe[] = {
        { m_ui->ColorButton2, &TFrmFahrplan::ColorButton2Click },
        { m_ui->ColorButton1, &TFrmFahrplan::ColorButton1Click },
    };
    for (const auto& [knopf, handler] : knoepfe)
        connect(knopf, &QPushButton::clicked, this, handler);

    ZeigeFahrplan();
}

void TFrmFahrplan::ZeigeFahrplan()
{
    refillList(m_context, *m_ui->ListView1, &StatusListen::ladeFahrplan);
}

void TFrmFahrplan::ColorButton1Click()
{
    accept();
}

void TFrmFahrplan::ColorButton2Click()
{
    guarded(m_context.dialogs, [this] {
        // The list is reloaded only when editSelectedScenario returns true; otherwise rows and
        // selection stay as they are.
        if (editSelectedScenario(m_context, *m_ui->ListView1, StatusListen::fahrplanIdSpalte, this))
            ZeigeFahrplan();
    });
}

void TFrmFahrplan::ListView1ColumnClick(int column)
{
    m_ui->ListView1->headerClicked(column);
}
