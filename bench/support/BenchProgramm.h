#pragma once

#include "store/Database.h"

#include <QString>
#include <QTemporaryDir>

// What every benchmark starts from: in a temporary folder removed at the end, a program folder
// with a fresh database and a simulator folder beside it.
struct BenchProgramm
{
    BenchProgramm();

    QTemporaryDir dir;
    QString programFolder; // ends in a separator, as the program's own folder text does
    QString rwVerzeichnis;
    Database con;
};
