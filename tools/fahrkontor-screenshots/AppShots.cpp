// The main window (idle with the demo data, empty on a first start, and busy during an update) and
// the path configuration.

#include "Shot.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "app/ui/TFrmKonfig.h"
#include "app/ui/TFrmMain.h"
#include "store/Database.h"

namespace {

TFrmMain* gestartet(AppContext& c)
{
    auto* fenster = new TFrmMain(c);
    fenster->starte();
    return fenster;
}

} // namespace

FK_SCREENSHOT("TFrmMain", [](AppContext& c) { return gestartet(c); });

FK_SCREENSHOT("TFrmMain-leer", [](AppContext& c) {
    for (const char* tabelle : { "TblAufgaben", "TblRouten", "TblLoks", "TblBackupDatum", "Systemdaten" })
        c.con.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabelle));
    return gestartet(c);
});

FK_SCREENSHOT("TFrmMain-Aktualisierung", [](AppContext& c) {
    TFrmMain* fenster = gestartet(c);
    fenster->zeigeArbeitsansicht();
    fenster->setzeStatus(QStringLiteral("Aufgaben der Strecken werden gelesen..."));
    fenster->zeigeFortschritt();
    fenster->setzeFortschritt(66);
    return fenster;
});

FK_SCREENSHOT("TFrmKonfig", [](AppContext& c) { return new TFrmKonfig(c); });
