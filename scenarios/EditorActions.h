#pragma once

#include "content/ContentFile.h"

#include <QString>

struct AppContext;
class AufgabeBearbeiten;
class Dialogs;
class FileOperations;
struct Settings;

// The scenario as the editor loaded it: where its folders are and the settings read at loading.
struct EditorScenario
{
    QString RoutenNummer;
    QString ScenarioNummer;
    QString RWVerzeichnis; // as read when the editor was created
    QString PfadTS;
    QString TextEditor;
    bool ausgelagert = false; // the route's properties file was missing at loading
    ContentFile properties; // the scenario's properties file as found at loading
};

// The scenario as the editor's loading left it.
EditorScenario editorScenarioOf(const AufgabeBearbeiten& aufgabe);

// "Diese Aufgabe spielen": leaves only this scenario's route, and in it only this scenario, in the
// simulator. In order: all routes out into RouteOut, this route back (only when it is a route), its
// scenarios out into RouteOut, this scenario back; then the question whether to start the
// simulator. The first step that fails ends it with a message saying what failed and that "Alle
// Routen Einlagern" brings everything back. RouteOut is read afresh and must be usable; the route
// and scenario numbers must be plain folder names. Otherwise the player is told and nothing moves.
void playThisScenario(AppContext& context, const EditorScenario& scenario, FileOperations& operations);

// "Edit XML": reads the simulator folder and the text editor afresh and opens the scenario's
// properties file when it exists loose at the moment of the click; one that is packed cannot be
// edited, and the player is told in which archive it lies.
void editPropertiesFresh(AppContext& context, const EditorScenario& scenario);

// The small button beside "Edit XML": trusts the route test made at loading, the properties file
// found then and the settings read then; opens the properties file without testing it again,
// unless loading found it packed.
void editPropertiesAsLoaded(Dialogs& dialogs, const EditorScenario& scenario);
