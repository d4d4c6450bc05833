<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>EntryText</name>
    <message>
        <location filename="../src/editor/document/EntryText.cpp" line="+16"/>
        <source>No entry selected</source>
        <translation>Keine Stufe gewählt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entry %1: X %2, Y %3, output %4 %</source>
        <translation>Stufe %1: X %2, Y %3, Leistung %4 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, breakpoint</source>
        <translation>, Stützpunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, not a breakpoint</source>
        <translation>, kein Stützpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, in the deadband</source>
        <translation>, in der Neutralzone</translation>
    </message>
</context>
<context>
    <name>ProfileReport</name>
    <message>
        <location filename="../src/editor/report/ProfileReport.cpp" line="+141"/>
        <source>Deadband: %1     Forward frequency: %2     Brake frequency: %3</source>
        <translation>Neutralzone: %1     Frequenz vorwärts: %2     Frequenz Bremse: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>     Background profile: the black bars</source>
        <translation>     Hintergrundprofil: die schwarzen Balken</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Throttle profile %1</source>
        <translation>Gasprofil %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Throttle profile: %1</source>
        <translation>Gasprofil: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not saved to a file</source>
        <translation>nicht in einer Datei gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+5"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Cannot make the report %1</source>
        <translation>Der Bericht %1 kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/editor/dialogs/About.cpp" line="+28"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Torvanic Speedo Programmer</source>
        <translation>Torvanic Speedo-Programmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commit %1</source>
        <translation>Commit %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © the Torvanic developers</source>
        <translation>© die Torvanic-Entwickler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCompareW</name>
    <message>
        <location filename="../src/editor/dialogs/CompareWnd.cpp" line="+37"/>
        <source>Compare with controller</source>
        <translation>Mit dem Regler vergleichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compare with the history entry</source>
        <translation>Mit dem Verlaufseintrag vergleichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The open profile in front, the entry&apos;s behind</source>
        <translation>Das geöffnete Profil vorn, das des Eintrags dahinter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The open profile in front, the controller&apos;s behind</source>
        <translation>Das geöffnete Profil vorn, das des Reglers dahinter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Entries that differ</source>
        <translation>Abweichende Stufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y here</source>
        <translation>Y hier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y on the controller</source>
        <translation>Y im Regler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y in the entry</source>
        <translation>Y im Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output here</source>
        <translation>Ausgang hier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output on the controller</source>
        <translation>Ausgang im Regler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output in the entry</source>
        <translation>Ausgang im Eintrag</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Open what the controller holds</source>
        <translation>Was der Regler enthält, ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Open the entry</source>
        <translation>Eintrag ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Write this profile</source>
        <translation>Dieses Profil &amp;schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Write anyway</source>
        <translation>Trotzdem &amp;schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The same</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One entry differs</source>
        <translation>Eine Stufe weicht ab</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n entries differ</source>
        <translation>
            <numerusform>%n Stufe weicht ab</numerusform>
            <numerusform>%n Stufen weichen ab</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deadband %1 here, %2 on the controller</source>
        <translation>Neutralzone %1 hier, %2 im Regler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>deadband %1 here, %2 in the entry</source>
        <translation>Neutralzone %1 hier, %2 im Eintrag</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>forward frequency %1 here, %2 in the entry</source>
        <translation>Frequenz vorwärts %1 hier, %2 im Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>forward frequency %1 here, %2 on the controller</source>
        <translation>Frequenz vorwärts %1 hier, %2 im Regler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brake frequency %1 here, %2 in the entry</source>
        <translation>Frequenz Bremse %1 hier, %2 im Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>brake frequency %1 here, %2 on the controller</source>
        <translation>Frequenz Bremse %1 hier, %2 im Regler</translation>
    </message>
</context>
<context>
    <name>TConnectionCheckW</name>
    <message>
        <location filename="../src/editor/dialogs/ConnectionCheckWnd.cpp" line="+16"/>
        <source>Connection check</source>
        <translation>Verbindungsprüfung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look on the other ports</source>
        <translation>An den anderen Anschlüssen suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <location filename="../src/editor/views/ControlPanel.cpp" line="+43"/>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fine Adjustment</source>
        <translation>Feineinstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Frequencies</source>
        <translation>Frequenzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fwd</source>
        <translation>Vor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Brk</source>
        <translation>Br.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deadband</source>
        <translation>Neutralzone</translation>
    </message>
</context>
<context>
    <name>TControllerCommands</name>
    <message>
        <location filename="../src/editor/commands/ControllerCommands.cpp" line="+40"/>
        <source>Read</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Verbindung prüfen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with controller...</source>
        <translation>Mit dem Regler vergleichen...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Port: %1</source>
        <translation>Anschluss: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another adapter has taken the name %1 (now %2): nothing was sent. Check the port list and try again.</source>
        <translation>Ein anderer Adapter hat jetzt den Namen %1 (nun %2): Es wurde nichts gesendet. Bitte die Anschlussliste prüfen und es erneut versuchen.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ESC connected</source>
        <translation>Regler verbunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <location line="+63"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+92"/>
        <source>ESC not connected</source>
        <translation>Regler nicht verbunden</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Read profile</source>
        <translation>Profil auslesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will overwrite the current forground profile. Continue?</source>
        <translation>Das aktuelle Vordergrundprofil wird überschrieben. Fortfahren?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>Auslesen fehlgeschlagen: Die Antworten des Reglers waren verstümmelt, daher wurde nichts übernommen. Bitte das Kabel prüfen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Auslesen fehlgeschlagen. Bitte die Anschlüsse des Reglers prüfen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This will overwrite the current profile in the ESC. Continue?</source>
        <translation>Das Profil im Regler wird überschrieben. Fortfahren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

The profile in the ESC is read into the history first.</source>
        <translation>

Das Profil im Regler wird vorher in den Verlauf ausgelesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Write profile</source>
        <translation>Profil schreiben</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Check and back up the controller first</source>
        <translation>Zuerst den Regler prüfen und sichern</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This program last read this ESC on %1 through %2.</source>
        <translation>Dieses Programm hat diesen Regler zuletzt am %1 über %2 ausgelesen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This program last wrote this ESC on %1 through %2.</source>
        <translation>Dieses Programm hat diesen Regler zuletzt am %1 über %2 beschrieben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It holds another profile now: it was changed elsewhere, or it is another ESC. Nothing was written.</source>
        <translation>Er enthält jetzt ein anderes Profil: Er wurde anderswo geändert, oder es ist ein anderer Regler. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+3"/>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Schreiben fehlgeschlagen: Die Antworten des Reglers waren verstümmelt. Bitte das Kabel prüfen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+1"/>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Schreiben fehlgeschlagen. Bitte die Anschlüsse des Reglers prüfen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history knew nothing of this ESC yet, so it was written without the check.</source>
        <translation>Der Verlauf kannte diesen Regler noch nicht, daher wurde ohne Prüfung geschrieben.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The controller answers on %1.</source>
        <translation>Der Regler antwortet an %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection check</source>
        <translation>Verbindungsprüfung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The controller answers on %1. Select this port?</source>
        <translation>Der Regler antwortet an %1. Diesen Anschluss wählen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The controller does not answer on the other listed ports either (%1).</source>
        <translation>Der Regler antwortet auch an den anderen aufgeführten Anschlüssen nicht (%1).</translation>
    </message>
</context>
<context>
    <name>TDiagramAccessible</name>
    <message>
        <location filename="../src/editor/diagram/DiagramAccessible.cpp" line="+33"/>
        <source>Throttle profile</source>
        <translation>Gasprofil</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <location filename="../src/editor/commands/DocumentCommands.cpp" line="+34"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show background</source>
        <translation>Hintergrund zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Curves</source>
        <translation>Kurven tauschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit Curve</source>
        <translation>Kurve anpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Form...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy profile</source>
        <translation>Profil kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste profile</source>
        <translation>Profil einfügen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Speed (*.spp)</source>
        <translation>Speed (*.spp)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 is damaged. %2
The default curve is shown in its place; the deadband and the frequencies are the file&apos;s.</source>
        <translation>Die Datei %1 ist beschädigt. %2
Stattdessen wird die Standardkurve angezeigt; Neutralzone und Frequenzen stammen aus der Datei.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to load profile from file %1</source>
        <translation>Profil konnte nicht aus der Datei %1 geladen werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Speedo (*.spp)</source>
        <translation>Speedo (*.spp)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The clipboard holds more than 1 MB of text, which is no profile; it was not pasted.</source>
        <translation>Die Zwischenablage enthält mehr als 1 MB Text, also kein Profil; er wurde nicht eingefügt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clipboard holds no profile.</source>
        <translation>Die Zwischenablage enthält kein Profil.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile on the clipboard is damaged. %1
The default curve is shown in its place; the deadband and the frequencies are the clipboard&apos;s.</source>
        <translation>Das Profil in der Zwischenablage ist beschädigt. %1
Stattdessen wird die Standardkurve angezeigt; Neutralzone und Frequenzen stammen aus der Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>THistoryCommands</name>
    <message>
        <location filename="../src/editor/commands/HistoryCommands.cpp" line="+21"/>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Verlauf|Aus dem Regler ausgelesene und in ihn geschriebene Profile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the controller before each Write</source>
        <translation>Regler vor jedem Schreiben auslesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup|Read the ESC&apos;s profile into the history before each Write</source>
        <translation>Sicherung|Vor jedem Schreiben das Profil des Reglers in den Verlauf auslesen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be kept: %1</source>
        <translation>Der Verlauf konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup read failed, so nothing was written: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Das Auslesen der Sicherung ist fehlgeschlagen, daher wurde nichts geschrieben: Die Antworten des Reglers waren verstümmelt. Bitte das Kabel prüfen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup read failed, so nothing was written. Upload failed. Please check ESC connections.</source>
        <translation>Das Auslesen der Sicherung ist fehlgeschlagen, daher wurde nichts geschrieben. Bitte die Anschlüsse des Reglers prüfen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup could not be kept in the history, so nothing was written: %1</source>
        <translation>Die Sicherung konnte nicht im Verlauf gespeichert werden, daher wurde nichts geschrieben: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+31"/>
        <source>Failed to load profile from file %1</source>
        <translation>Profil konnte nicht aus der Datei %1 geladen werden</translation>
    </message>
</context>
<context>
    <name>THistoryW</name>
    <message>
        <location filename="../src/editor/dialogs/HistoryWnd.cpp" line="+33"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The history is empty: no profile was read or written yet.</source>
        <translation>Der Verlauf ist leer: Es wurde noch kein Profil ausgelesen oder geschrieben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Profiles read from and written to the ESC, newest first:</source>
        <translation>&amp;Profile, aus dem Regler ausgelesen und in ihn geschrieben, neueste zuerst:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>History entries</source>
        <translation>Einträge des Verlaufs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open as &amp;background</source>
        <translation>Als &amp;Hintergrund öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Compare with the open profile</source>
        <translation>Mit dem geöffneten Profil &amp;vergleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show in file manager</source>
        <translation>Im Dateimanager &amp;zeigen</translation>
    </message>
</context>
<context>
    <name>TInfoDlg</name>
    <message>
        <location filename="../src/editor/dialogs/InfoWnd.cpp" line="+11"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>If no connection with speedo check cables and power 
connections. 

Is download cable rotated right?</source>
        <translation>Ohne Verbindung zum Regler Kabel und Stromanschlüsse 
prüfen. 

Ist das Programmierkabel richtig herum eingesteckt?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/editor/Main.cpp" line="+72"/>
        <source>New|Create new curve</source>
        <translation>Neu|Neue Kurve anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+139"/>
        <source>Open|Opens an existing file</source>
        <translation>Öffnen|Öffnet eine vorhandene Datei</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+139"/>
        <source>Save|Save to file</source>
        <translation>Speichern|In Datei speichern</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Show background curve</source>
        <translation>Hintergrundkurve zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange forground and background curves</source>
        <translation>Vordergrund- und Hintergrundkurve tauschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+151"/>
        <source>Read|Read profile from ESC</source>
        <translation>Auslesen|Profil aus dem Regler auslesen</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+151"/>
        <source>Write|Write profile to ESC</source>
        <translation>Schreiben|Profil in den Regler schreiben</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+153"/>
        <source>Test|Test if ESC is connected</source>
        <translation>Test|Prüfen, ob der Regler verbunden ist</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+41"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+70"/>
        <source>About..</source>
        <translation>Über..</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Show background</source>
        <translation>Hintergrund zeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show background profile</source>
        <translation>Hintergrundprofil zeigen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New|Create new profile</source>
        <translation>Neu|Neues Profil anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save As|Saves the active file with a new name</source>
        <translation>Speichern unter|Speichert die aktive Datei unter neuem Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report...</source>
        <translation>Bericht exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report|Write the profile, its diagram and its table as a one-page PDF</source>
        <translation>Bericht exportieren|Profil, Diagramm und Tabelle als einseitiges PDF schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit|Quits the application</source>
        <translation>Beenden|Beendet das Programm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Profiles</source>
        <translation>Profile tauschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exchange forground and background profiles</source>
        <translation>Vordergrund- und Hintergrundprofil tauschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete breakpoints</source>
        <translation>Stützpunkte löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove breakpoints not needed</source>
        <translation>Nicht benötigte Stützpunkte entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Form...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shape|Set the whole curve from end output and expo</source>
        <translation>Form|Ganze Kurve aus Endwert und Expo festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table...</source>
        <translation>Tabelle...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Table|Show the profile as a table of values</source>
        <translation>Tabelle|Profil als Wertetabelle zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series...</source>
        <translation>Serie schreiben...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Serie schreiben|Das Profil auf einen Regler nach dem anderen an diesem Anschluss schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Verbindung prüfen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection|Find out why the ESC does not answer</source>
        <translation>Verbindung prüfen|Herausfinden, warum der Regler nicht antwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare with controller...</source>
        <translation>Mit dem Regler vergleichen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare|Show the profile beside the one the ESC holds, and what differs</source>
        <translation>Vergleichen|Das Profil neben dem des Reglers zeigen, und was abweicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Verlauf|Aus dem Regler ausgelesene und in ihn geschriebene Profile</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save connection log...</source>
        <translation>Verbindungsprotokoll speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save connection log|Save the bytes of the last controller commands for a bug report</source>
        <translation>Verbindungsprotokoll speichern|Die Bytes der letzten Reglerbefehle für einen Fehlerbericht speichern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The language changes at the next start of the program.</source>
        <translation>Die Sprache wechselt beim nächsten Start des Programms.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo|Undo the last change</source>
        <translation>Rückgängig|Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo|Redo the change undone last</source>
        <translation>Wiederherstellen|Zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy profile</source>
        <translation>Profil kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy profile|Copy the profile to the clipboard as text and picture</source>
        <translation>Profil kopieren|Profil als Text und Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile</source>
        <translation>Profil einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile|Load a profile from the clipboard</source>
        <translation>Profil einfügen|Profil aus der Zwischenablage laden</translation>
    </message>
    <message>
        <location filename="../src/editor/Main.h" line="+91"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TPortSelector</name>
    <message>
        <location filename="../src/editor/ports/PortSelector.cpp" line="+59"/>
        <source>built-in serial port</source>
        <translation>eingebauter serieller Anschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth serial port</source>
        <translation>serieller Bluetooth-Anschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial adapter</source>
        <translation>USB-Seriell-Adapter</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, serial number %2</source>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>unplugged</source>
        <translation>abgezogen</translation>
    </message>
</context>
<context>
    <name>TProfileTableModel</name>
    <message>
        <location filename="../src/editor/dialogs/TableWnd.cpp" line="+29"/>
        <location line="+6"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Entry</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stick %</source>
        <translation>Knüppel %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output %</source>
        <translation>Leistung %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breakpoint</source>
        <translation>Stützpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Y</source>
        <translation>Hintergrund Y</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>TProfileViews</name>
    <message>
        <location filename="../src/editor/views/ProfileViews.cpp" line="+23"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entry</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward frequency</source>
        <translation>Frequenz vorwärts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brake frequency</source>
        <translation>Frequenz Bremse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Deadband</source>
        <translation>Neutralzone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table...</source>
        <translation>Tabelle...</translation>
    </message>
</context>
<context>
    <name>TProgressW</name>
    <message>
        <location filename="../src/editor/dialogs/ProgressWnd.cpp" line="+14"/>
        <source>What</source>
        <translation>Was</translation>
    </message>
</context>
<context>
    <name>TReportCommands</name>
    <message>
        <location filename="../src/editor/commands/ReportCommands.cpp" line="+22"/>
        <source>Export report...</source>
        <translation>Bericht exportieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save connection log...</source>
        <translation>Verbindungsprotokoll speichern...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TSeriesCommands</name>
    <message>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+20"/>
        <source>Write series...</source>
        <translation>Serie schreiben...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Serie schreiben|Das Profil auf einen Regler nach dem anderen an diesem Anschluss schreiben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>written and verified</source>
        <translation>geschrieben und geprüft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped after %1 of %2 registers: the controller holds part of the new profile; write it again</source>
        <translation>angehalten nach %1 von %2 Registern: der Regler enthält einen Teil des neuen Profils; noch einmal schreiben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped during the backup read after %1 of %2 registers: nothing was written</source>
        <translation>angehalten beim Auslesen der Sicherung nach %1 von %2 Registern: nichts wurde geschrieben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>old profile in the history: %1</source>
        <translation>altes Profil im Verlauf: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. %2  %3</source>
        <extracomment>A controller&apos;s line in the series window: %1 its number, %2 the time, %3 what came of it.</extracomment>
        <translation>%1. %2  %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Writing controller %1...</source>
        <translation>Regler %1 wird geschrieben...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading controller %1 into the history...</source>
        <translation>Regler %1 wird in den Verlauf ausgelesen...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Waiting for controller %1 on %2...</source>
        <translation>Warten auf Regler %1 an %2...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Done: %1 (%2). Unplug it; the next one is written when it answers.</source>
        <translation>Fertig: %1 (%2). Regler abziehen; der nächste wird geschrieben, sobald er antwortet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller %1 was not written. Unplug it; the next one is written when it answers.</source>
        <translation>Regler %1 wurde nicht geschrieben. Regler abziehen; der nächste wird geschrieben, sobald er antwortet.</translation>
    </message>
</context>
<context>
    <name>TSeriesW</name>
    <message>
        <location filename="../src/editor/dialogs/SeriesWnd.cpp" line="+16"/>
        <source>Write series</source>
        <translation>Serie schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes the open profile to each controller that answers on %1, reads every value back, and waits until it is unplugged before the next one.</source>
        <translation>Schreibt das geöffnete Profil auf jeden Regler, der an %1 antwortet, liest jeden Wert zurück und wartet, bis er abgezogen ist, bevor der nächste kommt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The profile each controller held is read into the history first.</source>
        <translation>Das Profil, das jeder Regler enthielt, wird zuerst in den Verlauf ausgelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each controller is taken as a new one: it is not compared with what this program last wrote on this port.</source>
        <translation>Jeder Regler wird als neuer behandelt: Er wird nicht mit dem verglichen, was dieses Programm zuletzt an diesem Anschluss geschrieben hat.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Controllers</source>
        <translation>Regler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stopping after the register command under way...</source>
        <translation>Wird nach dem laufenden Registerbefehl angehalten...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TShapeDlg</name>
    <message>
        <location filename="../src/editor/dialogs/ShapeDlg.cpp" line="+43"/>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>End output</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brake</source>
        <translation>Bremse</translation>
    </message>
</context>
<context>
    <name>TTableWnd</name>
    <message>
        <location filename="../src/editor/dialogs/TableWnd.cpp" line="+65"/>
        <location line="+4"/>
        <source>Profile table</source>
        <translation>Profiltabelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/editor/commands/ControllerSession.cpp" line="+17"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading profile</source>
        <translation>Profil wird ausgelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing profile</source>
        <translation>Profil wird geschrieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write fail</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readback fail</source>
        <translation>Fehler beim Rücklesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the ESC&apos;s profile for the backup</source>
        <translation>Reglerprofil wird gesichert</translation>
    </message>
</context>
</TS>
