#include "app/Konfiguration.h"

#include "common/Dialogs.h"
#include "content/PathResolver.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QDir>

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

} // namespace

QString simulatorOrdner(const QString& programmPfad)
{
    const QString ordner = folderPartOf(programmPfad);
    if (istLaufwerk(ordner) || (ordner.isEmpty() && endetMitTrenner(programmPfad.left(1))))
        return programmPfad.left(ordner.size() + 1);
    return ordner;
}

QString mitAbschlusstrenner(const QString& ordner)
{
    return endetMitTrenner(ordner) ? ordner : ordner + QLatin1Char('\\');
}

KonfigFelder leseKonfigFelder(Database& con2, Settings& settings)
{
    const Settings gespeichert = Settings::load(con2);
    settings.RWVerzeichnis = gespeichert.RWVerzeichnis;
    return { gespeichert.PfadTS, gespeichert.RouteOut, gespeichert.TextEditor, gespeichert.BildEditor,
        gespeichert.PDFReader, gespeichert.HTMLEditor };
}

SpeicherErgebnis speichereKonfiguration(
    Database& con2, Settings& settings, Dialogs& dialogs, const KonfigFelder& felder)
{
    if (felder.railworksPfad.isEmpty()) {
        dialogs.message(QStringLiteral("Bitte den Railworkspfad angeben !"));
        return SpeicherErgebnis::Unvollstaendig;
    }
    if (felder.routesOut.isEmpty()) {
        dialogs.message(QStringLiteral("Bitte das Routenauslagerungsverzeichnis angeben!"));
        return SpeicherErgebnis::Unvollstaendig;
    }
    if (felder.textEditor.isEmpty() || felder.bildEditor.isEmpty() || felder.pdfReader.isEmpty()
        || felder.htmlEditor.isEmpty()) {
        const DialogAnswer antwort = dialogs.FrageDialog(QStringLiteral("Verzeichnisse"),
            QStringLiteral("Um ein 100%igen Programmablauf zu gewären, wäre es von Nöten auch alle anderen Pfade "
                           "anzugeben!"),
            DialogKind::Confirmation, DialogButtons::YesNoCancel, CaptionSet::konfig());
        if (antwort == DialogAnswer::Yes)
            return SpeicherErgebnis::Unvollstaendig;
        if (antwort == DialogAnswer::Cancel)
            return SpeicherErgebnis::Abgebrochen;
    }

    // One level only; a folder that cannot be made shows up when routes are moved there.
    if (!folderExists(felder.routesOut))
        QDir().mkdir(resolvePath(felder.routesOut));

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
    settings.RWVerzeichnis = rwVerzeichnis;

    dialogs.message(QStringLiteral("Konfiguration wurde gespeichert!"));
    return SpeicherErgebnis::Gespeichert;
}
