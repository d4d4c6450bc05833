<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>EntryText</name>
    <message>
        <location filename="../src/editor/document/EntryText.cpp" line="+16"/>
        <source>No entry selected</source>
        <translation>Geen stap gekozen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entry %1: X %2, Y %3, output %4 %</source>
        <translation>Stap %1: X %2, Y %3, uitgang %4 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, breakpoint</source>
        <translation>, knikpunt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, not a breakpoint</source>
        <translation>, geen knikpunt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, in the deadband</source>
        <translation>, in de neutrale zone</translation>
    </message>
</context>
<context>
    <name>ProfileReport</name>
    <message>
        <location filename="../src/editor/report/ProfileReport.cpp" line="+141"/>
        <source>Deadband: %1     Forward frequency: %2     Brake frequency: %3</source>
        <translation>Neutrale zone: %1     Frequentie vooruit: %2     Frequentie rem: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>     Background profile: the black bars</source>
        <translation>     Achtergrondprofiel: de zwarte balken</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Throttle profile %1</source>
        <translation>Gasprofiel %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Throttle profile: %1</source>
        <translation>Gasprofiel: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not saved to a file</source>
        <translation>niet in een bestand opgeslagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>Bestand: %1</translation>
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
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Cannot make the report %1</source>
        <translation>Kan het rapport %1 niet maken</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/editor/dialogs/About.cpp" line="+28"/>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Torvanic Speedo Programmer</source>
        <translation>Torvanic Speedo-programmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1.%2</source>
        <translation>Versie %1.%2</translation>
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
        <translation>onbekend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © the Torvanic developers</source>
        <translation>Copyright © Torvanic-ontwikkelaars</translation>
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
        <translation>Vergelijken met de regelaar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compare with the history entry</source>
        <translation>Vergelijken met het item in de geschiedenis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The open profile in front, the entry&apos;s behind</source>
        <translation>Het geopende profiel vooraan, dat van het item erachter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The open profile in front, the controller&apos;s behind</source>
        <translation>Het geopende profiel vooraan, dat van de regelaar erachter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Entries that differ</source>
        <translation>Stappen die verschillen</translation>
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
        <translation>Y in de regelaar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y in the entry</source>
        <translation>Y in het item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output here</source>
        <translation>Uitgang hier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output on the controller</source>
        <translation>Uitgang in de regelaar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output in the entry</source>
        <translation>Uitgang in het item</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Open what the controller holds</source>
        <translation>&amp;Openen wat de regelaar bevat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Open the entry</source>
        <translation>Item &amp;openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Write this profile</source>
        <translation>Dit profiel &amp;schrijven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Write anyway</source>
        <translation>Toch &amp;schrijven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The same</source>
        <translation>Hetzelfde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One entry differs</source>
        <translation>Eén stap verschilt</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n entries differ</source>
        <translation>
            <numerusform>%n stap verschilt</numerusform>
            <numerusform>%n stappen verschillen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deadband %1 here, %2 on the controller</source>
        <translation>neutrale zone %1 hier, %2 in de regelaar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>deadband %1 here, %2 in the entry</source>
        <translation>neutrale zone %1 hier, %2 in het item</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>forward frequency %1 here, %2 in the entry</source>
        <translation>frequentie vooruit %1 hier, %2 in het item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>forward frequency %1 here, %2 on the controller</source>
        <translation>frequentie vooruit %1 hier, %2 in de regelaar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brake frequency %1 here, %2 in the entry</source>
        <translation>frequentie rem %1 hier, %2 in het item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>brake frequency %1 here, %2 on the controller</source>
        <translation>frequentie rem %1 hier, %2 in de regelaar</translation>
    </message>
</context>
<context>
    <name>TConnectionCheckW</name>
    <message>
        <location filename="../src/editor/dialogs/ConnectionCheckWnd.cpp" line="+16"/>
        <source>Connection check</source>
        <translation>Verbindingscontrole</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Findings</source>
        <translation>Bevindingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look on the other ports</source>
        <translation>Op de andere poorten zoeken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <location filename="../src/editor/views/ControlPanel.cpp" line="+43"/>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fine Adjustment</source>
        <translation>Fijnafstelling</translation>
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
        <translation>Frequenties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fwd</source>
        <translation>Vw</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Brk</source>
        <translation>Rm</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deadband</source>
        <translation>Neutrale zone</translation>
    </message>
</context>
<context>
    <name>TControllerCommands</name>
    <message>
        <location filename="../src/editor/commands/ControllerCommands.cpp" line="+40"/>
        <source>Read</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Verbinding controleren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with controller...</source>
        <translation>Vergelijken met de regelaar...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Port: %1</source>
        <translation>Poort: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another adapter has taken the name %1 (now %2): nothing was sent. Check the port list and try again.</source>
        <translation>Een andere adapter heeft de naam %1 overgenomen (nu %2): er is niets verzonden. Controleer de poortlijst en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ESC connected</source>
        <translation>Regelaar verbonden</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <location line="+63"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+92"/>
        <source>ESC not connected</source>
        <translation>Regelaar niet verbonden</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Read profile</source>
        <translation>Profiel uitlezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will overwrite the current forground profile. Continue?</source>
        <translation>Het huidige voorgrondprofiel wordt overschreven. Doorgaan?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>Uitlezen mislukt: de antwoorden van de regelaar waren verminkt, dus er is niets overgenomen. Controleer de kabel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Uitlezen mislukt. Controleer de aansluitingen van de regelaar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This will overwrite the current profile in the ESC. Continue?</source>
        <translation>Het huidige profiel in de regelaar wordt overschreven. Doorgaan?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

The profile in the ESC is read into the history first.</source>
        <translation>

Het profiel in de regelaar wordt eerst in de geschiedenis uitgelezen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Write profile</source>
        <translation>Profiel schrijven</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Check and back up the controller first</source>
        <translation>Eerst de regelaar controleren en een back-up maken</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This program last read this ESC on %1 through %2.</source>
        <translation>Dit programma heeft deze regelaar het laatst uitgelezen op %1 via %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This program last wrote this ESC on %1 through %2.</source>
        <translation>Dit programma heeft het laatst naar deze regelaar geschreven op %1 via %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It holds another profile now: it was changed elsewhere, or it is another ESC. Nothing was written.</source>
        <translation>Hij bevat nu een ander profiel: hij is elders gewijzigd, of het is een andere regelaar. Er is niets geschreven.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+3"/>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Schrijven mislukt: de antwoorden van de regelaar waren verminkt. Controleer de kabel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+1"/>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Schrijven mislukt. Controleer de aansluitingen van de regelaar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history knew nothing of this ESC yet, so it was written without the check.</source>
        <translation>De geschiedenis kende deze regelaar nog niet, dus is er zonder controle geschreven.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The controller answers on %1.</source>
        <translation>De regelaar antwoordt op %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection check</source>
        <translation>Verbindingscontrole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The controller answers on %1. Select this port?</source>
        <translation>De regelaar antwoordt op %1. Deze poort kiezen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The controller does not answer on the other listed ports either (%1).</source>
        <translation>De regelaar antwoordt ook niet op de andere poorten in de lijst (%1).</translation>
    </message>
</context>
<context>
    <name>TDiagramAccessible</name>
    <message>
        <location filename="../src/editor/diagram/DiagramAccessible.cpp" line="+33"/>
        <source>Throttle profile</source>
        <translation>Gasprofiel</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <location filename="../src/editor/commands/DocumentCommands.cpp" line="+34"/>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Opslaan al&amp;s...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show background</source>
        <translation>Achtergrond tonen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Curves</source>
        <translation>Curves wisselen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit Curve</source>
        <translation>Curve aanpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Vorm...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy profile</source>
        <translation>Profiel kopiëren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste profile</source>
        <translation>Profiel plakken</translation>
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
        <translation>Het bestand %1 is beschadigd. %2
In plaats daarvan wordt de standaardcurve getoond; de neutrale zone en de frequenties komen uit het bestand.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to load profile from file %1</source>
        <translation>Kan het profiel niet laden uit bestand %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Speedo (*.spp)</source>
        <translation>Speedo (*.spp)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The clipboard holds more than 1 MB of text, which is no profile; it was not pasted.</source>
        <translation>Het klembord bevat meer dan 1 MB tekst, wat geen profiel is; het is niet geplakt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clipboard holds no profile.</source>
        <translation>Het klembord bevat geen profiel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile on the clipboard is damaged. %1
The default curve is shown in its place; the deadband and the frequencies are the clipboard&apos;s.</source>
        <translation>Het profiel op het klembord is beschadigd. %1
In plaats daarvan wordt de standaardcurve getoond; de neutrale zone en de frequenties komen van het klembord.</translation>
    </message>
</context>
<context>
    <name>THistoryCommands</name>
    <message>
        <location filename="../src/editor/commands/HistoryCommands.cpp" line="+21"/>
        <source>History...</source>
        <translation>Geschiedenis...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Geschiedenis|Profielen uitgelezen uit en geschreven naar de regelaar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the controller before each Write</source>
        <translation>Regelaar uitlezen voor elke keer schrijven</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup|Read the ESC&apos;s profile into the history before each Write</source>
        <translation>Back-up|Voor elke keer schrijven het profiel van de regelaar in de geschiedenis uitlezen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be kept: %1</source>
        <translation>De geschiedenis kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup read failed, so nothing was written: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Het uitlezen voor de back-up is mislukt, dus er is niets geschreven: de antwoorden van de regelaar waren verminkt. Controleer de kabel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup read failed, so nothing was written. Upload failed. Please check ESC connections.</source>
        <translation>Het uitlezen voor de back-up is mislukt, dus er is niets geschreven. Controleer de aansluitingen van de regelaar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup could not be kept in the history, so nothing was written: %1</source>
        <translation>De back-up kon niet in de geschiedenis worden bewaard, dus er is niets geschreven: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+31"/>
        <source>Failed to load profile from file %1</source>
        <translation>Kan het profiel niet laden uit bestand %1</translation>
    </message>
</context>
<context>
    <name>THistoryW</name>
    <message>
        <location filename="../src/editor/dialogs/HistoryWnd.cpp" line="+33"/>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The history is empty: no profile was read or written yet.</source>
        <translation>De geschiedenis is leeg: er is nog geen profiel uitgelezen of geschreven.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Profiles read from and written to the ESC, newest first:</source>
        <translation>&amp;Profielen uitgelezen uit en geschreven naar de regelaar, nieuwste eerst:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>History entries</source>
        <translation>Items in de geschiedenis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open as &amp;background</source>
        <translation>Openen als &amp;achtergrond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Compare with the open profile</source>
        <translation>&amp;Vergelijken met het geopende profiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show in file manager</source>
        <translation>Tonen in &amp;bestandsbeheer</translation>
    </message>
</context>
<context>
    <name>TInfoDlg</name>
    <message>
        <location filename="../src/editor/dialogs/InfoWnd.cpp" line="+11"/>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>If no connection with speedo check cables and power 
connections. 

Is download cable rotated right?</source>
        <translation>Als er geen verbinding met de regelaar is, controleer dan de kabels en 
de voeding. 

Zit de programmeerkabel goed om?</translation>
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
        <translation>Nieuw|Nieuwe curve maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+139"/>
        <source>Open|Opens an existing file</source>
        <translation>Openen|Opent een bestaand bestand</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+139"/>
        <source>Save|Save to file</source>
        <translation>Opslaan|Opslaan in bestand</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Show background curve</source>
        <translation>Achtergrondcurve tonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange forground and background curves</source>
        <translation>Voorgrond- en achtergrondcurve wisselen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+151"/>
        <source>Read|Read profile from ESC</source>
        <translation>Uitlezen|Profiel uit de regelaar uitlezen</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+151"/>
        <source>Write|Write profile to ESC</source>
        <translation>Schrijven|Profiel naar de regelaar schrijven</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+153"/>
        <source>Test|Test if ESC is connected</source>
        <translation>Test|Controleren of de regelaar verbonden is</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+41"/>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+70"/>
        <source>About..</source>
        <translation>Over..</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Show background</source>
        <translation>Achtergrond tonen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show background profile</source>
        <translation>Achtergrondprofiel tonen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New|Create new profile</source>
        <translation>Nieuw|Nieuw profiel maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Opslaan al&amp;s...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save As|Saves the active file with a new name</source>
        <translation>Opslaan als|Slaat het actieve bestand op onder een nieuwe naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report...</source>
        <translation>Rapport exporteren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report|Write the profile, its diagram and its table as a one-page PDF</source>
        <translation>Rapport exporteren|Profiel, diagram en tabel als PDF van één pagina schrijven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit|Quits the application</source>
        <translation>Afsluiten|Sluit het programma af</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Profiles</source>
        <translation>Profielen wisselen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exchange forground and background profiles</source>
        <translation>Voorgrond- en achtergrondprofiel wisselen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete breakpoints</source>
        <translation>Knikpunten verwijderen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove breakpoints not needed</source>
        <translation>Overbodige knikpunten verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Vorm...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shape|Set the whole curve from end output and expo</source>
        <translation>Vorm|Hele curve instellen met eindwaarde en expo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table...</source>
        <translation>Tabel...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Table|Show the profile as a table of values</source>
        <translation>Tabel|Profiel als tabel met waarden tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series...</source>
        <translation>Reeks schrijven...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Reeks schrijven|Het profiel naar de ene regelaar na de andere op deze poort schrijven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Verbinding controleren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection|Find out why the ESC does not answer</source>
        <translation>Verbinding controleren|Uitzoeken waarom de regelaar niet antwoordt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare with controller...</source>
        <translation>Vergelijken met de regelaar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare|Show the profile beside the one the ESC holds, and what differs</source>
        <translation>Vergelijken|Het profiel naast dat van de regelaar tonen, en wat verschilt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History...</source>
        <translation>Geschiedenis...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Geschiedenis|Profielen uitgelezen uit en geschreven naar de regelaar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save connection log...</source>
        <translation>Verbindingslog opslaan...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save connection log|Save the bytes of the last controller commands for a bug report</source>
        <translation>Verbindingslog opslaan|De bytes van de laatste opdrachten aan de regelaar opslaan voor een foutmelding</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The language changes at the next start of the program.</source>
        <translation>De taal verandert bij de volgende start van het programma.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo|Undo the last change</source>
        <translation>Ongedaan maken|Laatste wijziging ongedaan maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo|Redo the change undone last</source>
        <translation>Opnieuw|Laatst ongedaan gemaakte wijziging opnieuw uitvoeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy profile</source>
        <translation>Profiel kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy profile|Copy the profile to the clipboard as text and picture</source>
        <translation>Profiel kopiëren|Profiel als tekst en afbeelding naar het klembord kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile</source>
        <translation>Profiel plakken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile|Load a profile from the clipboard</source>
        <translation>Profiel plakken|Profiel van het klembord laden</translation>
    </message>
    <message>
        <location filename="../src/editor/Main.h" line="+91"/>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>TPortSelector</name>
    <message>
        <location filename="../src/editor/ports/PortSelector.cpp" line="+59"/>
        <source>built-in serial port</source>
        <translation>ingebouwde seriële poort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth serial port</source>
        <translation>seriële Bluetooth-poort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial adapter</source>
        <translation>USB-serieeladapter</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, serial number %2</source>
        <translation>%1, serienummer %2</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>unplugged</source>
        <translation>losgekoppeld</translation>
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
        <translation>Stap</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stick %</source>
        <translation>Hendel %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output %</source>
        <translation>Uitgang %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breakpoint</source>
        <translation>Knikpunt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Y</source>
        <translation>Achtergrond Y</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>nee</translation>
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
        <translation>Stap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward frequency</source>
        <translation>Frequentie vooruit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brake frequency</source>
        <translation>Frequentie rem</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Deadband</source>
        <translation>Neutrale zone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table...</source>
        <translation>Tabel...</translation>
    </message>
</context>
<context>
    <name>TProgressW</name>
    <message>
        <location filename="../src/editor/dialogs/ProgressWnd.cpp" line="+14"/>
        <source>What</source>
        <translation>Wat</translation>
    </message>
</context>
<context>
    <name>TReportCommands</name>
    <message>
        <location filename="../src/editor/commands/ReportCommands.cpp" line="+22"/>
        <source>Export report...</source>
        <translation>Rapport exporteren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save connection log...</source>
        <translation>Verbindingslog opslaan...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Text (*.txt)</source>
        <translation>Tekst (*.txt)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>TSeriesCommands</name>
    <message>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+20"/>
        <source>Write series...</source>
        <translation>Reeks schrijven...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Reeks schrijven|Het profiel naar de ene regelaar na de andere op deze poort schrijven</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>written and verified</source>
        <translation>geschreven en gecontroleerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped after %1 of %2 registers: the controller holds part of the new profile; write it again</source>
        <translation>gestopt na %1 van %2 registers: de regelaar bevat een deel van het nieuwe profiel; schrijf het opnieuw</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped during the backup read after %1 of %2 registers: nothing was written</source>
        <translation>gestopt tijdens het uitlezen van de back-up na %1 van %2 registers: er is niets geschreven</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>old profile in the history: %1</source>
        <translation>oud profiel in de geschiedenis: %1</translation>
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
        <translation>Regelaar %1 wordt geschreven...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading controller %1 into the history...</source>
        <translation>Regelaar %1 wordt uitgelezen naar de geschiedenis...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Waiting for controller %1 on %2...</source>
        <translation>Wachten op regelaar %1 op %2...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Done: %1 (%2). Unplug it; the next one is written when it answers.</source>
        <translation>Klaar: %1 (%2). Koppel hem los; de volgende wordt geschreven zodra hij antwoordt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller %1 was not written. Unplug it; the next one is written when it answers.</source>
        <translation>Regelaar %1 is niet geschreven. Koppel hem los; de volgende wordt geschreven zodra hij antwoordt.</translation>
    </message>
</context>
<context>
    <name>TSeriesW</name>
    <message>
        <location filename="../src/editor/dialogs/SeriesWnd.cpp" line="+16"/>
        <source>Write series</source>
        <translation>Reeks schrijven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes the open profile to each controller that answers on %1, reads every value back, and waits until it is unplugged before the next one.</source>
        <translation>Schrijft het geopende profiel naar elke regelaar die op %1 antwoordt, leest elke waarde terug en wacht tot hij is losgekoppeld voordat de volgende komt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The profile each controller held is read into the history first.</source>
        <translation>Het profiel dat elke regelaar bevatte, wordt eerst uitgelezen naar de geschiedenis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each controller is taken as a new one: it is not compared with what this program last wrote on this port.</source>
        <translation>Elke regelaar wordt als een nieuwe behandeld: hij wordt niet vergeleken met wat dit programma het laatst op deze poort schreef.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Controllers</source>
        <translation>Regelaars</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stopping after the register command under way...</source>
        <translation>Stoppen na de lopende registeropdracht...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TShapeDlg</name>
    <message>
        <location filename="../src/editor/dialogs/ShapeDlg.cpp" line="+43"/>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>End output</source>
        <translation>Eindwaarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brake</source>
        <translation>Rem</translation>
    </message>
</context>
<context>
    <name>TTableWnd</name>
    <message>
        <location filename="../src/editor/dialogs/TableWnd.cpp" line="+65"/>
        <location line="+4"/>
        <source>Profile table</source>
        <translation>Profieltabel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/editor/commands/ControllerSession.cpp" line="+17"/>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading profile</source>
        <translation>Profiel uitlezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing profile</source>
        <translation>Profiel schrijven</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write fail</source>
        <translation>Schrijffout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readback fail</source>
        <translation>Fout bij teruglezen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the ESC&apos;s profile for the backup</source>
        <translation>Profiel uitlezen voor de back-up</translation>
    </message>
</context>
</TS>
