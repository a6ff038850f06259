/*
 * Drives the "Datenbank aktualisieren" run: it reloads the simulator folder from the stored
 * settings, asks for the mode and a confirmation, shows the busy view and hands the work to
 * ScanRun. Errors are sorted by kind. An XmlParseFailure gets a message naming the route and
 * scenario, a line in the error log and then the parser's own text. Any other exception goes
 * through fail, which restores the window only if the busy view was already shown. The returned
 * outcome tells the caller whether the run never started, failed on a parse error, failed
 * otherwise or went through.
 */
#include "scan/UpdateRun.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ErrorLog.h"
#include "scan/ScanRun.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>

namespace {

struct ModeQuestion
{
    UpdateMode mode;
    QString title;
    QString text;
};

// Yes chooses Update and No chooses Neu; Cancel or any other answer gives nothing, and the run
// does not start. The title and text returned here become the second, confirming question.
std::optional<ModeQuestion> frageModus(Dialogs& dialogs)
{
    const DialogAnswer answer = dialogs.FrageDialog(QCoreApplication::translate("UpdateRun", "Datenbank aktualisieren"),
        QCoreApplication::translate("UpdateRun", "Möchtest Du die Datenbank komplett NEU erstellen oder nur Updaten?"),
        DialogKind::Confirmation, DialogButtons::YesNoCancel, CaptionSet::update());
    if (answer == DialogAnswer::Yes) {
        return ModeQuestion { UpdateMode::Update, QCoreApplication::translate("UpdateRun", "Datenbank aktualisieren !"),
            QCoreApplication::translate("UpdateRun",
                "Daten werden jetzt aktualisiert, das kann bei vielen Strecken einige Zeit dauern.\r\n"
                "Daten jetzt aktualiesieren?") };
    }
    if (answer == DialogAnswer::No) {
        return ModeQuestion { UpdateMode::Neu, QCoreApplication::translate("UpdateRun", "Datenbank erneuern !"),
            QCoreApplication::translate("UpdateRun",
                "Die Datenbank wird jetzt gelöscht und komplett erneuert.\r\n"
                "Die bisher gemachten Änderungen in den Aufgaben und Statistiken werden gelöscht\r\n"
                "Das kann bei vielen Strecken einige Zeit dauern.") };
    }
    return std::nullopt;
}

// An empty scenario means the rejected file is the route's own, so the message and the log line
// name only the route.
void meldeXmlFehler(AppContext& context, UpdateRunView& view, const XmlParseFailure& failure)
{
    const QString& route = failure.route();
    const QString& scenario = failure.scenario();
    if (scenario.isEmpty()) {
        context.dialogs.message(QCoreApplication::translate(
            "UpdateRun", "Fehlerhafte Zeichen in XML-Datei !\r\nRoute: %1\r\nNachfolgende Meldung enthält Zeilennummer")
                                    .arg(route));
        SchreibeFehlerLog(context.programFolder, QStringLiteral("Fehlerhafte Zeichen in XML-Datei: Route:") + route);
    } else {
        context.dialogs.message(QCoreApplication::translate("UpdateRun",
            "Fehlerhafte Zeichen in XML-Datei !\r\nRoute: %1, Aufgabennummer: %2\r\nNachfolgende Meldung enthält "
            "Zeilennummer")
                                    .arg(route, scenario));
        SchreibeFehlerLog(context.programFolder,
            QStringLiteral("Fehlerhafte Zeichen in XML-Datei: Route:") + route + QStringLiteral("Aufgabennummer: ")
                + scenario);
    }
    // The first message says the next one holds the line number, so the parser's text comes last,
    // after the window is restored and the overview refreshed.
    view.stelleHauptfensterWiederHer();
    view.zeigeStatistik();
    context.dialogs.error(failure.parserText());
}

// An FkError carries its own QString message; any other exception only has what(), which is read
// as local 8-bit text.
QString errorText(const std::exception& e)
{
    if (const auto* fk = dynamic_cast<const FkError*>(&e))
        return fk->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

UpdateOutcome AktualisiereDatenbank(AppContext& context, UpdateRunView& view)
{
    // Becomes true only once the busy view is shown, so a failure while loading settings or in the
    // dialogs leaves the window as it was.
    bool busy = false;
    // Ends the run on an error other than a rejected file: the main window leaves its busy look and
    // shows what is stored now, then the error is reported.
    const auto fail = [&](const QString& text) {
        if (busy) {
            view.stelleHauptfensterWiederHer();
            try {
                view.zeigeStatistik();
            } catch (const std::exception&) {
                // The error below is the one to report.
            }
        }
        context.dialogs.error(text);
        return UpdateOutcome::Failed;
    };

    try {
        // The folder is read anew from the stored settings on every run instead of taken from what
        // the context already holds.
        context.settings.RWVerzeichnis = Settings::load(context.con).RWVerzeichnis;
        if (context.settings.RWVerzeichnis.isEmpty()) {
            context.dialogs.warning(
                QCoreApplication::translate("UpdateRun", "Es wurden noch keine Festplattenpfade angegeben."));
            return UpdateOutcome::NotStarted;
        }
        const auto frage = frageModus(context.dialogs);
        if (!frage)
            return UpdateOutcome::NotStarted;
        // Any answer other than No goes on to the scan.
        if (context.dialogs.FrageDialog(
                frage->title, frage->text, DialogKind::Warning, DialogButtons::YesNo, CaptionSet::jaNein())
            == DialogAnswer::No)
            return UpdateOutcome::NotStarted;

        busy = true;
        view.zeigeArbeitsansicht();
        // The run commits what it wrote when it goes out of scope, before any message below.
        return ScanRun(context, view, frage->mode).run();
    } catch (const XmlParseFailure& failure) {
        // Reporting the parse failure can throw too (dialogs, statistics refresh); that error is
        // then reported through fail and the outcome is Failed.
        try {
            meldeXmlFehler(context, view, failure);
        } catch (const std::exception& e) {
            return fail(errorText(e));
        }
        return UpdateOutcome::ParseFailure;
    } catch (const std::exception& e) {
        return fail(errorText(e));
    }
}
