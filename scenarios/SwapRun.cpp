/*
 * Drives a blueprint swap and its undo through the dialogs. tausche confirms, runs swapBlueprint
 * over all given scenarios, reports failures per scenario or a summary, and then stores the swap
 * as a rule. machRueckgaengig undoes the last swap of one scenario and asks again when the file
 * changed since. Both return true only when the change took place, and turn each FkError into a
 * dialog instead of passing it on.
 */
#include "scenarios/SwapRun.h"

#include "common/Dialogs.h"
#include "store/Database.h"
#include "store/SwapRules.h"

#include <QCoreApplication>

namespace SwapRun {

bool tausche(SwapSetup& setup, Dialogs& dialogs, const QList<ScenarioRef>& aufgaben, const BlueprintId& alt,
    const BlueprintId& neu, bool fragen)
{
    // An empty list is reported and counts as not done, before any question is asked.
    if (aufgaben.isEmpty()) {
        dialogs.information(QCoreApplication::translate("SwapRun", "Keine Aufgabe braucht %1.").arg(alt.text()));
        return false;
    }
    // With fragen false the swap runs unasked; any answer but Yes cancels.
    if (fragen
        && dialogs.FrageDialog(QCoreApplication::translate("SwapRun", "In allen Aufgaben tauschen"),
               QCoreApplication::translate("SwapRun", "%1\r\nwird in %2 Aufgabe(n) ersetzt durch\r\n%3\r\nWirklich?")
                   .arg(alt.text())
                   .arg(aufgaben.size())
                   .arg(neu.text()),
               DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein())
            != DialogAnswer::Yes)
        return false;

    QList<SwapOutcome> ergebnisse;
    try {
        // An exception here fails the run as a whole; failures of single scenarios come back in
        // the outcomes instead.
        ergebnisse = swapBlueprint(setup, aufgaben, alt, neu);
    } catch (const FkError& e) {
        dialogs.error(QCoreApplication::translate("SwapRun", "Der Tausch ist fehlgeschlagen.\r\n") + e.message());
        return false;
    }
    QStringList fehler;
    bool geaendert = false; // a failed swap left a file replaced: its message says where the original lies
    int fahrzeuge = 0;
    QStringList ungepackt;
    // One pass collects the failures, whether any file was changed, the vehicle total and the
    // scenarios written loose.
    for (const SwapOutcome& o : std::as_const(ergebnisse)) {
        if (!o.done)
            fehler << o.scenario.text() + QStringLiteral(": ") + o.failure;
        geaendert = geaendert || o.changed;
        fahrzeuge += o.vehiclesChanged;
        if (o.writtenLoose)
            ungepackt << o.scenario.text();
    }
    // A single failure makes the whole run report failure and skips storing the rule, even when
    // other scenarios were swapped.
    if (!fehler.isEmpty()) {
        dialogs.error((geaendert ? QCoreApplication::translate("SwapRun", "Der Tausch ist fehlgeschlagen.\r\n")
                                 : QCoreApplication::translate(
                                     "SwapRun", "Der Tausch ist fehlgeschlagen, keine Aufgabe wurde geändert.\r\n"))
            + fehler.join(QStringLiteral("\r\n")));
        return false;
    }

    // Five vehicles over two outcomes give "5 Fahrzeug(e) in 2 Aufgabe(n) getauscht."; the second
    // number counts the outcomes returned.
    QString meldung = QCoreApplication::translate("SwapRun", "%1 Fahrzeug(e) in %2 Aufgabe(n) getauscht.")
                          .arg(fahrzeuge)
                          .arg(ergebnisse.size());
    if (!ungepackt.isEmpty()) {
        meldung += QStringLiteral("\r\n")
            + QCoreApplication::translate(
                "SwapRun", "Gepackt war die Scenario.bin von %1; die geänderte liegt nun ungepackt neben dem Archiv.")
                  .arg(ungepackt.join(QStringLiteral(", ")));
    }
    // The rule is stored only after a run without failures; when storing fails the message becomes
    // a warning, but the swap still counts as done.
    try {
        SwapRules::remember(setup.programFolder, alt.text(), neu.text());
    } catch (const FkError& e) {
        dialogs.warning(meldung + QStringLiteral("\r\n")
            + QCoreApplication::translate("SwapRun", "Die Tauschregel konnte nicht gespeichert werden: ")
            + e.message());
        return true;
    }
    dialogs.information(meldung);
    return true;
}

bool machRueckgaengig(SwapSetup& setup, Dialogs& dialogs, const ScenarioRef& aufgabe)
{
    UndoOutcome ergebnis;
    try {
        // The first call is not forced; only ChangedSince leads to the question and a second,
        // forced call.
        ergebnis = undoLastSwap(setup, aufgabe);
        if (ergebnis.status == UndoStatus::ChangedSince) {
            if (dialogs.FrageDialog(QCoreApplication::translate("SwapRun", "Tausch rückgängig"),
                    ergebnis.message + QStringLiteral("\r\n")
                        + QCoreApplication::translate(
                            "SwapRun", "Die Datei wurde seit dem Tausch geändert. Trotzdem die Originale zurückholen?"),
                    DialogKind::Warning, DialogButtons::YesNo, CaptionSet::jaNein())
                != DialogAnswer::Yes)
                return false;
            // The forced result replaces the first; if it reports ChangedSince again, it ends in
            // the error below.
            ergebnis = undoLastSwap(setup, aufgabe, /*force=*/true);
        }
    } catch (const FkError& e) {
        dialogs.error(QCoreApplication::translate("SwapRun", "Der Tausch konnte nicht rückgängig gemacht werden.\r\n")
            + e.message());
        return false;
    }
    // Only Restored returns true; NothingToUndo shows information but returns false.
    switch (ergebnis.status) {
    case UndoStatus::Restored:
        dialogs.information(QCoreApplication::translate("SwapRun", "Der Tausch ist rückgängig gemacht."));
        return true;
    case UndoStatus::NothingToUndo:
        dialogs.information(QCoreApplication::translate(
            "SwapRun", "Für diese Aufgabe gibt es keinen Tausch, der rückgängig gemacht werden könnte."));
        return false;
    case UndoStatus::ChangedSince:
    case UndoStatus::Failed:
        break;
    }
    // Failed, and ChangedSince after a forced call, show the message the undo returned.
    dialogs.error(QCoreApplication::translate("SwapRun", "Der Tausch konnte nicht rückgängig gemacht werden.\r\n")
        + ergebnis.message);
    return false;
}

} // namespace SwapRun
