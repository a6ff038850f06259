/*
 * Fills a Settings value from the first SystemDaten row, each field by its column name; with no
 * row, every field stays empty.
 */
#include "store/Settings.h"

#include "store/Database.h"

Settings Settings::load(Database& con)
{
    Settings settings;
    // SQLite matches table names without regard to case, so Systemdaten finds the table created as
    // SystemDaten.
    SqlQuery query = con.query(QStringLiteral("select * from Systemdaten"));
    if (query.next()) {
        settings.RWVerzeichnis = query.value(QStringLiteral("RWVerzeichnis"));
        settings.PfadTS = query.value(QStringLiteral("PfadTS"));
        settings.TextEditor = query.value(QStringLiteral("TextEditor"));
        settings.BildEditor = query.value(QStringLiteral("BildEditor"));
        settings.PDFReader = query.value(QStringLiteral("PDFReader"));
        settings.HTMLEditor = query.value(QStringLiteral("HTMLEditor"));
        settings.RouteOut = query.value(QStringLiteral("RouteOut"));
    }
    return settings;
}
