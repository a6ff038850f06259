#include "scenarios/ui/TFrmWasNeu.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "store/Database.h"
#include "common/ui/FarbKnopf.h"
#include "common/ui/Farben.h"
#include "common/Dialogs.h"
#include "common/ui/ReportList.h"
#include "scenarios/WasNeu.h"
#include "scenarios/ui/StatusWindowParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFrmWasNeu::TFrmWasNeu(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    FormCreate();
}

void TFrmWasNeu::FormCreate()
{
    QVBoxLayout* body = setupListWindow(*this, QStringLiteral("Was ist neu"), QStringLiteral("Was ist neu"), 1180, 720);

    m_list = addStatusList(*body,
        {
            { QStringLiteral("Route"), 300, Qt::AlignLeft },
            { QStringLiteral("Aufgabe"), 300, Qt::AlignLeft },
            { QStringLiteral("Lok"), 200, Qt::AlignLeft },
            { QStringLiteral("ID"), 1, Qt::AlignLeft },
            { QStringLiteral("Aufgabenart"), 150, Qt::AlignLeft },
            { QStringLiteral("Angelegt"), 150, Qt::AlignHCenter },
        },
        QStringLiteral("TFrmWasNeu"), /*keepSorted=*/true, /*checkable=*/true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    QPushButton* alle = farbKnopf(this, QStringLiteral("ColorButton4"), QStringLiteral("Alle"), farben::neutralKnopf);
    QPushButton* keine = farbKnopf(this, QStringLiteral("ColorButton5"), QStringLiteral("Keine"), farben::neutralKnopf);
    QPushButton* vormerken = farbKnopf(
        this, QStringLiteral("SelektierteVormerken"), QStringLiteral("Selektiere Vormerken"), farben::vormerkungKnopf);
    QPushButton* loeschen = farbKnopf(
        this, QStringLiteral("SelektierteLoeschen"), QStringLiteral("Selektierte Löschen"), farben::gefahrKnopf);
    QPushButton* uebernehmen = farbKnopf(
        this, QStringLiteral("ColorButton6"), QStringLiteral("Selektierte sofort übernehmen"), farben::neuKnopf);
    QPushButton* schliessen = createCloseButton(this);
    vormerken->setToolTip(QStringLiteral("Die angehakten Aufgaben für später vormerken"));
    loeschen->setToolTip(QStringLiteral("Die angehakten Aufgaben als gelöscht markieren"));
    uebernehmen->setToolTip(QStringLiteral("Die angehakten Aufgaben ohne weitere Markierung übernehmen"));
    connect(alle, &QPushButton::clicked, this, &TFrmWasNeu::ColorButton4Click);
    connect(keine, &QPushButton::clicked, this, &TFrmWasNeu::ColorButton5Click);
    connect(vormerken, &QPushButton::clicked, this, &TFrmWasNeu::SelektierteVormerkenClick);
    connect(loeschen, &QPushButton::clicked, this, &TFrmWasNeu::SelektierteLoeschenClick);
    connect(uebernehmen, &QPushButton::clicked, this, &TFrmWasNeu::ColorButton6Click);
    connect(schliessen, &QPushButton::clicked, this, &TFrmWasNeu::ColorButton1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(alle);
    buttons->addWidget(keine);
    buttons->addStretch(1);
    buttons->addWidget(vormerken);
    buttons->addWidget(loeschen);
    buttons->addWidget(uebernehmen);
    buttons->addSpacing(24);
    buttons->addWidget(schliessen);
    body->addLayout(buttons);

    fuelleVoll();
}

void TFrmWasNeu::fuelleVoll()
{
    refillList(m_context, *m_list, &WasNeu::ladeVoll);
}

void TFrmWasNeu::fuelleEinfach()
{
    refillList(m_context, *m_list, &WasNeu::ladeEinfach);
}

void TFrmWasNeu::ColorButton1Click()
{
    accept();
}

void TFrmWasNeu::ColorButton4Click()
{
    m_list->setAllChecked(true);
}

void TFrmWasNeu::ColorButton5Click()
{
    m_list->setAllChecked(false);
}

void TFrmWasNeu::SelektierteVormerkenClick()
{
    guarded(m_context.dialogs, [this] {
        applyToChecked(m_context, *m_list, WasNeu::idSpalte, &WasNeu::vormerken);
        fuelleEinfach();
    });
}

void TFrmWasNeu::ColorButton6Click()
{
    guarded(m_context.dialogs, [this] {
        applyToChecked(m_context, *m_list, WasNeu::idSpalte, &WasNeu::uebernehmen);
        fuelleEinfach();
    });
}

void TFrmWasNeu::SelektierteLoeschenClick()
{
    guarded(m_context.dialogs, [this] {
        const QStringList ids = checkedCells(*m_list, WasNeu::idSpalte);
        if (ids.isEmpty()) {
            m_context.dialogs.message(nothingTickedMessage());
            return;
        }
        // Only "Nein" stops; closing the box goes on like "Ja".
        if (m_context.dialogs.FrageDialog(QStringLiteral("Aufgaben als gelöscht markieren !"),
                QStringLiteral("Jetzt diesen Status setzen ?"), DialogKind::Confirmation, DialogButtons::YesNo,
                CaptionSet::jaNein())
            == DialogAnswer::No)
            return;
        WasNeu::alsGeloeschtMarkieren(m_context.con, ids);
        m_context.dialogs.message(
            QStringLiteral("Als gelöscht markierte Aufgaben findest Du in der Liste der gelöschten Aufgaben"));
        fuelleVoll();
    });
}

void TFrmWasNeu::ListView1ColumnClick(int column)
{
    m_list->headerClicked(column);
}
