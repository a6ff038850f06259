#pragma once

#include "common/WindowOpener.h"

struct AppContext;

// The program's opener: it knows every window and opens them with the hand-over row filled.
class ProgramOpener : public WindowOpener
{
public:
    explicit ProgramOpener(AppContext& context)
        : m_context(context)
    {
    }

    void openScenarioEditor(const QString& scenarioId, QWidget* parent) override;
    void openLocoCard(const QString& locoName, QWidget* parent) override;
    bool openSwapWindow(
        const QString& routenNummer, const QString& scenarioNummer, const QString& blueprint, QWidget* parent) override;

private:
    AppContext& m_context;
};
