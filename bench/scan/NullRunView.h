#pragma once

#include "scan/UpdateRun.h"

// The update run's view with nothing to draw.
class NullRunView : public UpdateRunView
{
public:
    void zeigeArbeitsansicht() override { }
    void stelleHauptfensterWiederHer() override { }
    void setzeStatus(const QString&) override { }
    void setzeFortschritt(int) override { }
    void zeigeFortschritt() override { }
    void zeigeStatistik() override { }
};
