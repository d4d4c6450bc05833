<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Cli</name>
    <message>
        <source>ESC not connected</source>
        <translation>ESC nicht verbunden</translation>
    </message>
    <message>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Schreiben fehlgeschlagen. Bitte die Verbindungen zum Regler prüfen.</translation>
    </message>
    <message>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Auslesen fehlgeschlagen. Bitte die Verbindungen zum Regler prüfen.</translation>
    </message>
    <message>
        <source>the backup read failed: %1</source>
        <translation>das Auslesen für die Sicherung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the backup could not be kept: %1</source>
        <translation>die Sicherung konnte nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>%1: nothing was written: %2</source>
        <translation>%1: nichts geschrieben: %2</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>geschrieben und geprüft</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>waiting for a controller on %1 (Ctrl+C ends)</source>
        <translation>warte auf einen Regler an %1 (Strg+C beendet)</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>fertig %1</translation>
    </message>
    <message>
        <source>unplug the controller from %1</source>
        <translation>Regler von %1 abziehen</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 existiert; --force ersetzt die Datei</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers: the controller holds part of the new profile; write it again</source>
        <translation>unterbrochen an %1 nach %2 von %3 Registern: der Regler enthält einen Teil des neuen Profils; noch einmal schreiben</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers; nothing was saved</source>
        <translation>unterbrochen an %1 nach %2 von %3 Registern; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>interrupted after %1 controller written</source>
        <translation>unterbrochen nach %1 geschriebenem Regler</translation>
    </message>
    <message>
        <source>interrupted after %1 controllers written</source>
        <translation>unterbrochen nach %1 geschriebenen Reglern</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>  (the editor&apos;s port)</source>
        <translation>  (Anschluss des Editors)</translation>
    </message>
    <message>
        <source>no serial port can be opened; &quot;torvanic-cli check&quot; tells why</source>
        <translation>kein serieller Anschluss lässt sich öffnen; „torvanic-cli check“ sagt, warum</translation>
    </message>
    <message>
        <source>ESC connected</source>
        <translation>ESC verbunden</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1: read into %2</source>
        <translation>%1: ausgelesen in %2</translation>
    </message>
    <message>
        <source>--repeat takes exactly one port</source>
        <translation>--repeat nimmt genau einen Anschluss</translation>
    </message>
    <message>
        <source>frequency: file %1, controller %2</source>
        <translation>Frequenz: Datei %1, Regler %2</translation>
    </message>
    <message>
        <source>entry %1 (X %2): file Y %3, controller Y %4</source>
        <translation>Stufe %1 (X %2): Datei Y %3, Regler Y %4</translation>
    </message>
    <message>
        <source>%1: the controller holds %2</source>
        <translation>%1: der Regler enthält %2</translation>
    </message>
    <message>
        <source>Cannot write log &quot;%1&quot;: %2</source>
        <translation>Protokoll „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>--log needs a file name</source>
        <translation>--log braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>Reading profile</source>
        <translation>Profil wird ausgelesen</translation>
    </message>
    <message>
        <source>Writing profile</source>
        <translation>Profil wird geschrieben</translation>
    </message>
    <message>
        <source>Write fail</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Readback fail</source>
        <translation>Fehler beim Zurücklesen</translation>
    </message>
    <message>
        <source>deadband</source>
        <translation>Neutralzone</translation>
    </message>
    <message>
        <source>forward frequency</source>
        <translation>Frequenz vorwärts</translation>
    </message>
    <message>
        <source>brake frequency</source>
        <translation>Frequenz Bremse</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>stick %</source>
        <translation>Gashebel %</translation>
    </message>
    <message>
        <source>output %</source>
        <translation>Leistung %</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>Stützpunkt</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Failed to load profile from file %1</source>
        <translation>Profil konnte nicht aus der Datei %1 geladen werden</translation>
    </message>
    <message>
        <source>entry %1: %2 / %3</source>
        <translation>Stufe %1: %2 / %3</translation>
    </message>
    <message>
        <source>the history could not be kept: %1</source>
        <translation>der Verlauf konnte nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>the history is empty (%1)</source>
        <translation>der Verlauf ist leer (%1)</translation>
    </message>
    <message>
        <source>Lists the serial ports as the editor lists them, in the editor&apos;s order (USB adapters, then
Bluetooth, then built-in ports), each with what it is and who has it open; the port chosen
in the editor, which it remembers between runs, is marked &quot;(the editor&apos;s port)&quot;.
</source>
        <translation>Listet die seriellen Anschlüsse wie der Editor in seiner Reihenfolge (USB-Adapter, dann Bluetooth,
dann eingebaute Anschlüsse), jeden mit dem, was er ist und wer ihn geöffnet hat; der im Editor
gewählte Anschluss, den er sich zwischen den Starts merkt, ist mit „(Anschluss des Editors)“
markiert.
</translation>
    </message>
    <message>
        <source>Runs the connection check on PORT (without PORT: on the first listed port, or on the machine
when no port is listed) and prints its findings, each with the commands that help.
Status 0 when the controller answers, 1 when the port opens but no controller answers, 3 when
the port cannot be opened or there is none.
</source>
        <translation>Führt die Verbindungsprüfung an PORT aus (ohne PORT: am ersten aufgeführten Anschluss, oder am
Rechner, wenn keiner aufgeführt ist) und gibt ihre Befunde aus, jeden mit den Befehlen, die helfen.
Status 0, wenn der Regler antwortet, 1, wenn sich der Anschluss öffnen lässt, aber kein Regler
antwortet, 3, wenn sich der Anschluss nicht öffnen lässt oder keiner da ist.
</translation>
    </message>
    <message>
        <source>Runs the connection probe on PORT and prints &quot;ESC connected&quot; or &quot;ESC not connected&quot;.
</source>
        <translation>Führt den Verbindungstest an PORT aus und gibt „ESC verbunden“ oder „ESC nicht verbunden“ aus.
</translation>
    </message>
    <message>
        <source>Reads the controller&apos;s profile on PORT as the editor&apos;s Read does (fitted, with its deadband and
frequency) and saves it to FILE.spp as the editor&apos;s Save does. An existing file is replaced
only with --force; when the read fails, no file is written.
</source>
        <translation>Liest das Profil des Reglers an PORT aus wie Auslesen im Editor (angepasst, mit Neutralzone und
Frequenz) und speichert es in FILE.spp wie Speichern im Editor. Eine vorhandene Datei wird nur mit
--force ersetzt; schlägt das Auslesen fehl, wird keine Datei geschrieben.
</translation>
    </message>
    <message>
        <source>Reads the controller on PORT without writing and compares its registers with what a write of
FILE.spp would put there; lists the entries and settings that differ (status 1).
</source>
        <translation>Liest den Regler an PORT aus, ohne zu schreiben, und vergleicht seine Register mit dem, was ein
Schreiben von FILE.spp dort ablegen würde; listet die Stufen und Einstellungen, die abweichen
(Status 1).
</translation>
    </message>
    <message>
        <source>Lists the history, newest first: every profile a read or a write of the editor or of this
program found on a controller, with its time, Read or Write, the port, the adapter and its
file (in TORVANIC_HISTORY_DIR when that is set).
</source>
        <translation>Listet den Verlauf, das Neueste zuerst: jedes Profil, das ein Auslesen oder Schreiben des Editors
oder dieses Programms auf einem Regler fand, mit Zeit, Auslesen oder Schreiben, Anschluss, Adapter
und Datei (in TORVANIC_HISTORY_DIR, wenn das gesetzt ist).
</translation>
    </message>
    <message>
        <source>Prints the profile as a table: entry, X, stick position in %, Y, output in %, breakpoint; with
the deadband and the frequencies.
</source>
        <translation>Gibt das Profil als Tabelle aus: Stufe, X, Gashebel in %, Y, Leistung in %, Stützpunkt; mit der
Neutralzone und den Frequenzen.
</translation>
    </message>
    <message>
        <source>usage: torvanic-cli COMMAND [ARGUMENTS] [OPTIONS]
Reads, writes and checks the profile of a V4 speed controller on a serial port.

Commands:
</source>
        <translation>Aufruf: torvanic-cli BEFEHL [ARGUMENTE] [OPTIONEN]
Liest, schreibt und prüft das Gasprofil eines V4-Fahrtreglers an einem seriellen Anschluss.

Befehle:
</translation>
    </message>
    <message>
        <source>
  --help     this text; &quot;torvanic-cli COMMAND --help&quot; describes a command
  --version  the program&apos;s version
  --log FILE with any command: the frames sent to and received from the controllers, with
             their times, the program, the platform and the ports, written to FILE at the end
             (also when the command fails)

Results go to standard output, messages to standard error; --json prints one JSON document.
</source>
        <translation>
  --help     dieser Text; „torvanic-cli BEFEHL --help“ beschreibt einen Befehl
  --version  die Version des Programms
  --log FILE mit jedem Befehl: die an die Regler gesendeten und von ihnen empfangenen Frames mit
             ihren Zeiten, dem Programm, der Plattform und den Anschlüssen, am Ende in FILE
             geschrieben (auch wenn der Befehl fehlschlägt)

Ergebnisse gehen auf die Standardausgabe, Meldungen auf die Standardfehlerausgabe; --json gibt ein
JSON-Dokument aus.
</translation>
    </message>
    <message>
        <source>%1 (&quot;torvanic-cli --help&quot; lists the commands)</source>
        <translation>%1 („torvanic-cli --help“ listet die Befehle auf)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>usage: torvanic-cli %1</source>
        <translation>Aufruf: torvanic-cli %1</translation>
    </message>
    <message>
        <source>%1: unknown option %2</source>
        <translation>%1: unbekannte Option %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port&apos;s line of result: %1 the port, %2 what came of the command there.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 / %3</source>
        <extracomment>A setting in which two profiles differ: %1 its name, %2 its value in the first, %3 in the second.</extracomment>
        <translation>%1: %2 / %3</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4</source>
        <extracomment>The time of a history entry: %1 the year, %2 the month, %3 the day (two digits each but the year), %4 the time of day (10:15:02).</extracomment>
        <translation>%3.%2.%1 %4</translation>
    </message>
    <message>
        <source>built-in serial port</source>
        <translation>eingebauter serieller Anschluss</translation>
    </message>
    <message>
        <source>Bluetooth serial port</source>
        <translation>serieller Bluetooth-Anschluss</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>USB-Seriell-Adapter</translation>
    </message>
    <message>
        <source>%1, in use by %2</source>
        <translation>%1, belegt durch %2</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 The default curve stands in its place.</source>
        <translation>%1 ist beschädigt. %2 Stattdessen gilt die Standardkurve.</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 Nothing was sent to the controller.</source>
        <translation>%1 ist beschädigt. %2 An den Regler wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>the log could not be written: %1</source>
        <translation>das Protokoll konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>Auslesen fehlgeschlagen: Die Antworten des Reglers waren verstümmelt, daher wurde nichts übernommen. Bitte das Kabel prüfen.</translation>
    </message>
    <message>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Schreiben fehlgeschlagen: Die Antworten des Reglers waren verstümmelt. Bitte das Kabel prüfen.</translation>
    </message>
    <message>
        <source>first contact: the history knows nothing of this controller, so nothing was compared</source>
        <translation>Erstkontakt: Der Verlauf kennt diesen Regler nicht, daher wurde nichts verglichen</translation>
    </message>
    <message>
        <source>entry %1 (X %2): %3 / %4</source>
        <extracomment>An entry whose output differs: %1 the entry, %2 its X, %3 its output in the first profile, %4 in the second.</extracomment>
        <translation>Stufe %1 (X %2): %3 / %4</translation>
    </message>
    <message>
        <source>%1: nothing was written: the controller was changed elsewhere, or it is another controller (--force writes anyway)</source>
        <translation>%1: nichts wurde geschrieben: Der Regler wurde anderswo geändert, oder es ist ein anderer Regler (--force schreibt trotzdem)</translation>
    </message>
    <message>
        <source>this program last wrote it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>dieses Programm hat ihn zuletzt am %1 geschrieben (%2); jenes Profil / das des Reglers:</translation>
    </message>
    <message>
        <source>this program last read it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>dieses Programm hat ihn zuletzt am %1 ausgelesen (%2); jenes Profil / das des Reglers:</translation>
    </message>
    <message>
        <source>Exit status: 0 success (for write: every register read back equal); 1 the controller did not do
it (no answer, a read-back that differs, verify or diff found differences); 2 a usage or file
error (nothing sent); 3 the port could not be opened; 4 done, but the --log file could not be
written; 5 write --backup found the controller changed elsewhere, or another controller, and
wrote nothing; 130 interrupted (Ctrl+C, SIGTERM, the terminal closed, or the output&apos;s reader gone).
</source>
        <translation>Rückgabewert: 0 Erfolg (bei write: jedes Register gleich zurückgelesen); 1 der Regler hat es nicht
getan (keine Antwort, ein abweichend zurückgelesener Wert, verify oder diff fand Unterschiede); 2
ein Aufruf- oder Dateifehler (nichts gesendet); 3 der Anschluss ließ sich nicht öffnen; 4 erledigt,
aber die --log-Datei ließ sich nicht schreiben; 5 write --backup fand den Regler anderswo geändert
oder einen anderen Regler und schrieb nichts; 130 unterbrochen (Strg+C, SIGTERM, das Terminal
geschlossen oder der Leser der Ausgabe nicht mehr da).
</translation>
    </message>
    <message>
        <source>Loads FILE.spp as the editor&apos;s Open does and writes it to the controller on each PORT in turn
as the editor&apos;s Write does, every register read back. One line of result per port. Stops at
the first port that fails unless --keep-going is given (the status is then the first
failure&apos;s).
--repeat (one PORT): for a series of controllers on one adapter. Waits until a controller
answers on PORT, writes it, prints &quot;done N&quot;, waits until it is unplugged, and starts over,
until Ctrl+C.
--backup: reads the controller&apos;s profile into the history first; when that read fails, or
the history cannot keep it, nothing is written to that controller. Without --repeat, the
profile read is also compared with the one the history last kept of that adapter (else of
that port): when they differ, the controller was changed elsewhere or is another one, and
nothing is written (status 5; the differences are printed); --force writes anyway.
</source>
        <translation>Lädt FILE.spp wie Öffnen im Editor und schreibt es nacheinander in den Regler an jedem PORT wie
Schreiben im Editor, jedes Register zurückgelesen. Eine Ergebniszeile je Anschluss. Hält beim ersten
Anschluss an, der fehlschlägt, außer mit --keep-going (der Status ist dann der des ersten Fehlers).
--repeat (ein PORT): für eine Reihe von Reglern an einem Adapter. Wartet, bis ein Regler an PORT
antwortet, schreibt ihn, gibt „fertig N“ aus, wartet, bis er abgezogen ist, und beginnt von vorn,
bis Strg+C.
--backup: liest zuerst das Profil des Reglers in den Verlauf; schlägt dieses Auslesen fehl oder kann
der Verlauf es nicht aufbewahren, wird nichts in diesen Regler geschrieben. Ohne --repeat wird das
ausgelesene Profil auch mit dem verglichen, das der Verlauf zuletzt von diesem Adapter (sonst von
diesem Anschluss) aufbewahrt hat: Weichen sie ab, wurde der Regler anderswo geändert oder ist ein
anderer, und nichts wird geschrieben (Status 5; die Unterschiede werden ausgegeben); --force
schreibt trotzdem.
</translation>
    </message>
    <message>
        <source>Lists the entries and settings in which two profiles differ (status 1 when they do). With a
PORT instead of B.spp, compares A.spp with the profile the controller on PORT holds (read
as the editor&apos;s Read does, and kept in the history): each entry&apos;s output, the deadband and
the frequencies as a write of A.spp would put them there.
</source>
        <translation>Listet die Stufen und Einstellungen, in denen sich zwei Profile unterscheiden (Status 1, wenn ja).
Mit einem PORT statt B.spp wird A.spp mit dem Profil verglichen, das der Regler an PORT hält
(ausgelesen wie Auslesen im Editor und im Verlauf aufbewahrt): die Leistung jeder Stufe, die
Neutralzone und die Frequenzen, wie ein Schreiben von A.spp sie dort ablegen würde.
</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source> Ports there now: %1.</source>
        <translation> Jetzt vorhandene Anschlüsse: %1.</translation>
    </message>
    <message>
        <source>The controller answers on %1: the connection works.</source>
        <translation>Der Regler antwortet an %1: die Verbindung funktioniert.</translation>
    </message>
    <message>
        <source>Nothing comes back on %1. Check that the cable is plugged into the controller and turned the right way round, that the controller has power, and that this is the adapter&apos;s port.</source>
        <translation>Von %1 kommt nichts zurück. Prüfen Sie, ob das Kabel am Regler steckt und richtig herum, ob der Regler Strom hat und ob dies der Anschluss des Adapters ist.</translation>
    </message>
    <message>
        <source>What is sent on %1 comes straight back: the cable is not connected to a controller, or its transmit and receive lines are joined (a loop-back plug). Connect the cable to the controller.</source>
        <translation>Was an %1 gesendet wird, kommt sofort zurück: das Kabel ist an keinem Regler angeschlossen, oder seine Sende- und Empfangsleitung sind verbunden (ein Rückschleifenstecker). Schließen Sie das Kabel am Regler an.</translation>
    </message>
    <message>
        <source>Bytes come back on %1, but not a controller&apos;s reply (%2): another device is on this port, or it runs at another line speed than 19200 baud. Check that the controller&apos;s cable is on this adapter.</source>
        <translation>Von %1 kommen Bytes zurück, aber keine Antwort eines Reglers (%2): an diesem Anschluss hängt ein anderes Gerät, oder es läuft mit einer anderen Geschwindigkeit als 19200 Baud. Prüfen Sie, ob das Kabel des Reglers an diesem Adapter steckt.</translation>
    </message>
    <message>
        <source>%1 is not there: the adapter was unplugged, or Windows gave it another number. Plug it in again and pick its port in the list.</source>
        <translation>%1 ist nicht da: der Adapter wurde abgezogen, oder Windows hat ihm eine andere Nummer gegeben. Stecken Sie ihn wieder ein und wählen Sie seinen Anschluss in der Liste.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: Windows lets one program at a time open a COM port. Close the programs that may use it (terminal programs, another copy of this editor, the maker&apos;s own tool), then check again.</source>
        <translation>%1 ist durch ein anderes Programm belegt: Windows lässt immer nur ein Programm einen COM-Anschluss öffnen. Schließen Sie die Programme, die ihn nutzen könnten (Terminalprogramme, eine zweite Kopie dieses Editors, das Programm des Herstellers), und prüfen Sie dann erneut.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 (%2) is plugged in but has no COM port: its driver is missing. Install the maker&apos;s %3 driver, then unplug the adapter and plug it in again; the Device Manager shows it under &quot;Ports (COM &amp; LPT)&quot; once the driver has taken it.</source>
        <translation>Der USB-Seriell-Adapter %1 (%2) ist eingesteckt, hat aber keinen COM-Anschluss: sein Treiber fehlt. Installieren Sie den %3-Treiber des Herstellers, ziehen Sie dann den Adapter ab und stecken Sie ihn wieder ein; der Geräte-Manager zeigt ihn unter „Anschlüsse (COM &amp; LPT)“, sobald der Treiber ihn übernommen hat.</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; Windows gives it a COM port within a few seconds.</source>
        <translation>Kein serieller Anschluss gefunden, und kein USB-Seriell-Adapter ist eingesteckt. Stecken Sie den Adapter ein; Windows gibt ihm innerhalb weniger Sekunden einen COM-Anschluss.</translation>
    </message>
    <message>
        <source>You may not open %1 yet: the user &quot;%2&quot; is a member of the group &quot;%3&quot;, but this login session started before that and runs without it. Log out and in again, or restart the computer.</source>
        <translation>Sie dürfen %1 noch nicht öffnen: der Benutzer „%2“ ist Mitglied der Gruppe „%3“, aber diese Anmeldesitzung hat vorher begonnen und läuft ohne sie. Melden Sie sich ab und wieder an, oder starten Sie den Rechner neu.</translation>
    </message>
    <message>
        <source>You may not open %1: it is given to the person logged in at the desktop, and this program runs in another login (over SSH, or as another user). Start the editor in the desktop session, or join the group &quot;%2&quot; and log out and in again:</source>
        <translation>Sie dürfen %1 nicht öffnen: er gehört der Person, die am Desktop angemeldet ist, und dieses Programm läuft in einer anderen Anmeldung (über SSH oder als anderer Benutzer). Starten Sie den Editor in der Desktop-Sitzung, oder treten Sie der Gruppe „%2“ bei und melden Sie sich ab und wieder an:</translation>
    </message>
    <message>
        <source>You may not open %1: it belongs to the group &quot;%2&quot;, and the user &quot;%3&quot; is not a member. Join the group, then log out and in again (group membership is read at login):</source>
        <translation>Sie dürfen %1 nicht öffnen: er gehört der Gruppe „%2“, und der Benutzer „%3“ ist kein Mitglied. Treten Sie der Gruppe bei und melden Sie sich dann ab und wieder an (die Gruppenmitgliedschaft wird bei der Anmeldung gelesen):</translation>
    </message>
    <message>
        <source>You may not open %1: only its owner may. Unplug the adapter and plug it in again; if that does not help, ask the administrator of this computer for access.</source>
        <translation>Sie dürfen %1 nicht öffnen: nur sein Besitzer darf das. Ziehen Sie den Adapter ab und stecken Sie ihn wieder ein; hilft das nicht, bitten Sie den Administrator dieses Rechners um Zugriff.</translation>
    </message>
    <message>
        <source>%1 has %2 open: ModemManager looks for mobile modems on newly plugged ports for up to half a minute. Wait a little and check again. If you use no mobile modem, you can also turn it off:</source>
        <translation>%1 hat %2 geöffnet: ModemManager sucht auf neu eingesteckten Anschlüssen bis zu einer halben Minute nach Mobilfunkmodems. Warten Sie kurz und prüfen Sie erneut. Wenn Sie kein Mobilfunkmodem nutzen, können Sie ihn auch abschalten:</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2. Close that program, then check again.</source>
        <translation>%1 ist durch ein anderes Programm belegt: %2. Schließen Sie dieses Programm und prüfen Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 is in use by another program that this user cannot see. Close the programs that may use serial ports (terminal programs, another copy of this editor), or let the system name it:</source>
        <translation>%1 ist durch ein anderes Programm belegt, das dieser Benutzer nicht sehen kann. Schließen Sie die Programme, die serielle Anschlüsse nutzen könnten (Terminalprogramme, eine zweite Kopie dieses Editors), oder lassen Sie das System es nennen:</translation>
    </message>
    <message>
        <source> ModemManager is running (%1) and is the likely holder of a newly plugged port; wait half a minute and check again.</source>
        <translation> ModemManager läuft (%1) und hält wahrscheinlich einen neu eingesteckten Anschluss; warten Sie eine halbe Minute und prüfen Sie erneut.</translation>
    </message>
    <message>
        <source>%1 is not there any more: the adapter was unplugged, or it came back under another name. Plug it in again and pick its port in the list.</source>
        <translation>%1 ist nicht mehr da: der Adapter wurde abgezogen, oder er kam unter einem anderen Namen zurück. Stecken Sie ihn wieder ein und wählen Sie seinen Anschluss in der Liste.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>Der USB-Seriell-Adapter %1 ist eingesteckt, hat aber keinen Anschluss: der Braillezeilen-Dienst brltty übernimmt ihn, da er Adapter mit diesem Chip für Braillezeilen hält.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty (process %2) takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>Der USB-Seriell-Adapter %1 ist eingesteckt, hat aber keinen Anschluss: der Braillezeilen-Dienst brltty (Prozess %2) übernimmt ihn, da er Adapter mit diesem Chip für Braillezeilen hält.</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, then unplug the adapter and plug it in again:</source>
        <translation> Wenn Sie keine Braillezeile nutzen, entfernen Sie brltty, ziehen Sie dann den Adapter ab und stecken Sie ihn wieder ein:</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, or keep it and turn off its rule %1, then unplug the adapter and plug it in again:</source>
        <translation> Wenn Sie keine Braillezeile nutzen, entfernen Sie brltty, oder behalten Sie es und schalten Sie seine Regel %1 ab, ziehen Sie dann den Adapter ab und stecken Sie ihn wieder ein:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but no driver has taken it, so it has no port. Load the driver, then unplug the adapter and plug it in again:</source>
        <translation>Der USB-Seriell-Adapter %1 ist eingesteckt, aber kein Treiber hat ihn übernommen, deshalb hat er keinen Anschluss. Laden Sie den Treiber, ziehen Sie dann den Adapter ab und stecken Sie ihn wieder ein:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the driver &quot;%2&quot; has taken it instead of a serial driver. Unplug the adapter and plug it in again; the kernel&apos;s messages tell more:</source>
        <translation>Der USB-Seriell-Adapter %1 ist eingesteckt, hat aber keinen Anschluss: der Treiber „%2“ hat ihn statt eines seriellen Treibers übernommen. Ziehen Sie den Adapter ab und stecken Sie ihn wieder ein; die Meldungen des Kernels sagen mehr:</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; the port list picks it up within 2 seconds.</source>
        <translation>Kein serieller Anschluss gefunden, und kein USB-Seriell-Adapter ist eingesteckt. Stecken Sie den Adapter ein; die Anschlussliste erkennt ihn innerhalb von 2 Sekunden.</translation>
    </message>
    <message>
        <source> Access to the port comes from your desktop login (the udev rule gives it to the person at the desktop), so no group is needed.</source>
        <translation> Der Zugriff auf den Anschluss kommt von Ihrer Desktop-Anmeldung (die udev-Regel gibt ihn der Person am Desktop), daher ist keine Gruppe nötig.</translation>
    </message>
    <message>
        <source>%1 cannot be opened:</source>
        <translation>%1 lässt sich nicht öffnen:</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 is not there: its adapter is unplugged. Plug it in again.</source>
        <translation>%1 ist nicht vorhanden: sein Adapter ist abgezogen. Stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <source>The system names no folder for the user&apos;s data</source>
        <translation>Das System nennt keinen Ordner für die Daten des Benutzers</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;: %2</source>
        <translation>Ordner „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot make folder &quot;%1&quot;: %2</source>
        <translation>Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>TCOMPORT : cannot open %1</source>
        <translation>TCOMPORT : %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (dialout on Debian and Ubuntu).</source>
        <translation>Unter Linux muss der Benutzer Mitglied der Gruppe sein, der das Gerät gehört (dialout unter Debian und Ubuntu).</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (&quot;%1&quot;).</source>
        <translation>Unter Linux muss der Benutzer Mitglied der Gruppe sein, der das Gerät gehört („%1“).</translation>
    </message>
    <message>
        <source>It is held open by %1.</source>
        <translation>Er wird von %1 offen gehalten.</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be read: %1</source>
        <translation>Die Leitungseinstellungen des Anschlusses lassen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be set: %1</source>
        <translation>Die Leitungseinstellungen des Anschlusses lassen sich nicht setzen: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings %1.</source>
        <translation>Der Anschluss nimmt die Leitungseinstellungen %1 nicht an.</translation>
    </message>
    <message>
        <source>The port&apos;s stop signal cannot be created: %1</source>
        <translation>Das Stoppsignal des Anschlusses lässt sich nicht anlegen: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings (19200 baud): %1</source>
        <translation>Der Anschluss nimmt die Leitungseinstellungen (19200 Baud) nicht an: %1</translation>
    </message>
    <message>
        <source>The port&apos;s events cannot be created: %1</source>
        <translation>Die Ereignisse des Anschlusses lassen sich nicht anlegen: %1</translation>
    </message>
    <message>
        <source>The curve is missing (no Data line, or an empty one).</source>
        <translation>Die Kurve fehlt (keine Data-Zeile oder eine leere).</translation>
    </message>
    <message>
        <source>The curve has the wrong length; the file may have been cut short.</source>
        <translation>Die Kurve hat die falsche Länge; die Datei wurde vielleicht abgeschnitten.</translation>
    </message>
    <message>
        <source>The curve holds characters that are not hexadecimal digits.</source>
        <translation>Die Kurve enthält Zeichen, die keine Hexadezimalziffern sind.</translation>
    </message>
    <message>
        <source>The curve&apos;s stick positions do not increase from entry to entry.</source>
        <translation>Die Gashebelpositionen der Kurve steigen nicht von Stufe zu Stufe an.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB and was not read.</source>
        <translation>Die Datei „%1“ ist größer als 1 MB und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 written, %2 failed</source>
        <translation>%1 geschrieben, %2 fehlgeschlagen</translation>
    </message>
</context>
</TS>
