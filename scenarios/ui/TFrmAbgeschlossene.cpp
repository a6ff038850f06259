#include "scenarios/ui/TFrmAbgeschlossene.h"

#include "app/AppContext.h"
#include "app/ui/FarbKnopf.h"
#include "app/ui/Farben.h"
#include "common/Dialogs.h"
#include "common/ui/ReportList.h"
#include "scenarios/StatusListen.h"
#include "scenarios/ui/StatusWindowParts.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Handover.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFrmAbgeschlossene::TFrmAbgeschlossene(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    FormCreate();
}

void TFrmAbgeschlossene::FormCreate()
{
    QVBoxLayout* body = setupListWindow(
        *this, QStringLiteral("Abgeschlossene Aufgaben"), QStringLiteral("Abgeschlossene Aufgaben"), 1407, 804);

    m_list = new ReportList(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setAlternatingRowColors(true);
    m_list->setColumns({
        { QStringLiteral("ID"), 1, Qt::AlignLeft },
        { QStringLiteral("Route"), 285, Qt::AlignLeft },
        { QStringLiteral("Aufgabe"), 285, Qt::AlignLeft },
        { QStringLiteral("Spielerlok"), 200, Qt::AlignLeft },
        { QStringLiteral("Dauer"), 50, Qt::AlignRight },
        { QStringLiteral("Wetter"), 100, Qt::AlignLeft },
        { QStringLiteral("Startzeit"), 75, Qt::AlignHCenter },
        { QStringLiteral("Abgeschlossen"), 160, Qt::AlignHCenter },
        { QStringLiteral("Aufgabenart"), 120, Qt::AlignLeft },
        { QStringLiteral("Bewertung"), 90, Qt::AlignLeft },
    });
    m_list->setSortState(&sortStateOf(QStringLiteral("TFrmAbgeschlossene")), false);
    connect(m_list, &ReportList::rowActivated, this, &TFrmAbgeschlossene::ListView1DblClick);

    QPushButton* schliessen
        = farbKnopf(this, QStringLiteral("ColorButton1"), QStringLiteral("Schließen"), farben::hauptKnopf);
    connect(schliessen, &QPushButton::clicked, this, &TFrmAbgeschlossene::ColorButton1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(schliessen);
    body->addWidget(m_list, 1);
    body->addLayout(buttons);

    ZeigeAbgeschlossene();
}

void TFrmAbgeschlossene::ZeigeAbgeschlossene()
{
    m_list->clearRows();
    guarded(m_context.dialogs, [this] {
        StatusListen::ladeAbgeschlossene(m_context.con, [this](const QStringList& cells) { m_list->addRow(cells); });
    });
}

void TFrmAbgeschlossene::ListView1DblClick()
{
    guarded(m_context.dialogs, [this] {
        const int row = m_list->selectedRow();
        if (row < 0) {
            m_context.dialogs.message(QStringLiteral("Die Liste ist leer !"));
            return;
        }
        uebergebeId(m_context.con, m_list->cell(row, StatusListen::abgeschlosseneIdSpalte));
        TFrmAufgabeBearbeiten editor(m_context, this);
        m_context.dialogs.showModal(editor);
    });
}

void TFrmAbgeschlossene::ColorButton1Click()
{
    accept();
}

void TFrmAbgeschlossene::ListView1ColumnClick(int column)
{
    m_list->headerClicked(column);
}
