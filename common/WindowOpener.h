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
    // The swap window for a blueprint the scenario misses, written "Provider\Product\Path" as a
    // scenario writes it. Returns whether a swap changed scenarios.
    virtual bool openSwapWindow(
        const QString& routenNummer, const QString& scenarioNummer, const QString& blueprint, QWidget* parent)
        = 0;
};
