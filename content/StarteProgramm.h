#pragma once

#include <QString>
#include <QStringList>

class Dialogs;

// How a window hands its one parameter to the program it starts. The main window passes the
// simulator's parameter as it is (an empty one is no argument at all); every other window passes
// its parameter as exactly one argument, also when it is empty.
enum class StartVariant { MainWindow, OtherWindow };

struct ProgramStart
{
    QString program;
    QStringList arguments;
    QString workingFolder; // folder part of the program path, with its trailing separator
};

// The start as it is requested, from the texts the settings hold.
ProgramStart planeProgrammStart(const QString& program, const QString& parameter, StartVariant variant);

// Starts the program with its parameter in the program's folder. A missing or failing program
// is not reported.
void StarteProgramm(Dialogs& dialogs, const QString& program, const QString& parameter, StartVariant variant);
