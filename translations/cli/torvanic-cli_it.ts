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
        <source>Lists the serial ports as the editor lists them, in the editor&apos;s order (USB adapters, then
Bluetooth, then built-in ports), each with what it is and who has it open; the port chosen
in the editor, which it remembers between runs, is marked &quot;(the editor&apos;s port)&quot;.
</source>
        <translation>Elenca le porte seriali come l&apos;editor, nel suo ordine (adattatori USB, poi Bluetooth, poi porte
integrate), ciascuna con ciò che è e chi la tiene aperta; la porta scelta nell&apos;editor, che esso
ricorda tra un avvio e l&apos;altro, è indicata con «(porta dell&apos;editor)».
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
Stato 0 se il regolatore risponde, 1 se la porta si apre ma nessun regolatore risponde, 3 se la
porta non si può aprire o non ce n&apos;è nessuna.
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
        <translation>Legge il profilo del regolatore su PORT come Leggi nell&apos;editor (adattato, con la sua zona neutra e
la sua frequenza) e lo salva in FILE.spp come Salva nell&apos;editor. Un file esistente viene sostituito
solo con --force; se la lettura non riesce, non viene scritto nessun file.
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
    <message>
        <source>built-in serial port</source>
        <translation>porta seriale integrata</translation>
    </message>
    <message>
        <source>Bluetooth serial port</source>
        <translation>porta seriale Bluetooth</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>adattatore USB-seriale</translation>
    </message>
    <message>
        <source>%1, in use by %2</source>
        <translation>%1, in uso da %2</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 The default curve stands in its place.</source>
        <translation>%1 è danneggiato. %2 Al suo posto si usa la curva predefinita.</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 Nothing was sent to the controller.</source>
        <translation>%1 è danneggiato. %2 Non è stato inviato nulla al regolatore.</translation>
    </message>
    <message>
        <source>the log could not be written: %1</source>
        <translation>non è stato possibile scrivere il registro: %1</translation>
    </message>
    <message>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>Lettura non riuscita: le risposte del regolatore erano alterate, quindi non è stato preso nulla. Controllare il cavo.</translation>
    </message>
    <message>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Scrittura non riuscita: le risposte del regolatore erano alterate. Controllare il cavo.</translation>
    </message>
    <message>
        <source>first contact: the history knows nothing of this controller, so nothing was compared</source>
        <translation>primo contatto: la cronologia non conosce questo regolatore, quindi non è stato confrontato nulla</translation>
    </message>
    <message>
        <source>entry %1 (X %2): %3 / %4</source>
        <extracomment>An entry whose output differs: %1 the entry, %2 its X, %3 its output in the first profile, %4 in the second.</extracomment>
        <translation>passo %1 (X %2): %3 / %4</translation>
    </message>
    <message>
        <source>%1: nothing was written: the controller was changed elsewhere, or it is another controller (--force writes anyway)</source>
        <translation>%1: non è stato scritto nulla: il regolatore è stato modificato altrove, o è un altro regolatore (--force scrive comunque)</translation>
    </message>
    <message>
        <source>this program last wrote it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>questo programma lo ha scritto l&apos;ultima volta il %1 (%2); quel profilo / quello del regolatore:</translation>
    </message>
    <message>
        <source>this program last read it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>questo programma lo ha letto l&apos;ultima volta il %1 (%2); quel profilo / quello del regolatore:</translation>
    </message>
    <message>
        <source>Exit status: 0 success (for write: every register read back equal); 1 the controller did not do
it (no answer, a read-back that differs, verify or diff found differences); 2 a usage or file
error (nothing sent); 3 the port could not be opened; 4 done, but the --log file could not be
written; 5 write --backup found the controller changed elsewhere, or another controller, and
wrote nothing; 130 interrupted (Ctrl+C, SIGTERM, the terminal closed, or the output&apos;s reader gone).
</source>
        <translation>Stato di uscita: 0 riuscito (per write: ogni registro riletto uguale); 1 il regolatore non l&apos;ha
fatto (nessuna risposta, una rilettura diversa, verify o diff hanno trovato differenze); 2 un errore
d&apos;uso o di file (non è stato inviato nulla); 3 non è stato possibile aprire la porta; 4 fatto, ma
non è stato possibile scrivere il file di --log; 5 write --backup ha trovato il regolatore
modificato altrove, o un altro regolatore, e non ha scritto nulla; 130 interrotto (Ctrl+C, SIGTERM,
il terminale chiuso o il lettore dell&apos;uscita sparito).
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
        <translation>Carica FILE.spp come Apri nell&apos;editor e lo scrive nel regolatore di ogni PORT a turno come Scrivi
nell&apos;editor, rileggendo ogni registro. Una riga di risultato per porta. Si ferma alla prima porta
che non riesce, salvo con --keep-going (lo stato è allora quello del primo errore).
--repeat (una sola PORT): per una serie di regolatori su uno stesso adattatore. Attende che un
regolatore risponda su PORT, lo scrive, stampa «fatto N», attende che venga scollegato e ricomincia,
fino a Ctrl+C.
--backup: legge prima il profilo del regolatore nella cronologia; se questa lettura non riesce, o la
cronologia non può conservarlo, non viene scritto nulla in quel regolatore. Senza --repeat, il
profilo letto viene anche confrontato con l&apos;ultimo che la cronologia ha conservato di quell&apos;adattatore
(altrimenti di quella porta): se differiscono, il regolatore è stato modificato altrove o è un altro,
e non viene scritto nulla (stato 5; le differenze vengono stampate); --force scrive comunque.
</translation>
    </message>
    <message>
        <source>Lists the entries and settings in which two profiles differ (status 1 when they do). With a
PORT instead of B.spp, compares A.spp with the profile the controller on PORT holds (read
as the editor&apos;s Read does, and kept in the history): each entry&apos;s output, the deadband and
the frequencies as a write of A.spp would put them there.
</source>
        <translation>Elenca i passi e le impostazioni in cui due profili differiscono (stato 1 se differiscono). Con una
PORT al posto di B.spp, confronta A.spp con il profilo che il regolatore su PORT contiene (letto come
Leggi nell&apos;editor, e conservato nella cronologia): l&apos;uscita di ogni passo, la zona neutra e le
frequenze come una scrittura di A.spp le metterebbe lì.
</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source> Ports there now: %1.</source>
        <translation> Porte presenti ora: %1.</translation>
    </message>
    <message>
        <source>The controller answers on %1: the connection works.</source>
        <translation>Il regolatore risponde su %1: la connessione funziona.</translation>
    </message>
    <message>
        <source>Nothing comes back on %1. Check that the cable is plugged into the controller and turned the right way round, that the controller has power, and that this is the adapter&apos;s port.</source>
        <translation>Da %1 non torna nulla. Controllare che il cavo sia collegato al regolatore e nel verso giusto, che il regolatore sia alimentato e che questa sia la porta dell&apos;adattatore.</translation>
    </message>
    <message>
        <source>What is sent on %1 comes straight back: the cable is not connected to a controller, or its transmit and receive lines are joined (a loop-back plug). Connect the cable to the controller.</source>
        <translation>Ciò che viene inviato su %1 torna subito indietro: il cavo non è collegato a un regolatore, oppure le sue linee di trasmissione e ricezione sono unite (un connettore loopback). Collegare il cavo al regolatore.</translation>
    </message>
    <message>
        <source>Bytes come back on %1, but not a controller&apos;s reply (%2): another device is on this port, or it runs at another line speed than 19200 baud. Check that the controller&apos;s cable is on this adapter.</source>
        <translation>Da %1 tornano dei byte, ma non la risposta di un regolatore (%2): su questa porta c&apos;è un altro dispositivo, oppure funziona a una velocità diversa da 19200 baud. Controllare che il cavo del regolatore sia su questo adattatore.</translation>
    </message>
    <message>
        <source>%1 is not there: the adapter was unplugged, or Windows gave it another number. Plug it in again and pick its port in the list.</source>
        <translation>%1 non c&apos;è: l&apos;adattatore è stato scollegato, oppure Windows gli ha dato un altro numero. Ricollegarlo e scegliere la sua porta nell&apos;elenco.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: Windows lets one program at a time open a COM port. Close the programs that may use it (terminal programs, another copy of this editor, the maker&apos;s own tool), then check again.</source>
        <translation>%1 è in uso da un altro programma: Windows lascia aprire una porta COM a un solo programma alla volta. Chiudere i programmi che potrebbero usarla (programmi terminale, un&apos;altra copia di questo editor, lo strumento del produttore), poi verificare di nuovo.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 (%2) is plugged in but has no COM port: its driver is missing. Install the maker&apos;s %3 driver, then unplug the adapter and plug it in again; the Device Manager shows it under &quot;Ports (COM &amp; LPT)&quot; once the driver has taken it.</source>
        <translation>L&apos;adattatore USB-seriale %1 (%2) è collegato ma non ha una porta COM: manca il suo driver. Installare il driver %3 del produttore, poi scollegare l&apos;adattatore e ricollegarlo; Gestione dispositivi lo mostra sotto «Porte (COM e LPT)» quando il driver lo ha preso in carico.</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; Windows gives it a COM port within a few seconds.</source>
        <translation>Nessuna porta seriale trovata e nessun adattatore USB-seriale collegato. Collegare l&apos;adattatore; Windows gli assegna una porta COM in pochi secondi.</translation>
    </message>
    <message>
        <source>You may not open %1 yet: the user &quot;%2&quot; is a member of the group &quot;%3&quot;, but this login session started before that and runs without it. Log out and in again, or restart the computer.</source>
        <translation>Non è ancora possibile aprire %1: l&apos;utente «%2» è membro del gruppo «%3», ma questa sessione è iniziata prima e funziona senza di esso. Uscire e rientrare, oppure riavviare il computer.</translation>
    </message>
    <message>
        <source>You may not open %1: it is given to the person logged in at the desktop, and this program runs in another login (over SSH, or as another user). Start the editor in the desktop session, or join the group &quot;%2&quot; and log out and in again:</source>
        <translation>Non è possibile aprire %1: è assegnata alla persona collegata al desktop, e questo programma gira in un&apos;altra sessione (via SSH, o come altro utente). Avviare l&apos;editor nella sessione del desktop, oppure entrare nel gruppo «%2» e uscire e rientrare:</translation>
    </message>
    <message>
        <source>You may not open %1: it belongs to the group &quot;%2&quot;, and the user &quot;%3&quot; is not a member. Join the group, then log out and in again (group membership is read at login):</source>
        <translation>Non è possibile aprire %1: appartiene al gruppo «%2», e l&apos;utente «%3» non ne è membro. Entrare nel gruppo, poi uscire e rientrare (l&apos;appartenenza ai gruppi viene letta all&apos;accesso):</translation>
    </message>
    <message>
        <source>You may not open %1: only its owner may. Unplug the adapter and plug it in again; if that does not help, ask the administrator of this computer for access.</source>
        <translation>Non è possibile aprire %1: solo il suo proprietario può farlo. Scollegare l&apos;adattatore e ricollegarlo; se non basta, chiedere l&apos;accesso all&apos;amministratore di questo computer.</translation>
    </message>
    <message>
        <source>%1 has %2 open: ModemManager looks for mobile modems on newly plugged ports for up to half a minute. Wait a little and check again. If you use no mobile modem, you can also turn it off:</source>
        <translation>%1 ha aperto %2: ModemManager cerca modem mobili sulle porte appena collegate per un massimo di mezzo minuto. Attendere un po&apos; e verificare di nuovo. Se non si usa nessun modem mobile, lo si può anche disattivare:</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2. Close that program, then check again.</source>
        <translation>%1 è in uso da un altro programma: %2. Chiudere quel programma, poi verificare di nuovo.</translation>
    </message>
    <message>
        <source>%1 is in use by another program that this user cannot see. Close the programs that may use serial ports (terminal programs, another copy of this editor), or let the system name it:</source>
        <translation>%1 è in uso da un altro programma che questo utente non può vedere. Chiudere i programmi che potrebbero usare porte seriali (programmi terminale, un&apos;altra copia di questo editor), oppure farlo indicare dal sistema:</translation>
    </message>
    <message>
        <source> ModemManager is running (%1) and is the likely holder of a newly plugged port; wait half a minute and check again.</source>
        <translation> ModemManager è in esecuzione (%1) e probabilmente tiene una porta appena collegata; attendere mezzo minuto e verificare di nuovo.</translation>
    </message>
    <message>
        <source>%1 is not there any more: the adapter was unplugged, or it came back under another name. Plug it in again and pick its port in the list.</source>
        <translation>%1 non c&apos;è più: l&apos;adattatore è stato scollegato, oppure è tornato con un altro nome. Ricollegarlo e scegliere la sua porta nell&apos;elenco.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>L&apos;adattatore USB-seriale %1 è collegato ma non ha una porta: il servizio per display braille brltty lo prende, perché scambia gli adattatori con questo chip per display braille.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty (process %2) takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>L&apos;adattatore USB-seriale %1 è collegato ma non ha una porta: il servizio per display braille brltty (processo %2) lo prende, perché scambia gli adattatori con questo chip per display braille.</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, then unplug the adapter and plug it in again:</source>
        <translation> Se non si usa un display braille, rimuovere brltty, poi scollegare l&apos;adattatore e ricollegarlo:</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, or keep it and turn off its rule %1, then unplug the adapter and plug it in again:</source>
        <translation> Se non si usa un display braille, rimuovere brltty, oppure tenerlo e disattivare la sua regola %1, poi scollegare l&apos;adattatore e ricollegarlo:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but no driver has taken it, so it has no port. Load the driver, then unplug the adapter and plug it in again:</source>
        <translation>L&apos;adattatore USB-seriale %1 è collegato ma nessun driver lo ha preso in carico, quindi non ha una porta. Caricare il driver, poi scollegare l&apos;adattatore e ricollegarlo:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the driver &quot;%2&quot; has taken it instead of a serial driver. Unplug the adapter and plug it in again; the kernel&apos;s messages tell more:</source>
        <translation>L&apos;adattatore USB-seriale %1 è collegato ma non ha una porta: il driver «%2» lo ha preso al posto di un driver seriale. Scollegare l&apos;adattatore e ricollegarlo; i messaggi del kernel dicono di più:</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; the port list picks it up within 2 seconds.</source>
        <translation>Nessuna porta seriale trovata e nessun adattatore USB-seriale collegato. Collegare l&apos;adattatore; l&apos;elenco delle porte lo rileva entro 2 secondi.</translation>
    </message>
    <message>
        <source> Access to the port comes from your desktop login (the udev rule gives it to the person at the desktop), so no group is needed.</source>
        <translation> L&apos;accesso alla porta viene dalla sessione del desktop (la regola udev lo dà alla persona al desktop), quindi non serve nessun gruppo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened:</source>
        <translation>Impossibile aprire %1:</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 is not there: its adapter is unplugged. Plug it in again.</source>
        <translation>%1 non c&apos;è: il suo adattatore è scollegato. Ricollegarlo.</translation>
    </message>
    <message>
        <source>The system names no folder for the user&apos;s data</source>
        <translation>Il sistema non indica alcuna cartella per i dati dell&apos;utente</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot make folder &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file «%1»: %2</translation>
    </message>
    <message>
        <source>TCOMPORT : cannot open %1</source>
        <translation>TCOMPORT : impossibile aprire %1</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (dialout on Debian and Ubuntu).</source>
        <translation>Su Linux l&apos;utente deve essere membro del gruppo a cui appartiene il dispositivo (dialout su Debian e Ubuntu).</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (&quot;%1&quot;).</source>
        <translation>Su Linux l&apos;utente deve essere membro del gruppo a cui appartiene il dispositivo («%1»).</translation>
    </message>
    <message>
        <source>It is held open by %1.</source>
        <translation>È tenuta aperta da %1.</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be read: %1</source>
        <translation>Impossibile leggere le impostazioni di linea della porta: %1</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be set: %1</source>
        <translation>Impossibile applicare le impostazioni di linea della porta: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings %1.</source>
        <translation>La porta non accetta le impostazioni di linea %1.</translation>
    </message>
    <message>
        <source>The port&apos;s stop signal cannot be created: %1</source>
        <translation>Impossibile creare il segnale di arresto della porta: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings (19200 baud): %1</source>
        <translation>La porta non accetta le impostazioni di linea (19200 baud): %1</translation>
    </message>
    <message>
        <source>The port&apos;s events cannot be created: %1</source>
        <translation>Impossibile creare gli eventi della porta: %1</translation>
    </message>
    <message>
        <source>The curve is missing (no Data line, or an empty one).</source>
        <translation>Manca la curva (nessuna riga Data, o una riga vuota).</translation>
    </message>
    <message>
        <source>The curve has the wrong length; the file may have been cut short.</source>
        <translation>La curva ha una lunghezza errata; il file potrebbe essere troncato.</translation>
    </message>
    <message>
        <source>The curve holds characters that are not hexadecimal digits.</source>
        <translation>La curva contiene caratteri che non sono cifre esadecimali.</translation>
    </message>
    <message>
        <source>The curve&apos;s stick positions do not increase from entry to entry.</source>
        <translation>Le posizioni del grilletto nella curva non crescono da un passo all&apos;altro.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB and was not read.</source>
        <translation>Il file «%1» supera 1 MB e non è stato letto.</translation>
    </message>
    <message>
        <source>%1 written, %2 failed</source>
        <translation>%1 scritti, %2 non riusciti</translation>
    </message>
</context>
</TS>
