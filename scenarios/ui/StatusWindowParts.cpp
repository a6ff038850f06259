#include "scenarios/ui/StatusWindowParts.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "store/Database.h"
#include "common/ui/FarbKnopf.h"
#include "common/ui/Farben.h"
#include "common/Dialogs.h"
#include "common/ListSort.h"
#include "common/ui/TFrmImageList.h"
#include "common/ui/DialogRahmen.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Handover.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* setupListWindow(QDialog& dialog, const QString& caption, const QString& title, int width, int height)
{
    setzeDialogRahmen(dialog, caption);
    dialog.setFixedSize(width, height);
    setzeHintergrund(dialog, QStringLiteral("QPushButton { min-width: 100px; min-height: 26px; }"));

    auto* body = new QVBoxLayout;
    body->setSpacing(10);
    setzeFensterAufbau(dialog, createTitleBand(title, &dialog), body);
    return body;
}

QWidget* createTitleBand(const QString& title, QWidget* parent)
{
    QFrame* band = titelBand(parent, QStringLiteral("TitelBand"));

    auto* logo = new QLabel(band);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setPixmap(TFrmImageList::logo());

    QLabel* titel = neuesLabel(band, QStringLiteral("Titel"), title);
    QFont font = titel->font();
    font.setPointSize(22);
    font.setBold(true);
    font.setUnderline(true);
    titel->setFont(font);
    titel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(farben::dunkelblau.name()));

    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(28);
    layout->addWidget(logo);
    layout->addWidget(titel, 1);
    return band;
}

ReportList* addStatusList(
    QVBoxLayout& body, const QList<ReportColumn>& columns, const QString& windowClass, bool keepSorted, bool checkable)
{
    auto* list = new ReportList(body.parentWidget());
    list->setObjectName(QStringLiteral("ListView1"));
    list->setAlternatingRowColors(true);
    list->setCheckable(checkable);
    list->setColumns(columns);
    list->setSortState(&sortStateOf(windowClass), keepSorted);
    body.addWidget(list, 1);
    return list;
}

QPushButton* createCloseButton(QWidget* parent)
{
    return farbKnopf(parent, QStringLiteral("ColorButton1"), QStringLiteral("Schließen"), farben::hauptKnopf);
}

void refillList(AppContext& context, ReportList& list, const ListLoader& load)
{
    list.clearRows();
    guarded(context.dialogs, [&] { load(context.con, [&list](const QStringList& cells) { list.addRow(cells); }); });
}

bool editSelectedScenario(AppContext& context, const ReportList& list, int idColumn, QWidget* parent)
{
    const int row = list.selectedRow();
    if (row < 0) {
        context.dialogs.message(QStringLiteral("Die Liste ist leer !"));
        return false;
    }
    uebergebeId(context.con, list.cell(row, idColumn));
    TFrmAufgabeBearbeiten editor(context, parent);
    context.dialogs.showModal(editor);
    return true;
}

QStringList checkedCells(const ReportList& list, int column)
{
    QStringList cells;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.isChecked(row))
            cells << list.cell(row, column);
    }
    return cells;
}

void applyToChecked(AppContext& context, const ReportList& list, int idColumn,
    const std::function<void(Database& con, const QStringList& ids)>& action)
{
    const QStringList ids = checkedCells(list, idColumn);
    action(context.con, ids);
    context.dialogs.message(ids.isEmpty() ? nothingTickedMessage() : QStringLiteral("Erledigt"));
}

QString nothingTickedMessage()
{
    return QStringLiteral("Es muss mindestens ein Eintrag ausgewählt sein !");
}
