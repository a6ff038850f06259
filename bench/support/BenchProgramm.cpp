/*
 * Lays out both folders inside the temporary one, then opens the database there and hands it to
 * ErstelleDatenbank.
 */
#include "BenchProgramm.h"

#include "store/Schema.h"

#include <QDir>

// The path fields can use dir.path() because dir is declared first and so is constructed before
// them.
BenchProgramm::BenchProgramm()
    : programFolder(dir.path() + QStringLiteral("/programm/"))
    , rwVerzeichnis(dir.path() + QStringLiteral("/RailWorks"))
{
    QDir().mkpath(programFolder);
    QDir().mkpath(rwVerzeichnis);
    con.open(programFolder + QStringLiteral("FKD.s3db"));
    ErstelleDatenbank(con);
}
