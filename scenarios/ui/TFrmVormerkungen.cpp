#include "scenarios/ui/TFrmVormerkungen.h"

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

TFrmVormerkungen::TFrmVormerkungen(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    FormCreate();
}

void TFrmVormerkungen::FormCreate()
{
    QVBoxLayout* body
        = setupListWindow(*this, QStringLiteral("Vormerkungen"), QStringLiteral("Vorgemerkte Aufgaben"), 1417, 818);

    m_list = addStatusList(*body,
        {
            { QStringLiteral("Route"), 285, Qt::AlignLeft },
            { QStringLiteral("Aufgabe"), 285, Qt::AlignLeft },
            { QStringLiteral("Spielerlok"), 220, Qt::AlignLeft },
            { QStringLiteral("ID"), 1, Qt::AlignLeft },
            { QStringLiteral("Dauer"), 50, Qt::AlignRight },
            { QStringLiteral("Wetter"), 100, Qt::AlignLeft },
            { QStringLiteral("Startzeit"), 75, Qt::AlignHCenter },
            { QStringLiteral("Vorgemerkt"), 160, Qt::AlignHCenter },
            { QStringLiteral("Aufgabenart"), 190, Qt::AlignLeft },
        },
        QStringLiteral("TFrmVormerkungen"), /*keepSorted=*/true, /*checkable=*/true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_list, &ReportList::rowActivated, this, &TFrmVormerkungen::ListView1DblClick);

    QPushButton* alle = farbKnopf(this, QStringLiteral("ColorButton2"), QStringLiteral("Alle"), farben::neutralKnopf);
    QPushButton* keine = farbKnopf(this, QStringLiteral("ColorButton3"), QStringLiteral("Keine"), farben::neutralKnopf);
    QPushButton* uebernehmen
        = farbKnopf(this, QStringLiteral("ColorButton4"), QStringLiteral("Übernehmen"), farben::vormerkungKnopf);
    QPushButton* schliessen = createCloseButton(this);
    uebernehmen->setToolTip(QStringLiteral("Die Vormerkung der angehakten Aufgaben aufheben"));
    connect(alle, &QPushButton::clicked, this, &TFrmVormerkungen::ColorButton2Click);
    connect(keine, &QPushButton::clicked, this, &TFrmVormerkungen::ColorButton3Click);
    connect(uebernehmen, &QPushButton::clicked, this, &TFrmVormerkungen::ColorButton4Click);
    connect(schliessen, &QPushButton::clicked, this, &TFrmVormerkungen::ColorButton1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(alle);
    buttons->addWidget(keine);
    buttons->addStretch(1);
    buttons->addWidget(uebernehmen);
    buttons->addWidget(schliessen);
    body->addLayout(buttons);

    ZeigeVormerkungen();
}

void TFrmVormerkungen::ZeigeVormerkungen()
{
    refillList(m_context, *m_list, &StatusListen::ladeVormerkungen);
}

void TFrmVormerkungen::ListView1DblClick()
{
    guarded(m_context.dialogs, [this] {
        if (editSelectedScenario(m_context, *m_list, StatusListen::vormerkungenIdSpalte, this))
            ZeigeVormerkungen();
    });
}

void TFrmVormerkungen::ColorButton1Click()
{
    accept();
}

void TFrmVormerkungen::ColorButton2Click()
{
    m_list->setAllChecked(true);
}

void TFrmVormerkungen::ColorButton3Click()
{
    m_list->setAllChecked(false);
}

void TFrmVormerkungen::ColorButton4Click()
{
    guarded(m_context.dialogs, [this] {
        applyToChecked(m_context, *m_list, StatusListen::vormerkungenIdSpalte, &StatusListen::hebeVormerkungenAuf);
        ZeigeVormerkungen();
    });
}

void TFrmVormerkungen::ListView1ColumnClick(int column)
{
    m_list->headerClicked(column);
}
