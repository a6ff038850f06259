/*
 * The window listing completed scenarios: the form is set up once in the constructor, the list is
 * filled from StatusListen, a double-click opens the scenario editor on the row's id, and the
 * single button closes the window. The rows are loaded only when the window is created.
 */
#include "scenarios/ui/TFrmAbgeschlossene.h"
#include "ui_TFrmAbgeschlossene.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "common/ui/ReportList.h"
#include "scenarios/StatusListen.h"
#include "scenarios/ui/StatusWindowParts.h"
#include "store/Database.h"

#include <QPushButton>

TFrmAbgeschlossene::TFrmAbgeschlossene(AppContext& context, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_context(context)
    , m_ui(std::make_unique<Ui::TFrmAbgeschlossene>())
{
    FormCreate();
}

TFrmAbgeschlossene::~TFrmAbgeschlossene() = default;

void TFrmAbgeschlossene::FormCreate()
{
    m_ui->setupUi(this);
    // keepSorted is false, so rows are not re-placed as they arrive; the loader supplies them in
    // its own order.
    richteListenfensterEin(*this, *m_ui->ListView1, QStringLiteral("TFrmAbgeschlossene"), /*keepSorted=*/false);
    connect(m_ui->ListView1, &ReportList::rowActivated, this, &TFrmAbgeschlossene::ListView1DblClick);
    // A table of button-to-handler pairs, so that further buttons only need a new entry.
    const std::pair<QPushButton*, void (TFrmAbgeschlossene::*)()> knoepfe[] = {
        { m_ui->ColorButton1, &TFrmAbgeschlossene::ColorButton1Click },
    };
    for (const auto& [knopf, handler] : knoepfe)
        connect(knopf, &QPushButton::clicked, this, handler);

    ZeigeAbgeschlossene();
}

void TFrmAbgeschlossene::ZeigeAbgeschlossene()
{
    refillList(m_context, *m_ui->ListView1, &StatusListen::ladeAbgeschlossene);
}

void TFrmAbgeschlossene::ListView1DblClick()
{
    // Errors from the hand-over or the editor are shown through the standard error box instead of
    // escaping the slot.
    guarded(m_context.dialogs,
        [this] { editSelectedScenario(m_context, *m_ui->ListView1, StatusListen::abgeschlosseneIdSpalte, this); });
}

void TFrmAbgeschlossene::ColorButton1Click()
{
    accept();
}

void TFrmAbgeschlossene::ListView1ColumnClick(int column)
{
    // Sorting by a column is left to the list's own header handling.
    m_ui->ListView1->headerClicked(column);
}
