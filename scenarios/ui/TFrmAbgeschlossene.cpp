#include "scenarios/ui/TFrmAbgeschlossene.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "store/Database.h"
#include "common/Dialogs.h"
#include "common/ui/ReportList.h"
#include "scenarios/StatusListen.h"
#include "scenarios/ui/StatusWindowParts.h"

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

    m_list = addStatusList(*body,
        {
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
        },
        QStringLiteral("TFrmAbgeschlossene"), /*keepSorted=*/false, /*checkable=*/false);
    connect(m_list, &ReportList::rowActivated, this, &TFrmAbgeschlossene::ListView1DblClick);

    QPushButton* schliessen = createCloseButton(this);
    connect(schliessen, &QPushButton::clicked, this, &TFrmAbgeschlossene::ColorButton1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(schliessen);
    body->addLayout(buttons);

    ZeigeAbgeschlossene();
}

void TFrmAbgeschlossene::ZeigeAbgeschlossene()
{
    refillList(m_context, *m_list, &StatusListen::ladeAbgeschlossene);
}

void TFrmAbgeschlossene::ListView1DblClick()
{
    guarded(m_context.dialogs,
        [this] { editSelectedScenario(m_context, *m_list, StatusListen::abgeschlosseneIdSpalte, this); });
}

void TFrmAbgeschlossene::ColorButton1Click()
{
    accept();
}

void TFrmAbgeschlossene::ListView1ColumnClick(int column)
{
    m_list->headerClicked(column);
}
