/*
 * Offers a simulator found by the search on a start that has no simulator folder yet, and stores
 * it. schlageSimulatorVor goes through its cases in a fixed order and asks only when there is
 * exactly one find. On "Ja" it hands over to speichereSimulator. That function reads the saved
 * settings row afresh, keeps its other columns, replaces the row in one transaction and only then
 * updates the settings in memory.
 */
#include "app/FirstStart.h"

#include "common/Dialogs.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>

QString simulatorGefundenText(const FoundSimulator& fund)
{
    return QCoreApplication::translate("FirstStart", "Train Simulator gefunden in %1. Diesen Ordner verwenden?")
        .arg(fund.folder);
}

ErsterStart schlageSimulatorVor(Database& con, Settings& settings, Dialogs& dialogs, const QList<FoundSimulator>& funde)
{
    // A stored simulator folder wins over any find, so a later start with finds never asks again.
    if (!settings.RWVerzeichnis.isEmpty())
        return ErsterStart::Abgelehnt;
    if (funde.isEmpty())
        return ErsterStart::NichtsGefunden;
    if (funde.size() > 1)
        return ErsterStart::Auswahl;
    const DialogAnswer antwort = dialogs.FrageDialog(QCoreApplication::translate("FirstStart", "Festplattenpfade"),
        simulatorGefundenText(funde.first()), DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein());
    if (antwort != DialogAnswer::Yes)
        return ErsterStart::Abgelehnt;
    // Reached only on "Yes"; any other answer, such as a closed dialog, counts as a refusal.
    speichereSimulator(con, settings, funde.first());
    return ErsterStart::Uebernommen;
}

void speichereSimulator(Database& con, Settings& settings, const FoundSimulator& fund)
{
    // Read from the database rather than from memory, so the other columns of the row are carried
    // over as they were last saved.
    const Settings gespeichert = Settings::load(con);
    // A program path saved earlier is kept; only an empty PfadTS takes the find's program.
    const QString pfadTS = gespeichert.PfadTS.isEmpty() ? fund.program : gespeichert.PfadTS;
    // The row is replaced as a whole, as the configuration window saves it; the old row goes only
    // together with the new one.
    Transaction transaktion(con);
    con.execute(QStringLiteral("DELETE FROM Systemdaten"));
    con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis,PfadTS,TextEditor,BildEditor,PDFReader,"
                               "HTMLEditor,RouteOut) values (:RWVerzeichnis,:PfadTS,:TextEditor,:BildEditor,"
                               ":PDFReader,:HTMLEditor,:RouteOut)"),
        {
            { QStringLiteral("RWVerzeichnis"), fund.folder },
            { QStringLiteral("PfadTS"), pfadTS },
            { QStringLiteral("TextEditor"), gespeichert.TextEditor },
            { QStringLiteral("BildEditor"), gespeichert.BildEditor },
            { QStringLiteral("PDFReader"), gespeichert.PDFReader },
            { QStringLiteral("HTMLEditor"), gespeichert.HTMLEditor },
            { QStringLiteral("RouteOut"), gespeichert.RouteOut },
        });
    transaktion.commit();
    // Memory is changed only after the commit, so it follows what was actually stored.
    settings.RWVerzeichnis = fund.folder;
    settings.PfadTS = pfadTS;
}
