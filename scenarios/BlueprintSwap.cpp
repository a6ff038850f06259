#include "scenarios/BlueprintSwap.h"

#include "store/Database.h"

std::optional<ScenarioRef> ScenarioRef::fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return std::nullopt;
    for (const QString& part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
            || part.contains(QLatin1Char('\\')))
            return std::nullopt;
    return ScenarioRef { parts[0], parts[1] };
}

// Not yet built: every call reports that.
SwapPreview previewSwap(const SwapSetup&, const ScenarioRef& scenario, const BlueprintId&)
{
    SwapPreview preview;
    preview.scenario = scenario;
    preview.problem = QStringLiteral("not yet");
    return preview;
}

QList<ScenarioRef> scenariosNeeding(Database&, const BlueprintId&)
{
    return {};
}

QList<SwapOutcome> swapBlueprint(
    SwapSetup&, const QList<ScenarioRef>& scenarios, const BlueprintId&, const BlueprintId&)
{
    QList<SwapOutcome> outcomes;
    for (const ScenarioRef& scenario : scenarios)
        outcomes.append(SwapOutcome { scenario, false, 0, false, QStringLiteral("not yet") });
    return outcomes;
}

bool hasSwapToUndo(const SwapSetup&, const ScenarioRef&)
{
    return false;
}

UndoOutcome undoLastSwap(SwapSetup&, const ScenarioRef&, bool)
{
    return UndoOutcome { UndoStatus::Failed, QStringLiteral("not yet") };
}
