<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>EntryText</name>
    <message>
        <location filename="../src/editor/document/EntryText.cpp" line="+16"/>
        <source>No entry selected</source>
        <translation>Nessun passo selezionato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entry %1: X %2, Y %3, output %4 %</source>
        <translation>Passo %1: X %2, Y %3, uscita %4 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, breakpoint</source>
        <translation>, punto di flesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, not a breakpoint</source>
        <translation>, non è un punto di flesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, in the deadband</source>
        <translation>, nella zona neutra</translation>
    </message>
</context>
<context>
    <name>ProfileReport</name>
    <message>
        <location filename="../src/editor/report/ProfileReport.cpp" line="+141"/>
        <source>Deadband: %1     Forward frequency: %2     Brake frequency: %3</source>
        <translation>Zona neutra: %1     Frequenza avanti: %2     Frequenza freno: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>     Background profile: the black bars</source>
        <translation>     Profilo di sfondo: le barre nere</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Throttle profile %1</source>
        <translation>Profilo del gas %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Throttle profile: %1</source>
        <translation>Profilo del gas: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not saved to a file</source>
        <translation>non salvato in un file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+5"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Cannot make the report %1</source>
        <translation>Impossibile creare il rapporto %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/editor/dialogs/About.cpp" line="+28"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Torvanic Speedo Programmer</source>
        <translation>Programmatore Speedo Torvanic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1.%2</source>
        <translation>Versione %1.%2</translation>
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
        <translation>sconosciuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © the Torvanic developers</source>
        <translation>Copyright © sviluppatori Torvanic</translation>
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
        <translation>Confronta con il regolatore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compare with the history entry</source>
        <translation>Confronta con la voce della cronologia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The open profile in front, the entry&apos;s behind</source>
        <translation>Il profilo aperto davanti, quello della voce dietro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The open profile in front, the controller&apos;s behind</source>
        <translation>Il profilo aperto davanti, quello del regolatore dietro</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Entries that differ</source>
        <translation>Passi che differiscono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y here</source>
        <translation>Y qui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y on the controller</source>
        <translation>Y nel regolatore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y in the entry</source>
        <translation>Y nella voce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output here</source>
        <translation>Uscita qui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output on the controller</source>
        <translation>Uscita nel regolatore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output in the entry</source>
        <translation>Uscita nella voce</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Open what the controller holds</source>
        <translation>&amp;Apri ciò che contiene il regolatore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Open the entry</source>
        <translation>&amp;Apri la voce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Write this profile</source>
        <translation>&amp;Scrivi questo profilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Write anyway</source>
        <translation>&amp;Scrivi comunque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The same</source>
        <translation>Uguali</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One entry differs</source>
        <translation>Un passo differisce</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n entries differ</source>
        <translation>
            <numerusform>%n passo differisce</numerusform>
            <numerusform>%n passi differiscono</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deadband %1 here, %2 on the controller</source>
        <translation>zona neutra %1 qui, %2 nel regolatore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>deadband %1 here, %2 in the entry</source>
        <translation>zona neutra %1 qui, %2 nella voce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>forward frequency %1 here, %2 in the entry</source>
        <translation>frequenza avanti %1 qui, %2 nella voce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>forward frequency %1 here, %2 on the controller</source>
        <translation>frequenza avanti %1 qui, %2 nel regolatore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brake frequency %1 here, %2 in the entry</source>
        <translation>frequenza freno %1 qui, %2 nella voce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>brake frequency %1 here, %2 on the controller</source>
        <translation>frequenza freno %1 qui, %2 nel regolatore</translation>
    </message>
</context>
<context>
    <name>TConnectionCheckW</name>
    <message>
        <location filename="../src/editor/dialogs/ConnectionCheckWnd.cpp" line="+16"/>
        <source>Connection check</source>
        <translation>Verifica della connessione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Findings</source>
        <translation>Esiti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look on the other ports</source>
        <translation>Cerca sulle altre porte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <location filename="../src/editor/views/ControlPanel.cpp" line="+43"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fine Adjustment</source>
        <translation>Regolazione fine</translation>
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
        <translation>Frequenze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fwd</source>
        <translation>Av.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Brk</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deadband</source>
        <translation>Zona neutra</translation>
    </message>
</context>
<context>
    <name>TControllerCommands</name>
    <message>
        <location filename="../src/editor/commands/ControllerCommands.cpp" line="+40"/>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Verifica connessione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with controller...</source>
        <translation>Confronta con il regolatore...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another adapter has taken the name %1 (now %2): nothing was sent. Check the port list and try again.</source>
        <translation>Un altro adattatore ha preso il nome %1 (ora %2): non è stato inviato nulla. Controllare l&apos;elenco delle porte e riprovare.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ESC connected</source>
        <translation>Regolatore collegato</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <location line="+63"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+92"/>
        <source>ESC not connected</source>
        <translation>Regolatore non collegato</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Read profile</source>
        <translation>Leggi profilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will overwrite the current forground profile. Continue?</source>
        <translation>Il profilo in primo piano attuale verrà sovrascritto. Continuare?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>Lettura non riuscita: le risposte del regolatore erano alterate, quindi non è stato preso nulla. Controllare il cavo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Lettura non riuscita. Controllare i collegamenti del regolatore.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This will overwrite the current profile in the ESC. Continue?</source>
        <translation>Il profilo attuale del regolatore verrà sovrascritto. Continuare?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

The profile in the ESC is read into the history first.</source>
        <translation>

Prima il profilo del regolatore viene letto nella cronologia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Write profile</source>
        <translation>Scrivi profilo</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Check and back up the controller first</source>
        <translation>Verificare e salvare prima il regolatore</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This program last read this ESC on %1 through %2.</source>
        <translation>Questo programma ha letto questo regolatore l&apos;ultima volta il %1 tramite %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This program last wrote this ESC on %1 through %2.</source>
        <translation>Questo programma ha scritto su questo regolatore l&apos;ultima volta il %1 tramite %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It holds another profile now: it was changed elsewhere, or it is another ESC. Nothing was written.</source>
        <translation>Ora contiene un altro profilo: è stato modificato altrove, oppure è un altro regolatore. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+3"/>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Scrittura non riuscita: le risposte del regolatore erano alterate. Controllare il cavo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+1"/>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Scrittura non riuscita. Controllare i collegamenti del regolatore.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history knew nothing of this ESC yet, so it was written without the check.</source>
        <translation>La cronologia non conosceva ancora questo regolatore, quindi è stato scritto senza la verifica.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The controller answers on %1.</source>
        <translation>Il regolatore risponde su %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection check</source>
        <translation>Verifica della connessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The controller answers on %1. Select this port?</source>
        <translation>Il regolatore risponde su %1. Scegliere questa porta?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The controller does not answer on the other listed ports either (%1).</source>
        <translation>Il regolatore non risponde nemmeno sulle altre porte dell&apos;elenco (%1).</translation>
    </message>
</context>
<context>
    <name>TDiagramAccessible</name>
    <message>
        <location filename="../src/editor/diagram/DiagramAccessible.cpp" line="+33"/>
        <source>Throttle profile</source>
        <translation>Profilo del gas</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <location filename="../src/editor/commands/DocumentCommands.cpp" line="+34"/>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show background</source>
        <translation>Mostra sfondo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Curves</source>
        <translation>Scambia curve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit Curve</source>
        <translation>Adatta curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Forma...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy profile</source>
        <translation>Copia profilo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste profile</source>
        <translation>Incolla profilo</translation>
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
        <translation>Il file %1 è danneggiato. %2
Al suo posto è mostrata la curva predefinita; la zona neutra e le frequenze sono quelle del file.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to load profile from file %1</source>
        <translation>Impossibile caricare il profilo dal file %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Speedo (*.spp)</source>
        <translation>Speedo (*.spp)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The clipboard holds more than 1 MB of text, which is no profile; it was not pasted.</source>
        <translation>Gli appunti contengono più di 1 MB di testo, che non è un profilo; non è stato incollato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clipboard holds no profile.</source>
        <translation>Gli appunti non contengono alcun profilo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile on the clipboard is damaged. %1
The default curve is shown in its place; the deadband and the frequencies are the clipboard&apos;s.</source>
        <translation>Il profilo negli appunti è danneggiato. %1
Al suo posto è mostrata la curva predefinita; la zona neutra e le frequenze sono quelle degli appunti.</translation>
    </message>
</context>
<context>
    <name>THistoryCommands</name>
    <message>
        <location filename="../src/editor/commands/HistoryCommands.cpp" line="+21"/>
        <source>History...</source>
        <translation>Cronologia...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Cronologia|Profili letti dal regolatore e scritti su di esso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the controller before each Write</source>
        <translation>Leggi il regolatore prima di ogni scrittura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup|Read the ESC&apos;s profile into the history before each Write</source>
        <translation>Backup|Leggi il profilo del regolatore nella cronologia prima di ogni scrittura</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be kept: %1</source>
        <translation>Impossibile conservare la cronologia: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup read failed, so nothing was written: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>La lettura del backup non è riuscita, quindi non è stato scritto nulla: le risposte del regolatore erano alterate. Controllare il cavo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup read failed, so nothing was written. Upload failed. Please check ESC connections.</source>
        <translation>La lettura del backup non è riuscita, quindi non è stato scritto nulla. Controllare i collegamenti del regolatore.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup could not be kept in the history, so nothing was written: %1</source>
        <translation>Impossibile conservare il backup nella cronologia, quindi non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+31"/>
        <source>Failed to load profile from file %1</source>
        <translation>Impossibile caricare il profilo dal file %1</translation>
    </message>
</context>
<context>
    <name>THistoryW</name>
    <message>
        <location filename="../src/editor/dialogs/HistoryWnd.cpp" line="+33"/>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The history is empty: no profile was read or written yet.</source>
        <translation>La cronologia è vuota: nessun profilo è stato ancora letto o scritto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Profiles read from and written to the ESC, newest first:</source>
        <translation>&amp;Profili letti dal regolatore e scritti su di esso, dal più recente:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>History entries</source>
        <translation>Voci della cronologia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adapter</source>
        <translation>Adattatore</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open as &amp;background</source>
        <translation>Apri come &amp;sfondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Compare with the open profile</source>
        <translation>&amp;Confronta con il profilo aperto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show in file manager</source>
        <translation>Mostra nel &amp;file manager</translation>
    </message>
</context>
<context>
    <name>TInfoDlg</name>
    <message>
        <location filename="../src/editor/dialogs/InfoWnd.cpp" line="+11"/>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>If no connection with speedo check cables and power 
connections. 

Is download cable rotated right?</source>
        <translation>Se non c&apos;è connessione con il regolatore, controllare i cavi e 
l&apos;alimentazione. 

Il cavo di programmazione è inserito nel verso giusto?</translation>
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
        <translation>Nuovo|Crea una nuova curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+139"/>
        <source>Open|Opens an existing file</source>
        <translation>Apri|Apre un file esistente</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+139"/>
        <source>Save|Save to file</source>
        <translation>Salva|Salva su file</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Show background curve</source>
        <translation>Mostra la curva di sfondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange forground and background curves</source>
        <translation>Scambia le curve in primo piano e di sfondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+151"/>
        <source>Read|Read profile from ESC</source>
        <translation>Leggi|Leggi il profilo dal regolatore</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+151"/>
        <source>Write|Write profile to ESC</source>
        <translation>Scrivi|Scrivi il profilo nel regolatore</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+153"/>
        <source>Test|Test if ESC is connected</source>
        <translation>Test|Verifica se il regolatore è collegato</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+41"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+70"/>
        <source>About..</source>
        <translation>Informazioni..</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Show background</source>
        <translation>Mostra sfondo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show background profile</source>
        <translation>Mostra il profilo di sfondo</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New|Create new profile</source>
        <translation>Nuovo|Crea un nuovo profilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save As|Saves the active file with a new name</source>
        <translation>Salva con nome|Salva il file attivo con un nuovo nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report...</source>
        <translation>Esporta rapporto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report|Write the profile, its diagram and its table as a one-page PDF</source>
        <translation>Esporta rapporto|Scrivi il profilo, il diagramma e la tabella in un PDF di una pagina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit|Quits the application</source>
        <translation>Esci|Chiude il programma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Profiles</source>
        <translation>Scambia profili</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exchange forground and background profiles</source>
        <translation>Scambia i profili in primo piano e di sfondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete breakpoints</source>
        <translation>Elimina punti di flesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove breakpoints not needed</source>
        <translation>Rimuovi i punti di flesso non necessari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Forma...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shape|Set the whole curve from end output and expo</source>
        <translation>Forma|Imposta tutta la curva da valore finale ed expo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table...</source>
        <translation>Tabella...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Table|Show the profile as a table of values</source>
        <translation>Tabella|Mostra il profilo come tabella di valori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series...</source>
        <translation>Scrivi in serie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Scrivi in serie|Scrivere il profilo su un regolatore dopo l&apos;altro su questa porta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Verifica connessione...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection|Find out why the ESC does not answer</source>
        <translation>Verifica connessione|Scopri perché il regolatore non risponde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare with controller...</source>
        <translation>Confronta con il regolatore...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare|Show the profile beside the one the ESC holds, and what differs</source>
        <translation>Confronta|Mostra il profilo accanto a quello del regolatore, e ciò che differisce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History...</source>
        <translation>Cronologia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Cronologia|Profili letti dal regolatore e scritti su di esso</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save connection log...</source>
        <translation>Salva registro della connessione...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save connection log|Save the bytes of the last controller commands for a bug report</source>
        <translation>Salva registro della connessione|Salva i byte degli ultimi comandi al regolatore per una segnalazione di errore</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The language changes at the next start of the program.</source>
        <translation>La lingua cambia al prossimo avvio del programma.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo|Undo the last change</source>
        <translation>Annulla|Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo|Redo the change undone last</source>
        <translation>Ripeti|Ripeti l&apos;ultima modifica annullata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy profile</source>
        <translation>Copia profilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy profile|Copy the profile to the clipboard as text and picture</source>
        <translation>Copia profilo|Copia il profilo negli appunti come testo e immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile</source>
        <translation>Incolla profilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile|Load a profile from the clipboard</source>
        <translation>Incolla profilo|Carica un profilo dagli appunti</translation>
    </message>
    <message>
        <location filename="../src/editor/Main.h" line="+91"/>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TPortSelector</name>
    <message>
        <location filename="../src/editor/ports/PortSelector.cpp" line="+59"/>
        <source>built-in serial port</source>
        <translation>porta seriale integrata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth serial port</source>
        <translation>porta seriale Bluetooth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial adapter</source>
        <translation>adattatore USB-seriale</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, serial number %2</source>
        <translation>%1, numero di serie %2</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>unplugged</source>
        <translation>scollegato</translation>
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
        <translation>Passo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stick %</source>
        <translation>Grilletto %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output %</source>
        <translation>Uscita %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breakpoint</source>
        <translation>Punto di flesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Y</source>
        <translation>Y sfondo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>no</translation>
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
        <translation>Passo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward frequency</source>
        <translation>Frequenza avanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brake frequency</source>
        <translation>Frequenza freno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Deadband</source>
        <translation>Zona neutra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table...</source>
        <translation>Tabella...</translation>
    </message>
</context>
<context>
    <name>TProgressW</name>
    <message>
        <location filename="../src/editor/dialogs/ProgressWnd.cpp" line="+14"/>
        <source>What</source>
        <translation>Cosa</translation>
    </message>
</context>
<context>
    <name>TReportCommands</name>
    <message>
        <location filename="../src/editor/commands/ReportCommands.cpp" line="+22"/>
        <source>Export report...</source>
        <translation>Esporta rapporto...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save connection log...</source>
        <translation>Salva registro della connessione...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Text (*.txt)</source>
        <translation>Testo (*.txt)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>TSeriesCommands</name>
    <message>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+20"/>
        <source>Write series...</source>
        <translation>Scrivi in serie...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Scrivi in serie|Scrivere il profilo su un regolatore dopo l&apos;altro su questa porta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>written and verified</source>
        <translation>scritto e verificato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped after %1 of %2 registers: the controller holds part of the new profile; write it again</source>
        <translation>fermato dopo %1 registri su %2: il regolatore contiene parte del nuovo profilo; scriverlo di nuovo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped during the backup read after %1 of %2 registers: nothing was written</source>
        <translation>fermato durante la lettura del backup dopo %1 registri su %2: non è stato scritto nulla</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>old profile in the history: %1</source>
        <translation>profilo precedente nella cronologia: %1</translation>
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
        <translation>Scrittura del regolatore %1...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading controller %1 into the history...</source>
        <translation>Lettura del regolatore %1 nella cronologia...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Waiting for controller %1 on %2...</source>
        <translation>In attesa del regolatore %1 su %2...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Done: %1 (%2). Unplug it; the next one is written when it answers.</source>
        <translation>Fatto: %1 (%2). Scollegarlo; il successivo verrà scritto appena risponde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller %1 was not written. Unplug it; the next one is written when it answers.</source>
        <translation>Il regolatore %1 non è stato scritto. Scollegarlo; il successivo verrà scritto appena risponde.</translation>
    </message>
</context>
<context>
    <name>TSeriesW</name>
    <message>
        <location filename="../src/editor/dialogs/SeriesWnd.cpp" line="+16"/>
        <source>Write series</source>
        <translation>Scrivi in serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes the open profile to each controller that answers on %1, reads every value back, and waits until it is unplugged before the next one.</source>
        <translation>Scrive il profilo aperto su ogni regolatore che risponde su %1, rilegge ogni valore e attende che sia scollegato prima del successivo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The profile each controller held is read into the history first.</source>
        <translation>Il profilo contenuto in ogni regolatore viene prima letto nella cronologia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each controller is taken as a new one: it is not compared with what this program last wrote on this port.</source>
        <translation>Ogni regolatore è trattato come nuovo: non viene confrontato con ciò che questo programma ha scritto per ultimo su questa porta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Controllers</source>
        <translation>Regolatori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stopping after the register command under way...</source>
        <translation>Arresto dopo il comando di registro in corso...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TShapeDlg</name>
    <message>
        <location filename="../src/editor/dialogs/ShapeDlg.cpp" line="+43"/>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>End output</source>
        <translation>Valore finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
</context>
<context>
    <name>TTableWnd</name>
    <message>
        <location filename="../src/editor/dialogs/TableWnd.cpp" line="+65"/>
        <location line="+4"/>
        <source>Profile table</source>
        <translation>Tabella del profilo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/editor/commands/ControllerSession.cpp" line="+17"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading profile</source>
        <translation>Lettura del profilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing profile</source>
        <translation>Scrittura del profilo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write fail</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readback fail</source>
        <translation>Errore di rilettura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the ESC&apos;s profile for the backup</source>
        <translation>Lettura del profilo per il backup</translation>
    </message>
</context>
</TS>
