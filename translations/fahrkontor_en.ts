<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AufgabeBearbeiten</name>
    <message>
        <source>Die Aufgabe konnte nicht geladen werden.</source>
        <translation>The scenario could not be loaded.</translation>
    </message>
</context>
<context>
    <name>AufgabeMarken</name>
    <message>
        <source>Kein Datum</source>
        <translation>No date</translation>
    </message>
    <message>
        <source>Für spätere Bearbeitung vorgemerkt</source>
        <translation>Bookmarked for later</translation>
    </message>
    <message>
        <source>Für spätere Bearbeitung vormerken</source>
        <translation>Bookmark for later</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>AufgabenSuche</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>0 - 30 Minuten</source>
        <translation>0 - 30 minutes</translation>
    </message>
    <message>
        <source>31 - 60 Minuten</source>
        <translation>31 - 60 minutes</translation>
    </message>
    <message>
        <source>61 - 90 Minuten</source>
        <translation>61 - 90 minutes</translation>
    </message>
    <message>
        <source>91 - 120 Minuten</source>
        <translation>91 - 120 minutes</translation>
    </message>
    <message>
        <source>121 - 150 Minuten</source>
        <translation>121 - 150 minutes</translation>
    </message>
    <message>
        <source>151 - 180 Minuten</source>
        <translation>151 - 180 minutes</translation>
    </message>
    <message>
        <source>über 181 Minuten</source>
        <translation>over 181 minutes</translation>
    </message>
    <message>
        <source>Vorgemerkt</source>
        <translation>Bookmarked</translation>
    </message>
    <message>
        <source>In Fahrplan ausschließen</source>
        <translation>Exclude those in the timetable</translation>
    </message>
    <message>
        <source>Abgeschlossene ausschließen</source>
        <translation>Exclude completed ones</translation>
    </message>
    <message>
        <source>Neue Aufgaben</source>
        <translation>New scenarios</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben</source>
        <translation>Saved scenarios</translation>
    </message>
    <message>
        <source>Im TS abgeschlossen</source>
        <translation>Completed in TS</translation>
    </message>
    <message>
        <source>Im TS nicht abgeschlossen</source>
        <translation>Not completed in TS</translation>
    </message>
    <message>
        <source>Fahrzeuge vollständig</source>
        <translation>Rolling stock complete</translation>
    </message>
    <message>
        <source>Fahrzeuge fehlen</source>
        <translation>Rolling stock missing</translation>
    </message>
    <message>
        <source>%1:00 - %1:59 Uhr</source>
        <translation>%1:00 - %1:59</translation>
    </message>
    <message>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message numerus="yes">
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
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Die Daten konnten nicht gesichert werden; eine frühere Sicherung gibt es nicht.<byte value="xd"/>
</source>
        <translation>The data could not be backed up; there is no earlier backup.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht gesichert werden, die letzte Sicherung vom %1 bleibt unverändert.<byte value="xd"/>
</source>
        <translation>The data could not be backed up; the last backup of %1 stays unchanged.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei %1 ist keine Datenbank. Sie wurde in %2 umbenannt, und eine neue, leere Sicherungsdatei wurde angelegt.</source>
        <translation>The backup file %1 is not a database. It was renamed to %2, and a new, empty backup file was created.</translation>
    </message>
    <message>
        <source>Keine Daten vorhanden zum Sichern.</source>
        <translation>There is no data to back up.</translation>
    </message>
    <message>
        <source>Daten Sichern</source>
        <translation>Back up data</translation>
    </message>
    <message>
        <source>Wirklich?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Die Daten sind gesichert, das Datum der Sicherung konnte nicht eingetragen werden.<byte value="xd"/>
</source>
        <translation>The data is backed up, but the date of the backup could not be recorded.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Daten gesichert</source>
        <translation>Data backed up</translation>
    </message>
    <message>
        <source>Es gibt keine Sicherung, die wiederhergestellt werden könnte.</source>
        <translation>There is no backup that could be restored.</translation>
    </message>
    <message>
        <source>Daten wiederherstellen</source>
        <translation>Restore data</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht wiederhergestellt werden, es wurde nichts geändert.<byte value="xd"/>
</source>
        <translation>The data could not be restored; nothing was changed.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Daten sind wiederhergestellt</source>
        <translation>Data restored</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei %1 ist beschädigt (%2). Sie wurde in %3 umbenannt, und eine neue, leere Sicherungsdatei wurde angelegt.</source>
        <translation>The backup file %1 is damaged (%2). It was renamed to %3, and a new, empty backup file was created.</translation>
    </message>
    <message>
        <source>Gesichert werden jetzt %1 Aufgabe(n), %2 Lok(s) und %3 Route(n) mit eigenen Daten.<byte value="xd"/>
</source>
        <translation>Now being saved: %1 scenario(s), %2 loco(s) and %3 route(s) with your own data.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Eine frühere Sicherung gibt es nicht.<byte value="xd"/>
</source>
        <translation>There is no earlier backup.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Sie ersetzen die Sicherung vom %1 mit %2 Aufgabe(n), %3 Lok(s) und %4 Route(n).<byte value="xd"/>
</source>
        <translation>They replace the backup of %1 with %2 scenario(s), %3 loco(s) and %4 route(s).<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Das sind viel weniger Einträge: die bisherige Sicherung wird vorher als &quot;%1&quot; daneben aufbewahrt.<byte value="xd"/>
</source>
        <translation>These are far fewer entries: the previous backup is first kept beside it as &quot;%1&quot;.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Die bisherige Sicherung liegt als %1 daneben.</source>
        <translation>The previous backup is kept beside it as %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die unbrauchbare Datei %1 kann nicht umbenannt werden: %2</source>
        <translation>The unusable file %1 cannot be renamed: %2</translation>
    </message>
    <message>
        <source>Die Daten sind gesichert, die eigenen Einträge (Tauschregeln) nicht.<byte value="xd"/>
</source>
        <translation>The data are backed up, the own entries (swap rules) are not.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Die Daten sind wiederhergestellt, die eigenen Einträge (Tauschregeln) nicht.<byte value="xd"/>
</source>
        <translation>The data are restored, the own entries (swap rules) are not.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>BlueprintKind</name>
    <message>
        <source>Lok</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Wagen</source>
        <translation>Wagon</translation>
    </message>
    <message>
        <source>Tender</source>
        <translation>Tender</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 ist kein lesbares XML.</source>
        <translation>%1 is no readable XML.</translation>
    </message>
    <message>
        <source>%1 ist weder Lok noch Wagen noch Tender.</source>
        <translation>%1 is neither an engine nor a wagon nor a tender.</translation>
    </message>
    <message>
        <source>%1 ist nicht installiert.</source>
        <translation>%1 is not installed.</translation>
    </message>
    <message>
        <source>Die Umlackierung %1 nennt als Vorlage %2, und die ist nicht lesbar installiert.</source>
        <translation>The reskin %1 names %2 as its base, which is not installed in a readable form.</translation>
    </message>
</context>
<context>
    <name>BlueprintSwap</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1 kann nicht auf die Platte geschrieben werden: %2</source>
        <translation>%1 cannot be written to the disk: %2</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht auf die Platte geschrieben werden: %2</source>
        <translation>The folder %1 cannot be written to the disk: %2</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>%1 wurde nicht so auf die Platte geschrieben, wie es erzeugt wurde.</source>
        <translation>%1 was not written to the disk as it was made.</translation>
    </message>
    <message>
        <source>%1 kann nicht durch die neue Fassung ersetzt werden: %2</source>
        <translation>%1 cannot be replaced by the new version: %2</translation>
    </message>
    <message>
        <source>Der Sicherungsordner %1 kann nicht angelegt werden.</source>
        <translation>The backup folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Die Aufgabe %1 hat keine Scenario.bin.</source>
        <translation>The scenario %1 has no Scenario.bin.</translation>
    </message>
    <message>
        <source>Die Scenario.bin der Aufgabe %1 ist beschädigt oder nicht lesbar; nichts wurde geändert. %2</source>
        <translation>The Scenario.bin of the scenario %1 is damaged or cannot be read; nothing was changed. %2</translation>
    </message>
    <message>
        <source>%1 ist in der Aufgabe %2 ein Fahrzeug der Art „%3“, %4 aber der Art „%5“. Nur Gleiches lässt sich tauschen; nichts wurde geändert.</source>
        <translation>In the scenario %2, %1 is a vehicle of the kind “%3”, but %4 of the kind “%5”. Only like can be swapped for like; nothing was changed.</translation>
    </message>
    <message>
        <source>Tausch in %1 abgelehnt, nichts wurde geändert: %2</source>
        <translation>Swap in %1 refused, nothing was changed: %2</translation>
    </message>
    <message>
        <source>ScenarioProperties.xml der Aufgabe %1 kann nicht angepasst werden; nichts wurde geändert. %2</source>
        <translation>The ScenarioProperties.xml of the scenario %1 cannot be adjusted; nothing was changed. %2</translation>
    </message>
    <message>
        <source>Seit dem Tausch wurde geändert: %1. Soll trotzdem der Stand vor dem Tausch zurückgeholt werden?</source>
        <translation>Changed since the swap: %1. Bring back the state before the swap anyway?</translation>
    </message>
    <message>
        <source>%1 kann nicht entfernt werden; die Sicherung liegt in %2.</source>
        <translation>%1 cannot be removed; the backup is in %2.</translation>
    </message>
    <message>
        <source>%1; die Sicherung liegt unverändert in %2.</source>
        <translation>%1; the backup is unchanged in %2.</translation>
    </message>
    <message>
        <source>Die Scenario.bin der Aufgabe %1 ist beschädigt oder nicht lesbar. %2</source>
        <translation>The Scenario.bin of the scenario %1 is damaged or cannot be read. %2</translation>
    </message>
    <message>
        <source>Nicht getauscht: in %1 ging es nicht, darum blieben alle Aufgaben unverändert.</source>
        <translation>Not swapped: it failed in %1, so all scenarios were left unchanged.</translation>
    </message>
    <message>
        <source>Alter und neuer Blueprint sind derselbe: %1.</source>
        <translation>The old and the new blueprint are the same: %1.</translation>
    </message>
    <message>
        <source>Tausch abgelehnt, nichts wurde geändert: %1</source>
        <translation>Swap refused, nothing was changed: %1</translation>
    </message>
    <message>
        <source>Die Sicherung vor dem Tausch in %1 schlug fehl, nichts wurde geändert: %2</source>
        <translation>The backup before the swap in %1 failed, nothing was changed: %2</translation>
    </message>
    <message>
        <source>Angehalten vor dem Ersetzen von %1.</source>
        <translation>Stopped before replacing %1.</translation>
    </message>
    <message>
        <source>Für die Aufgabe %1 gibt es keinen Tausch rückgängig zu machen.</source>
        <translation>The scenario %1 has no swap to undo.</translation>
    </message>
    <message>
        <source>Tausch abgebrochen, nichts wurde geändert: %1</source>
        <translation>Swap stopped, nothing was changed: %1</translation>
    </message>
    <message>
        <source>Tausch abgebrochen: %1. Die Dateien der Aufgaben liegen unverändert an ihrem Ort.</source>
        <translation>Swap stopped: %1. The scenarios&apos; files are unchanged where they were.</translation>
    </message>
    <message>
        <source>Tausch in %1 abgebrochen: %2. Die Dateien der Aufgaben liegen unverändert an ihrem Ort.</source>
        <translation>Swap in %1 stopped: %2. The scenarios&apos; files are unchanged where they were.</translation>
    </message>
    <message>
        <source>Die Originale der Aufgabe %1 liegen in %2. %3</source>
        <translation>The originals of scenario %1 are in %2. %3</translation>
    </message>
    <message>
        <source>Tausch in %1 abgebrochen: %2.</source>
        <translation>Swap in %1 stopped: %2.</translation>
    </message>
    <message>
        <source>Tausch abgebrochen: %1.</source>
        <translation>Swap stopped: %1.</translation>
    </message>
    <message>
        <source>Nicht getauscht: in %1 ging es nicht; diese Aufgabe blieb unverändert.</source>
        <translation>Not swapped: it failed in %1; this scenario was left unchanged.</translation>
    </message>
</context>
<context>
    <name>ContentFile</name>
    <message>
        <source>Die Datei liegt gepackt in %1 und kann nicht bearbeitet werden.</source>
        <translation>The file is packed in %1 and cannot be edited.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als 64 MB und wird nicht gelesen.</source>
        <translation>The file %1 is larger than 64 MB and is not read.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es nicht.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Der Datenordner %1 kann nicht angelegt werden.</source>
        <translation>The data folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Der Programmordner %1 ist schreibgeschützt.<byte value="xd"/>
Die Datenbanken (%2) wurden nach %3 kopiert und werden ab jetzt dort geführt. Die Dateien im Programmordner bleiben unverändert.</source>
        <translation>The program folder %1 is read-only.<byte value="xd"/>
The databases (%2) were copied to %3 and are kept there from now on. The files in the program folder stay unchanged.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Na gut</source>
        <translation>All right</translation>
    </message>
    <message>
        <source>Scheiß Drauf</source>
        <translation>Never mind</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ja, alle</source>
        <translation>Yes to all</translation>
    </message>
    <message>
        <source>Nein, alle</source>
        <translation>No to all</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>Diese Route befindet sich nicht im Railworks Routenverzeichnis !<byte value="xd"/>
Ist die Route ausgelagert ?</source>
        <translation>This route is not in the RailWorks routes folder!<byte value="xd"/>
Has the route been moved out?</translation>
    </message>
    <message>
        <source>Diese Aufgabe spielen</source>
        <translation>Play this scenario</translation>
    </message>
    <message>
        <source>Für diese Aufgabe fehlen Fahrzeuge. Trotzdem spielen?</source>
        <translation>Rolling stock is missing for this scenario. Play it anyway?</translation>
    </message>
    <message>
        <source>Der Ordnername dieser Aufgabe ist ungültig, es wird nichts verschoben.</source>
        <translation>The folder name of this scenario is invalid; nothing is moved.</translation>
    </message>
    <message>
        <source>Das Auslagern aller Routen</source>
        <translation>Moving all routes out</translation>
    </message>
    <message>
        <source>Das Zurückholen der Route %1</source>
        <translation>Bringing back route %1</translation>
    </message>
    <message>
        <source>Das Auslagern der Aufgaben der Route %1</source>
        <translation>Moving out the scenarios of route %1</translation>
    </message>
    <message>
        <source>Das Zurückholen dieser Aufgabe</source>
        <translation>Bringing back this scenario</translation>
    </message>
    <message>
        <source>Erledigt</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Soll ich den TS starten ?</source>
        <translation>Shall I start TS?</translation>
    </message>
    <message>
        <source>Mit &quot;Alle Routen Einlagern&quot; kommen die Routen aus %1 wieder zurück.</source>
        <translation>With &quot;Alle Routen Einlagern&quot; (move all routes back) the routes in %1 come back.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Was keine Route ist, bleibt dort und muss von Hand zurück in %2:<byte value="xd"/>
%3</source>
        <translation>%1<byte value="xd"/>
What is not a route stays there and has to be moved back into %2 by hand:<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Diese Aufgabe spielen: %1 ist fehlgeschlagen.<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Die Routen liegen jetzt teils in %3, teils in %4.<byte value="xd"/>
%5</source>
        <translation>Play this scenario: %1 failed.<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The routes now lie partly in %3, partly in %4.<byte value="xd"/>
%5</translation>
    </message>
    <message>
        <source>Diese Aufgabe spielen: %1 ist keine Route, sie wird nicht in den Simulator geholt.<byte value="xd"/>
<byte value="xd"/>
Alle Routen liegen jetzt in %2.<byte value="xd"/>
%3</source>
        <translation>Play this scenario: %1 is not a route, so it is not brought into the simulator.<byte value="xd"/>
<byte value="xd"/>
All routes now lie in %2.<byte value="xd"/>
%3</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>%1 Bytes, geändert am %2</source>
        <translation>%1 bytes, modified on %2</translation>
    </message>
    <message>
        <source>Abgebrochen bei %1</source>
        <translation>Cancelled at %1</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>im Ziel steht schon eine Datei dieses Namens</source>
        <translation>a file of this name is already in the destination</translation>
    </message>
    <message>
        <source>im Ziel steht schon ein Ordner dieses Namens</source>
        <translation>a folder of this name is already in the destination</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>die Kopien konnten nicht auf den Datenträger geschrieben werden (%1); die Dateien liegen auch noch am alten Ort</source>
        <translation>the copies could not be written to the disk (%1); the files are still in their old place too</translation>
    </message>
    <message>
        <source>konnte nach dem Kopieren am alten Ort nicht entfernt werden</source>
        <translation>could not be removed from its old place after copying</translation>
    </message>
    <message>
        <source>die Kopie ist unvollständig</source>
        <translation>the copy is incomplete</translation>
    </message>
    <message>
        <source>konnte nicht kopiert werden (%1)</source>
        <translation>could not be copied (%1)</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist im Ziel schon vorhanden.<byte value="xd"/>
<byte value="xd"/>
Im Ziel: %2<byte value="xd"/>
Neu: %3<byte value="xd"/>
<byte value="xd"/>
Soll sie ersetzt werden?</source>
        <translation>The file &quot;%1&quot; already exists in the destination.<byte value="xd"/>
<byte value="xd"/>
In the destination: %2<byte value="xd"/>
New: %3<byte value="xd"/>
<byte value="xd"/>
Replace it?</translation>
    </message>
    <message>
        <source>Kein Ordner angegeben</source>
        <translation>No folder given</translation>
    </message>
    <message>
        <source>Ein Ordner ist nicht mit vollständigem Pfad angegeben</source>
        <translation>A folder is not given as a full path</translation>
    </message>
    <message>
        <source>%1: Ordner nicht gefunden</source>
        <translation>%1: folder not found</translation>
    </message>
    <message>
        <source>%1: das Ziel liegt im Ordner selbst</source>
        <translation>%1: the destination lies inside the folder itself</translation>
    </message>
    <message>
        <source>%1: Ordner kann nicht angelegt werden</source>
        <translation>%1: folder cannot be created</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Moving</translation>
    </message>
    <message>
        <source>Keine Datei angegeben</source>
        <translation>No file given</translation>
    </message>
    <message>
        <source>%1: Datei nicht gefunden</source>
        <translation>%1: file not found</translation>
    </message>
    <message>
        <source>%1: Quelle und Ziel sind dieselbe Datei</source>
        <translation>%1: source and destination are the same file</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copying</translation>
    </message>
    <message>
        <source>%1: kein Ordner unter %2</source>
        <translation>%1: not a folder below %2</translation>
    </message>
    <message>
        <source>%1: ist ein Verweis auf einen anderen Ort und wird nicht gelöscht</source>
        <translation>%1: is a link to another place and is not deleted</translation>
    </message>
    <message>
        <source>%1: ist kein Ordner</source>
        <translation>%1: is not a folder</translation>
    </message>
    <message>
        <source>%1: liegt nicht in %2</source>
        <translation>%1: does not lie in %2</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Deleting</translation>
    </message>
    <message>
        <source>wurde nach dem Kopieren verändert und bleibt hier; die Kopie davor liegt in %1</source>
        <translation>was changed after it was copied and stays here; the copy made before lies in %1</translation>
    </message>
    <message>
        <source>Diese Namen unterscheiden sich nur in Groß- und Kleinschreibung; im Ziel könnte einer den anderen ersetzen. Es wurde nichts verschoben:<byte value="xd"/>
%1</source>
        <translation>These names differ only in upper and lower case; at the destination one could replace the other. Nothing was moved:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>ist dieselbe Datei wie %1, auf zwei Wegen erreicht; sie wird nicht ersetzt</source>
        <translation>is the same file as %1, reached by two ways; it is not replaced</translation>
    </message>
    <message>
        <source>ist ein Verweis auf einen Ordner, und %1 ist ein eigener Ordner dieses Namens; seine Datei %2 würde eine Datei im verlinkten Ordner ersetzen. Beide bleiben, wie sie sind</source>
        <translation>is a link to a folder, and %1 is a folder of its own of that name; its file %2 would replace a file in the linked folder. Both stay as they are</translation>
    </message>
    <message>
        <source>bleibt neben dem verlinkten Ordner %1 stehen</source>
        <translation>stays beside the linked folder %1</translation>
    </message>
    <message>
        <source>ist derselbe Ordner wie %1, auf zwei Wegen erreicht; dort wird nichts verschoben</source>
        <translation>is the same folder as %1, reached by two ways; nothing is moved there</translation>
    </message>
    <message>
        <source>hier verschiebt gerade ein anderes Fahrkontor (Sperrdatei %1); erst wenn es fertig ist, kann hier verschoben werden</source>
        <translation>another Fahrkontor is moving here right now (lock file %1); moving here is possible once it has finished</translation>
    </message>
    <message>
        <source>die Sperrdatei %1 kann nicht angelegt werden</source>
        <translation>the lock file %1 cannot be created</translation>
    </message>
    <message>
        <source>Achtung: Die neue Datei ist kleiner oder älter als die im Ziel. Sie könnte eine abgebrochene Kopie oder eine alte Fassung sein.</source>
        <translation>Caution: the new file is smaller or older than the one at the destination. It may be a cut copy or an old version.</translation>
    </message>
    <message>
        <source>die Kopie von %1 konnte nicht auf den Datenträger geschrieben werden (%2); die Datei liegt noch am alten Ort</source>
        <translation>the copy of %1 could not be written to the disk (%2); the file is still in its old place</translation>
    </message>
    <message>
        <source>ist ein Verweis auf %1; am Ziel kann kein solcher Verweis angelegt werden (%2). Er bleibt, wie er ist</source>
        <translation>is a link to %1; no such link can be made at the destination (%2). It stays as it is</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>Train Simulator gefunden in %1. Diesen Ordner verwenden?</source>
        <translation>Train Simulator found in %1. Use this folder?</translation>
    </message>
    <message>
        <source>Festplattenpfade</source>
        <translation>Folders and programs</translation>
    </message>
</context>
<context>
    <name>Hauptbilder</name>
    <message>
        <source>Daten werden aktualisiert</source>
        <translation>Updating the data</translation>
    </message>
    <message>
        <source>Bitte warten, das kann einige Zeit dauern ...</source>
        <translation>Please wait, this can take a while ...</translation>
    </message>
</context>
<context>
    <name>ImTsUebernahme</name>
    <message>
        <source>Übernommen werden nur die im TS abgeschlossenen Aufgaben.</source>
        <translation>Only the scenarios completed in TS are taken over.</translation>
    </message>
</context>
<context>
    <name>Konfiguration</name>
    <message>
        <source>Der Pfad &quot;%1&quot; enthält Zeichen, die das Programm nicht speichern kann (%2).<byte value="xd"/>
Bitte einen Pfad ohne diese Zeichen wählen.</source>
        <translation>The path &quot;%1&quot; contains characters the program cannot store (%2).<byte value="xd"/>
Please choose a path without these characters.</translation>
    </message>
    <message>
        <source>Bitte den kompletten Pfad zum TS angeben (z. B. C:\TS\RailWorks.exe), nicht &quot;%1&quot;.</source>
        <translation>Please enter the full path to TS (e.g. C:\TS\RailWorks.exe), not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bitte den Railworkspfad angeben !</source>
        <translation>Please enter the path to RailWorks!</translation>
    </message>
    <message>
        <source>Bitte das Routenauslagerungsverzeichnis angeben!</source>
        <translation>Please enter the folder for moved-out routes!</translation>
    </message>
    <message>
        <source>Verzeichnisse</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Um ein 100%igen Programmablauf zu gewären, wäre es von Nöten auch alle anderen Pfade anzugeben!</source>
        <translation>For the program to work fully, please enter all the other paths too!</translation>
    </message>
    <message>
        <source>Konfiguration wurde gespeichert!</source>
        <translation>Configuration saved!</translation>
    </message>
</context>
<context>
    <name>LocoProperties</name>
    <message>
        <source>ScenarioProperties.xml ist in UTF-16 geschrieben; so kann Fahrkontor es nicht ändern.</source>
        <translation>ScenarioProperties.xml is written in UTF-16; Fahrkontor cannot change it in that form.</translation>
    </message>
</context>
<context>
    <name>Lokschuppen</name>
    <message numerus="yes">
        <source>Ich habe %n Lok(s) Gefunden !</source>
        <translation>
            <numerusform>Found %n loco!</numerusform>
            <numerusform>Found %n locos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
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
        <source>Die Aufgabe liegt gepackt in %1 und kann nicht vom Datenträger entfernt werden. Sie bleibt in der Liste der gelöschten Aufgaben.</source>
        <translation>The scenario lies packed in %1 and cannot be removed from the disk. It stays in the list of deleted scenarios.</translation>
    </message>
    <message>
        <source>Die Aufgabe liegt ausgelagert in %1 und wird nicht entfernt. Bitte erst mit &quot;Alle Routen Einlagern&quot; zurückholen. Sie bleibt in der Liste der gelöschten Aufgaben.</source>
        <translation>The scenario lies moved out in %1 and is not removed. Please bring it back first with &quot;Move all routes back in&quot;. It stays in the list of deleted scenarios.</translation>
    </message>
    <message>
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
        <source>Ich habe %n Anleitungen gefunden !</source>
        <translation>
            <numerusform>Found %n manual!</numerusform>
            <numerusform>Found %n manuals!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ich habe %n Anleitungen Gefunden !</source>
        <translation>
            <numerusform>Found %n manual!</numerusform>
            <numerusform>Found %n manuals!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bedienungsanleitung wurde der Lok %1 zugeordnet.</source>
        <translation>The manual has been assigned to the loco %1.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Es wurden noch keine Daten Aktualisiert.</source>
        <translation>No data has been updated yet.</translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>keine Datenbank</source>
        <translation>not a database</translation>
    </message>
    <message>
        <source>Die Datei der eigenen Einträge %1 ist unbrauchbar (%2). Sie wurde in %3 umbenannt; eine neue wird angelegt, sobald etwas eingetragen wird.</source>
        <translation>The file of own entries %1 is unusable (%2). It was renamed to %3; a new one is made as soon as something is entered.</translation>
    </message>
</context>
<context>
    <name>ProgramFolderLock</name>
    <message>
        <source>Fahrkontor läuft vielleicht noch auf dem Computer %1 in diesem Ordner (Sperrdatei %2).</source>
        <translation>Fahrkontor may still be running in this folder on the computer %1 (lock file %2).</translation>
    </message>
    <message>
        <source>Fahrkontor läuft bereits in diesem Ordner.<byte value="xd"/>
Sperrdatei: %1</source>
        <translation>Fahrkontor is already running in this folder.<byte value="xd"/>
Lock file: %1</translation>
    </message>
    <message>
        <source>Die Sperrdatei %1 kann nicht angelegt werden.</source>
        <translation>The lock file %1 cannot be created.</translation>
    </message>
    <message>
        <source>Die Sperrdatei %1 wurde auf dem Computer %2 angelegt. Läuft Fahrkontor dort noch in diesem Ordner, dürfen nicht beide Programme zugleich arbeiten.<byte value="xd"/>
Trotzdem starten?</source>
        <translation>The lock file %1 was created on the computer %2. If Fahrkontor is still running there in this folder, the two must not work at the same time.<byte value="xd"/>
Start anyway?</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Relocation</name>
    <message>
        <source>Diese Einträge in %1 sind keine Routen und bleiben dort:<byte value="xd"/>
%2</source>
        <translation>These entries in %1 are not routes and stay there:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Es wurden noch keine Daten Aktualisiert.</source>
        <translation>No data has been updated yet.</translation>
    </message>
    <message>
        <source>Routen auslagern</source>
        <translation>Move routes out</translation>
    </message>
    <message>
        <source>Sollen alle Routen ausgelagert werden ?</source>
        <translation>Move all routes out of the simulator?</translation>
    </message>
    <message>
        <source>Routen Einlagern</source>
        <translation>Move routes back in</translation>
    </message>
    <message>
        <source>Sollen alle Routen wieder eingelagert werden ?</source>
        <translation>Move all routes back into the simulator?</translation>
    </message>
    <message>
        <source>Bewegung fehlgeschlagen<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Was bis dahin verschoben wurde, liegt in %2, alles andere noch in %3.</source>
        <translation>Moving failed<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
What was moved until then is in %2, everything else still in %3.</translation>
    </message>
    <message>
        <source>Alle Routen erfolgreich ausgelagert !</source>
        <translation>All routes moved out successfully!</translation>
    </message>
    <message>
        <source>Alle Routen erfolgreich eingelagert !</source>
        <translation>All routes moved back in successfully!</translation>
    </message>
    <message>
        <source>Diese Ordner in %1 sind unvollständige Routen: Ein abgebrochenes Verschieben hat sie nur zum Teil kopiert, ihnen fehlt die RouteProperties.xml. Sie bleiben dort, damit keine halbe Route in den Simulator kommt und keine Datei verloren geht. Die ganze Route liegt meist noch in %2; ist sie dort vollständig, kann der Ordner hier gelöscht werden:<byte value="xd"/>
%3</source>
        <translation>These folders in %1 are incomplete routes: a move that was stopped copied them only in part, and they lack their RouteProperties.xml. They stay there, so that no half route gets into the simulator and no file is lost. The whole route usually still lies in %2; if it is complete there, the folder here can be deleted:<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Die Routen wurden nicht ganz ausgelagert.<byte value="xd"/>
Für diese Dateien wurde &quot;Nein&quot; gewählt: Sie liegen weiter in %1, die Dateien gleichen Namens in %2 sind unverändert. Ihre Routen liegen damit teils in beiden Ordnern:<byte value="xd"/>
%3</source>
        <translation>The routes were not moved out completely.<byte value="xd"/>
For these files &quot;Nein&quot; (no) was chosen: they still lie in %1, and the files of the same name in %2 are unchanged. Their routes therefore lie partly in both folders:<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>Die Routen wurden nicht ganz eingelagert.<byte value="xd"/>
Für diese Dateien wurde &quot;Nein&quot; gewählt: Sie liegen weiter in %1, die Dateien gleichen Namens in %2 sind unverändert. Ihre Routen liegen damit teils in beiden Ordnern:<byte value="xd"/>
%3</source>
        <translation>The routes were not moved back completely.<byte value="xd"/>
For these files &quot;Nein&quot; (no) was chosen: they still lie in %1, and the files of the same name in %2 are unchanged. Their routes therefore lie partly in both folders:<byte value="xd"/>
%3</translation>
    </message>
</context>
<context>
    <name>RouteFiles</name>
    <message>
        <source>(HTML-Datei in %1)</source>
        <translation>(HTML file in %1)</translation>
    </message>
</context>
<context>
    <name>RouteOutFolder</name>
    <message>
        <source>Es ist noch kein Ordner für ausgelagerte Routen eingestellt.<byte value="xd"/>
Bitte zuerst in der Konfiguration einen Ordner angeben.</source>
        <translation>No folder for moved-out routes is set yet.<byte value="xd"/>
Please enter a folder in the configuration first.</translation>
    </message>
    <message>
        <source>Der Ordner für ausgelagerte Routen &quot;%1&quot; ist nicht mit vollständigem Pfad angegeben (z. B. D:\RoutesOut\).<byte value="xd"/>
Bitte in der Konfiguration den ganzen Pfad angeben.</source>
        <translation>The folder for moved-out routes &quot;%1&quot; is not given as a full path (e.g. D:\RoutesOut\).<byte value="xd"/>
Please enter the full path in the configuration.</translation>
    </message>
    <message>
        <source>Der Ordner des Simulators &quot;%1&quot; ist nicht mit vollständigem Pfad angegeben.<byte value="xd"/>
Bitte in der Konfiguration den ganzen Pfad zum TS angeben.</source>
        <translation>The simulator folder &quot;%1&quot; is not given as a full path.<byte value="xd"/>
Please enter the full path to TS in the configuration.</translation>
    </message>
    <message>
        <source>Der Ordner für ausgelagerte Routen darf nicht im Routenordner oder sonst im Ordner des Simulators liegen und ihn nicht enthalten.<byte value="xd"/>
Bitte in der Konfiguration einen anderen Ordner angeben.</source>
        <translation>The folder for moved-out routes must not lie in the routes folder or anywhere else in the simulator folder, nor contain it.<byte value="xd"/>
Please enter another folder in the configuration.</translation>
    </message>
    <message>
        <source>Der Ordner für ausgelagerte Routen darf nicht im Ordner des Fahrkontors liegen und ihn nicht enthalten (dort liegen die Datenbank und ihre Sicherung).<byte value="xd"/>
Bitte in der Konfiguration einen anderen Ordner angeben.</source>
        <translation>The folder for moved-out routes must not lie in Fahrkontor&apos;s folder nor contain it (the database and its backup are kept there).<byte value="xd"/>
Please enter another folder in the configuration.</translation>
    </message>
    <message>
        <source>Der Ordner für ausgelagerte Routen &quot;%1&quot; oder der Ordner des Simulators &quot;%2&quot; bezeichnet auf diesem Rechner keinen vollständigen Pfad.<byte value="xd"/>
Bitte in der Konfiguration die ganzen Pfade angeben.</source>
        <translation>The folder for moved-out routes &quot;%1&quot; or the simulator folder &quot;%2&quot; is not a full path on this computer.<byte value="xd"/>
Please enter the full paths in the configuration.</translation>
    </message>
    <message>
        <source>Der Ordner für ausgelagerte Routen &quot;%1&quot; und der Routenordner des Simulators sind auf anderem Weg (über einen Verweis oder eine zweite Einbindung) derselbe Ordner oder liegen ineinander: Der Routenordner liegt in Wirklichkeit in %2.<byte value="xd"/>
Die Routen würden in sich selbst verschoben oder kämen nicht mehr zurück. Bitte in der Konfiguration einen anderen Ordner angeben.</source>
        <translation>The folder for moved-out routes &quot;%1&quot; and the simulator&apos;s route folder are the same folder reached another way (through a link or a second mount), or one lies inside the other: the route folder really lies at %2.<byte value="xd"/>
The routes would be moved into themselves or could not come back. Please choose another folder in the configuration.</translation>
    </message>
    <message>
        <source>RouteOut ist nicht erreichbar: %1<byte value="xd"/>
Der Ordner darüber fehlt; liegt er auf einem Laufwerk, das gerade nicht angeschlossen ist? Bitte das Laufwerk anschließen oder in der Konfiguration einen anderen Ordner angeben.</source>
        <translation>RouteOut cannot be reached: %1<byte value="xd"/>
The folder above it is missing; does it lie on a drive that is not connected right now? Please connect the drive or choose another folder in the configuration.</translation>
    </message>
    <message numerus="yes">
        <source>und %n weitere</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouteQueries</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SafeCopy</name>
    <message>
        <source>%1 kann nicht gelesen werden: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 kann nicht angelegt werden: %2</source>
        <translation>%1 cannot be created: %2</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1 kann nicht auf die Platte geschrieben werden: %2</source>
        <translation>%1 cannot be flushed to the disk: %2</translation>
    </message>
</context>
<context>
    <name>ScanRun</name>
    <message>
        <source>Strecken werden gelesen...</source>
        <translation>Reading routes...</translation>
    </message>
    <message>
        <source>Aufgaben der Strecken werden gelesen...</source>
        <translation>Reading the scenarios of the routes...</translation>
    </message>
    <message>
        <source>Alle Strecken wurden aktualisiert !</source>
        <translation>All routes have been updated!</translation>
    </message>
    <message numerus="yes">
        <source>Es wurden %n Strecken nicht beachtet, da sie keine RoutenProperties.xml enthalten! Siehe ERRORLOG.TXT</source>
        <translation>
            <numerusform>%n route was skipped because it has no RouteProperties.xml! See ERRORLOG.TXT</numerusform>
            <numerusform>%n routes were skipped because they have no RouteProperties.xml! See ERRORLOG.TXT</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Ergebnisse aus dem TS konnten nicht gespeichert werden:<byte value="xd"/>
%1</source>
        <translation>The results from TS could not be stored:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Die Fahrzeuge konnten nicht geprüft werden:<byte value="xd"/>
%1</source>
        <translation>The rolling stock could not be checked:<byte value="xd"/>
%1</translation>
    </message>
    <message numerus="yes">
        <source>Es wurden %n Ordner übergangen, deren Name nicht verwendet werden kann! Siehe ERRORLOG.TXT</source>
        <translation>
            <numerusform>%n folder was passed over because its name cannot be used! See ERRORLOG.TXT</numerusform>
            <numerusform>%n folders were passed over because their names cannot be used! See ERRORLOG.TXT</numerusform>
        </translation>
    </message>
    <message>
        <source>Es befinden sich keine Routen im Railworks Routenverzeichniss !<byte value="xd"/>
Sind alle Routen ausgelagert ?</source>
        <translation>There are no routes in the RailWorks routes folder!<byte value="xd"/>
Are all routes moved out?</translation>
    </message>
</context>
<context>
    <name>SimulatorResultText</name>
    <message>
        <source>Im TS: erfolgreich abgeschlossen</source>
        <translation>In TS: completed successfully</translation>
    </message>
    <message>
        <source>%1 Punkt</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 Punkte</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 Medaille</source>
        <translation>%1 medal</translation>
    </message>
    <message>
        <source>%1 Medaillen</source>
        <translation>%1 medals</translation>
    </message>
    <message>
        <source>Im TS: nicht bestanden</source>
        <translation>In TS: failed</translation>
    </message>
    <message>
        <source>Im TS: noch nicht abgeschlossen</source>
        <translation>In TS: not completed yet</translation>
    </message>
    <message>
        <source>Im TS zuletzt gespeichert: %1</source>
        <translation>Last saved in TS: %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Keine Datenbank gefunden. Datenbank wird erstellt...</source>
        <translation>No database found. Creating the database...</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei kann nicht bereitgestellt werden; das Programm startet ohne sie.<byte value="xd"/>
</source>
        <translation>The backup file cannot be made ready; the program starts without it.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>Statistik</name>
    <message>
        <source>Letztes Backup: %1</source>
        <translation>Last backup: %1</translation>
    </message>
    <message>
        <source>Aktuell werden %1 Strecken und %2 Aufgaben verwaltet !</source>
        <translation>Currently managing %1 routes and %2 scenarios!</translation>
    </message>
    <message>
        <source>%1 Aufgabe mit fehlenden Fahrzeugen</source>
        <translation>%1 scenario with missing rolling stock</translation>
    </message>
    <message>
        <source>%1 Aufgaben mit fehlenden Fahrzeugen</source>
        <translation>%1 scenarios with missing rolling stock</translation>
    </message>
    <message>
        <source>Aufgaben im Fahrplan:<byte value="xd"/>
%1<byte value="xd"/>
Gesamtfahrzeit:<byte value="xd"/>
%2 Stunden<byte value="xd"/>
%3 Minuten</source>
        <translation>Scenarios in the timetable:<byte value="xd"/>
%1<byte value="xd"/>
Total driving time:<byte value="xd"/>
%2 hours<byte value="xd"/>
%3 minutes</translation>
    </message>
    <message>
        <source>Es befinden <byte value="xd"/>
sich noch keine <byte value="xd"/>
 Aufgaben im Fahrplan</source>
        <translation>There are <byte value="xd"/>
no scenarios <byte value="xd"/>
in the timetable yet</translation>
    </message>
    <message>
        <source>Aufgaben abgeschlossen:<byte value="xd"/>
%1<byte value="xd"/>
Gesamtfahrzeit:<byte value="xd"/>
%2 Stunden<byte value="xd"/>
%3 Minuten</source>
        <translation>Scenarios completed:<byte value="xd"/>
%1<byte value="xd"/>
Total driving time:<byte value="xd"/>
%2 hours<byte value="xd"/>
%3 minutes</translation>
    </message>
    <message>
        <source>Du bist <byte value="xd"/>
noch keine<byte value="xd"/>
Aufgabe gefahren.</source>
        <translation>You have not<byte value="xd"/>
driven any<byte value="xd"/>
scenario yet.</translation>
    </message>
    <message numerus="yes">
        <source>Es ist/sind %n<byte value="xd"/>
Aufgabe(n) zur<byte value="xd"/>
Bearbeitung vorgemerkt.</source>
        <translation>
            <numerusform>%n scenario<byte value="xd"/>
is bookmarked<byte value="xd"/>
for later.</numerusform>
            <numerusform>%n scenarios<byte value="xd"/>
are bookmarked<byte value="xd"/>
for later.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es befinden sich %n Loks<byte value="xd"/>
im Lokschuppen.</source>
        <translation>
            <numerusform>There is %n loco<byte value="xd"/>
in the loco shed.</numerusform>
            <numerusform>There are %n locos<byte value="xd"/>
in the loco shed.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die letzte Fahrt war am<byte value="xd"/>
%1</source>
        <translation>The last run was on<byte value="xd"/>
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n Stunden</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es ist/sind %n Routen <byte value="xd"/>
</source>
        <translation>
            <numerusform>New in the database:<byte value="xd"/>
%n route<byte value="xd"/>
</numerusform>
            <numerusform>New in the database:<byte value="xd"/>
%n routes<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mit %n Aufgaben <byte value="xd"/>
 neu in der Datenbank.</source>
        <translation>
            <numerusform>with %n scenario.</numerusform>
            <numerusform>with %n scenarios.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusListen</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>StatusWindowParts</name>
    <message>
        <source>Die Liste ist leer !</source>
        <translation>The list is empty!</translation>
    </message>
    <message>
        <source>Erledigt</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Es muss mindestens ein Eintrag ausgewählt sein !</source>
        <translation>At least one entry must be ticked!</translation>
    </message>
</context>
<context>
    <name>SteamStart</name>
    <message>
        <source>Der Train Simulator läuft unter Linux über Steam, aber Steam wurde nicht gefunden.<byte value="xd"/>
Bitte Steam installieren oder den Train Simulator in Steam starten.</source>
        <translation>On Linux, Train Simulator runs through Steam, but Steam was not found.<byte value="xd"/>
Please install Steam or start Train Simulator in Steam.</translation>
    </message>
</context>
<context>
    <name>StockCheck</name>
    <message>
        <source>Fahrzeuge werden geprüft...</source>
        <translation>Checking rolling stock...</translation>
    </message>
</context>
<context>
    <name>StockText</name>
    <message>
        <source>Fahrzeuge: nicht geprüft</source>
        <translation>Rolling stock: not checked</translation>
    </message>
    <message>
        <source>Fahrzeuge: vollständig</source>
        <translation>Rolling stock: complete</translation>
    </message>
    <message>
        <source>Es fehlt 1 Fahrzeug</source>
        <translation>1 vehicle is missing</translation>
    </message>
    <message>
        <source>Es fehlen %1 Fahrzeuge</source>
        <translation>%1 vehicles are missing</translation>
    </message>
    <message>
        <source>, davon die Lok des Spielers</source>
        <translation>, among them the player&apos;s loco</translation>
    </message>
    <message>
        <source>Fahrzeuge: unbekannt</source>
        <translation>Rolling stock: unknown</translation>
    </message>
    <message>
        <source> (Zug des Spielers)</source>
        <translation> (player&apos;s train)</translation>
    </message>
</context>
<context>
    <name>StoredValue</name>
    <message>
        <source>Karriere</source>
        <translation>Career</translation>
    </message>
    <message>
        <source>Standardaufgabe</source>
        <translation>Standard scenario</translation>
    </message>
    <message>
        <source>Standard mit Fahrplan</source>
        <translation>Standard with timetable</translation>
    </message>
    <message>
        <source>Frühling</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Sommer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Herbst</source>
        <translation>Autumn</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>Klar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Bedeckt</source>
        <translation>Overcast</translation>
    </message>
    <message>
        <source>Stürmisch</source>
        <translation>Stormy</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Bewölkt</source>
        <translation>Cloudy</translation>
    </message>
    <message>
        <source>Schlecht</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>Thunderstorm</translation>
    </message>
    <message>
        <source>Wechselhaft</source>
        <translation>Changeable</translation>
    </message>
    <message>
        <source>Windig</source>
        <translation>Windy</translation>
    </message>
    <message>
        <source>Dampflok</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Electric</translation>
    </message>
    <message>
        <source>Nicht definiert</source>
        <translation>Not defined</translation>
    </message>
</context>
<context>
    <name>SwapRun</name>
    <message>
        <source>Keine Aufgabe braucht %1.</source>
        <translation>No scenario needs %1.</translation>
    </message>
    <message>
        <source>In allen Aufgaben tauschen</source>
        <translation>Swap in all scenarios</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
wird in %2 Aufgabe(n) ersetzt durch<byte value="xd"/>
%3<byte value="xd"/>
Wirklich?</source>
        <translation>%1<byte value="xd"/>
will be replaced in %2 scenario(s) by<byte value="xd"/>
%3<byte value="xd"/>
Really?</translation>
    </message>
    <message>
        <source>Der Tausch ist fehlgeschlagen.<byte value="xd"/>
</source>
        <translation>The swap failed.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Der Tausch ist fehlgeschlagen, keine Aufgabe wurde geändert.<byte value="xd"/>
</source>
        <translation>The swap failed, no scenario was changed.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 Fahrzeug(e) in %2 Aufgabe(n) getauscht.</source>
        <translation>%1 vehicle(s) swapped in %2 scenario(s).</translation>
    </message>
    <message>
        <source>Gepackt war die Scenario.bin von %1; die geänderte liegt nun ungepackt neben dem Archiv.</source>
        <translation>The Scenario.bin of %1 was packed; the changed one now lies unpacked beside the archive.</translation>
    </message>
    <message>
        <source>Die Tauschregel konnte nicht gespeichert werden: </source>
        <translation>The swap rule could not be saved: </translation>
    </message>
    <message>
        <source>Tausch rückgängig</source>
        <translation>Undo swap</translation>
    </message>
    <message>
        <source>Die Datei wurde seit dem Tausch geändert. Trotzdem die Originale zurückholen?</source>
        <translation>The file was changed since the swap. Bring back the originals all the same?</translation>
    </message>
    <message>
        <source>Der Tausch konnte nicht rückgängig gemacht werden.<byte value="xd"/>
</source>
        <translation>The swap could not be undone.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Der Tausch ist rückgängig gemacht.</source>
        <translation>The swap is undone.</translation>
    </message>
    <message>
        <source>Für diese Aufgabe gibt es keinen Tausch, der rückgängig gemacht werden könnte.</source>
        <translation>This scenario has no swap that could be undone.</translation>
    </message>
</context>
<context>
    <name>TFrmAbgeschlossene</name>
    <message>
        <source>Abgeschlossene Aufgaben</source>
        <translation>Completed scenarios</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Spielerlok</source>
        <translation>Player loco</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFrmAufgabeBearbeiten</name>
    <message>
        <source>Aufgabe Bearbeiten</source>
        <translation>Edit scenario</translation>
    </message>
    <message>
        <source>Aufgabe bearbeiten</source>
        <translation>Edit scenario</translation>
    </message>
    <message>
        <source>Name der Aufgabe</source>
        <translation>Scenario name</translation>
    </message>
    <message>
        <source>AufgabenNummer</source>
        <translation>Scenario number</translation>
    </message>
    <message>
        <source>Route Ausgelagert !</source>
        <translation>Route moved out!</translation>
    </message>
    <message>
        <source>Route: </source>
        <translation>Route: </translation>
    </message>
    <message>
        <source>Routen Nr.:</source>
        <translation>Route no.:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Einweisung:</source>
        <translation>Briefing:</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Startpunkt:</source>
        <translation>Start location:</translation>
    </message>
    <message>
        <source>Lok:</source>
        <translation>Loco:</translation>
    </message>
    <message>
        <source>Aufgaben-Art:</source>
        <translation>Scenario type:</translation>
    </message>
    <message>
        <source>Aufgabendatum:</source>
        <translation>Scenario date:</translation>
    </message>
    <message>
        <source>Jahreszeit:</source>
        <translation>Season:</translation>
    </message>
    <message>
        <source>Wetter: </source>
        <translation>Weather: </translation>
    </message>
    <message>
        <source>Aufgabendauer:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Startzeit:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Eigene Bewertung:</source>
        <translation>Own rating:</translation>
    </message>
    <message>
        <source>Datensatz zuletzt aktualisiert:</source>
        <translation>Record last updated:</translation>
    </message>
    <message>
        <source>Im Fahrplan:</source>
        <translation>In timetable:</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Aufgabe abgeschlossen</source>
        <translation>Scenario completed</translation>
    </message>
    <message>
        <source>Für spätere Bearbeitung vormerken</source>
        <translation>Bookmark for later</translation>
    </message>
    <message>
        <source>Aus dem TS übernehmen</source>
        <translation>Take over from TS</translation>
    </message>
    <message>
        <source>Die im TS erfolgreich abgeschlossene Aufgabe als abgeschlossen markieren</source>
        <translation>Mark the scenario completed successfully in TS as completed</translation>
    </message>
    <message>
        <source>Ob alle Loks und Wagen dieser Aufgabe installiert sind</source>
        <translation>Whether all locos and wagons of this scenario are installed</translation>
    </message>
    <message>
        <source>Fehlende Fahrzeuge</source>
        <translation>Missing rolling stock</translation>
    </message>
    <message>
        <source>Was zu installieren ist, nach Anbieter und Produkt</source>
        <translation>What to install, by provider and product</translation>
    </message>
    <message>
        <source>Liste kopieren</source>
        <translation>Copy list</translation>
    </message>
    <message>
        <source>Die Liste der fehlenden Fahrzeuge in die Zwischenablage kopieren</source>
        <translation>Copy the list of missing rolling stock to the clipboard</translation>
    </message>
    <message>
        <source>Diese Aufgabe spielen</source>
        <translation>Play this scenario</translation>
    </message>
    <message>
        <source>Edit XML</source>
        <translation>Edit XML</translation>
    </message>
    <message>
        <source>ScenarioProperties.xml bearbeiten</source>
        <translation>Edit ScenarioProperties.xml</translation>
    </message>
    <message>
        <source>ScenarioProperties.xml editieren</source>
        <translation>Edit ScenarioProperties.xml</translation>
    </message>
    <message>
        <source>Anleitung Loktausch</source>
        <translation>How to swap the loco</translation>
    </message>
    <message>
        <source>Aufgabe Löschen</source>
        <translation>Delete scenario</translation>
    </message>
    <message>
        <source>Lok-Information</source>
        <translation>Loco information</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Änderungen speichern ?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Aufgabe löschen</source>
        <translation>Delete scenario</translation>
    </message>
    <message>
        <source>Bist Du Dir sicher ?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Aufgabe wurde als gelöscht markiert und wird nie wieder erscheinen</source>
        <translation>The scenario has been marked as deleted and will never appear again</translation>
    </message>
    <message>
        <source>Um die Lok in Deiner Aufgabe zu tauschen, erstellst Du 
erst eine Kopie von der Aufgabe im TS. (Aufgabe Klonen).

Wähle diese Aufgabe aus und bearbeite sie im TS. Suche Deine 
Lok und tausche sie aus.

Vergiss nicht den Fahrplan auf die neue Lok zu bewegen und 
lösche die alte Lok.

Schließe den TS. 

Im Fahrkontor must Du nun ein Datenbank Update 
vornehmen und die Aufgabe mit der geänderten Lok erscheint 
in &quot;Was ist neu&quot;.</source>
        <translation>To swap the loco in your scenario, first make a copy 
of the scenario in TS (clone the scenario).

Choose this copy and edit it in TS. Find your 
loco and swap it.

Do not forget to move the timetable to the new loco and 
delete the old loco.

Close TS.

In Fahrkontor, now run a database update 
and the scenario with the changed loco appears 
in &quot;What&apos;s new&quot;.</translation>
    </message>
    <message>
        <source>Tauschen...</source>
        <translation>Swap...</translation>
    </message>
    <message>
        <source>Das fehlende Fahrzeug, auf dem die Schreibmarke steht, durch ein installiertes ersetzen</source>
        <translation>Replace the missing vehicle on the cursor&apos;s line by an installed one</translation>
    </message>
    <message>
        <source>Tausch rückgängig</source>
        <translation>Undo swap</translation>
    </message>
    <message>
        <source>Die Dateien dieser Aufgabe vor dem letzten Tausch zurückholen</source>
        <translation>Bring back this scenario&apos;s files as they were before the last swap</translation>
    </message>
</context>
<context>
    <name>TFrmAufgaben</name>
    <message>
        <source>Aufgaben</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>Aufgabe finden</source>
        <translation>Find scenario</translation>
    </message>
    <message>
        <source>Auswahl einschränken:</source>
        <translation>Narrow down:</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Dauer der Aufgabe</source>
        <translation>Scenario duration</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Diverse Einschränkungen</source>
        <translation>Other filters</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Lokkategorie</source>
        <translation>Loco category</translation>
    </message>
    <message>
        <source>Einschränkungen aufheben</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Name der Aufgabe soll enthalten:</source>
        <translation>Scenario name contains:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Name der Aufgabe</source>
        <translation>Scenario name</translation>
    </message>
    <message>
        <source>Name der Route:</source>
        <translation>Route name:</translation>
    </message>
    <message>
        <source>Aufgaben Nr:</source>
        <translation>Scenario no.:</translation>
    </message>
    <message>
        <source>Routen Nr:</source>
        <translation>Route no.:</translation>
    </message>
    <message>
        <source>Aufgabenart:</source>
        <translation>Scenario type:</translation>
    </message>
    <message>
        <source>Aufgabendauer:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Startzeit:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>hrs</translation>
    </message>
    <message>
        <source>Im Fahrplan :</source>
        <translation>In timetable:</translation>
    </message>
    <message>
        <source>Aufgabe abgeschlossen:</source>
        <translation>Scenario completed:</translation>
    </message>
    <message>
        <source>Vorgemerkt:</source>
        <translation>Bookmarked:</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Ausgelagert:</source>
        <translation>Moved out:</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Ob alle Loks und Wagen dieser Aufgabe installiert sind</source>
        <translation>Whether all locos and wagons of this scenario are installed</translation>
    </message>
    <message>
        <source>Alle übernehmen</source>
        <translation>Take over all</translation>
    </message>
    <message>
        <source>Alle gefundenen Aufgaben als abgeschlossen markieren</source>
        <translation>Mark all scenarios found as completed</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Alle gefundenen Aufgaben sind bereits als abgeschlossen markiert.</source>
        <translation>All scenarios found are already marked as completed.</translation>
    </message>
    <message numerus="yes">
        <source>%n Aufgaben als abgeschlossen markieren?</source>
        <translation>
            <numerusform>Mark %n scenario as completed?</numerusform>
            <numerusform>Mark %n scenarios as completed?</numerusform>
        </translation>
    </message>
    <message>
        <source>Lok</source>
        <translation>Loco</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFrmAufgabenZurLok</name>
    <message>
        <source>Aufgaben zur Lok</source>
        <translation>Scenarios of the loco</translation>
    </message>
    <message>
        <source>Name der Lok</source>
        <translation>Loco name</translation>
    </message>
    <message>
        <source>LokProvider: </source>
        <translation>Loco provider: </translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Routenname</source>
        <translation>Route name</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
</context>
<context>
    <name>TFrmFahrplan</name>
    <message>
        <source>Fahrplan</source>
        <translation>Timetable</translation>
    </message>
    <message>
        <source>Mein Fahrplan</source>
        <translation>My timetable</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Spielerlok</source>
        <translation>Player loco</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Aufgenommen</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Jetzt Fahren</source>
        <translation>Drive now</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFrmImageList</name>
    <message>
        <source>Kein Routenbild vorhanden</source>
        <translation>No route picture</translation>
    </message>
    <message>
        <source>Kein Lokbild vorhanden</source>
        <translation>No loco picture</translation>
    </message>
    <message>
        <source>Defekte PNG-Datei !</source>
        <translation>Damaged PNG file!</translation>
    </message>
    <message>
        <source>Das Routenbild aus dem Ordner RouteInformation kann erst angezeigt werden, wenn die PNG-Datei repariert ist.</source>
        <translation>The route picture from the folder RouteInformation can be shown once the PNG file is repaired.</translation>
    </message>
</context>
<context>
    <name>TFrmKonfig</name>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Festplattenpfade</source>
        <translation>Folders and programs</translation>
    </message>
    <message>
        <source>Hier bitte den kompletten Pfad zum TS inclusive &quot;.exe&quot; eingeben!</source>
        <translation>Please enter the full path to TS, including &quot;.exe&quot;!</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Train Simulator auf diesem Computer suchen</source>
        <translation>Search this computer for Train Simulator</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Hier bitte den Pfad für ausgelagerten Routen eingeben. Beispiel: (C:\TS\Content\RoutesOut\)</source>
        <translation>Please enter the folder for moved-out routes. Example: (C:\TS\Content\RoutesOut\)</translation>
    </message>
    <message>
        <source>(Hier können die nicht so begehrten Routen hinbewegt werden. Sie werden trotzdem vom Programm mitbehandelt)</source>
        <translation>(Routes you use less can be moved here. The program still handles them.)</translation>
    </message>
    <message>
        <source>Hier bitte den kompletten Pfad zum Texteditor inclusive &quot;.exe&quot; eingeben!</source>
        <translation>Please enter the full path to the text editor, including &quot;.exe&quot;!</translation>
    </message>
    <message>
        <source>Hier bitte den kompletten Pfad zum Bildbearbeitungsprogramm inclusive &quot;.exe&quot; eingeben!</source>
        <translation>Please enter the full path to the image editor, including &quot;.exe&quot;!</translation>
    </message>
    <message>
        <source>Hier bitte den kompletten Pfad zum PDF-Reader inclusive &quot;.exe&quot; eingeben!</source>
        <translation>Please enter the full path to the PDF reader, including &quot;.exe&quot;!</translation>
    </message>
    <message>
        <source>Hier bitte den kompletten Pfad zum HTML-Editor inclusive &quot;.exe&quot; eingeben!</source>
        <translation>Please enter the full path to the HTML editor, including &quot;.exe&quot;!</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Gefunden:</source>
        <translation>Found:</translation>
    </message>
    <message>
        <source>Auf diesem Computer gefundene Train Simulator</source>
        <translation>Train Simulator installations found on this computer</translation>
    </message>
    <message>
        <source>Die Sprache des Programms; sie wechselt beim nächsten Start.</source>
        <translation>The language of the program; it changes at the next start.</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Daten des Programms: </source>
        <translation>Program data: </translation>
    </message>
    <message>
        <source>Die Spracheinstellung konnte nicht in %1 gespeichert werden.</source>
        <translation>The language setting could not be saved in %1.</translation>
    </message>
    <message>
        <source>Die Sprache wechselt beim nächsten Start des Programms.</source>
        <translation>The language changes the next time the program starts.</translation>
    </message>
    <message>
        <source>Es wurde kein Train Simulator gefunden. Bitte den Pfad zur RailWorks.exe von Hand angeben.</source>
        <translation>No Train Simulator was found. Please enter the path to RailWorks.exe by hand.</translation>
    </message>
</context>
<context>
    <name>TFrmLokBearbeiten</name>
    <message>
        <source>FrmLokBearbeiten</source>
        <translation>Edit loco</translation>
    </message>
    <message>
        <source>Lok Bearbeiten</source>
        <translation>Edit loco</translation>
    </message>
    <message>
        <source>Lokname</source>
        <translation>Loco name</translation>
    </message>
    <message>
        <source>HTML-Pfad</source>
        <translation>HTML path</translation>
    </message>
    <message>
        <source>Muster: \Assets\DTG\Class101Pack01\RailVehicles\Electric\Class101\LocoInformation</source>
        <translation>Pattern: \Assets\DTG\Class101Pack01\RailVehicles\Electric\Class101\LocoInformation</translation>
    </message>
    <message>
        <source>PDF-Datei</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>LokInformation</source>
        <translation>Loco information</translation>
    </message>
    <message>
        <source>Handhabung</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Änderungen speichern ?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>PDF-Dateien|*.pdf</source>
        <translation>PDF files|*.pdf</translation>
    </message>
</context>
<context>
    <name>TFrmLokInfo</name>
    <message>
        <source>Lokinformation</source>
        <translation>Loco information</translation>
    </message>
    <message>
        <source>Lok Information</source>
        <translation>Loco information</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provider:</translation>
    </message>
    <message>
        <source>Lok Beschreibung</source>
        <translation>Loco description</translation>
    </message>
    <message>
        <source>Lok Manual</source>
        <translation>Loco manual</translation>
    </message>
    <message>
        <source>LokInformation</source>
        <translation>Loco information</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Handhabung</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Lok</source>
        <translation>Loco</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>gewählt !</source>
        <translation>selected!</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>QFrame#PanelLokInfo { background-color: #F4EEE0; }</source>
        <translation>QFrame#PanelLokInfo { background-color: #F4EEE0; }</translation>
    </message>
    <message>
        <source>QFrame#Panel20 { background-color: black; } QLabel { color: white; }</source>
        <translation>QFrame#Panel20 { background-color: black; } QLabel { color: white; }</translation>
    </message>
    <message>
        <source>Ich konnte leider keine Information finden !</source>
        <translation>Sorry, I could not find any information!</translation>
    </message>
    <message>
        <source>Leider kein</source>
        <translation>Sorry, no</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>Technische Daten:</source>
        <translation>Technical data:</translation>
    </message>
    <message>
        <source>Anzahl gebaut:</source>
        <translation>Number built:</translation>
    </message>
    <message>
        <source>Geweicht:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>Länge über Puffer:</source>
        <translation>Length over buffers:</translation>
    </message>
    <message>
        <source>Motorleistung:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Höchstgeschwindigkeit:</source>
        <translation>Top speed:</translation>
    </message>
    <message>
        <source>Hier sollte noch etwas Arbeit investiert werden !</source>
        <translation>Some more work should go in here!</translation>
    </message>
    <message>
        <source>Für diese Lok ist noch keine PDF definiert !</source>
        <translation>No PDF has been set for this loco yet!</translation>
    </message>
</context>
<context>
    <name>TFrmLokschuppen</name>
    <message>
        <source>Lokschuppen</source>
        <translation>Loco shed</translation>
    </message>
    <message>
        <source>Name der Lok soll enthalten:</source>
        <translation>Loco name contains:</translation>
    </message>
    <message>
        <source>Edit1</source>
        <translation>Edit1</translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provider:</translation>
    </message>
    <message>
        <source>Bitte Lok auswählen:</source>
        <translation>Please choose a loco:</translation>
    </message>
    <message>
        <source>Lok Beschreibung</source>
        <translation>Loco description</translation>
    </message>
    <message>
        <source>Lok PDF-Beschreibung</source>
        <translation>Loco PDF description</translation>
    </message>
    <message>
        <source>Bildpfad</source>
        <translation>Picture path</translation>
    </message>
    <message>
        <source>Lok Bearbeiten</source>
        <translation>Edit loco</translation>
    </message>
    <message>
        <source>Aufgaben zur Lok</source>
        <translation>Scenarios of the loco</translation>
    </message>
    <message>
        <source>Lok Manuale</source>
        <translation>Loco manuals</translation>
    </message>
    <message>
        <source>Manuale aktualisieren</source>
        <translation>Update manuals</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LokInformation</source>
        <translation>Loco information</translation>
    </message>
    <message>
        <source>QFrame { background-color: #F4EEE0; border: 1px solid #B8A888; }</source>
        <translation>QFrame { background-color: #F4EEE0; border: 1px solid #B8A888; }</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Handhabung</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Lok</source>
        <translation>Loco</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>gewählt !</source>
        <translation>selected!</translation>
    </message>
    <message>
        <source>QFrame#PanelLokInfo { background-color: #F4EEE0; }</source>
        <translation>QFrame#PanelLokInfo { background-color: #F4EEE0; }</translation>
    </message>
    <message>
        <source>QFrame#Panel20 { background-color: black; } QLabel { color: white; }</source>
        <translation>QFrame#Panel20 { background-color: black; } QLabel { color: white; }</translation>
    </message>
    <message>
        <source>Ich konnte leider keine Information finden !</source>
        <translation>Sorry, I could not find any information!</translation>
    </message>
    <message>
        <source>Leider kein</source>
        <translation>Sorry, no</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>Technische Daten:</source>
        <translation>Technical data:</translation>
    </message>
    <message>
        <source>Anzahl gebaut:</source>
        <translation>Number built:</translation>
    </message>
    <message>
        <source>Geweicht:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>Länge über Puffer:</source>
        <translation>Length over buffers:</translation>
    </message>
    <message>
        <source>Motorleistung:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Höchstgeschwindigkeit:</source>
        <translation>Top speed:</translation>
    </message>
    <message>
        <source>Hier sollte noch etwas Arbeit investiert werden !</source>
        <translation>Some more work should go in here!</translation>
    </message>
    <message>
        <source>QFrame#Panel9 { background-color: #FFF8E0; border: 2px solid #7A522E; }</source>
        <translation>QFrame#Panel9 { background-color: #FFF8E0; border: 2px solid #7A522E; }</translation>
    </message>
    <message>
        <source>Daten werden in die Datenbank eingetragen, bitte warten...</source>
        <translation>Entering the data into the database, please wait...</translation>
    </message>
    <message>
        <source>Bitte erst eine Lok auswählen !</source>
        <translation>Please select a loco first!</translation>
    </message>
    <message>
        <source>Bildpfad ist in der Zwischenablage
<byte value="xd"/>Bildgröße 256 x 128 als .PNG</source>
        <translation>The picture path is on the clipboard
<byte value="xd"/>Picture size 256 x 128 as .PNG</translation>
    </message>
    <message>
        <source>Für diese Lok ist noch keine PDF definiert !</source>
        <translation>No PDF has been set for this loco yet!</translation>
    </message>
    <message>
        <source>Daten Aktualisieren</source>
        <translation>Update data</translation>
    </message>
    <message>
        <source>Die PDFs werden nun Aktualisiert.<byte value="xd"/>
Weitermachen ?</source>
        <translation>The PDFs will now be updated.<byte value="xd"/>
Continue?</translation>
    </message>
    <message>
        <source>PDF-Liste aktualisiert !</source>
        <translation>PDF list updated!</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>Fahrkontor</source>
        <translation>Fahrkontor</translation>
    </message>
    <message>
        <source>Bitte zuerst die Festplattenpfade einstellen !</source>
        <translation>Please set the folders first!</translation>
    </message>
    <message>
        <source>Festplattenpfade</source>
        <translation>Folders and programs</translation>
    </message>
    <message>
        <source>Die letzte Fahrt war am</source>
        <translation>The last run was on</translation>
    </message>
    <message>
        <source>Letzte Aktualisierung</source>
        <translation>Last update</translation>
    </message>
    <message>
        <source>Datenbank aktualisieren</source>
        <translation>Update database</translation>
    </message>
    <message>
        <source>Datenbank aktualisieren !</source>
        <translation>Update database!</translation>
    </message>
    <message>
        <source>Eigene Daten Sichern</source>
        <translation>Back up own data</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Letztes Backup:</source>
        <translation>Last backup:</translation>
    </message>
    <message>
        <source>Keine Daten vorhanden !</source>
        <translation>No data available!</translation>
    </message>
    <message>
        <source>Lokschuppen</source>
        <translation>Loco shed</translation>
    </message>
    <message>
        <source>Routen und Aufgaben</source>
        <translation>Routes and scenarios</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>Fahrplan</source>
        <translation>Timetable</translation>
    </message>
    <message>
        <source>Abgeschlossene</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Was ist neu ?</source>
        <translation>What&apos;s new?</translation>
    </message>
    <message>
        <source>Vormerkungen</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Gelöschte Aufgaben</source>
        <translation>Deleted scenarios</translation>
    </message>
    <message>
        <source>Alle Routen Auslagern</source>
        <translation>Move all routes out</translation>
    </message>
    <message>
        <source>TS Starten</source>
        <translation>Start TS</translation>
    </message>
    <message>
        <source>Alle Routen Einlagern</source>
        <translation>Move all routes back in</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>sqlite.dll nicht vorhanden. Bitte in den Programmorder kopieren!</source>
        <translation>sqlite.dll is missing. Please copy it into the program folder!</translation>
    </message>
    <message>
        <source>Kein Eintrag</source>
        <translation>No entry</translation>
    </message>
</context>
<context>
    <name>TFrmMakeUndelete</name>
    <message>
        <source>Gelöschte Aufgaben wiederherstellen</source>
        <translation>Restore deleted scenarios</translation>
    </message>
    <message>
        <source>Doppelklick auf Aufgabe stellt sie wieder her oder löscht sie vom Datenträger</source>
        <translation>Double-click a scenario to restore it or delete it from the disk</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <source>Gelöscht</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Aufgabe löschen oder wiederherstellen ?</source>
        <translation>Delete or restore the scenario?</translation>
    </message>
    <message>
        <source>Aufgabe wiederherstellen ?</source>
        <translation>Restore the scenario?</translation>
    </message>
    <message>
        <source>Aufgabe wurde wieder hergestellt !</source>
        <translation>The scenario has been restored!</translation>
    </message>
    <message>
        <source>Aufgabe löschen ?</source>
        <translation>Delete the scenario?</translation>
    </message>
    <message>
        <source>Aufgabe vom Datenträger entfernen !</source>
        <translation>Remove the scenario from the disk!</translation>
    </message>
    <message>
        <source>Aufgabe löschen</source>
        <translation>Delete scenario</translation>
    </message>
    <message>
        <source>Aufgabe wirlich löschen ?</source>
        <translation>Really delete the scenario?</translation>
    </message>
</context>
<context>
    <name>TFrmPDF</name>
    <message>
        <source>Lok Anleitungen finden</source>
        <translation>Find loco manuals</translation>
    </message>
    <message>
        <source>Lok Anleitungen Finden</source>
        <translation>Find loco manuals</translation>
    </message>
    <message>
        <source>Lokname: </source>
        <translation>Loco name: </translation>
    </message>
    <message>
        <source>Name der Anleitung soll enthalten:</source>
        <translation>Manual name contains:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Diese PDF der LOK-PDF fest zuweisen</source>
        <translation>Assign this PDF to the loco for good</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFrmRouten</name>
    <message>
        <source>Routen mit Aufgaben</source>
        <translation>Routes with scenarios</translation>
    </message>
    <message>
        <source>Route ist Ausgelagert</source>
        <translation>Route is moved out</translation>
    </message>
    <message>
        <source>Name der Route soll enthalten:</source>
        <translation>Route name contains:</translation>
    </message>
    <message>
        <source>Suchen nach Routen Name:</source>
        <translation>Search by route name:</translation>
    </message>
    <message>
        <source>Suchen nach Routen Nummer:</source>
        <translation>Search by route number:</translation>
    </message>
    <message>
        <source>Name der Route</source>
        <translation>Route name</translation>
    </message>
    <message>
        <source>Routen Nr:</source>
        <translation>Route no.:</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Öffnet das Bildbearbeitungsprogramm mit dem aktuellem Routen-Bild</source>
        <translation>Opens the image editor with the current route picture</translation>
    </message>
    <message>
        <source>Öffnet den Editor mit Datei RouteProperties.xml</source>
        <translation>Opens the editor with the file RouteProperties.xml</translation>
    </message>
    <message>
        <source>HTML Info</source>
        <translation>HTML info</translation>
    </message>
    <message>
        <source>Streckenkarte</source>
        <translation>Route map</translation>
    </message>
    <message>
        <source>Aufgaben anzeigen</source>
        <translation>Show scenarios</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Leider habe ich keine Streckeninformation</source>
        <translation>Sorry, I have found no</translation>
    </message>
    <message>
        <source>gefunden !!</source>
        <translation>route information!!</translation>
    </message>
    <message>
        <source>Leider kein</source>
        <translation>Sorry, no</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>Streckeninformation:</source>
        <translation>Route information:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Spurweite:</source>
        <translation>Gauge:</translation>
    </message>
    <message>
        <source>Anvisierte Zeit:</source>
        <translation>Intended era:</translation>
    </message>
    <message>
        <source>Die Strecke:</source>
        <translation>The route:</translation>
    </message>
    <message>
        <source>Hier sollte noch etwas Arbeit investiert werden !</source>
        <translation>Some more work should go in here!</translation>
    </message>
    <message>
        <source>Routen Nr.:</source>
        <translation>Route no.:</translation>
    </message>
    <message>
        <source>Doppelklick auf der Aufgabe öffnet das Fenster Aufgabe Bearbeiten !</source>
        <translation>Double-click a scenario to open Edit scenario!</translation>
    </message>
    <message>
        <source>Zeige Aufgabe</source>
        <translation>Show scenario</translation>
    </message>
    <message numerus="yes">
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
        <source>Ich habe %n Route(n) Gefunden !</source>
        <translation>
            <numerusform>Found %n route!</numerusform>
            <numerusform>Found %n routes!</numerusform>
        </translation>
    </message>
    <message>
        <source>Aufgabename</source>
        <translation>Scenario name</translation>
    </message>
    <message>
        <source>Aufgabenummer</source>
        <translation>Scenario number</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Lok</source>
        <translation>Loco</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Bitte erst eine Strecke auswählen !</source>
        <translation>Please select a route first!</translation>
    </message>
    <message>
        <source>Streckenbild</source>
        <translation>Route map</translation>
    </message>
    <message>
        <source>Es gibt noch kein Bild der Streckenkarte !<byte value="xd"/>
Erstelle ein Bild der 2D - Karte der Strecke und speicher es als .jpg z.B. auf Deinem Desktop</source>
        <translation>There is no picture of the route map yet!<byte value="xd"/>
Make a picture of the route&apos;s 2D map and save it as .jpg, e.g. on your desktop</translation>
    </message>
    <message>
        <source>Bild muss mit .jpg enden, versuche es erneut !</source>
        <translation>The picture must end in .jpg, please try again!</translation>
    </message>
    <message>
        <source>Erfolgreich kopiert !</source>
        <translation>Copied successfully!</translation>
    </message>
    <message>
        <source>Kopieren des Bildes fehlgeschlagen</source>
        <translation>Copying the picture failed</translation>
    </message>
    <message>
        <source>Bitte eine Auswahl treffen !</source>
        <translation>Please make a selection!</translation>
    </message>
</context>
<context>
    <name>TFrmTausch</name>
    <message>
        <source>Fahrzeug tauschen</source>
        <translation>Swap vehicle</translation>
    </message>
    <message>
        <source>Fehlendes Fahrzeug</source>
        <translation>Missing vehicle</translation>
    </message>
    <message>
        <source>Anbieter:</source>
        <translation>Provider:</translation>
    </message>
    <message>
        <source>Produkt:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Pfad:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Art:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>In dieser Aufgabe:</source>
        <translation>In this scenario:</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Anbieter, Produkt oder Pfad</source>
        <translation>Provider, product or path</translation>
    </message>
    <message>
        <source>Alle Anbieter durchsuchen</source>
        <translation>Search all providers</translation>
    </message>
    <message>
        <source>Auch die Fahrzeuge der anderen Anbieter zeigen</source>
        <translation>Also show the vehicles of the other providers</translation>
    </message>
    <message>
        <source>Anbieter</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Produkt</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Kein Bild</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>Nur diese Aufgabe</source>
        <translation>Only this scenario</translation>
    </message>
    <message>
        <source>In allen Aufgaben</source>
        <translation>In all scenarios</translation>
    </message>
    <message>
        <source>Tauschen</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Das fehlende Fahrzeug durch das gewählte ersetzen</source>
        <translation>Replace the missing vehicle by the chosen one</translation>
    </message>
    <message>
        <source>Tauschregeln:</source>
        <translation>Swap rules:</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Old</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Regel auf alle anwenden</source>
        <translation>Apply rule to all</translation>
    </message>
    <message>
        <source>Die gewählte Regel in allen Aufgaben anwenden, die das alte Fahrzeug brauchen</source>
        <translation>Apply the chosen rule in every scenario that needs the old vehicle</translation>
    </message>
    <message>
        <source>Regel löschen</source>
        <translation>Delete rule</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>(%1 Aufgabe(n) brauchen dieses Fahrzeug)</source>
        <translation>(%1 scenario(s) need this vehicle)</translation>
    </message>
    <message>
        <source>%1 passende Fahrzeuge; die anderen Anbieter werden durchsucht...</source>
        <translation>%1 matching vehicles; searching the other providers...</translation>
    </message>
    <message>
        <source>%1 passende Fahrzeuge</source>
        <translation>%1 matching vehicles</translation>
    </message>
    <message>
        <source>Bitte das Fahrzeug wählen, das an seine Stelle treten soll.</source>
        <translation>Please choose the vehicle that is to take its place.</translation>
    </message>
    <message>
        <source>Die Regel nennt kein Fahrzeug, wie eine Aufgabe es schreibt.</source>
        <translation>The rule names no vehicle the way a scenario writes one.</translation>
    </message>
    <message>
        <source>Die Regel<byte value="xd"/>
%1 → %2<byte value="xd"/>
löschen?</source>
        <translation>Delete the rule<byte value="xd"/>
%1 → %2<byte value="xd"/>
?</translation>
    </message>
    <message>
        <source>Fahrzeuge werden gesucht...</source>
        <translation>Searching vehicles...</translation>
    </message>
    <message>
        <source>%1 Fahrzeug(e), davon im Zug des Spielers</source>
        <translation>%1 vehicle(s), some in the player&apos;s train</translation>
    </message>
    <message>
        <source>%1 Fahrzeug(e), keins im Zug des Spielers</source>
        <translation>%1 vehicle(s), none in the player&apos;s train</translation>
    </message>
</context>
<context>
    <name>TFrmVormerkungen</name>
    <message>
        <source>Vormerkungen</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Vorgemerkte Aufgaben</source>
        <translation>Bookmarked scenarios</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Spielerlok</source>
        <translation>Player loco</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Vorgemerkt</source>
        <translation>Bookmarked</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Die Vormerkung der angehakten Aufgaben aufheben</source>
        <translation>Remove the bookmark from the ticked scenarios</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFrmWasNeu</name>
    <message>
        <source>Was ist neu</source>
        <translation>What&apos;s new</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Lok</source>
        <translation>Loco</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Scenario type</translation>
    </message>
    <message>
        <source>Angelegt</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Selektiere Vormerken</source>
        <translation>Bookmark selected</translation>
    </message>
    <message>
        <source>Die angehakten Aufgaben für später vormerken</source>
        <translation>Bookmark the ticked scenarios for later</translation>
    </message>
    <message>
        <source>Selektierte Löschen</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Die angehakten Aufgaben als gelöscht markieren</source>
        <translation>Mark the ticked scenarios as deleted</translation>
    </message>
    <message>
        <source>Selektierte sofort übernehmen</source>
        <translation>Accept selected now</translation>
    </message>
    <message>
        <source>Die angehakten Aufgaben ohne weitere Markierung übernehmen</source>
        <translation>Accept the ticked scenarios without a further mark</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aufgaben als gelöscht markieren !</source>
        <translation>Mark scenarios as deleted!</translation>
    </message>
    <message>
        <source>Jetzt diesen Status setzen ?</source>
        <translation>Set this status now?</translation>
    </message>
    <message>
        <source>Als gelöscht markierte Aufgaben findest Du in der Liste der gelöschten Aufgaben</source>
        <translation>You will find the scenarios marked as deleted in the list of deleted scenarios</translation>
    </message>
</context>
<context>
    <name>UpdateRun</name>
    <message>
        <source>Datenbank aktualisieren</source>
        <translation>Update database</translation>
    </message>
    <message>
        <source>Möchtest Du die Datenbank komplett NEU erstellen oder nur Updaten?</source>
        <translation>Do you want to build the database completely NEW or just update it?</translation>
    </message>
    <message>
        <source>Datenbank aktualisieren !</source>
        <translation>Update database!</translation>
    </message>
    <message>
        <source>Daten werden jetzt aktualisiert, das kann bei vielen Strecken einige Zeit dauern.<byte value="xd"/>
Daten jetzt aktualiesieren?</source>
        <translation>The data will now be updated; with many routes this can take a while.<byte value="xd"/>
Update the data now?</translation>
    </message>
    <message>
        <source>Datenbank erneuern !</source>
        <translation>Rebuild database!</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt gelöscht und komplett erneuert.<byte value="xd"/>
Die bisher gemachten Änderungen in den Aufgaben und Statistiken werden gelöscht<byte value="xd"/>
Das kann bei vielen Strecken einige Zeit dauern.</source>
        <translation>The database will now be deleted and completely rebuilt.<byte value="xd"/>
The changes made so far to scenarios and statistics will be deleted.<byte value="xd"/>
With many routes this can take a while.</translation>
    </message>
    <message>
        <source>Fehlerhafte Zeichen in XML-Datei !<byte value="xd"/>
Route: %1<byte value="xd"/>
Nachfolgende Meldung enthält Zeilennummer</source>
        <translation>Invalid characters in an XML file!<byte value="xd"/>
Route: %1<byte value="xd"/>
The following message gives the line number</translation>
    </message>
    <message>
        <source>Fehlerhafte Zeichen in XML-Datei !<byte value="xd"/>
Route: %1, Aufgabennummer: %2<byte value="xd"/>
Nachfolgende Meldung enthält Zeilennummer</source>
        <translation>Invalid characters in an XML file!<byte value="xd"/>
Route: %1, scenario number: %2<byte value="xd"/>
The following message gives the line number</translation>
    </message>
    <message>
        <source>Es wurden noch keine Festplattenpfade angegeben.</source>
        <translation>No folders have been set yet.</translation>
    </message>
</context>
<context>
    <name>VehicleSwap</name>
    <message>
        <source>Die neue Datei %1 weicht bei Byte %2 von der alten ab (%3), wo nichts geändert werden sollte.</source>
        <translation>The new file %1 differs from the old one at byte %2 (%3), where nothing was to change.</translation>
    </message>
    <message>
        <source>In der neuen Datei %1 nennt Fahrzeug %2 nicht den neuen Blueprint.</source>
        <translation>In the new file %1, vehicle %2 does not name the new blueprint.</translation>
    </message>
    <message>
        <source>Die neue Datei ist nicht lesbar: %1</source>
        <translation>The new file cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>XmlLoad</name>
    <message>
        <source>Nicht genügend Speicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Unbekannte Art von Tag</source>
        <translation>Unknown kind of tag</translation>
    </message>
    <message>
        <source>Fehlerhafte Verarbeitungsanweisung oder XML-Deklaration</source>
        <translation>Faulty processing instruction or XML declaration</translation>
    </message>
    <message>
        <source>Fehlerhafter Kommentar</source>
        <translation>Faulty comment</translation>
    </message>
    <message>
        <source>Fehlerhafter CDATA-Abschnitt</source>
        <translation>Faulty CDATA section</translation>
    </message>
    <message>
        <source>Fehlerhafte Dokumenttyp-Deklaration</source>
        <translation>Faulty document type declaration</translation>
    </message>
    <message>
        <source>Fehlerhafter Textinhalt</source>
        <translation>Faulty text content</translation>
    </message>
    <message>
        <source>Fehlerhaftes Start-Tag</source>
        <translation>Faulty start tag</translation>
    </message>
    <message>
        <source>Fehlerhaftes Attribut</source>
        <translation>Faulty attribute</translation>
    </message>
    <message>
        <source>Fehlerhaftes End-Tag</source>
        <translation>Faulty end tag</translation>
    </message>
    <message>
        <source>Unerwartetes Dateiende: nicht alle Elemente sind geschlossen</source>
        <translation>Unexpected end of file: not all elements are closed</translation>
    </message>
    <message>
        <source>Das End-Tag &apos;%1&apos; passt nicht zum Start-Tag</source>
        <translation>The end tag &apos;%1&apos; does not match the start tag</translation>
    </message>
    <message>
        <source>Die Datei enthält kein Element</source>
        <translation>The file contains no element</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Zeile: %1, Spalte: %2</source>
        <translation><byte value="xd"/>
Line: %1, column: %2</translation>
    </message>
    <message>
        <source>Nur ein Element der obersten Ebene ist zulässig (&apos;%1&apos;)</source>
        <translation>Only one top-level element is allowed (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>Text vor dem Element der obersten Ebene</source>
        <translation>Text before the top-level element</translation>
    </message>
    <message>
        <source>Text nach dem Element der obersten Ebene</source>
        <translation>Text after the top-level element</translation>
    </message>
    <message>
        <source>Ungültiger Verweis auf eine Entität</source>
        <translation>Invalid entity reference</translation>
    </message>
</context>
</TS>
