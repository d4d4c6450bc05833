<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Cli</name>
    <message>
        <source>ESC not connected</source>
        <translation>ESC niet verbonden</translation>
    </message>
    <message>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Schrijven mislukt. Controleer de verbindingen van de regelaar.</translation>
    </message>
    <message>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Uitlezen mislukt. Controleer de verbindingen van de regelaar.</translation>
    </message>
    <message>
        <source>the backup read failed: %1</source>
        <translation>het uitlezen voor de back-up is mislukt: %1</translation>
    </message>
    <message>
        <source>the backup could not be kept: %1</source>
        <translation>de back-up kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>%1: nothing was written: %2</source>
        <translation>%1: er is niets geschreven: %2</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>geschreven en gecontroleerd</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: kan niet worden geopend</translation>
    </message>
    <message>
        <source>waiting for a controller on %1 (Ctrl+C ends)</source>
        <translation>wacht op een regelaar op %1 (Ctrl+C stopt)</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>klaar %1</translation>
    </message>
    <message>
        <source>unplug the controller from %1</source>
        <translation>koppel de regelaar los van %1</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 bestaat al; --force vervangt het</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers: the controller holds part of the new profile; write it again</source>
        <translation>onderbroken op %1 na %2 van %3 registers: de regelaar bevat een deel van het nieuwe profiel; schrijf het opnieuw</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers; nothing was saved</source>
        <translation>onderbroken op %1 na %2 van %3 registers; er is niets opgeslagen</translation>
    </message>
    <message>
        <source>interrupted after %1 controller written</source>
        <translation>onderbroken na %1 geschreven regelaar</translation>
    </message>
    <message>
        <source>interrupted after %1 controllers written</source>
        <translation>onderbroken na %1 geschreven regelaars</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>onderbroken</translation>
    </message>
    <message>
        <source>  (the editor&apos;s port)</source>
        <translation>  (poort van de editor)</translation>
    </message>
    <message>
        <source>no serial port can be opened; &quot;torvanic-cli check&quot; tells why</source>
        <translation>er kan geen seriële poort worden geopend; &quot;torvanic-cli check&quot; zegt waarom</translation>
    </message>
    <message>
        <source>ESC connected</source>
        <translation>ESC verbonden</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>%1: read into %2</source>
        <translation>%1: uitgelezen naar %2</translation>
    </message>
    <message>
        <source>--repeat takes exactly one port</source>
        <translation>--repeat neemt precies één poort</translation>
    </message>
    <message>
        <source>frequency: file %1, controller %2</source>
        <translation>frequentie: bestand %1, regelaar %2</translation>
    </message>
    <message>
        <source>entry %1 (X %2): file Y %3, controller Y %4</source>
        <translation>stap %1 (X %2): bestand Y %3, regelaar Y %4</translation>
    </message>
    <message>
        <source>%1: the controller holds %2</source>
        <translation>%1: de regelaar bevat %2</translation>
    </message>
    <message>
        <source>Cannot write log &quot;%1&quot;: %2</source>
        <translation>Kan log &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>--log needs a file name</source>
        <translation>--log heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <source>Reading profile</source>
        <translation>Profiel uitlezen</translation>
    </message>
    <message>
        <source>Writing profile</source>
        <translation>Profiel schrijven</translation>
    </message>
    <message>
        <source>Write fail</source>
        <translation>Schrijffout</translation>
    </message>
    <message>
        <source>Readback fail</source>
        <translation>Fout bij teruglezen</translation>
    </message>
    <message>
        <source>deadband</source>
        <translation>neutrale zone</translation>
    </message>
    <message>
        <source>forward frequency</source>
        <translation>frequentie vooruit</translation>
    </message>
    <message>
        <source>brake frequency</source>
        <translation>frequentie rem</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>stap</translation>
    </message>
    <message>
        <source>stick %</source>
        <translation>gashendel %</translation>
    </message>
    <message>
        <source>output %</source>
        <translation>uitgang %</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>knikpunt</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen: %2</translation>
    </message>
    <message>
        <source>Failed to load profile from file %1</source>
        <translation>Kan het profiel niet laden uit bestand %1</translation>
    </message>
    <message>
        <source>entry %1: %2 / %3</source>
        <translation>stap %1: %2 / %3</translation>
    </message>
    <message>
        <source>the history could not be kept: %1</source>
        <translation>de geschiedenis kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <source>the history is empty (%1)</source>
        <translation>de geschiedenis is leeg (%1)</translation>
    </message>
    <message>
        <source>Lists the serial ports as the editor lists them, in the editor&apos;s order (USB adapters, then
Bluetooth, then built-in ports), each with what it is and who has it open; the port chosen
in the editor, which it remembers between runs, is marked &quot;(the editor&apos;s port)&quot;.
</source>
        <translation>Toont de seriële poorten zoals de editor ze toont, in zijn volgorde (USB-adapters, dan Bluetooth,
dan ingebouwde poorten), elk met wat het is en wie het open heeft; de in de editor gekozen poort,
die hij tussen sessies onthoudt, is gemarkeerd met &quot;(poort van de editor)&quot;.
</translation>
    </message>
    <message>
        <source>Runs the connection check on PORT (without PORT: on the first listed port, or on the machine
when no port is listed) and prints its findings, each with the commands that help.
Status 0 when the controller answers, 1 when the port opens but no controller answers, 3 when
the port cannot be opened or there is none.
</source>
        <translation>Voert de verbindingscontrole uit op PORT (zonder PORT: op de eerste getoonde poort, of op de
computer als er geen poort getoond wordt) en toont de bevindingen, elk met de opdrachten die helpen.
Status 0 als de regelaar antwoordt, 1 als de poort opent maar geen regelaar antwoordt, 3 als de
poort niet kan worden geopend of er geen is.
</translation>
    </message>
    <message>
        <source>Runs the connection probe on PORT and prints &quot;ESC connected&quot; or &quot;ESC not connected&quot;.
</source>
        <translation>Voert de verbindingstest uit op PORT en toont &quot;ESC verbonden&quot; of &quot;ESC niet verbonden&quot;.
</translation>
    </message>
    <message>
        <source>Reads the controller&apos;s profile on PORT as the editor&apos;s Read does (fitted, with its deadband and
frequency) and saves it to FILE.spp as the editor&apos;s Save does. An existing file is replaced
only with --force; when the read fails, no file is written.
</source>
        <translation>Leest het profiel van de regelaar op PORT uit zoals Uitlezen in de editor (aangepast, met zijn
neutrale zone en frequentie) en slaat het op in FILE.spp zoals Opslaan in de editor. Een bestaand
bestand wordt alleen met --force vervangen; mislukt het uitlezen, dan wordt er geen bestand
geschreven.
</translation>
    </message>
    <message>
        <source>Reads the controller on PORT without writing and compares its registers with what a write of
FILE.spp would put there; lists the entries and settings that differ (status 1).
</source>
        <translation>Leest de regelaar op PORT uit zonder te schrijven en vergelijkt zijn registers met wat schrijven van
FILE.spp erin zou zetten; toont de stappen en instellingen die verschillen (status 1).
</translation>
    </message>
    <message>
        <source>Lists the history, newest first: every profile a read or a write of the editor or of this
program found on a controller, with its time, Read or Write, the port, the adapter and its
file (in TORVANIC_HISTORY_DIR when that is set).
</source>
        <translation>Toont de geschiedenis, nieuwste eerst: elk profiel dat uitlezen of schrijven door de editor of door
dit programma op een regelaar aantrof, met de tijd, Uitlezen of Schrijven, de poort, de adapter en
het bestand (in TORVANIC_HISTORY_DIR als die is ingesteld).
</translation>
    </message>
    <message>
        <source>Prints the profile as a table: entry, X, stick position in %, Y, output in %, breakpoint; with
the deadband and the frequencies.
</source>
        <translation>Toont het profiel als tabel: stap, X, stand van de gashendel in %, Y, uitgang in %, knikpunt; met de
neutrale zone en de frequenties.
</translation>
    </message>
    <message>
        <source>usage: torvanic-cli COMMAND [ARGUMENTS] [OPTIONS]
Reads, writes and checks the profile of a V4 speed controller on a serial port.

Commands:
</source>
        <translation>gebruik: torvanic-cli OPDRACHT [ARGUMENTEN] [OPTIES]
Leest, schrijft en controleert het gasprofiel van een V4-regelaar op een seriële poort.

Opdrachten:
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
  --help     deze tekst; &quot;torvanic-cli OPDRACHT --help&quot; beschrijft een opdracht
  --version  de versie van het programma
  --log FILE bij elke opdracht: de frames die naar de regelaars zijn gestuurd en van ze ontvangen,
             met hun tijden, het programma, het platform en de poorten, aan het eind naar FILE
             geschreven (ook als de opdracht mislukt)

Resultaten gaan naar standaarduitvoer, meldingen naar standaardfout; --json toont één JSON-document.
</translation>
    </message>
    <message>
        <source>%1 (&quot;torvanic-cli --help&quot; lists the commands)</source>
        <translation>%1 (&quot;torvanic-cli --help&quot; toont de opdrachten)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht opgegeven</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>onbekende opdracht: %1</translation>
    </message>
    <message>
        <source>usage: torvanic-cli %1</source>
        <translation>gebruik: torvanic-cli %1</translation>
    </message>
    <message>
        <source>%1: unknown option %2</source>
        <translation>%1: onbekende optie %2</translation>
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
        <translation>%3-%2-%1 %4</translation>
    </message>
    <message>
        <source>built-in serial port</source>
        <translation>ingebouwde seriële poort</translation>
    </message>
    <message>
        <source>Bluetooth serial port</source>
        <translation>seriële Bluetooth-poort</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>USB-serieeladapter</translation>
    </message>
    <message>
        <source>%1, in use by %2</source>
        <translation>%1, in gebruik door %2</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 The default curve stands in its place.</source>
        <translation>%1 is beschadigd. %2 In plaats daarvan geldt de standaardcurve.</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 Nothing was sent to the controller.</source>
        <translation>%1 is beschadigd. %2 Er is niets naar de regelaar gestuurd.</translation>
    </message>
    <message>
        <source>the log could not be written: %1</source>
        <translation>de log kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>Uitlezen mislukt: de antwoorden van de regelaar waren verminkt, dus er is niets overgenomen. Controleer de kabel.</translation>
    </message>
    <message>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Schrijven mislukt: de antwoorden van de regelaar waren verminkt. Controleer de kabel.</translation>
    </message>
    <message>
        <source>first contact: the history knows nothing of this controller, so nothing was compared</source>
        <translation>eerste contact: de geschiedenis kent deze regelaar niet, dus er is niets vergeleken</translation>
    </message>
    <message>
        <source>entry %1 (X %2): %3 / %4</source>
        <extracomment>An entry whose output differs: %1 the entry, %2 its X, %3 its output in the first profile, %4 in the second.</extracomment>
        <translation>stap %1 (X %2): %3 / %4</translation>
    </message>
    <message>
        <source>%1: nothing was written: the controller was changed elsewhere, or it is another controller (--force writes anyway)</source>
        <translation>%1: er is niets geschreven: de regelaar is elders gewijzigd, of het is een andere regelaar (--force schrijft toch)</translation>
    </message>
    <message>
        <source>this program last wrote it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>dit programma schreef hem het laatst op %1 (%2); dat profiel / dat van de regelaar:</translation>
    </message>
    <message>
        <source>this program last read it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>dit programma las hem het laatst uit op %1 (%2); dat profiel / dat van de regelaar:</translation>
    </message>
    <message>
        <source>Exit status: 0 success (for write: every register read back equal); 1 the controller did not do
it (no answer, a read-back that differs, verify or diff found differences); 2 a usage or file
error (nothing sent); 3 the port could not be opened; 4 done, but the --log file could not be
written; 5 write --backup found the controller changed elsewhere, or another controller, and
wrote nothing; 130 interrupted (Ctrl+C, SIGTERM, the terminal closed, or the output&apos;s reader gone).
</source>
        <translation>Afsluitstatus: 0 gelukt (bij write: elk register gelijk teruggelezen); 1 de regelaar deed het niet
(geen antwoord, een teruggelezen waarde die afwijkt, verify of diff vond verschillen); 2 een
gebruiks- of bestandsfout (niets verzonden); 3 de poort kon niet worden geopend; 4 gedaan, maar het
--log-bestand kon niet worden geschreven; 5 write --backup vond de regelaar elders gewijzigd, of een
andere regelaar, en schreef niets; 130 onderbroken (Ctrl+C, SIGTERM, de terminal gesloten of de
lezer van de uitvoer verdwenen).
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
        <translation>Laadt FILE.spp zoals Openen in de editor en schrijft het achtereenvolgens naar de regelaar op elke
PORT zoals Schrijven in de editor, elk register teruggelezen. Eén resultaatregel per poort. Stopt
bij de eerste poort die mislukt, tenzij --keep-going is opgegeven (de status is dan die van de
eerste fout).
--repeat (één PORT): voor een reeks regelaars op één adapter. Wacht tot een regelaar antwoordt op
PORT, schrijft hem, toont &quot;klaar N&quot;, wacht tot hij is losgekoppeld en begint opnieuw,
tot Ctrl+C.
--backup: leest eerst het profiel van de regelaar in de geschiedenis; mislukt dat uitlezen, of kan
de geschiedenis het niet bewaren, dan wordt er niets naar die regelaar geschreven. Zonder --repeat
wordt het uitgelezen profiel ook vergeleken met het profiel dat de geschiedenis het laatst van die
adapter (anders van die poort) bewaarde: verschillen ze, dan is de regelaar elders gewijzigd of is
het een andere, en wordt er niets geschreven (status 5; de verschillen worden getoond); --force
schrijft toch.
</translation>
    </message>
    <message>
        <source>Lists the entries and settings in which two profiles differ (status 1 when they do). With a
PORT instead of B.spp, compares A.spp with the profile the controller on PORT holds (read
as the editor&apos;s Read does, and kept in the history): each entry&apos;s output, the deadband and
the frequencies as a write of A.spp would put them there.
</source>
        <translation>Toont de stappen en instellingen waarin twee profielen verschillen (status 1 als ze verschillen).
Met een PORT in plaats van B.spp vergelijkt het A.spp met het profiel dat de regelaar op PORT bevat
(uitgelezen zoals Uitlezen in de editor, en bewaard in de geschiedenis): de uitvoer van elke stap,
de neutrale zone en de frequenties zoals een schrijven van A.spp ze daar zou zetten.
</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source> Ports there now: %1.</source>
        <translation> Poorten die er nu zijn: %1.</translation>
    </message>
    <message>
        <source>The controller answers on %1: the connection works.</source>
        <translation>De regelaar antwoordt op %1: de verbinding werkt.</translation>
    </message>
    <message>
        <source>Nothing comes back on %1. Check that the cable is plugged into the controller and turned the right way round, that the controller has power, and that this is the adapter&apos;s port.</source>
        <translation>Er komt niets terug op %1. Controleer of de kabel goed om in de regelaar zit, of de regelaar stroom heeft en of dit de poort van de adapter is.</translation>
    </message>
    <message>
        <source>What is sent on %1 comes straight back: the cable is not connected to a controller, or its transmit and receive lines are joined (a loop-back plug). Connect the cable to the controller.</source>
        <translation>Wat op %1 wordt verzonden, komt meteen terug: de kabel zit niet aan een regelaar, of de zend- en ontvangstlijn zijn verbonden (een terugkoppelstekker, loop-back). Sluit de kabel aan op de regelaar.</translation>
    </message>
    <message>
        <source>Bytes come back on %1, but not a controller&apos;s reply (%2): another device is on this port, or it runs at another line speed than 19200 baud. Check that the controller&apos;s cable is on this adapter.</source>
        <translation>Er komen bytes terug op %1, maar geen antwoord van een regelaar (%2): er zit een ander apparaat op deze poort, of het werkt met een andere snelheid dan 19200 baud. Controleer of de kabel van de regelaar op deze adapter zit.</translation>
    </message>
    <message>
        <source>%1 is not there: the adapter was unplugged, or Windows gave it another number. Plug it in again and pick its port in the list.</source>
        <translation>%1 is er niet: de adapter is losgekoppeld, of Windows heeft hem een ander nummer gegeven. Sluit hem weer aan en kies zijn poort in de lijst.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: Windows lets one program at a time open a COM port. Close the programs that may use it (terminal programs, another copy of this editor, the maker&apos;s own tool), then check again.</source>
        <translation>%1 is in gebruik door een ander programma: Windows laat maar één programma tegelijk een COM-poort openen. Sluit de programma&apos;s die hem kunnen gebruiken (terminalprogramma&apos;s, een tweede kopie van deze editor, het programma van de fabrikant) en controleer opnieuw.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 (%2) is plugged in but has no COM port: its driver is missing. Install the maker&apos;s %3 driver, then unplug the adapter and plug it in again; the Device Manager shows it under &quot;Ports (COM &amp; LPT)&quot; once the driver has taken it.</source>
        <translation>De USB-serieeladapter %1 (%2) is aangesloten maar heeft geen COM-poort: zijn stuurprogramma ontbreekt. Installeer het %3-stuurprogramma van de fabrikant, koppel de adapter dan los en sluit hem weer aan; Apparaatbeheer toont hem onder &quot;Poorten (COM &amp; LPT)&quot; zodra het stuurprogramma hem heeft overgenomen.</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; Windows gives it a COM port within a few seconds.</source>
        <translation>Geen seriële poort gevonden, en er is geen USB-serieeladapter aangesloten. Sluit de adapter aan; Windows geeft hem binnen enkele seconden een COM-poort.</translation>
    </message>
    <message>
        <source>You may not open %1 yet: the user &quot;%2&quot; is a member of the group &quot;%3&quot;, but this login session started before that and runs without it. Log out and in again, or restart the computer.</source>
        <translation>U mag %1 nog niet openen: de gebruiker &quot;%2&quot; is lid van de groep &quot;%3&quot;, maar deze sessie is daarvoor begonnen en draait zonder die groep. Meld u af en weer aan, of herstart de computer.</translation>
    </message>
    <message>
        <source>You may not open %1: it is given to the person logged in at the desktop, and this program runs in another login (over SSH, or as another user). Start the editor in the desktop session, or join the group &quot;%2&quot; and log out and in again:</source>
        <translation>U mag %1 niet openen: hij is gegeven aan wie op het bureaublad is aangemeld, en dit programma draait in een andere aanmelding (via SSH, of als een andere gebruiker). Start de editor in de bureaubladsessie, of word lid van de groep &quot;%2&quot; en meld u af en weer aan:</translation>
    </message>
    <message>
        <source>You may not open %1: it belongs to the group &quot;%2&quot;, and the user &quot;%3&quot; is not a member. Join the group, then log out and in again (group membership is read at login):</source>
        <translation>U mag %1 niet openen: hij hoort bij de groep &quot;%2&quot;, en de gebruiker &quot;%3&quot; is geen lid. Word lid van de groep en meld u daarna af en weer aan (groepslidmaatschap wordt bij het aanmelden gelezen):</translation>
    </message>
    <message>
        <source>You may not open %1: only its owner may. Unplug the adapter and plug it in again; if that does not help, ask the administrator of this computer for access.</source>
        <translation>U mag %1 niet openen: alleen de eigenaar mag dat. Koppel de adapter los en sluit hem weer aan; helpt dat niet, vraag dan de beheerder van deze computer om toegang.</translation>
    </message>
    <message>
        <source>%1 has %2 open: ModemManager looks for mobile modems on newly plugged ports for up to half a minute. Wait a little and check again. If you use no mobile modem, you can also turn it off:</source>
        <translation>%1 heeft %2 open: ModemManager zoekt tot een halve minuut naar mobiele modems op pas aangesloten poorten. Wacht even en controleer opnieuw. Gebruikt u geen mobiel modem, dan kunt u het ook uitschakelen:</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2. Close that program, then check again.</source>
        <translation>%1 is in gebruik door een ander programma: %2. Sluit dat programma en controleer opnieuw.</translation>
    </message>
    <message>
        <source>%1 is in use by another program that this user cannot see. Close the programs that may use serial ports (terminal programs, another copy of this editor), or let the system name it:</source>
        <translation>%1 is in gebruik door een ander programma dat deze gebruiker niet kan zien. Sluit de programma&apos;s die seriële poorten kunnen gebruiken (terminalprogramma&apos;s, een tweede kopie van deze editor), of laat het systeem het noemen:</translation>
    </message>
    <message>
        <source> ModemManager is running (%1) and is the likely holder of a newly plugged port; wait half a minute and check again.</source>
        <translation> ModemManager draait (%1) en houdt waarschijnlijk een pas aangesloten poort vast; wacht een halve minuut en controleer opnieuw.</translation>
    </message>
    <message>
        <source>%1 is not there any more: the adapter was unplugged, or it came back under another name. Plug it in again and pick its port in the list.</source>
        <translation>%1 is er niet meer: de adapter is losgekoppeld, of hij kwam terug onder een andere naam. Sluit hem weer aan en kies zijn poort in de lijst.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>De USB-serieeladapter %1 is aangesloten maar heeft geen poort: de brailleleesregeldienst brltty neemt hem over, omdat hij adapters met deze chip voor brailleleesregels houdt.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty (process %2) takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>De USB-serieeladapter %1 is aangesloten maar heeft geen poort: de brailleleesregeldienst brltty (proces %2) neemt hem over, omdat hij adapters met deze chip voor brailleleesregels houdt.</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, then unplug the adapter and plug it in again:</source>
        <translation> Gebruikt u geen brailleleesregel, verwijder dan brltty, koppel daarna de adapter los en sluit hem weer aan:</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, or keep it and turn off its rule %1, then unplug the adapter and plug it in again:</source>
        <translation> Gebruikt u geen brailleleesregel, verwijder dan brltty, of houd het en schakel zijn regel %1 uit, koppel daarna de adapter los en sluit hem weer aan:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but no driver has taken it, so it has no port. Load the driver, then unplug the adapter and plug it in again:</source>
        <translation>De USB-serieeladapter %1 is aangesloten maar geen stuurprogramma heeft hem overgenomen, dus hij heeft geen poort. Laad het stuurprogramma, koppel daarna de adapter los en sluit hem weer aan:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the driver &quot;%2&quot; has taken it instead of a serial driver. Unplug the adapter and plug it in again; the kernel&apos;s messages tell more:</source>
        <translation>De USB-serieeladapter %1 is aangesloten maar heeft geen poort: het stuurprogramma &quot;%2&quot; heeft hem overgenomen in plaats van een serieel stuurprogramma. Koppel de adapter los en sluit hem weer aan; de meldingen van de kernel zeggen meer:</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; the port list picks it up within 2 seconds.</source>
        <translation>Geen seriële poort gevonden, en er is geen USB-serieeladapter aangesloten. Sluit de adapter aan; de poortlijst ziet hem binnen 2 seconden.</translation>
    </message>
    <message>
        <source> Access to the port comes from your desktop login (the udev rule gives it to the person at the desktop), so no group is needed.</source>
        <translation> De toegang tot de poort komt van uw bureaubladaanmelding (de udev-regel geeft hem aan wie aan het bureaublad zit), dus er is geen groep nodig.</translation>
    </message>
    <message>
        <source>%1 cannot be opened:</source>
        <translation>%1 kan niet worden geopend:</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 is not there: its adapter is unplugged. Plug it in again.</source>
        <translation>%1 is er niet: de adapter is losgekoppeld. Sluit hem opnieuw aan.</translation>
    </message>
    <message>
        <source>The system names no folder for the user&apos;s data</source>
        <translation>Het systeem noemt geen map voor de gegevens van de gebruiker</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot make folder &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>TCOMPORT : cannot open %1</source>
        <translation>TCOMPORT : kan %1 niet openen</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (dialout on Debian and Ubuntu).</source>
        <translation>Onder Linux moet de gebruiker lid zijn van de groep die eigenaar is van het apparaat (dialout op Debian en Ubuntu).</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (&quot;%1&quot;).</source>
        <translation>Onder Linux moet de gebruiker lid zijn van de groep die eigenaar is van het apparaat (&quot;%1&quot;).</translation>
    </message>
    <message>
        <source>It is held open by %1.</source>
        <translation>Hij wordt opengehouden door %1.</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be read: %1</source>
        <translation>De lijninstellingen van de poort kunnen niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be set: %1</source>
        <translation>De lijninstellingen van de poort kunnen niet worden ingesteld: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings %1.</source>
        <translation>De poort neemt de lijninstellingen %1 niet aan.</translation>
    </message>
    <message>
        <source>The port&apos;s stop signal cannot be created: %1</source>
        <translation>Het stopsignaal van de poort kan niet worden aangemaakt: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings (19200 baud): %1</source>
        <translation>De poort neemt de lijninstellingen (19200 baud) niet aan: %1</translation>
    </message>
    <message>
        <source>The port&apos;s events cannot be created: %1</source>
        <translation>De gebeurtenissen van de poort kunnen niet worden aangemaakt: %1</translation>
    </message>
    <message>
        <source>The curve is missing (no Data line, or an empty one).</source>
        <translation>De curve ontbreekt (geen Data-regel, of een lege).</translation>
    </message>
    <message>
        <source>The curve has the wrong length; the file may have been cut short.</source>
        <translation>De curve heeft de verkeerde lengte; het bestand is misschien afgekapt.</translation>
    </message>
    <message>
        <source>The curve holds characters that are not hexadecimal digits.</source>
        <translation>De curve bevat tekens die geen hexadecimale cijfers zijn.</translation>
    </message>
    <message>
        <source>The curve&apos;s stick positions do not increase from entry to entry.</source>
        <translation>De gashendelstanden in de curve nemen niet toe van stap tot stap.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB and was not read.</source>
        <translation>Het bestand &quot;%1&quot; is groter dan 1 MB en is niet gelezen.</translation>
    </message>
    <message>
        <source>%1 written, %2 failed</source>
        <translation>%1 geschreven, %2 mislukt</translation>
    </message>
</context>
</TS>
