#pragma once

#include <QList>
#include <QString>

// One remembered swap: every vehicle using the old blueprint is to use the new one. Blueprints are
// written as a scenario writes them: "Provider\Product\Path\To\Blueprint.xml".
struct SwapRule
{
    QString alt;
    QString neu;
    QString datum; // when it was remembered, "yyyy-mm-dd HH:MM:SS"
    bool operator==(const SwapRule&) const = default;
};

// The player's swap rules in the player file (store/PlayerFile.h) of the program's folder. Each call
// opens the file, works in one transaction and closes it again, so the file is never held between
// calls (a backup or restore copies it whole). Every call raises DatabaseError on failure, with
// nothing changed.
namespace SwapRules {

// Remembers old → new; a rule for the same old blueprint (letter case ignored, as the simulator
// ignores it) is replaced.
void remember(const QString& programFolder, const QString& alt, const QString& neu);
// Every rule, newest first. An absent player file holds none and is not made by reading.
QList<SwapRule> list(const QString& programFolder);
// Forgets the rule for the old blueprint; false when there was none.
bool remove(const QString& programFolder, const QString& alt);

} // namespace SwapRules
