#pragma once

#include <QString>

// Watches long file work (a move that has to copy, a large delete) and lets the player cancel it.
// The window in content/ui/ implements it; the file operations know nothing of widgets.
class FileProgress
{
public:
    virtual ~FileProgress() = default;

    // Work begins; the title says what is done ("Verschieben", "Kopieren", "Löschen").
    virtual void begin(const QString& title) = 0;
    // The entry now worked on (a real path). Called again for the same entry while a large file is
    // copied, so the window stays responsive. Returns false once the player has cancelled.
    virtual bool step(const QString& entry) = 0;
    // The work has ended, finished or not.
    virtual void end() = 0;
};
