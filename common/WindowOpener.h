#pragma once

#include <QString>

class QWidget;

// Opens the windows that one folder's windows reach in another folder. Only the program (app/)
// knows every window and implements this; each call fills the hand-over row first where the window
// expects one, shows the window modally and returns when it is closed.
class WindowOpener
{
public:
    virtual ~WindowOpener() = default;

    // The scenario editor for the scenario id.
    virtual void openScenarioEditor(const QString& scenarioId, QWidget* parent) = 0;
    // The loco card for the loco name.
    virtual void openLocoCard(const QString& locoName, QWidget* parent) = 0;
};
