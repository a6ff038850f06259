/*
 * Checks and saves the six paths of the configuration window as the single row of Systemdaten.
 * leseKonfigFelder fills the fields from the stored row. speichereKonfiguration refuses in a fixed
 * order: empty simulator or RouteOut field, then pfadFehler (characters Windows-1252 lacks, a
 * simulator path that is not absolute, a refused RouteOut). Only then does it ask about empty
 * editor paths, create RouteOut and replace the row in a transaction. RWVerzeichnis is never typed
 * by the user: it is derived from the simulator path by simulatorOrdner.
 */
#include "app/Konfiguration.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "content/ContainedPath.h"
#include "content/PathResolver.h"
#include "content/RouteOutFolder.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QDir>

#include <QCoreApplication>

namespace {

bool endetMitTrenner(const QString& text)
{
    return text.endsWith(QLatin1Char('\\')) || text.endsWith(QLatin1Char('/'));
}

// "C:" alone names the current folder of the drive, not its root.
bool istLaufwerk(const QString& text)
{
    return text.size() == 2 && text[1] == QLatin1Char(':') && text[0].isLetter();
}

// The characters of the text that Windows-1252 has no code for; the database stores that code.
QString ohneCp1252(const QString& text)
{
    QString fremd;
    for (const QChar c : text) {
        // cp1252Code gives '?' for a character it cannot map, so a real '?' is excluded; each
        // foreign character is listed once, e.g. "C:\Züge→1" gives "→" (ü has a code).
        if (cp1252Code(c) == '?' && c != QLatin1Char('?') && !fremd.contains(c))
            fremd += c;
    }
    return fremd;
}

// Why the paths cannot be saved, or nothing. Checked before anything is asked or created.
QString pfadFehler(const KonfigFelder& felder, const QString& programmOrdner)
{
    // All six texts are checked, the editor paths too, before the absolute-path test; only the
    // first offending text is reported.
    const QString texte[] = { felder.railworksPfad, felder.routesOut, felder.textEditor, felder.bildEditor,
        felder.pdfReader, felder.htmlEditor };
    for (const QString& text : texte) {
        const QString fremd = ohneCp1252(text);
        if (!fremd.isEmpty())
            return QCoreApplication::translate("Konfiguration",
                "Der Pfad \"%1\" enthält Zeichen, die das Programm nicht speichern kann (%2).\r\n"
                "Bitte einen Pfad ohne diese Zeichen wählen.")
                .arg(text, fremd);
    }
    if (!isAbsolutePathText(felder.railworksPfad))
        return QCoreApplication::translate("Konfiguration",
            "Bitte den kompletten Pfad zum TS angeben (z. B. C:\\TS\\RailWorks.exe), nicht "
            "\"%1\".")
            .arg(felder.railworksPfad);
    // The simulator folder is derived exactly as it will be stored; an empty refusal means the
    // paths can be saved.
    return routeOutRefusal(felder.routesOut, simulatorOrdner(felder.railworksPfad), programmOrdner);
}

} // namespace

QString simulatorOrdner(const QString& programmPfad)
{
    const QString ordner = folderPartOf(programmPfad);
    // When the folder part is a bare drive such as "C:", the separator after it is kept: left(2 +
    // 1) turns "C:\RailWorks.exe" into "C:\". An empty folder part of a path starting with a
    // separator gives that separator alone.
    if (istLaufwerk(ordner) || (ordner.isEmpty() && endetMitTrenner(programmPfad.left(1))))
        return programmPfad.left(ordner.size() + 1);
    return ordner;
}

QString mitAbschlusstrenner(const QString& ordner)
{
    // "D:\Out" becomes "D:\Out\"; "D:\Out\" and "D:/Out/" stay as they are.
    return endetMitTrenner(ordner) ? ordner : ordner + QLatin1Char('\\');
}

KonfigFelder leseKonfigFelder(Database& con2, Settings& settings)
{
    const Settings gespeichert = Settings::load(con2);
    // A side effect the caller relies on: memory takes the stored RWVerzeichnis, even though the
    // fields do not show it.
    settings.RWVerzeichnis = gespeichert.RWVerzeichnis;
    return { gespeichert.PfadTS, gespeichert.RouteOut, gespeichert.TextEditor, gespeichert.BildEditor,
        gespeichert.PDFReader, gespeichert.HTMLEditor };
}

SpeicherErgebnis speichereKonfiguration(
    Database& con2, Settings& settings, Dialogs& dialogs, const KonfigFelder& felder, const QString& programmOrdner)
{
    // The two required fields are tested before pfadFehler, so an empty field gets its own message
    // instead of a path error.
    if (felder.railworksPfad.isEmpty()) {
        dialogs.message(QCoreApplication::translate("Konfiguration", "Bitte den Railworkspfad angeben !"));
        return SpeicherErgebnis::Unvollstaendig;
    }
    if (felder.routesOut.isEmpty()) {
        dialogs.message(
            QCoreApplication::translate("Konfiguration", "Bitte das Routenauslagerungsverzeichnis angeben!"));
        return SpeicherErgebnis::Unvollstaendig;
    }
    const QString fehler = pfadFehler(felder, programmOrdner);
    if (!fehler.isEmpty()) {
        dialogs.message(fehler);
        return SpeicherErgebnis::Unvollstaendig;
    }
    if (felder.textEditor.isEmpty() || felder.bildEditor.isEmpty() || felder.pdfReader.isEmpty()
        || felder.htmlEditor.isEmpty()) {
        // Asked only after all refusals, so the user is never asked about editors for paths that
        // cannot be saved.
        const DialogAnswer antwort = dialogs.FrageDialog(QCoreApplication::translate("Konfiguration", "Verzeichnisse"),
            QCoreApplication::translate("Konfiguration",
                "Um ein 100%igen Programmablauf zu gewären, wäre es von Nöten auch alle anderen Pfade "
                "anzugeben!"),
            DialogKind::Confirmation, DialogButtons::YesNoCancel, CaptionSet::konfig());
        // "Yes" means going back to fill in the paths; "No" falls through and saves with the empty
        // paths; "Cancel" gives up without saving.
        if (antwort == DialogAnswer::Yes)
            return SpeicherErgebnis::Unvollstaendig;
        if (antwort == DialogAnswer::Cancel)
            return SpeicherErgebnis::Abgebrochen;
    }

    // One level only; a folder that cannot be made shows up when routes are moved there.
    if (!folderExists(felder.routesOut))
        QDir().mkdir(resolvePath(felder.routesOut));

    // Derived from the typed program path, e.g. "C:\TS\RailWorks.exe" gives "C:\TS".
    const QString rwVerzeichnis = simulatorOrdner(felder.railworksPfad);
    // The old row goes only together with the new one: a failed insert keeps the saved paths.
    Transaction transaktion(con2);
    con2.execute(QStringLiteral("DELETE FROM Systemdaten"));
    con2.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis,PfadTS,TextEditor,BildEditor,PDFReader,"
                                "HTMLEditor,RouteOut) values (:RWVerzeichnis,:PfadTS,:TextEditor,:BildEditor,"
                                ":PDFReader,:HTMLEditor,:RouteOut)"),
        {
            { QStringLiteral("RWVerzeichnis"), rwVerzeichnis },
            { QStringLiteral("PfadTS"), felder.railworksPfad },
            { QStringLiteral("TextEditor"), felder.textEditor },
            { QStringLiteral("BildEditor"), felder.bildEditor },
            { QStringLiteral("PDFReader"), felder.pdfReader },
            { QStringLiteral("HTMLEditor"), felder.htmlEditor },
            { QStringLiteral("RouteOut"), mitAbschlusstrenner(felder.routesOut) },
        });
    transaktion.commit();
    // Memory follows only after the commit, matching what leseKonfigFelder will read back.
    settings.RWVerzeichnis = rwVerzeichnis;

    dialogs.message(QCoreApplication::translate("Konfiguration", "Konfiguration wurde gespeichert!"));
    return SpeicherErgebnis::Gespeichert;
}
