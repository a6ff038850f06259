#include "scenarios/ui/TFrmFahrplan.h"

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

TFrmFahrplan::TFrmFahrplan(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    FormCreate();
}

void TFrmFahrplan::FormCreate()
{
    QVBoxLayout* body = setupListWindow(*this, QStringLiteral("Fahrplan"), QStringLiteral("Mein Fahrplan"), 1434, 858);

    m_list = new ReportList(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setAlternatingRowColors(true);
    m_list->setColumns({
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
    });
    m_list->setSortState(&sortStateOf(QStringLiteral("TFrmFahrplan")), false);
    connect(m_list, &ReportList::rowActivated, this, &TFrmFahrplan::ColorButton2Click);

    QPushButton* fahren
        = farbKnopf(this, QStringLiteral("ColorButton2"), QStringLiteral("Jetzt Fahren"), farben::fahrplanKnopf);
    QPushButton* schliessen
        = farbKnopf(this, QStringLiteral("ColorButton1"), QStringLiteral("Schließen"), farben::hauptKnopf);
    connect(fahren, &QPushButton::clicked, this, &TFrmFahrplan::ColorButton2Click);
    connect(schliessen, &QPushButton::clicked, this, &TFrmFahrplan::ColorButton1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fahren);
    buttons->addWidget(schliessen);

    body->addWidget(m_list, 1);
    body->addLayout(buttons);

    ZeigeFahrplan();
}

void TFrmFahrplan::ZeigeFahrplan()
{
    m_list->clearRows();
    guarded(m_context.dialogs, [this] {
        StatusListen::ladeFahrplan(m_context.con, [this](const QStringList& cells) { m_list->addRow(cells); });
    });
}

void TFrmFahrplan::ColorButton1Click()
{
    accept();
}

void TFrmFahrplan::ColorButton2Click()
{
    guarded(m_context.dialogs, [this] {
        const int row = m_list->selectedRow();
        if (row < 0) {
            m_context.dialogs.message(QStringLiteral("Die Liste ist leer !"));
            return;
        }
        uebergebeId(m_context.con, m_list->cell(row, StatusListen::fahrplanIdSpalte));
        {
            TFrmAufgabeBearbeiten editor(m_context, this);
            m_context.dialogs.showModal(editor);
        }
        ZeigeFahrplan();
    });
}

void TFrmFahrplan::ListView1ColumnClick(int column)
{
    m_list->headerClicked(column);
}
