<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AufgabeBearbeiten</name>
    <message>
        <location filename="../scenarios/AufgabeBearbeiten.cpp" line="+269"/>
        <source>Die Aufgabe konnte nicht geladen werden.</source>
        <translation>The scenario could not be loaded.</translation>
    </message>
</context>
<context>
    <name>AufgabeMarken</name>
    <message>
        <location line="-228"/>
        <source>Kein Datum</source>
        <translation>No date</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Für spätere Bearbeitung vorgemerkt</source>
        <translation>Bookmarked for later</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../scenarios/AufgabeBearbeiten.h" line="+56"/>
        <source>Für spätere Bearbeitung vormerken</source>
        <translation>Bookmark for later</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>AufgabenSuche</name>
    <message>
        <location filename="../scenarios/AufgabenSuche.cpp" line="+39"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 - 30 Minuten</source>
        <translation>0 - 30 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>31 - 60 Minuten</source>
        <translation>31 - 60 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>61 - 90 Minuten</source>
        <translation>61 - 90 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>91 - 120 Minuten</source>
        <translation>91 - 120 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>121 - 150 Minuten</source>
        <translation>121 - 150 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>151 - 180 Minuten</source>
        <translation>151 - 180 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>über 181 Minuten</source>
        <translation>over 181 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorgemerkt</source>
        <translation>Bookmarked</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Fahrplan ausschließen</source>
        <translation>Exclude those in the timetable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abgeschlossene ausschließen</source>
        <translation>Exclude completed ones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Aufgaben</source>
        <translation>New scenarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gespeicherte Aufgaben</source>
        <translation>Saved scenarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im TS abgeschlossen</source>
        <translation>Completed in TS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im TS nicht abgeschlossen</source>
        <translation>Not completed in TS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fahrzeuge vollständig</source>
        <translation>Rolling stock complete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fahrzeuge fehlen</source>
        <translation>Rolling stock missing</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1:00 - %1:59 Uhr</source>
        <translation>%1:00 - %1:59</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Ich habe %n Aufgabe(n) Gefunden !</source>
        <translation>
            <numerusform>Found %n scenario!</numerusform>
            <numerusform>Found %n scenarios!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AufgabenZurLok</name>
    <message>
        <location filename="../locos/AufgabenZurLok.cpp" line="+14"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <location filename="../scenarios/EditorActions.cpp" line="+25"/>
        <source>Diese Route befindet sich nicht im Railworks Routenverzeichnis !<byte value="xd"/>
Ist die Route ausgelagert ?</source>
        <translation>This route is not in the RailWorks routes folder!<byte value="xd"/>
Has the route been moved out?</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Diese Aufgabe spielen</source>
        <translation>Play this scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Für diese Aufgabe fehlen Fahrzeuge. Trotzdem spielen?</source>
        <translation>Rolling stock is missing for this scenario. Play it anyway?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Der Ordnername dieser Aufgabe ist ungültig, es wird nichts verschoben.</source>
        <translation>The folder name of this scenario is invalid; nothing is moved.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Diese Aufgabe spielen: %1 ist fehlgeschlagen.<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Die Routen liegen jetzt teils in %3, teils in %4. Mit &quot;Alle Routen Einlagern&quot; kommt alles wieder zurück.</source>
        <translation>Play this scenario: %1 failed.<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The routes now lie partly in %3, partly in %4. &quot;Move all routes back in&quot; brings everything back.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Das Auslagern aller Routen</source>
        <translation>Moving all routes out</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Diese Aufgabe spielen: %1 ist keine Route, sie wird nicht in den Simulator geholt.<byte value="xd"/>
<byte value="xd"/>
Alle Routen liegen jetzt in %2. Mit &quot;Alle Routen Einlagern&quot; kommt alles wieder zurück.</source>
        <translation>Play this scenario: %1 is not a route, so it is not brought into the simulator.<byte value="xd"/>
<byte value="xd"/>
All routes now lie in %2. &quot;Move all routes back in&quot; brings everything back.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Das Zurückholen der Route %1</source>
        <translation>Bringing back route %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Das Auslagern der Aufgaben der Route %1</source>
        <translation>Moving out the scenarios of route %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Zurückholen dieser Aufgabe</source>
        <translation>Bringing back this scenario</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Erledigt</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll ich den TS starten ?</source>
        <translation>Shall I start TS?</translation>
    </message>
</context>
<context>
    <name>ImTsUebernahme</name>
    <message>
        <location filename="../scenarios/ImTsUebernahme.cpp" line="+16"/>
        <source>Übernommen werden nur die im TS abgeschlossenen Aufgaben.</source>
        <translation>Only the scenarios completed in TS are taken over.</translation>
    </message>
</context>
<context>
    <name>Lokschuppen</name>
    <message numerus="yes">
        <location filename="../locos/Lokschuppen.cpp" line="+88"/>
        <source>Ich habe %n Lok(s) Gefunden !</source>
        <translation>
            <numerusform>Found %n loco!</numerusform>
            <numerusform>Found %n locos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Die Lok wird in %n Aufgaben gefahren.</source>
        <translation>
            <numerusform>The loco is driven in %n scenario.</numerusform>
            <numerusform>The loco is driven in %n scenarios.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakeUndelete</name>
    <message>
        <location filename="../scenarios/MakeUndelete.cpp" line="+83"/>
        <source>Die Aufgabe liegt gepackt in %1 und kann nicht vom Datenträger entfernt werden. Sie bleibt in der Liste der gelöschten Aufgaben.</source>
        <translation>The scenario lies packed in %1 and cannot be removed from the disk. It stays in the list of deleted scenarios.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Aufgabe liegt ausgelagert in %1 und wird nicht entfernt. Bitte erst mit &quot;Alle Routen Einlagern&quot; zurückholen. Sie bleibt in der Liste der gelöschten Aufgaben.</source>
        <translation>The scenario lies moved out in %1 and is not removed. Please bring it back first with &quot;Move all routes back in&quot;. It stays in the list of deleted scenarios.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Die Aufgabe konnte nicht vom Datenträger entfernt werden:<byte value="xd"/>
%1<byte value="xd"/>
Sie bleibt in der Liste der gelöschten Aufgaben.</source>
        <translation>The scenario could not be removed from the disk:<byte value="xd"/>
%1<byte value="xd"/>
It stays in the list of deleted scenarios.</translation>
    </message>
</context>
<context>
    <name>ManualeKatalog</name>
    <message numerus="yes">
        <location filename="../locos/ManualeKatalog.cpp" line="+33"/>
        <source>Ich habe %n Anleitungen gefunden !</source>
        <translation>
            <numerusform>Found %n manual!</numerusform>
            <numerusform>Found %n manuals!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Ich habe %n Anleitungen Gefunden !</source>
        <translation>
            <numerusform>Found %n manual!</numerusform>
            <numerusform>Found %n manuals!</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Bedienungsanleitung wurde der Lok %1 zugeordnet.</source>
        <translation>The manual has been assigned to the loco %1.</translation>
    </message>
</context>
<context>
    <name>RouteFiles</name>
    <message>
        <location filename="../routes/RouteFiles.cpp" line="+124"/>
        <source>(HTML-Datei in %1)</source>
        <translation>(HTML file in %1)</translation>
    </message>
</context>
<context>
    <name>RouteQueries</name>
    <message>
        <location filename="../routes/RouteQueries.cpp" line="+104"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SimulatorResultText</name>
    <message>
        <location filename="../scenarios/SimulatorResultText.cpp" line="+26"/>
        <source>Im TS: erfolgreich abgeschlossen</source>
        <translation>In TS: completed successfully</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Punkt</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Punkte</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Medaille</source>
        <translation>%1 medal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Medaillen</source>
        <translation>%1 medals</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Im TS: nicht bestanden</source>
        <translation>In TS: failed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Im TS: noch nicht abgeschlossen</source>
        <translation>In TS: not completed yet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Im TS zuletzt gespeichert: %1</source>
        <translation>Last saved in TS: %1</translation>
    </message>
</context>
<context>
    <name>StatusListen</name>
    <message>
        <location filename="../scenarios/StatusListen.cpp" line="+59"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>StatusWindowParts</name>
    <message>
        <location filename="../scenarios/ui/StatusWindowParts.cpp" line="+32"/>
        <source>Die Liste ist leer !</source>
        <translation>The list is empty!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Erledigt</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Es muss mindestens ein Eintrag ausgewählt sein !</source>
        <translation>At least one entry must be ticked!</translation>
    </message>
</context>
<context>
    <name>StockText</name>
    <message>
        <location filename="../scenarios/StockText.cpp" line="+22"/>
        <source>Fahrzeuge: nicht geprüft</source>
        <translation>Rolling stock: not checked</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fahrzeuge: vollständig</source>
        <translation>Rolling stock: complete</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Es fehlt 1 Fahrzeug</source>
        <translation>1 vehicle is missing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Es fehlen %1 Fahrzeuge</source>
        <translation>%1 vehicles are missing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, davon die Lok des Spielers</source>
        <translation>, among them the player&apos;s loco</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fahrzeuge: unbekannt</source>
        <translation>Rolling stock: unknown</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> (Zug des Spielers)</source>
        <translation> (player&apos;s train)</translation>
    </message>
</context>
<context>
    <name>StoredValue</name>
    <message>
        <location filename="../store/StoredValueNames.cpp" line="+12"/>
        <source>Karriere</source>
        <translation>Career</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standardaufgabe</source>
        <translation>Standard scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard mit Fahrplan</source>
        <translation>Standard with timetable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frühling</source>
        <translation>Spring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sommer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Herbst</source>
        <translation>Autumn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Klar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bedeckt</source>
        <translation>Overcast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stürmisch</source>
        <translation>Stormy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bewölkt</source>
        <translation>Cloudy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schlecht</source>
        <translation>Bad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gewitter</source>
        <translation>Thunderstorm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wechselhaft</source>
        <translation>Changeable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windig</source>
        <translation>Windy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dampflok</source>
        <translation>Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric</source>
        <translation>Electric</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nicht definiert</source>
        <translation>Not defined</translation>
    </message>
</context>
<context>
    <name>TFrmAufgabeBearbeiten</name>
    <message>
        <location filename="../scenarios/ui/TFrmAufgabeBearbeiten.cpp" line="+202"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Änderungen speichern ?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Aufgabe löschen</source>
        <translation>Delete scenario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bist Du Dir sicher ?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aufgabe wurde als gelöscht markiert und wird nie wieder erscheinen</source>
        <translation>The scenario has been marked as deleted and will never appear again</translation>
    </message>
</context>
<context>
    <name>TFrmAufgaben</name>
    <message>
        <location filename="../scenarios/ui/TFrmAufgaben.cpp" line="+139"/>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Alle gefundenen Aufgaben sind bereits als abgeschlossen markiert.</source>
        <translation>All scenarios found are already marked as completed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alle übernehmen</source>
        <translation>Take over all</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Aufgaben als abgeschlossen markieren?</source>
        <translation>
            <numerusform>Mark %n scenario as completed?</numerusform>
            <numerusform>Mark %n scenarios as completed?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFrmAufgabenZurLok</name>
    <message>
        <location filename="../locos/ui/TFrmAufgabenZurLok.cpp" line="+28"/>
        <source>Routenname</source>
        <translation>Route name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abgeschlossen</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
</context>
<context>
    <name>TFrmLokBearbeiten</name>
    <message>
        <location filename="../locos/ui/TFrmLokBearbeiten.cpp" line="+57"/>
        <source>PDF-Dateien|*.pdf</source>
        <translation>PDF files|*.pdf</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Änderungen speichern ?</source>
        <translation>Save changes?</translation>
    </message>
</context>
<context>
    <name>TFrmLokInfo</name>
    <message>
        <location filename="../locos/ui/TFrmLokInfo.cpp" line="+78"/>
        <source>Für diese Lok ist noch keine PDF definiert !</source>
        <translation>No PDF has been set for this loco yet!</translation>
    </message>
</context>
<context>
    <name>TFrmLokschuppen</name>
    <message>
        <location filename="../locos/ui/TFrmLokschuppen.cpp" line="+189"/>
        <source>Bitte erst eine Lok auswählen !</source>
        <translation>Please select a loco first!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Bildpfad ist in der Zwischenablage
<byte value="xd"/>Bildgröße 256 x 128 als .PNG</source>
        <translation>The picture path is on the clipboard
<byte value="xd"/>Picture size 256 x 128 as .PNG</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Für diese Lok ist noch keine PDF definiert !</source>
        <translation>No PDF has been set for this loco yet!</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Daten Aktualisieren</source>
        <translation>Update data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die PDFs werden nun Aktualisiert.<byte value="xd"/>
Weitermachen ?</source>
        <translation>The PDFs will now be updated.<byte value="xd"/>
Continue?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PDF-Liste aktualisiert !</source>
        <translation>PDF list updated!</translation>
    </message>
</context>
<context>
    <name>TFrmMakeUndelete</name>
    <message>
        <location filename="../scenarios/ui/TFrmMakeUndelete.cpp" line="+25"/>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelöscht</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Aufgabe löschen oder wiederherstellen ?</source>
        <translation>Delete or restore the scenario?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabe wiederherstellen ?</source>
        <translation>Restore the scenario?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Aufgabe wurde wieder hergestellt !</source>
        <translation>The scenario has been restored!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Aufgabe löschen ?</source>
        <translation>Delete the scenario?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aufgabe vom Datenträger entfernen !</source>
        <translation>Remove the scenario from the disk!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Aufgabe löschen</source>
        <translation>Delete scenario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aufgabe wirlich löschen ?</source>
        <translation>Really delete the scenario?</translation>
    </message>
</context>
<context>
    <name>TFrmRouten</name>
    <message numerus="yes">
        <location filename="../routes/ui/TFrmRouten.cpp" line="+31"/>
        <source>Diese Route verfügt<byte value="xd"/>
über %n Aufgaben</source>
        <translation>
            <numerusform>This route has<byte value="xd"/>
%n scenario</numerusform>
            <numerusform>This route has<byte value="xd"/>
%n scenarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Ich habe %n Route(n) Gefunden !</source>
        <translation>
            <numerusform>Found %n route!</numerusform>
            <numerusform>Found %n routes!</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Aufgabename</source>
        <translation>Scenario name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabenummer</source>
        <translation>Scenario number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lok</source>
        <translation>Loco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Bitte erst eine Strecke auswählen !</source>
        <translation>Please select a route first!</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Streckenbild</source>
        <translation>Route map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Es gibt noch kein Bild der Streckenkarte !<byte value="xd"/>
Erstelle ein Bild der 2D - Karte der Strecke und speicher es als .jpg z.B. auf Deinem Desktop</source>
        <translation>There is no picture of the route map yet!<byte value="xd"/>
Make a picture of the route&apos;s 2D map and save it as .jpg, e.g. on your desktop</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bild muss mit .jpg enden, versuche es erneut !</source>
        <translation>The picture must end in .jpg, please try again!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Erfolgreich kopiert !</source>
        <translation>Copied successfully!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kopieren des Bildes fehlgeschlagen</source>
        <translation>Copying the picture failed</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Bitte eine Auswahl treffen !</source>
        <translation>Please make a selection!</translation>
    </message>
</context>
<context>
    <name>TFrmWasNeu</name>
    <message>
        <location filename="../scenarios/ui/TFrmWasNeu.cpp" line="+92"/>
        <source>Aufgaben als gelöscht markieren !</source>
        <translation>Mark scenarios as deleted!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jetzt diesen Status setzen ?</source>
        <translation>Set this status now?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Als gelöscht markierte Aufgaben findest Du in der Liste der gelöschten Aufgaben</source>
        <translation>You will find the scenarios marked as deleted in the list of deleted scenarios</translation>
    </message>
</context>
</TS>
