/*
 * Starts a program from stored settings: planeProgrammStart derives the working folder and the
 * argument list from the texts alone, and StarteProgramm turns program, folder and any argument
 * naming an existing file into real paths before handing them to Dialogs.
 */
#include "content/StarteProgramm.h"

#include "common/Dialogs.h"
#include "content/PathResolver.h"

ProgramStart planeProgrammStart(const QString& program, const QString& parameter, StartVariant variant)
{
    ProgramStart start;
    start.program = program;
    // The folder ends at the last separator of either kind and keeps it: "C:\TS\RailWorks.exe"
    // gives "C:\TS\", and a bare name gives an empty folder.
    const qsizetype cut = std::max(program.lastIndexOf(QLatin1Char('\\')), program.lastIndexOf(QLatin1Char('/')));
    start.workingFolder = cut < 0 ? QString() : program.left(cut + 1);
    if (variant == StartVariant::OtherWindow || !parameter.isEmpty())
        start.arguments << parameter;
    return start;
}

void StarteProgramm(Dialogs& dialogs, const QString& program, const QString& parameter, StartVariant variant)
{
    if (program.isEmpty())
        return;
    const ProgramStart start = planeProgrammStart(program, parameter, variant);
    // Paths in the settings and the database are stored texts; hand the program real paths.
    QStringList arguments;
    for (const QString& argument : start.arguments)
        arguments << (!argument.isEmpty() && fileExists(argument) ? resolvePath(argument) : argument);
    dialogs.startProgram(resolvePath(start.program), arguments, resolvePath(start.workingFolder));
}
