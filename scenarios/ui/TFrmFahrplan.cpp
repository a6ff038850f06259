#include "scenarios/ui/TFrmFahrplan.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "store/Database.h"
#include "common/ui/FarbKnopf.h"
#include "common/ui/Farben.h"
#include "common/Dialogs.h"
#include "common/ui/ReportList.h"
#include "scenarios/StatusListen.h"
#include "scenarios/ui/StatusWindowParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFrmFahrplan::TFrmFahrplan(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    FormCreate();
}

void TFrmFahrplan::FormCreate()
{
    QVBoxLayout* body = setupListWindow(*this, QStringLiteral("Fahrplan"), QStringLiteral("Mein Fahrplan"), 1434, 858);

    m_list = addStatusList(*body,
        {
            { QStringLiteral("ID"), 1, Qt::AlignLeft },
            { QStringLiteral("Route"), 285, Qt::AlignLeft },
            { QStringLiteral("Aufgabe"), 285, Qt::AlignLeft },
            { QStringLiteral("Spielerlok"), 200, Qt::AlignLeft },
            { QStringLiteral("Dauer"), 60, Qt::AlignRight },
            { QStringLiteral("Wetter"), 100, Qt::AlignLeft },
            { QStringLiteral("Startzeit"), 75, Qt::AlignHCenter },
            { QStringLiteral("Aufgenommen"), 160, Qt::AlignHCenter },
            { QStringLiteral("Aufgabenart"), 120, Qt::AlignLeft },
            { QStringLiteral("Gespeichert"), 90, Qt::AlignHCenter },
        },
        QStringLiteral("TFrmFahrplan"), /*keepSorted=*/false, /*checkable=*/false);
    connect(m_list, &ReportList::rowActivated, this, &TFrmFahrplan::ColorButton2Click);

    QPushButton* fahren
        = farbKnopf(this, QStringLiteral("ColorButton2"), QStringLiteral("Jetzt Fahren"), farben::fahrplanKnopf);
    QPushButton* schliessen = createCloseButton(this);
    connect(fahren, &QPushButton::clicked, this, &TFrmFahrplan::ColorButton2Click);
    connect(schliessen, &QPushButton::clicked, this, &TFrmFahrplan::ColorButton1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fahren);
    buttons->addWidget(schliessen);
    body->addLayout(buttons);

    ZeigeFahrplan();
}

void TFrmFahrplan::ZeigeFahrplan()
{
    refillList(m_context, *m_list, &StatusListen::ladeFahrplan);
}

void TFrmFahrplan::ColorButton1Click()
{
    accept();
}

void TFrmFahrplan::ColorButton2Click()
{
    guarded(m_context.dialogs, [this] {
        if (editSelectedScenario(m_context, *m_list, StatusListen::fahrplanIdSpalte, this))
            ZeigeFahrplan();
    });
}

void TFrmFahrplan::ListView1ColumnClick(int column)
{
    m_list->headerClicked(column);
}
