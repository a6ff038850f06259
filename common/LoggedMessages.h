#pragma once

#include <QSet>
#include <QString>

// The messages the error log in the program's folder holds, each without its stamp: for a writer
// that names a lasting state (a file passed over) once, not again on every run. Empty when there
// is no log or it cannot be read.
QSet<QString> loggedMessages(const QString& programFolder);
