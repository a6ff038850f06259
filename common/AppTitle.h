#pragma once

#include <QString>

// The program's name with its version, in the two forms its texts use.

inline QString programVersion()
{
    return QStringLiteral("1.8");
}

// The application title: the task bar and the caption of plain message boxes.
inline QString appTitle()
{
    return QStringLiteral("Fahrkontor V") + programVersion();
}

// The main window's caption and the version line at its foot.
inline QString versionCaption()
{
    return QStringLiteral("Fahrkontor V. ") + programVersion();
}
