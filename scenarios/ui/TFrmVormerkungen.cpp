/*
 * Lists the scenarios the player has marked for later; rows can be checked, and the marks of the
 * checked rows can be removed in one step. A double-click opens the scenario in the editor, and
 * the list is reloaded after any change.
 */
#include "scenarios/ui/TFrmVormerkungen.h"
#include "ui_TFrmVormerkungen.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/ReportList.h"
#include "scenarios/StatusListen.h"
#include "scenarios/ui/StatusWindowParts.h"
#include "store/Database.h"

#include <QPushButton>

TFrmVormerkungen::TFrmVormerkungen(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmVormerkungen>())
{
    FormCreate();
}

TFrmVormerkungen::~TFrmVormerkungen() = default;

void TFrmVormerkungen::FormCreate()
{
    m_ui->setupUi(this);
    // keepSorted true keeps the rows in the order of the last header clicked, even after a reload.
    richteListenfensterEin(*this, *m_ui->ListView1, QStringLiteral("TFrmVormerkungen"), /*keepSorted=*/true);
    connect(m_ui->ListView1, &ReportList::rowActivated, this, &TFrmVormerkungen::ListView1DblClick);
    const std::pair<QPushButton*, void (TFrmVormerkungen::*)()> knoepfe[] = {
        { m_ui->ColorButton2, &TFrmVormerkungen::ColorButton2Click },
        { m_ui->ColorButton3, &TFrmVormerkungen::ColorButton3Click },
        { m_ui->ColorButton4, &TFrmVormerkungen::ColorButton4Click },
        { m_ui->ColorButton1, &TFrmVormerkungen::ColorButton1Click },
    };
    for (const auto& [knopf, handler] : knoepfe)
        connect(knopf, &QPushButton::clicked, this, handler);

    ZeigeVormerkungen();
}

void TFrmVormerkungen::ZeigeVormerkungen()
{
    refillList(m_context, *m_ui->ListView1, &StatusListen::ladeVormerkungen);
}

void TFrmVormerkungen::ListView1DblClick()
{
    guarded(m_context.dialogs, [this] {
        // The list is reloaded only when editSelectedScenario reports a change.
        if (editSelectedScenario(m_context, *m_ui->ListView1, StatusListen::vormerkungenIdSpalte, this))
            ZeigeVormerkungen();
    });
}

void TFrmVormerkungen::ColorButton1Click()
{
    accept();
}

void TFrmVormerkungen::ColorButton2Click()
{
    // Checks every row; ColorButton3 unchecks every row, and ColorButton4 acts on the checked
    // ones.
    m_ui->ListView1->setAllChecked(true);
}

void TFrmVormerkungen::ColorButton3Click()
{
    m_ui->ListView1->setAllChecked(false);
}

void TFrmVormerkungen::ColorButton4Click()
{
    guarded(m_context.dialogs, [this] {
        // The ids come from the checked rows' id column; if removing their marks throws, guarded
        // shows the error and the list is not reloaded.
        applyToChecked(
            m_context, *m_ui->ListView1, StatusListen::vormerkungenIdSpalte, &StatusListen::hebeVormerkungenAuf);
        ZeigeVormerkungen();
    });
}

void TFrmVormerkungen::ListView1ColumnClick(int column)
{
    m_ui->ListView1->headerClicked(column);
}
