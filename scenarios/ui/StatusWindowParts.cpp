/*
 * Helpers the scenario list windows share: setting up the window, refilling the list through a
 * loader, opening the editor on the selected row, and acting on the ticked rows. Each window first
 * calls richteListenfensterEin on its form, then fills its list through refillList, and passes its
 * id column to the row actions.
 */
#include "scenarios/ui/StatusWindowParts.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ListSort.h"
#include "common/ui/DialogRahmen.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Database.h"
#include "store/Handover.h"

#include <QCoreApplication>
#include <QDialog>

void richteListenfensterEin(QDialog& dialog, ReportList& list, const QString& windowClass, bool keepSorted)
{
    // The caption and style sheet already set by the form are applied again through the shared
    // helpers.
    setzeDialogRahmen(dialog, dialog.windowTitle());
    setzeHintergrund(dialog, dialog.styleSheet());
    ignoriereEsc(dialog);
    list.setSortState(&sortStateOf(windowClass), keepSorted);
}

void refillList(AppContext& context, ReportList& list, const ListLoader& load)
{
    // Cleared before loading, so an error inside the loader leaves only the rows added up to that
    // point.
    list.clearRows();
    guarded(context.dialogs, [&] { load(context.con, [&list](const QStringList& cells) { list.addRow(cells); }); });
}

bool editSelectedScenario(AppContext& context, const ReportList& list, int idColumn, QWidget* parent)
{
    const int row = list.selectedRow();
    if (row < 0) {
        context.dialogs.message(QCoreApplication::translate("StatusWindowParts", "Die Liste ist leer !"));
        return false;
    }
    // The id is handed over before the editor is built, because its constructor loads the scenario
    // straight away.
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
    // The action has already run by this point; with nothing ticked it got an empty list and only
    // the message differs.
    context.dialogs.message(
        ids.isEmpty() ? nothingTickedMessage() : QCoreApplication::translate("StatusWindowParts", "Erledigt"));
}

QString nothingTickedMessage()
{
    return QCoreApplication::translate("StatusWindowParts", "Es muss mindestens ein Eintrag ausgewählt sein !");
}
