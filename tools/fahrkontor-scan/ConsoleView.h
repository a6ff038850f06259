#pragma once

#include "scan/UpdateRun.h"

#include <QTextStream>

class Database;

// The update run's view on a console: status texts as lines, the overview as one line of counts.
class ConsoleView : public UpdateRunView
{
public:
    ConsoleView(Database& con, QTextStream& out);

    void zeigeArbeitsansicht() override;
    void stelleHauptfensterWiederHer() override;
    void setzeStatus(const QString& text) override;
    void setzeFortschritt(int value) override;
    void zeigeFortschritt() override;
    void zeigeStatistik() override;

private:
    Database& m_con;
    QTextStream& m_out;
};
