<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Cli</name>
    <message>
        <source>ESC not connected</source>
        <translation>ESC niepołączony</translation>
    </message>
    <message>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Zapis nie powiódł się. Sprawdź połączenia regulatora.</translation>
    </message>
    <message>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Odczyt nie powiódł się. Sprawdź połączenia regulatora.</translation>
    </message>
    <message>
        <source>the backup read failed: %1</source>
        <translation>odczyt kopii zapasowej nie powiódł się: %1</translation>
    </message>
    <message>
        <source>the backup could not be kept: %1</source>
        <translation>nie udało się zachować kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>%1: nothing was written: %2</source>
        <translation>%1: niczego nie zapisano: %2</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>zapisano i sprawdzono</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: nie można otworzyć</translation>
    </message>
    <message>
        <source>waiting for a controller on %1 (Ctrl+C ends)</source>
        <translation>oczekiwanie na regulator na %1 (Ctrl+C kończy)</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>gotowe %1</translation>
    </message>
    <message>
        <source>unplug the controller from %1</source>
        <translation>odłącz regulator od %1</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 już istnieje; --force go zastępuje</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers: the controller holds part of the new profile; write it again</source>
        <translation>przerwano na %1 po %2 z %3 rejestrów: regulator zawiera część nowego profilu; zapisz go ponownie</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers; nothing was saved</source>
        <translation>przerwano na %1 po %2 z %3 rejestrów; niczego nie zapisano</translation>
    </message>
    <message>
        <source>interrupted after %1 controller written</source>
        <translation>przerwano; zapisane regulatory: %1</translation>
    </message>
    <message>
        <source>interrupted after %1 controllers written</source>
        <translation>przerwano; zapisane regulatory: %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>  (the editor&apos;s port)</source>
        <translation>  (port edytora)</translation>
    </message>
    <message>
        <source>no serial port can be opened; &quot;torvanic-cli check&quot; tells why</source>
        <translation>nie można otworzyć żadnego portu szeregowego; „torvanic-cli check” wyjaśnia dlaczego</translation>
    </message>
    <message>
        <source>ESC connected</source>
        <translation>ESC połączony</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>%1: read into %2</source>
        <translation>%1: odczytano do %2</translation>
    </message>
    <message>
        <source>--repeat takes exactly one port</source>
        <translation>--repeat przyjmuje dokładnie jeden port</translation>
    </message>
    <message>
        <source>frequency: file %1, controller %2</source>
        <translation>częstotliwość: plik %1, regulator %2</translation>
    </message>
    <message>
        <source>entry %1 (X %2): file Y %3, controller Y %4</source>
        <translation>krok %1 (X %2): plik Y %3, regulator Y %4</translation>
    </message>
    <message>
        <source>%1: the controller holds %2</source>
        <translation>%1: regulator zawiera %2</translation>
    </message>
    <message>
        <source>Cannot write log &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać dziennika „%1”: %2</translation>
    </message>
    <message>
        <source>--log needs a file name</source>
        <translation>--log wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>Reading profile</source>
        <translation>Odczyt profilu</translation>
    </message>
    <message>
        <source>Writing profile</source>
        <translation>Zapis profilu</translation>
    </message>
    <message>
        <source>Write fail</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>Readback fail</source>
        <translation>Błąd odczytu kontrolnego</translation>
    </message>
    <message>
        <source>deadband</source>
        <translation>strefa martwa</translation>
    </message>
    <message>
        <source>forward frequency</source>
        <translation>częstotliwość do przodu</translation>
    </message>
    <message>
        <source>brake frequency</source>
        <translation>częstotliwość hamulca</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>krok</translation>
    </message>
    <message>
        <source>stick %</source>
        <translation>spust %</translation>
    </message>
    <message>
        <source>output %</source>
        <translation>wyjście %</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>punkt załamania</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Failed to load profile from file %1</source>
        <translation>Nie udało się wczytać profilu z pliku %1</translation>
    </message>
    <message>
        <source>entry %1: %2 / %3</source>
        <translation>krok %1: %2 / %3</translation>
    </message>
    <message>
        <source>the history could not be kept: %1</source>
        <translation>nie udało się zachować historii: %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>the history is empty (%1)</source>
        <translation>historia jest pusta (%1)</translation>
    </message>
    <message>
        <source>Lists the serial ports as the editor lists them, in the editor&apos;s order (USB adapters, then
Bluetooth, then built-in ports), each with what it is and who has it open; the port chosen
in the editor, which it remembers between runs, is marked &quot;(the editor&apos;s port)&quot;.
</source>
        <translation>Wypisuje porty szeregowe tak jak edytor, w jego kolejności (przejściówki USB, potem Bluetooth, potem
porty wbudowane), każdy z opisem, czym jest i kto go otworzył; port wybrany w edytorze, który edytor
pamięta między uruchomieniami, jest oznaczony „(port edytora)”.
</translation>
    </message>
    <message>
        <source>Runs the connection check on PORT (without PORT: on the first listed port, or on the machine
when no port is listed) and prints its findings, each with the commands that help.
Status 0 when the controller answers, 1 when the port opens but no controller answers, 3 when
the port cannot be opened or there is none.
</source>
        <translation>Wykonuje sprawdzenie połączenia na PORT (bez PORT: na pierwszym porcie z listy albo na komputerze,
gdy lista jest pusta) i wypisuje jego wyniki, każdy z poleceniami, które pomagają.
Status 0, gdy regulator odpowiada, 1, gdy port się otwiera, ale żaden regulator nie odpowiada, 3,
gdy portu nie można otworzyć lub nie ma żadnego.
</translation>
    </message>
    <message>
        <source>Runs the connection probe on PORT and prints &quot;ESC connected&quot; or &quot;ESC not connected&quot;.
</source>
        <translation>Wykonuje test połączenia na PORT i wypisuje „ESC połączony” lub „ESC niepołączony”.
</translation>
    </message>
    <message>
        <source>Reads the controller&apos;s profile on PORT as the editor&apos;s Read does (fitted, with its deadband and
frequency) and saves it to FILE.spp as the editor&apos;s Save does. An existing file is replaced
only with --force; when the read fails, no file is written.
</source>
        <translation>Odczytuje profil regulatora na PORT tak jak Odczytaj w edytorze (dopasowany, ze strefą martwą i
częstotliwością) i zapisuje go do FILE.spp tak jak Zapisz w edytorze. Istniejący plik jest
zastępowany tylko z --force; gdy odczyt się nie powiedzie, żaden plik nie jest zapisywany.
</translation>
    </message>
    <message>
        <source>Reads the controller on PORT without writing and compares its registers with what a write of
FILE.spp would put there; lists the entries and settings that differ (status 1).
</source>
        <translation>Odczytuje regulator na PORT bez zapisu i porównuje jego rejestry z tym, co umieściłby tam zapis
FILE.spp; wypisuje kroki i ustawienia, które się różnią (status 1).
</translation>
    </message>
    <message>
        <source>Lists the history, newest first: every profile a read or a write of the editor or of this
program found on a controller, with its time, Read or Write, the port, the adapter and its
file (in TORVANIC_HISTORY_DIR when that is set).
</source>
        <translation>Wypisuje historię, od najnowszych: każdy profil, który odczyt lub zapis edytora albo tego programu
zastał w regulatorze, z czasem, Odczytaj lub Zapisz, portem, przejściówką i plikiem (w
TORVANIC_HISTORY_DIR, gdy jest ustawiona).
</translation>
    </message>
    <message>
        <source>Prints the profile as a table: entry, X, stick position in %, Y, output in %, breakpoint; with
the deadband and the frequencies.
</source>
        <translation>Wypisuje profil jako tabelę: krok, X, położenie spustu w %, Y, wyjście w %, punkt załamania; ze
strefą martwą i częstotliwościami.
</translation>
    </message>
    <message>
        <source>usage: torvanic-cli COMMAND [ARGUMENTS] [OPTIONS]
Reads, writes and checks the profile of a V4 speed controller on a serial port.

Commands:
</source>
        <translation>użycie: torvanic-cli POLECENIE [ARGUMENTY] [OPCJE]
Odczytuje, zapisuje i sprawdza profil gazu regulatora V4 na porcie szeregowym.

Polecenia:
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
  --help     ten tekst; „torvanic-cli POLECENIE --help” opisuje polecenie
  --version  wersja programu
  --log FILE z dowolnym poleceniem: ramki wysłane do regulatorów i od nich odebrane, z czasami,
             programem, platformą i portami, zapisane na końcu do FILE
             (także gdy polecenie się nie powiedzie)

Wyniki trafiają na standardowe wyjście, komunikaty na standardowe wyjście błędów; --json wypisuje
jeden dokument JSON.
</translation>
    </message>
    <message>
        <source>%1 (&quot;torvanic-cli --help&quot; lists the commands)</source>
        <translation>%1 („torvanic-cli --help” wypisuje polecenia)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>nieznane polecenie: %1</translation>
    </message>
    <message>
        <source>usage: torvanic-cli %1</source>
        <translation>użycie: torvanic-cli %1</translation>
    </message>
    <message>
        <source>%1: unknown option %2</source>
        <translation>%1: nieznana opcja %2</translation>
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
        <translation>wbudowany port szeregowy</translation>
    </message>
    <message>
        <source>Bluetooth serial port</source>
        <translation>port szeregowy Bluetooth</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>przejściówka USB-szeregowa</translation>
    </message>
    <message>
        <source>%1, in use by %2</source>
        <translation>%1, zajęty przez %2</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 The default curve stands in its place.</source>
        <translation>%1 jest uszkodzony. %2 Zamiast niej użyto krzywej domyślnej.</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 Nothing was sent to the controller.</source>
        <translation>%1 jest uszkodzony. %2 Do regulatora nic nie wysłano.</translation>
    </message>
    <message>
        <source>the log could not be written: %1</source>
        <translation>nie można zapisać dziennika: %1</translation>
    </message>
    <message>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>Odczyt nie powiódł się: odpowiedzi regulatora były zniekształcone, więc niczego nie przyjęto. Sprawdź kabel.</translation>
    </message>
    <message>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>Zapis nie powiódł się: odpowiedzi regulatora były zniekształcone. Sprawdź kabel.</translation>
    </message>
    <message>
        <source>first contact: the history knows nothing of this controller, so nothing was compared</source>
        <translation>pierwszy kontakt: historia nie zna tego regulatora, więc niczego nie porównano</translation>
    </message>
    <message>
        <source>entry %1 (X %2): %3 / %4</source>
        <extracomment>An entry whose output differs: %1 the entry, %2 its X, %3 its output in the first profile, %4 in the second.</extracomment>
        <translation>krok %1 (X %2): %3 / %4</translation>
    </message>
    <message>
        <source>%1: nothing was written: the controller was changed elsewhere, or it is another controller (--force writes anyway)</source>
        <translation>%1: niczego nie zapisano: regulator został zmieniony gdzie indziej albo to inny regulator (--force i tak zapisuje)</translation>
    </message>
    <message>
        <source>this program last wrote it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>ten program ostatnio go zapisał %1 (%2); tamten profil / profil regulatora:</translation>
    </message>
    <message>
        <source>this program last read it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>ten program ostatnio go odczytał %1 (%2); tamten profil / profil regulatora:</translation>
    </message>
    <message>
        <source>Exit status: 0 success (for write: every register read back equal); 1 the controller did not do
it (no answer, a read-back that differs, verify or diff found differences); 2 a usage or file
error (nothing sent); 3 the port could not be opened; 4 done, but the --log file could not be
written; 5 write --backup found the controller changed elsewhere, or another controller, and
wrote nothing; 130 interrupted (Ctrl+C, SIGTERM, the terminal closed, or the output&apos;s reader gone).
</source>
        <translation>Kod wyjścia: 0 sukces (dla write: każdy rejestr odczytany kontrolnie bez różnic); 1 regulator tego
nie wykonał (brak odpowiedzi, różnica w odczycie kontrolnym, verify lub diff znalazły różnice); 2
błąd użycia lub pliku (nic nie wysłano); 3 nie można otworzyć portu; 4 wykonano, ale nie można
zapisać pliku --log; 5 write --backup zastał regulator zmieniony gdzie indziej albo inny regulator
i niczego nie zapisał; 130 przerwano (Ctrl+C, SIGTERM, zamknięty terminal lub brak odbiorcy
wyjścia).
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
        <translation>Wczytuje FILE.spp tak jak Otwórz w edytorze i zapisuje go kolejno do regulatora na każdym PORT tak
jak Zapisz w edytorze, z odczytem kontrolnym każdego rejestru. Jeden wiersz wyniku na port.
Zatrzymuje się na pierwszym porcie z błędem, chyba że podano --keep-going (status jest wtedy
statusem pierwszego błędu).
--repeat (jeden PORT): dla serii regulatorów na jednej przejściówce. Czeka, aż regulator odpowie na
PORT, zapisuje go, wypisuje „gotowe N”, czeka, aż zostanie odłączony, i zaczyna od nowa,
aż do Ctrl+C.
--backup: najpierw odczytuje profil regulatora do historii; gdy ten odczyt się nie powiedzie lub
historia nie może go zachować, nic nie jest zapisywane do tego regulatora. Bez --repeat odczytany
profil jest też porównywany z ostatnim, który historia zachowała dla tej przejściówki (w przeciwnym
razie dla tego portu): gdy się różnią, regulator został zmieniony gdzie indziej albo to inny
regulator, i nic nie jest zapisywane (status 5; różnice są wypisywane); --force i tak zapisuje.
</translation>
    </message>
    <message>
        <source>Lists the entries and settings in which two profiles differ (status 1 when they do). With a
PORT instead of B.spp, compares A.spp with the profile the controller on PORT holds (read
as the editor&apos;s Read does, and kept in the history): each entry&apos;s output, the deadband and
the frequencies as a write of A.spp would put them there.
</source>
        <translation>Wypisuje kroki i ustawienia, którymi różnią się dwa profile (status 1, gdy się różnią). Z PORT
zamiast B.spp porównuje A.spp z profilem, który ma regulator na PORT (odczytanym tak jak Odczytaj
w edytorze i zachowanym w historii): wyjście każdego kroku, strefę martwą i częstotliwości tak,
jak zapisałby je tam zapis A.spp.
</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source> Ports there now: %1.</source>
        <translation> Porty obecne teraz: %1.</translation>
    </message>
    <message>
        <source>The controller answers on %1: the connection works.</source>
        <translation>Regulator odpowiada na %1: połączenie działa.</translation>
    </message>
    <message>
        <source>Nothing comes back on %1. Check that the cable is plugged into the controller and turned the right way round, that the controller has power, and that this is the adapter&apos;s port.</source>
        <translation>Z %1 nic nie wraca. Sprawdź, czy kabel jest podłączony do regulatora właściwą stroną, czy regulator ma zasilanie i czy to jest port przejściówki.</translation>
    </message>
    <message>
        <source>What is sent on %1 comes straight back: the cable is not connected to a controller, or its transmit and receive lines are joined (a loop-back plug). Connect the cable to the controller.</source>
        <translation>To, co zostaje wysłane na %1, od razu wraca: kabel nie jest podłączony do regulatora albo jego linie nadawania i odbioru są połączone (wtyczka pętli zwrotnej). Podłącz kabel do regulatora.</translation>
    </message>
    <message>
        <source>Bytes come back on %1, but not a controller&apos;s reply (%2): another device is on this port, or it runs at another line speed than 19200 baud. Check that the controller&apos;s cable is on this adapter.</source>
        <translation>Z %1 wracają bajty, ale nie odpowiedź regulatora (%2): na tym porcie jest inne urządzenie albo działa z inną prędkością niż 19200 bodów. Sprawdź, czy kabel regulatora jest podłączony do tej przejściówki.</translation>
    </message>
    <message>
        <source>%1 is not there: the adapter was unplugged, or Windows gave it another number. Plug it in again and pick its port in the list.</source>
        <translation>%1 nie istnieje: przejściówka została odłączona albo Windows nadał jej inny numer. Podłącz ją ponownie i wybierz jej port z listy.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: Windows lets one program at a time open a COM port. Close the programs that may use it (terminal programs, another copy of this editor, the maker&apos;s own tool), then check again.</source>
        <translation>%1 jest zajęty przez inny program: Windows pozwala otworzyć port COM tylko jednemu programowi naraz. Zamknij programy, które mogą go używać (programy terminalowe, inną kopię tego edytora, narzędzie producenta), a potem sprawdź ponownie.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 (%2) is plugged in but has no COM port: its driver is missing. Install the maker&apos;s %3 driver, then unplug the adapter and plug it in again; the Device Manager shows it under &quot;Ports (COM &amp; LPT)&quot; once the driver has taken it.</source>
        <translation>Przejściówka USB-szeregowa %1 (%2) jest podłączona, ale nie ma portu COM: brakuje jej sterownika. Zainstaluj sterownik %3 producenta, a potem odłącz przejściówkę i podłącz ją ponownie; Menedżer urządzeń pokaże ją w „Porty (COM i LPT)”, gdy sterownik ją przejmie.</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; Windows gives it a COM port within a few seconds.</source>
        <translation>Nie znaleziono portu szeregowego i nie podłączono żadnej przejściówki USB-szeregowej. Podłącz przejściówkę; Windows w ciągu kilku sekund nada jej port COM.</translation>
    </message>
    <message>
        <source>You may not open %1 yet: the user &quot;%2&quot; is a member of the group &quot;%3&quot;, but this login session started before that and runs without it. Log out and in again, or restart the computer.</source>
        <translation>Nie możesz jeszcze otworzyć %1: użytkownik „%2” należy do grupy „%3”, ale ta sesja logowania zaczęła się wcześniej i działa bez niej. Wyloguj się i zaloguj ponownie albo uruchom komputer ponownie.</translation>
    </message>
    <message>
        <source>You may not open %1: it is given to the person logged in at the desktop, and this program runs in another login (over SSH, or as another user). Start the editor in the desktop session, or join the group &quot;%2&quot; and log out and in again:</source>
        <translation>Nie możesz otworzyć %1: jest przydzielony osobie zalogowanej na pulpicie, a ten program działa w innym logowaniu (przez SSH lub jako inny użytkownik). Uruchom edytor w sesji pulpitu albo dołącz do grupy „%2” i wyloguj się, a potem zaloguj ponownie:</translation>
    </message>
    <message>
        <source>You may not open %1: it belongs to the group &quot;%2&quot;, and the user &quot;%3&quot; is not a member. Join the group, then log out and in again (group membership is read at login):</source>
        <translation>Nie możesz otworzyć %1: należy do grupy „%2”, a użytkownik „%3” nie jest jej członkiem. Dołącz do grupy, a potem wyloguj się i zaloguj ponownie (przynależność do grup jest odczytywana przy logowaniu):</translation>
    </message>
    <message>
        <source>You may not open %1: only its owner may. Unplug the adapter and plug it in again; if that does not help, ask the administrator of this computer for access.</source>
        <translation>Nie możesz otworzyć %1: może to tylko jego właściciel. Odłącz przejściówkę i podłącz ją ponownie; jeśli to nie pomoże, poproś administratora tego komputera o dostęp.</translation>
    </message>
    <message>
        <source>%1 has %2 open: ModemManager looks for mobile modems on newly plugged ports for up to half a minute. Wait a little and check again. If you use no mobile modem, you can also turn it off:</source>
        <translation>%1 ma otwarty %2: ModemManager szuka modemów komórkowych na nowo podłączonych portach przez maksymalnie pół minuty. Odczekaj chwilę i sprawdź ponownie. Jeśli nie używasz modemu komórkowego, możesz go też wyłączyć:</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2. Close that program, then check again.</source>
        <translation>%1 jest zajęty przez inny program: %2. Zamknij ten program, a potem sprawdź ponownie.</translation>
    </message>
    <message>
        <source>%1 is in use by another program that this user cannot see. Close the programs that may use serial ports (terminal programs, another copy of this editor), or let the system name it:</source>
        <translation>%1 jest zajęty przez inny program, którego ten użytkownik nie widzi. Zamknij programy, które mogą używać portów szeregowych (programy terminalowe, inną kopię tego edytora), albo niech system go wskaże:</translation>
    </message>
    <message>
        <source> ModemManager is running (%1) and is the likely holder of a newly plugged port; wait half a minute and check again.</source>
        <translation> ModemManager działa (%1) i prawdopodobnie trzyma nowo podłączony port; odczekaj pół minuty i sprawdź ponownie.</translation>
    </message>
    <message>
        <source>%1 is not there any more: the adapter was unplugged, or it came back under another name. Plug it in again and pick its port in the list.</source>
        <translation>%1 już nie istnieje: przejściówka została odłączona albo wróciła pod inną nazwą. Podłącz ją ponownie i wybierz jej port z listy.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>Przejściówka USB-szeregowa %1 jest podłączona, ale nie ma portu: przejmuje ją usługa monitorów brajlowskich brltty, bo bierze przejściówki z tym układem za monitory brajlowskie.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty (process %2) takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>Przejściówka USB-szeregowa %1 jest podłączona, ale nie ma portu: przejmuje ją usługa monitorów brajlowskich brltty (proces %2), bo bierze przejściówki z tym układem za monitory brajlowskie.</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, then unplug the adapter and plug it in again:</source>
        <translation> Jeśli nie używasz monitora brajlowskiego, usuń brltty, a potem odłącz przejściówkę i podłącz ją ponownie:</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, or keep it and turn off its rule %1, then unplug the adapter and plug it in again:</source>
        <translation> Jeśli nie używasz monitora brajlowskiego, usuń brltty albo zostaw go i wyłącz jego regułę %1, a potem odłącz przejściówkę i podłącz ją ponownie:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but no driver has taken it, so it has no port. Load the driver, then unplug the adapter and plug it in again:</source>
        <translation>Przejściówka USB-szeregowa %1 jest podłączona, ale żaden sterownik jej nie przejął, więc nie ma portu. Załaduj sterownik, a potem odłącz przejściówkę i podłącz ją ponownie:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the driver &quot;%2&quot; has taken it instead of a serial driver. Unplug the adapter and plug it in again; the kernel&apos;s messages tell more:</source>
        <translation>Przejściówka USB-szeregowa %1 jest podłączona, ale nie ma portu: przejął ją sterownik „%2” zamiast sterownika szeregowego. Odłącz przejściówkę i podłącz ją ponownie; komunikaty jądra powiedzą więcej:</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; the port list picks it up within 2 seconds.</source>
        <translation>Nie znaleziono portu szeregowego i nie podłączono żadnej przejściówki USB-szeregowej. Podłącz przejściówkę; lista portów wykryje ją w ciągu 2 sekund.</translation>
    </message>
    <message>
        <source> Access to the port comes from your desktop login (the udev rule gives it to the person at the desktop), so no group is needed.</source>
        <translation> Dostęp do portu pochodzi z logowania na pulpicie (reguła udev daje go osobie przy pulpicie), więc żadna grupa nie jest potrzebna.</translation>
    </message>
    <message>
        <source>%1 cannot be opened:</source>
        <translation>Nie można otworzyć %1:</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 is not there: its adapter is unplugged. Plug it in again.</source>
        <translation>%1 nie istnieje: jego przejściówka jest odłączona. Podłącz ją ponownie.</translation>
    </message>
    <message>
        <source>The system names no folder for the user&apos;s data</source>
        <translation>System nie podaje folderu na dane użytkownika</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać folderu „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot make folder &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć folderu „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>TCOMPORT : cannot open %1</source>
        <translation>TCOMPORT : nie można otworzyć %1</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (dialout on Debian and Ubuntu).</source>
        <translation>W Linuksie użytkownik musi należeć do grupy, do której należy urządzenie (dialout w Debianie i Ubuntu).</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (&quot;%1&quot;).</source>
        <translation>W Linuksie użytkownik musi należeć do grupy, do której należy urządzenie („%1”).</translation>
    </message>
    <message>
        <source>It is held open by %1.</source>
        <translation>Jest otwarty przez %1.</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be read: %1</source>
        <translation>Nie można odczytać ustawień linii portu: %1</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be set: %1</source>
        <translation>Nie można zastosować ustawień linii portu: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings %1.</source>
        <translation>Port nie przyjmuje ustawień linii %1.</translation>
    </message>
    <message>
        <source>The port&apos;s stop signal cannot be created: %1</source>
        <translation>Nie można utworzyć sygnału zatrzymania portu: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings (19200 baud): %1</source>
        <translation>Port nie przyjmuje ustawień linii (19200 bodów): %1</translation>
    </message>
    <message>
        <source>The port&apos;s events cannot be created: %1</source>
        <translation>Nie można utworzyć zdarzeń portu: %1</translation>
    </message>
    <message>
        <source>The curve is missing (no Data line, or an empty one).</source>
        <translation>Brak krzywej (brak wiersza Data lub jest pusty).</translation>
    </message>
    <message>
        <source>The curve has the wrong length; the file may have been cut short.</source>
        <translation>Krzywa ma złą długość; plik mógł zostać ucięty.</translation>
    </message>
    <message>
        <source>The curve holds characters that are not hexadecimal digits.</source>
        <translation>Krzywa zawiera znaki, które nie są cyframi szesnastkowymi.</translation>
    </message>
    <message>
        <source>The curve&apos;s stick positions do not increase from entry to entry.</source>
        <translation>Położenia spustu w krzywej nie rosną od kroku do kroku.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB and was not read.</source>
        <translation>Plik „%1” jest większy niż 1 MB i nie został odczytany.</translation>
    </message>
    <message>
        <source>%1 written, %2 failed</source>
        <translation>zapisano: %1, nieudane: %2</translation>
    </message>
</context>
</TS>
