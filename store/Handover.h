#pragma once

#include <QString>

class Database;

// Windows are created by class alone; the opener leaves the one value the next window needs in
// TblUebergabe, which that window reads while it is created. The row is never deleted after reading.
void uebergebeId(Database& con, const QString& id);
void uebergebeLok(Database& con, const QString& lok);
QString leseUebergabeId(Database& con);
QString leseUebergabeLok(Database& con);
