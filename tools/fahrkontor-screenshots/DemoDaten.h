#pragma once

#include "common/AppContext.h"
#include "common/testing/ScriptedDialogs.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QTemporaryDir>

class Database;

// Fills an FKD.s3db that has its tables with a small, plausible collection: four routes, a dozen
// scenarios with timetable, completed, bookmark and new marks, five locos, a backup date and the
// settings row pointing at the simulator folder.
void fuelleDemoDaten(Database& con, const QString& simulatorOrdner);

// A program folder of its own in a temporary folder, with a filled FKD.s3db, a small simulator
// folder (program file, route and scenario folders) and a scripted dialog interface, so windows
// can be made without a screen and without questions waiting for an answer.
class DemoUmgebung
{
public:
    DemoUmgebung();

    AppContext& context() { return m_context; }
    ScriptedDialogs& dialogs() { return m_dialogs; }
    const QString& simulatorOrdner() const { return m_simulatorOrdner; }

private:
    QTemporaryDir m_dir;
    QString m_programFolder;
    QString m_simulatorOrdner;
    Database m_con;
    Settings m_settings;
    ScriptedDialogs m_dialogs;
    AppContext m_context;
};
