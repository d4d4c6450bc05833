<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>EntryText</name>
    <message>
        <location filename="../src/editor/document/EntryText.cpp" line="+16"/>
        <source>No entry selected</source>
        <translation>Nie wybrano kroku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entry %1: X %2, Y %3, output %4 %</source>
        <translation>Krok %1: X %2, Y %3, wyjście %4 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, breakpoint</source>
        <translation>, punkt załamania</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, not a breakpoint</source>
        <translation>, nie jest punktem załamania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, in the deadband</source>
        <translation>, w strefie martwej</translation>
    </message>
</context>
<context>
    <name>ProfileReport</name>
    <message>
        <location filename="../src/editor/report/ProfileReport.cpp" line="+141"/>
        <source>Deadband: %1     Forward frequency: %2     Brake frequency: %3</source>
        <translation>Strefa martwa: %1     Częstotliwość do przodu: %2     Częstotliwość hamulca: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>     Background profile: the black bars</source>
        <translation>     Profil w tle: czarne słupki</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Throttle profile %1</source>
        <translation>Profil gazu %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Throttle profile: %1</source>
        <translation>Profil gazu: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not saved to a file</source>
        <translation>nie zapisany do pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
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
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Cannot make the report %1</source>
        <translation>Nie można utworzyć raportu %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/editor/dialogs/About.cpp" line="+28"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Torvanic Speedo Programmer</source>
        <translation>Programator Speedo Torvanic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1.%2</source>
        <translation>Wersja %1.%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build %1</source>
        <translation>Kompilacja %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commit %1</source>
        <translation>Commit %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © the Torvanic developers</source>
        <translation>Copyright © twórcy Torvanic</translation>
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
        <translation>Porównaj z regulatorem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compare with the history entry</source>
        <translation>Porównaj z wpisem historii</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The open profile in front, the entry&apos;s behind</source>
        <translation>Otwarty profil z przodu, profil wpisu za nim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The open profile in front, the controller&apos;s behind</source>
        <translation>Otwarty profil z przodu, profil regulatora za nim</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Entries that differ</source>
        <translation>Kroki, które się różnią</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y here</source>
        <translation>Y tutaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y on the controller</source>
        <translation>Y w regulatorze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y in the entry</source>
        <translation>Y we wpisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output here</source>
        <translation>Wyjście tutaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output on the controller</source>
        <translation>Wyjście w regulatorze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output in the entry</source>
        <translation>Wyjście we wpisie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Open what the controller holds</source>
        <translation>&amp;Otwórz to, co zawiera regulator</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Open the entry</source>
        <translation>&amp;Otwórz wpis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Write this profile</source>
        <translation>&amp;Zapisz ten profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Write anyway</source>
        <translation>&amp;Zapisz mimo to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The same</source>
        <translation>Takie same</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One entry differs</source>
        <translation>Jeden krok się różni</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n entries differ</source>
        <translation>
            <numerusform>%n krok się różni</numerusform>
            <numerusform>%n kroki się różnią</numerusform>
            <numerusform>%n kroków się różni</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deadband %1 here, %2 on the controller</source>
        <translation>strefa martwa %1 tutaj, %2 w regulatorze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>deadband %1 here, %2 in the entry</source>
        <translation>strefa martwa %1 tutaj, %2 we wpisie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>forward frequency %1 here, %2 in the entry</source>
        <translation>częstotliwość do przodu %1 tutaj, %2 we wpisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>forward frequency %1 here, %2 on the controller</source>
        <translation>częstotliwość do przodu %1 tutaj, %2 w regulatorze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brake frequency %1 here, %2 in the entry</source>
        <translation>częstotliwość hamulca %1 tutaj, %2 we wpisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>brake frequency %1 here, %2 on the controller</source>
        <translation>częstotliwość hamulca %1 tutaj, %2 w regulatorze</translation>
    </message>
</context>
<context>
    <name>TConnectionCheckW</name>
    <message>
        <location filename="../src/editor/dialogs/ConnectionCheckWnd.cpp" line="+16"/>
        <source>Connection check</source>
        <translation>Sprawdzenie połączenia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Findings</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look on the other ports</source>
        <translation>Szukaj na innych portach</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <location filename="../src/editor/views/ControlPanel.cpp" line="+43"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fine Adjustment</source>
        <translation>Regulacja dokładna</translation>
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
        <translation>Częstotliwości</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fwd</source>
        <translation>Prz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Brk</source>
        <translation>Hm</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deadband</source>
        <translation>Strefa martwa</translation>
    </message>
</context>
<context>
    <name>TControllerCommands</name>
    <message>
        <location filename="../src/editor/commands/ControllerCommands.cpp" line="+40"/>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Sprawdź połączenie...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with controller...</source>
        <translation>Porównaj z regulatorem...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another adapter has taken the name %1 (now %2): nothing was sent. Check the port list and try again.</source>
        <translation>Inna przejściówka przejęła nazwę %1 (teraz %2): nic nie zostało wysłane. Sprawdź listę portów i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ESC connected</source>
        <translation>Regulator połączony</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <location line="+63"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+92"/>
        <source>ESC not connected</source>
        <translation>Regulator niepołączony</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Read profile</source>
        <translation>Odczytaj profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will overwrite the current forground profile. Continue?</source>
        <translation>Bieżący profil pierwszoplanowy zostanie nadpisany. Kontynuować?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>Odczyt nie powiódł się: odpowiedzi regulatora były zniekształcone, więc niczego nie przyjęto. Sprawdź kabel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Odczyt nie powiódł się. Sprawdź połączenia regulatora.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This will overwrite the current profile in the ESC. Continue?</source>
        <translation>Bieżący profil w regulatorze zostanie nadpisany. Kontynuować?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

The profile in the ESC is read into the history first.</source>
        <translation>

Najpierw profil z regulatora zostanie odczytany do historii.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Write profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Check and back up the controller first</source>
        <translation>Najpierw sprawdź regulator i zrób kopię zapasową</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This program last read this ESC on %1 through %2.</source>
        <translation>Ten program ostatnio odczytał ten regulator %1 przez %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This program last wrote this ESC on %1 through %2.</source>
        <translation>Ten program ostatnio zapisał ten regulator %1 przez %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It holds another profile now: it was changed elsewhere, or it is another ESC. Nothing was written.</source>
        <translation>Zawiera teraz inny profil: został zmieniony gdzie indziej albo to inny regulator. Nic nie zapisano.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+3"/>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Zapis nie powiódł się: odpowiedzi regulatora były zniekształcone. Sprawdź kabel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+1"/>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Zapis nie powiódł się. Sprawdź połączenia regulatora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history knew nothing of this ESC yet, so it was written without the check.</source>
        <translation>Historia nie znała jeszcze tego regulatora, więc zapisano go bez sprawdzenia.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The controller answers on %1.</source>
        <translation>Regulator odpowiada na %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection check</source>
        <translation>Sprawdzenie połączenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The controller answers on %1. Select this port?</source>
        <translation>Regulator odpowiada na %1. Wybrać ten port?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The controller does not answer on the other listed ports either (%1).</source>
        <translation>Regulator nie odpowiada również na pozostałych portach z listy (%1).</translation>
    </message>
</context>
<context>
    <name>TDiagramAccessible</name>
    <message>
        <location filename="../src/editor/diagram/DiagramAccessible.cpp" line="+33"/>
        <source>Throttle profile</source>
        <translation>Profil gazu</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <location filename="../src/editor/commands/DocumentCommands.cpp" line="+34"/>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show background</source>
        <translation>Pokaż tło</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Curves</source>
        <translation>Zamień krzywe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit Curve</source>
        <translation>Dopasuj krzywą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Kształt...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy profile</source>
        <translation>Kopiuj profil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste profile</source>
        <translation>Wklej profil</translation>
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
        <translation>Plik %1 jest uszkodzony. %2
Zamiast niej pokazano krzywą domyślną; strefa martwa i częstotliwości pochodzą z pliku.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to load profile from file %1</source>
        <translation>Nie udało się wczytać profilu z pliku %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Speedo (*.spp)</source>
        <translation>Speedo (*.spp)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The clipboard holds more than 1 MB of text, which is no profile; it was not pasted.</source>
        <translation>Schowek zawiera ponad 1 MB tekstu, co nie jest profilem; nie wklejono go.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clipboard holds no profile.</source>
        <translation>Schowek nie zawiera profilu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile on the clipboard is damaged. %1
The default curve is shown in its place; the deadband and the frequencies are the clipboard&apos;s.</source>
        <translation>Profil w schowku jest uszkodzony. %1
Zamiast niej pokazano krzywą domyślną; strefa martwa i częstotliwości pochodzą ze schowka.</translation>
    </message>
</context>
<context>
    <name>THistoryCommands</name>
    <message>
        <location filename="../src/editor/commands/HistoryCommands.cpp" line="+21"/>
        <source>History...</source>
        <translation>Historia...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Historia|Profile odczytane z regulatora i zapisane do niego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the controller before each Write</source>
        <translation>Odczytaj regulator przed każdym zapisem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup|Read the ESC&apos;s profile into the history before each Write</source>
        <translation>Kopia zapasowa|Odczytaj profil regulatora do historii przed każdym zapisem</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be kept: %1</source>
        <translation>Nie udało się zachować historii: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup read failed, so nothing was written: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Odczyt kopii zapasowej nie powiódł się, więc nic nie zapisano: odpowiedzi regulatora były zniekształcone. Sprawdź kabel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup read failed, so nothing was written. Upload failed. Please check ESC connections.</source>
        <translation>Odczyt kopii zapasowej nie powiódł się, więc nic nie zapisano. Sprawdź połączenia regulatora.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup could not be kept in the history, so nothing was written: %1</source>
        <translation>Nie udało się zachować kopii zapasowej w historii, więc nic nie zapisano: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+31"/>
        <source>Failed to load profile from file %1</source>
        <translation>Nie udało się wczytać profilu z pliku %1</translation>
    </message>
</context>
<context>
    <name>THistoryW</name>
    <message>
        <location filename="../src/editor/dialogs/HistoryWnd.cpp" line="+33"/>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The history is empty: no profile was read or written yet.</source>
        <translation>Historia jest pusta: nie odczytano ani nie zapisano jeszcze żadnego profilu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Profiles read from and written to the ESC, newest first:</source>
        <translation>&amp;Profile odczytane z regulatora i zapisane do niego, od najnowszych:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>History entries</source>
        <translation>Wpisy historii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adapter</source>
        <translation>Przejściówka</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open as &amp;background</source>
        <translation>Otwórz jako &amp;tło</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Compare with the open profile</source>
        <translation>Porów&amp;naj z otwartym profilem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show in file manager</source>
        <translation>Pokaż w &amp;menedżerze plików</translation>
    </message>
</context>
<context>
    <name>TInfoDlg</name>
    <message>
        <location filename="../src/editor/dialogs/InfoWnd.cpp" line="+11"/>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>If no connection with speedo check cables and power 
connections. 

Is download cable rotated right?</source>
        <translation>Jeśli nie ma połączenia z regulatorem, sprawdź kable i 
zasilanie. 

Czy kabel programujący jest włożony właściwą stroną?</translation>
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
        <translation>Nowy|Utwórz nową krzywą</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+139"/>
        <source>Open|Opens an existing file</source>
        <translation>Otwórz|Otwiera istniejący plik</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+139"/>
        <source>Save|Save to file</source>
        <translation>Zapisz|Zapisz do pliku</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Show background curve</source>
        <translation>Pokaż krzywą w tle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange forground and background curves</source>
        <translation>Zamień krzywą pierwszoplanową i krzywą w tle</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+151"/>
        <source>Read|Read profile from ESC</source>
        <translation>Odczytaj|Odczytaj profil z regulatora</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+151"/>
        <source>Write|Write profile to ESC</source>
        <translation>Zapisz|Zapisz profil do regulatora</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+153"/>
        <source>Test|Test if ESC is connected</source>
        <translation>Test|Sprawdź, czy regulator jest połączony</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+41"/>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+70"/>
        <source>About..</source>
        <translation>O programie..</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Show background</source>
        <translation>Pokaż tło</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show background profile</source>
        <translation>Pokaż profil w tle</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New|Create new profile</source>
        <translation>Nowy|Utwórz nowy profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save As|Saves the active file with a new name</source>
        <translation>Zapisz jako|Zapisuje bieżący plik pod nową nazwą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report...</source>
        <translation>Eksportuj raport...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report|Write the profile, its diagram and its table as a one-page PDF</source>
        <translation>Eksportuj raport|Zapisz profil, jego wykres i tabelę jako jednostronicowy PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit|Quits the application</source>
        <translation>Zakończ|Zamyka program</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Profiles</source>
        <translation>Zamień profile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exchange forground and background profiles</source>
        <translation>Zamień profil pierwszoplanowy i profil w tle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete breakpoints</source>
        <translation>Usuń punkty załamania</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove breakpoints not needed</source>
        <translation>Usuń zbędne punkty załamania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Kształt...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shape|Set the whole curve from end output and expo</source>
        <translation>Kształt|Ustaw całą krzywą z wartości końcowej i expo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table...</source>
        <translation>Tabela...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Table|Show the profile as a table of values</source>
        <translation>Tabela|Pokaż profil jako tabelę wartości</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series...</source>
        <translation>Zapisz serię...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Zapisz serię|Zapisz profil w kolejnych regulatorach na tym porcie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Sprawdź połączenie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection|Find out why the ESC does not answer</source>
        <translation>Sprawdź połączenie|Ustal, dlaczego regulator nie odpowiada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare with controller...</source>
        <translation>Porównaj z regulatorem...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare|Show the profile beside the one the ESC holds, and what differs</source>
        <translation>Porównaj|Pokaż profil obok profilu regulatora i to, co się różni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History...</source>
        <translation>Historia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Historia|Profile odczytane z regulatora i zapisane do niego</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save connection log...</source>
        <translation>Zapisz dziennik połączenia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save connection log|Save the bytes of the last controller commands for a bug report</source>
        <translation>Zapisz dziennik połączenia|Zapisz bajty ostatnich poleceń regulatora do zgłoszenia błędu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The language changes at the next start of the program.</source>
        <translation>Język zmieni się przy następnym uruchomieniu programu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo|Undo the last change</source>
        <translation>Cofnij|Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo|Redo the change undone last</source>
        <translation>Ponów|Ponów ostatnio cofniętą zmianę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy profile</source>
        <translation>Kopiuj profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy profile|Copy the profile to the clipboard as text and picture</source>
        <translation>Kopiuj profil|Kopiuj profil do schowka jako tekst i obraz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile</source>
        <translation>Wklej profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile|Load a profile from the clipboard</source>
        <translation>Wklej profil|Wczytaj profil ze schowka</translation>
    </message>
    <message>
        <location filename="../src/editor/Main.h" line="+91"/>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>TPortSelector</name>
    <message>
        <location filename="../src/editor/ports/PortSelector.cpp" line="+59"/>
        <source>built-in serial port</source>
        <translation>wbudowany port szeregowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth serial port</source>
        <translation>port szeregowy Bluetooth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial adapter</source>
        <translation>przejściówka USB-szeregowa</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, serial number %2</source>
        <translation>%1, numer seryjny %2</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>unplugged</source>
        <translation>odłączony</translation>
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
        <translation>Krok</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stick %</source>
        <translation>Spust %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output %</source>
        <translation>Wyjście %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breakpoint</source>
        <translation>Punkt załamania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Y</source>
        <translation>Y w tle</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>nie</translation>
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
        <translation>Krok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward frequency</source>
        <translation>Częstotliwość do przodu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brake frequency</source>
        <translation>Częstotliwość hamulca</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Deadband</source>
        <translation>Strefa martwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table...</source>
        <translation>Tabela...</translation>
    </message>
</context>
<context>
    <name>TProgressW</name>
    <message>
        <location filename="../src/editor/dialogs/ProgressWnd.cpp" line="+14"/>
        <source>What</source>
        <translation>Co</translation>
    </message>
</context>
<context>
    <name>TReportCommands</name>
    <message>
        <location filename="../src/editor/commands/ReportCommands.cpp" line="+22"/>
        <source>Export report...</source>
        <translation>Eksportuj raport...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save connection log...</source>
        <translation>Zapisz dziennik połączenia...</translation>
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
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>TSeriesCommands</name>
    <message>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+20"/>
        <source>Write series...</source>
        <translation>Zapisz serię...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Zapisz serię|Zapisz profil w kolejnych regulatorach na tym porcie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>written and verified</source>
        <translation>zapisano i sprawdzono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped after %1 of %2 registers: the controller holds part of the new profile; write it again</source>
        <translation>zatrzymano po %1 z %2 rejestrów: regulator zawiera część nowego profilu; zapisz go ponownie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped during the backup read after %1 of %2 registers: nothing was written</source>
        <translation>zatrzymano podczas odczytu kopii zapasowej po %1 z %2 rejestrów: nic nie zapisano</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>old profile in the history: %1</source>
        <translation>poprzedni profil w historii: %1</translation>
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
        <translation>Zapisywanie regulatora %1...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading controller %1 into the history...</source>
        <translation>Odczytywanie regulatora %1 do historii...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Waiting for controller %1 on %2...</source>
        <translation>Oczekiwanie na regulator %1 na %2...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Done: %1 (%2). Unplug it; the next one is written when it answers.</source>
        <translation>Gotowe: %1 (%2). Odłącz go; następny zostanie zapisany, gdy odpowie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller %1 was not written. Unplug it; the next one is written when it answers.</source>
        <translation>Regulator %1 nie został zapisany. Odłącz go; następny zostanie zapisany, gdy odpowie.</translation>
    </message>
</context>
<context>
    <name>TSeriesW</name>
    <message>
        <location filename="../src/editor/dialogs/SeriesWnd.cpp" line="+16"/>
        <source>Write series</source>
        <translation>Zapisz serię</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes the open profile to each controller that answers on %1, reads every value back, and waits until it is unplugged before the next one.</source>
        <translation>Zapisuje otwarty profil w każdym regulatorze, który odpowiada na %1, odczytuje z powrotem każdą wartość i czeka, aż zostanie odłączony, zanim przyjdzie następny.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The profile each controller held is read into the history first.</source>
        <translation>Profil, który zawierał każdy regulator, jest najpierw odczytywany do historii.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each controller is taken as a new one: it is not compared with what this program last wrote on this port.</source>
        <translation>Każdy regulator jest traktowany jako nowy: nie jest porównywany z tym, co ten program ostatnio zapisał na tym porcie.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Controllers</source>
        <translation>Regulatory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stopping after the register command under way...</source>
        <translation>Zatrzymywanie po bieżącym poleceniu rejestru...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TShapeDlg</name>
    <message>
        <location filename="../src/editor/dialogs/ShapeDlg.cpp" line="+43"/>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>End output</source>
        <translation>Wartość końcowa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brake</source>
        <translation>Hamulec</translation>
    </message>
</context>
<context>
    <name>TTableWnd</name>
    <message>
        <location filename="../src/editor/dialogs/TableWnd.cpp" line="+65"/>
        <location line="+4"/>
        <source>Profile table</source>
        <translation>Tabela profilu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/editor/commands/ControllerSession.cpp" line="+17"/>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading profile</source>
        <translation>Odczyt profilu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing profile</source>
        <translation>Zapis profilu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write fail</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readback fail</source>
        <translation>Błąd odczytu kontrolnego</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the ESC&apos;s profile for the backup</source>
        <translation>Odczyt profilu do kopii zapasowej</translation>
    </message>
</context>
</TS>
