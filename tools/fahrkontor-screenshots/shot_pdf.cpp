// The manuals window over a small catalogue.

#include "Shot.h"

#include "common/AppContext.h"
#include "locos/ui/TFrmPDF.h"
#include "store/Database.h"
#include "store/Handover.h"

FK_SCREENSHOT("TFrmPDF", [](AppContext& c) {
    // Three catalogue rows share one folder, and each file name also becomes its display text
    // because :D is bound to both Dateiname and Anzeige.
    for (const char* name : { "BR101_Handbuch.pdf", "BR218_Bedienung.pdf", "OeBB1044_Manual.pdf" }) {
        c.con.execute(QStringLiteral("INSERT INTO TblManuals (Pfad, Dateiname, Anzeige) VALUES (:P, :D, :D)"),
            { { QStringLiteral("P"), QStringLiteral("C:\\RailWorks\\Manuals\\DE\\") },
                { QStringLiteral("D"), QLatin1String(name) } });
    }
    // Handed over after the rows exist and before construction, so the window finds both.
    uebergebeLok(c.con, QStringLiteral("DB BR 101"));
    return new TFrmPDF(c);
});
