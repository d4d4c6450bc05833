<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Cli</name>
    <message>
        <source>ESC not connected</source>
        <translation>ESC non collegato</translation>
    </message>
    <message>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Scrittura non riuscita. Controllare i collegamenti del regolatore.</translation>
    </message>
    <message>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Lettura non riuscita. Controllare i collegamenti del regolatore.</translation>
    </message>
    <message>
        <source>the backup read failed: %1</source>
        <translation>la lettura per il backup non è riuscita: %1</translation>
    </message>
    <message>
        <source>the backup could not be kept: %1</source>
        <translation>non è stato possibile conservare il backup: %1</translation>
    </message>
    <message>
        <source>%1: nothing was written: %2</source>
        <translation>%1: non è stato scritto nulla: %2</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>scritto e verificato</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: impossibile aprire la porta</translation>
    </message>
    <message>
        <source>waiting for a controller on %1 (Ctrl+C ends)</source>
        <translation>in attesa di un regolatore su %1 (Ctrl+C per terminare)</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>fatto %1</translation>
    </message>
    <message>
        <source>unplug the controller from %1</source>
        <translation>scollegare il regolatore da %1</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file «%1»: %2</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 esiste già; --force lo sostituisce</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers: the controller holds part of the new profile; write it again</source>
        <translation>interrotto su %1 dopo %2 registri su %3: il regolatore contiene parte del nuovo profilo; scriverlo di nuovo</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers; nothing was saved</source>
        <translation>interrotto su %1 dopo %2 registri su %3; non è stato salvato nulla</translation>
    </message>
    <message>
        <source>interrupted after %1 controller written</source>
        <translation>interrotto dopo %1 regolatore scritto</translation>
    </message>
    <message>
        <source>interrupted after %1 controllers written</source>
        <translation>interrotto dopo %1 regolatori scritti</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>  (the editor&apos;s port)</source>
        <translation>  (porta dell&apos;editor)</translation>
    </message>
    <message>
        <source>no serial port can be opened; &quot;torvanic-cli check&quot; tells why</source>
        <translation>non è possibile aprire nessuna porta seriale; «torvanic-cli check» spiega perché</translation>
    </message>
    <message>
        <source>ESC connected</source>
        <translation>ESC collegato</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>%1: read into %2</source>
        <translation>%1: letto in %2</translation>
    </message>
    <message>
        <source>--repeat takes exactly one port</source>
        <translation>--repeat accetta esattamente una porta</translation>
    </message>
    <message>
        <source>frequency: file %1, controller %2</source>
        <translation>frequenza: file %1, regolatore %2</translation>
    </message>
    <message>
        <source>entry %1 (X %2): file Y %3, controller Y %4</source>
        <translation>passo %1 (X %2): file Y %3, regolatore Y %4</translation>
    </message>
    <message>
        <source>%1: the controller holds %2</source>
        <translation>%1: il regolatore contiene %2</translation>
    </message>
    <message>
        <source>Cannot write log &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il registro «%1»: %2</translation>
    </message>
    <message>
        <source>--log needs a file name</source>
        <translation>--log richiede un nome di file</translation>
    </message>
    <message>
        <source>Reading profile</source>
        <translation>Lettura del profilo</translation>
    </message>
    <message>
        <source>Writing profile</source>
        <translation>Scrittura del profilo</translation>
    </message>
    <message>
        <source>Write fail</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>Readback fail</source>
        <translation>Errore di rilettura</translation>
    </message>
    <message>
        <source>deadband</source>
        <translation>zona neutra</translation>
    </message>
    <message>
        <source>forward frequency</source>
        <translation>frequenza avanti</translation>
    </message>
    <message>
        <source>brake frequency</source>
        <translation>frequenza freno</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>stick %</source>
        <translation>grilletto %</translation>
    </message>
    <message>
        <source>output %</source>
        <translation>uscita %</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>punto di flesso</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to load profile from file %1</source>
        <translation>Impossibile caricare il profilo dal file %1</translation>
    </message>
    <message>
        <source>entry %1: %2 / %3</source>
        <translation>passo %1: %2 / %3</translation>
    </message>
    <message>
        <source>the history could not be kept: %1</source>
        <translation>non è stato possibile conservare la cronologia: %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>the history is empty (%1)</source>
        <translation>la cronologia è vuota (%1)</translation>
    </message>
    <message>
        <source>Exit status: 0 success (for write: every register read back equal); 1 the controller did not do
it (no answer, a read-back that differs, verify or diff found differences); 2 a usage or file
error (nothing sent); 3 the port could not be opened; 130 interrupted (Ctrl+C or SIGTERM).
</source>
        <translation>Stato di uscita: 0 riuscito (per write: ogni registro riletto uguale); 1 il regolatore non l&apos;ha fatto
(nessuna risposta, una rilettura diversa, verify o diff hanno trovato differenze); 2 un errore d&apos;uso o
di file (non è stato inviato nulla); 3 non è stato possibile aprire la porta; 130 interrotto (Ctrl+C o
SIGTERM).
</translation>
    </message>
    <message>
        <source>Lists the serial ports as the editor lists them, in the editor&apos;s order (USB adapters, then
Bluetooth, then built-in ports), each with what it is and who has it open; the port chosen
in the editor, which it remembers between runs, is marked &quot;(the editor&apos;s port)&quot;.
</source>
        <translation>Elenca le porte seriali come l&apos;editor, nel suo ordine (adattatori USB, poi Bluetooth, poi porte
integrate), ciascuna con ciò che è e chi la tiene aperta; la porta scelta nell&apos;editor, che esso ricorda
tra un avvio e l&apos;altro, è indicata con «(porta dell&apos;editor)».
</translation>
    </message>
    <message>
        <source>Runs the connection check on PORT (without PORT: on the first listed port, or on the machine
when no port is listed) and prints its findings, each with the commands that help.
Status 0 when the controller answers, 1 when the port opens but no controller answers, 3 when
the port cannot be opened or there is none.
</source>
        <translation>Esegue la verifica della connessione su PORT (senza PORT: sulla prima porta elencata, o sul computer
se non è elencata nessuna porta) e stampa i suoi esiti, ciascuno con i comandi utili.
Stato 0 se il regolatore risponde, 1 se la porta si apre ma nessun regolatore risponde, 3 se la porta
non si può aprire o non ce n&apos;è nessuna.
</translation>
    </message>
    <message>
        <source>Runs the connection probe on PORT and prints &quot;ESC connected&quot; or &quot;ESC not connected&quot;.
</source>
        <translation>Esegue il test di connessione su PORT e stampa «ESC collegato» o «ESC non collegato».
</translation>
    </message>
    <message>
        <source>Reads the controller&apos;s profile on PORT as the editor&apos;s Read does (fitted, with its deadband and
frequency) and saves it to FILE.spp as the editor&apos;s Save does. An existing file is replaced
only with --force; when the read fails, no file is written.
</source>
        <translation>Legge il profilo del regolatore su PORT come Leggi nell&apos;editor (adattato, con la sua zona neutra e la
sua frequenza) e lo salva in FILE.spp come Salva nell&apos;editor. Un file esistente viene sostituito solo
con --force; se la lettura non riesce, non viene scritto nessun file.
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
the history cannot keep it, nothing is written to that controller.
</source>
        <translation>Carica FILE.spp come Apri nell&apos;editor e lo scrive nel regolatore di ogni PORT a turno come Scrivi
nell&apos;editor, rileggendo ogni registro. Una riga di risultato per porta. Si ferma alla prima porta che
non riesce, salvo con --keep-going (lo stato è allora quello del primo errore).
--repeat (una sola PORT): per una serie di regolatori su uno stesso adattatore. Attende che un
regolatore risponda su PORT, lo scrive, stampa «fatto N», attende che venga scollegato e ricomincia,
fino a Ctrl+C.
--backup: legge prima il profilo del regolatore nella cronologia; se questa lettura non riesce, o la
cronologia non può conservarlo, non viene scritto nulla in quel regolatore.
</translation>
    </message>
    <message>
        <source>Reads the controller on PORT without writing and compares its registers with what a write of
FILE.spp would put there; lists the entries and settings that differ (status 1).
</source>
        <translation>Legge il regolatore su PORT senza scrivere e confronta i suoi registri con ciò che una scrittura di
FILE.spp vi metterebbe; elenca i passi e le impostazioni che differiscono (stato 1).
</translation>
    </message>
    <message>
        <source>Lists the history, newest first: every profile a read or a write of the editor or of this
program found on a controller, with its time, Read or Write, the port, the adapter and its
file (in TORVANIC_HISTORY_DIR when that is set).
</source>
        <translation>Elenca la cronologia, dal più recente: ogni profilo che una lettura o una scrittura dell&apos;editor o di
questo programma ha trovato su un regolatore, con l&apos;ora, Leggi o Scrivi, la porta, l&apos;adattatore e il
suo file (in TORVANIC_HISTORY_DIR se è impostata).
</translation>
    </message>
    <message>
        <source>Prints the profile as a table: entry, X, stick position in %, Y, output in %, breakpoint; with
the deadband and the frequencies.
</source>
        <translation>Stampa il profilo come tabella: passo, X, posizione del grilletto in %, Y, uscita in %, punto di
flesso; con la zona neutra e le frequenze.
</translation>
    </message>
    <message>
        <source>Lists the entries and settings in which two profiles differ (status 1 when they do).
</source>
        <translation>Elenca i passi e le impostazioni in cui due profili differiscono (stato 1 se differiscono).
</translation>
    </message>
    <message>
        <source>usage: torvanic-cli COMMAND [ARGUMENTS] [OPTIONS]
Reads, writes and checks the profile of a V4 speed controller on a serial port.

Commands:
</source>
        <translation>uso: torvanic-cli COMANDO [ARGOMENTI] [OPZIONI]
Legge, scrive e verifica il profilo del gas di un regolatore V4 su una porta seriale.

Comandi:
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
  --help     questo testo; «torvanic-cli COMANDO --help» descrive un comando
  --version  la versione del programma
  --log FILE con qualsiasi comando: i frame inviati ai regolatori e ricevuti da essi, con i loro
             orari, il programma, la piattaforma e le porte, scritti in FILE alla fine
             (anche quando il comando non riesce)

I risultati vanno sullo standard output, i messaggi sullo standard error; --json stampa un unico
documento JSON.
</translation>
    </message>
    <message>
        <source>%1 (&quot;torvanic-cli --help&quot; lists the commands)</source>
        <translation>%1 («torvanic-cli --help» elenca i comandi)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>comando sconosciuto: %1</translation>
    </message>
    <message>
        <source>usage: torvanic-cli %1</source>
        <translation>uso: torvanic-cli %1</translation>
    </message>
    <message>
        <source>%1: unknown option %2</source>
        <translation>%1: opzione sconosciuta %2</translation>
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
        <translation>%3/%2/%1 %4</translation>
    </message>
</context>
</TS>
