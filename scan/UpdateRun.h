#pragma once

#include <QString>

struct AppContext;

// What the update run drives on the main window while it works.
class UpdateRunView
{
public:
    virtual ~UpdateRunView() = default;
    // The busy look: Image6 hidden, Image2 shown, Panel4 and Panel2 hidden, Image2 repainted at once,
    // then a pause of 500 ms.
    virtual void zeigeArbeitsansicht() = 0;
    // Restoring the main window: ProgressBar1 hidden, Panel2 and Panel4 shown, Image2 hidden, Image6
    // shown.
    virtual void stelleHauptfensterWiederHer() = 0;
    // Label1's text, repainted at once.
    virtual void setzeStatus(const QString& text) = 0;
    // ProgressBar1 (0 to 100): its value, and whether it is visible.
    virtual void setzeFortschritt(int value) = 0;
    virtual void zeigeFortschritt() = 0;
    // Refreshes the overview (ZeigeStatistik).
    virtual void zeigeStatistik() = 0;
};

enum class UpdateOutcome {
    NotStarted, // no simulator folder, or a question answered so
    NoRoutes,
    Completed,
    ParseFailure,
    Failed // any other error; its message was shown
};

// "Datenbank aktualisieren": asks for the mode, lists the simulator's routes and scenarios and
// writes them to the database. The database, the view and the dialogs are used on the calling thread
// only; worker threads merely read the scenario files ahead.
UpdateOutcome AktualisiereDatenbank(AppContext& context, UpdateRunView& view);
