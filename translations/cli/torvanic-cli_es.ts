<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Cli</name>
    <message>
        <source>ESC not connected</source>
        <translation>ESC no conectado</translation>
    </message>
    <message>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Error al escribir. Compruebe las conexiones del variador.</translation>
    </message>
    <message>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Error al leer. Compruebe las conexiones del variador.</translation>
    </message>
    <message>
        <source>the backup read failed: %1</source>
        <translation>la lectura de la copia de seguridad ha fallado: %1</translation>
    </message>
    <message>
        <source>the backup could not be kept: %1</source>
        <translation>no se pudo guardar la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>%1: nothing was written: %2</source>
        <translation>%1: no se ha escrito nada: %2</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>escrito y verificado</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: no se puede abrir</translation>
    </message>
    <message>
        <source>waiting for a controller on %1 (Ctrl+C ends)</source>
        <translation>esperando un variador en %1 (Ctrl+C termina)</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>hecho %1</translation>
    </message>
    <message>
        <source>unplug the controller from %1</source>
        <translation>desconecte el variador de %1</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 ya existe; --force lo sustituye</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers: the controller holds part of the new profile; write it again</source>
        <translation>interrumpido en %1 tras %2 de %3 registros: el variador contiene parte del nuevo perfil; escríbalo de nuevo</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers; nothing was saved</source>
        <translation>interrumpido en %1 tras %2 de %3 registros; no se ha guardado nada</translation>
    </message>
    <message>
        <source>interrupted after %1 controller written</source>
        <translation>interrumpido tras %1 variador escrito</translation>
    </message>
    <message>
        <source>interrupted after %1 controllers written</source>
        <translation>interrumpido tras %1 variadores escritos</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>  (the editor&apos;s port)</source>
        <translation>  (puerto del editor)</translation>
    </message>
    <message>
        <source>no serial port can be opened; &quot;torvanic-cli check&quot; tells why</source>
        <translation>no se puede abrir ningún puerto serie; «torvanic-cli check» indica por qué</translation>
    </message>
    <message>
        <source>ESC connected</source>
        <translation>ESC conectado</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> No se ha guardado nada.</translation>
    </message>
    <message>
        <source>%1: read into %2</source>
        <translation>%1: leído en %2</translation>
    </message>
    <message>
        <source>--repeat takes exactly one port</source>
        <translation>--repeat admite exactamente un puerto</translation>
    </message>
    <message>
        <source>frequency: file %1, controller %2</source>
        <translation>frecuencia: archivo %1, variador %2</translation>
    </message>
    <message>
        <source>entry %1 (X %2): file Y %3, controller Y %4</source>
        <translation>paso %1 (X %2): archivo Y %3, variador Y %4</translation>
    </message>
    <message>
        <source>%1: the controller holds %2</source>
        <translation>%1: el variador contiene %2</translation>
    </message>
    <message>
        <source>Cannot write log &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el registro «%1»: %2</translation>
    </message>
    <message>
        <source>--log needs a file name</source>
        <translation>--log necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>Reading profile</source>
        <translation>Leyendo el perfil</translation>
    </message>
    <message>
        <source>Writing profile</source>
        <translation>Escribiendo el perfil</translation>
    </message>
    <message>
        <source>Write fail</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>Readback fail</source>
        <translation>Error de relectura</translation>
    </message>
    <message>
        <source>deadband</source>
        <translation>zona muerta</translation>
    </message>
    <message>
        <source>forward frequency</source>
        <translation>frecuencia adelante</translation>
    </message>
    <message>
        <source>brake frequency</source>
        <translation>frecuencia freno</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>stick %</source>
        <translation>gatillo %</translation>
    </message>
    <message>
        <source>output %</source>
        <translation>salida %</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>punto de quiebre</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to load profile from file %1</source>
        <translation>No se pudo cargar el perfil del archivo %1</translation>
    </message>
    <message>
        <source>entry %1: %2 / %3</source>
        <translation>paso %1: %2 / %3</translation>
    </message>
    <message>
        <source>the history could not be kept: %1</source>
        <translation>no se pudo guardar el historial: %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>the history is empty (%1)</source>
        <translation>el historial está vacío (%1)</translation>
    </message>
    <message>
        <source>Lists the serial ports as the editor lists them, in the editor&apos;s order (USB adapters, then
Bluetooth, then built-in ports), each with what it is and who has it open; the port chosen
in the editor, which it remembers between runs, is marked &quot;(the editor&apos;s port)&quot;.
</source>
        <translation>Enumera los puertos serie como el editor, en su orden (adaptadores USB, luego Bluetooth, luego
puertos integrados), cada uno con lo que es y quién lo tiene abierto; el puerto elegido en el
editor, que este recuerda entre sesiones, se marca «(puerto del editor)».
</translation>
    </message>
    <message>
        <source>Runs the connection check on PORT (without PORT: on the first listed port, or on the machine
when no port is listed) and prints its findings, each with the commands that help.
Status 0 when the controller answers, 1 when the port opens but no controller answers, 3 when
the port cannot be opened or there is none.
</source>
        <translation>Ejecuta la comprobación de conexión en PORT (sin PORT: en el primer puerto de la lista, o en el
equipo si no hay ninguno en la lista) e imprime sus resultados, cada uno con las órdenes que ayudan.
Estado 0 si el variador responde, 1 si el puerto se abre pero ningún variador responde, 3 si el
puerto no se puede abrir o no hay ninguno.
</translation>
    </message>
    <message>
        <source>Runs the connection probe on PORT and prints &quot;ESC connected&quot; or &quot;ESC not connected&quot;.
</source>
        <translation>Ejecuta la prueba de conexión en PORT e imprime «ESC conectado» o «ESC no conectado».
</translation>
    </message>
    <message>
        <source>Reads the controller&apos;s profile on PORT as the editor&apos;s Read does (fitted, with its deadband and
frequency) and saves it to FILE.spp as the editor&apos;s Save does. An existing file is replaced
only with --force; when the read fails, no file is written.
</source>
        <translation>Lee el perfil del variador en PORT como Leer en el editor (ajustado, con su zona muerta y su
frecuencia) y lo guarda en FILE.spp como Guardar en el editor. Un archivo existente solo se
sustituye con --force; si la lectura falla, no se escribe ningún archivo.
</translation>
    </message>
    <message>
        <source>Reads the controller on PORT without writing and compares its registers with what a write of
FILE.spp would put there; lists the entries and settings that differ (status 1).
</source>
        <translation>Lee el variador en PORT sin escribir y compara sus registros con lo que una escritura de FILE.spp
pondría en ellos; enumera los pasos y los ajustes que difieren (estado 1).
</translation>
    </message>
    <message>
        <source>Lists the history, newest first: every profile a read or a write of the editor or of this
program found on a controller, with its time, Read or Write, the port, the adapter and its
file (in TORVANIC_HISTORY_DIR when that is set).
</source>
        <translation>Enumera el historial, lo más reciente primero: cada perfil que una lectura o una escritura del
editor o de este programa encontró en un variador, con su hora, Leer o Escribir, el puerto, el
adaptador y su archivo (en TORVANIC_HISTORY_DIR si está definida).
</translation>
    </message>
    <message>
        <source>Prints the profile as a table: entry, X, stick position in %, Y, output in %, breakpoint; with
the deadband and the frequencies.
</source>
        <translation>Imprime el perfil como tabla: paso, X, posición del gatillo en %, Y, salida en %, punto de quiebre;
con la zona muerta y las frecuencias.
</translation>
    </message>
    <message>
        <source>usage: torvanic-cli COMMAND [ARGUMENTS] [OPTIONS]
Reads, writes and checks the profile of a V4 speed controller on a serial port.

Commands:
</source>
        <translation>uso: torvanic-cli ORDEN [ARGUMENTOS] [OPCIONES]
Lee, escribe y comprueba el perfil de acelerador de un variador V4 en un puerto serie.

Órdenes:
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
  --help     este texto; «torvanic-cli ORDEN --help» describe una orden
  --version  la versión del programa
  --log FILE con cualquier orden: las tramas enviadas a los variadores y recibidas de ellos, con sus
             horas, el programa, la plataforma y los puertos, escritas en FILE al final
             (también cuando la orden falla)

Los resultados van a la salida estándar, los mensajes a la salida de errores; --json imprime un
único documento JSON.
</translation>
    </message>
    <message>
        <source>%1 (&quot;torvanic-cli --help&quot; lists the commands)</source>
        <translation>%1 («torvanic-cli --help» enumera las órdenes)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ninguna orden</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>orden desconocida: %1</translation>
    </message>
    <message>
        <source>usage: torvanic-cli %1</source>
        <translation>uso: torvanic-cli %1</translation>
    </message>
    <message>
        <source>%1: unknown option %2</source>
        <translation>%1: opción desconocida %2</translation>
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
        <translation>puerto serie integrado</translation>
    </message>
    <message>
        <source>Bluetooth serial port</source>
        <translation>puerto serie Bluetooth</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>adaptador USB-serie</translation>
    </message>
    <message>
        <source>%1, in use by %2</source>
        <translation>%1, en uso por %2</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 The default curve stands in its place.</source>
        <translation>%1 está dañado. %2 En su lugar se usa la curva predeterminada.</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 Nothing was sent to the controller.</source>
        <translation>%1 está dañado. %2 No se ha enviado nada al variador.</translation>
    </message>
    <message>
        <source>the log could not be written: %1</source>
        <translation>no se pudo escribir el registro: %1</translation>
    </message>
    <message>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>La lectura ha fallado: las respuestas del variador llegaron alteradas, así que no se ha tomado nada. Compruebe el cable.</translation>
    </message>
    <message>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>La escritura ha fallado: las respuestas del variador llegaron alteradas. Compruebe el cable.</translation>
    </message>
    <message>
        <source>first contact: the history knows nothing of this controller, so nothing was compared</source>
        <translation>primer contacto: el historial no conoce este variador, así que no se comparó nada</translation>
    </message>
    <message>
        <source>entry %1 (X %2): %3 / %4</source>
        <extracomment>An entry whose output differs: %1 the entry, %2 its X, %3 its output in the first profile, %4 in the second.</extracomment>
        <translation>paso %1 (X %2): %3 / %4</translation>
    </message>
    <message>
        <source>%1: nothing was written: the controller was changed elsewhere, or it is another controller (--force writes anyway)</source>
        <translation>%1: no se ha escrito nada: el variador se modificó en otro lugar, o es otro variador (--force escribe de todos modos)</translation>
    </message>
    <message>
        <source>this program last wrote it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>este programa lo escribió por última vez el %1 (%2); ese perfil / el del variador:</translation>
    </message>
    <message>
        <source>this program last read it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>este programa lo leyó por última vez el %1 (%2); ese perfil / el del variador:</translation>
    </message>
    <message>
        <source>Exit status: 0 success (for write: every register read back equal); 1 the controller did not do
it (no answer, a read-back that differs, verify or diff found differences); 2 a usage or file
error (nothing sent); 3 the port could not be opened; 4 done, but the --log file could not be
written; 5 write --backup found the controller changed elsewhere, or another controller, and
wrote nothing; 130 interrupted (Ctrl+C, SIGTERM, the terminal closed, or the output&apos;s reader gone).
</source>
        <translation>Estado de salida: 0 éxito (en write: cada registro releído igual); 1 el variador no lo hizo (sin
respuesta, una relectura distinta, verify o diff encontraron diferencias); 2 un error de uso o de
archivo (no se envió nada); 3 no se pudo abrir el puerto; 4 hecho, pero no se pudo escribir el
archivo de --log; 5 write --backup encontró el variador modificado en otro lugar, u otro variador,
y no escribió nada; 130 interrumpido (Ctrl+C, SIGTERM, el terminal cerrado o el lector de la salida
desaparecido).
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
        <translation>Carga FILE.spp como Abrir en el editor y lo escribe en el variador de cada PORT por turno como
Escribir en el editor, releyendo cada registro. Una línea de resultado por puerto. Se detiene en el
primer puerto que falla salvo con --keep-going (el estado es entonces el del primer fallo).
--repeat (un solo PORT): para una serie de variadores en un mismo adaptador. Espera a que un
variador responda en PORT, lo escribe, imprime «hecho N», espera a que se desconecte y vuelve a
empezar, hasta Ctrl+C.
--backup: primero lee el perfil del variador en el historial; si esa lectura falla, o el historial
no puede guardarlo, no se escribe nada en ese variador. Sin --repeat, el perfil leído también se
compara con el último que el historial guardó de ese adaptador (si no, de ese puerto): si difieren,
el variador se modificó en otro lugar o es otro, y no se escribe nada (estado 5; se imprimen las
diferencias); --force escribe de todos modos.
</translation>
    </message>
    <message>
        <source>Lists the entries and settings in which two profiles differ (status 1 when they do). With a
PORT instead of B.spp, compares A.spp with the profile the controller on PORT holds (read
as the editor&apos;s Read does, and kept in the history): each entry&apos;s output, the deadband and
the frequencies as a write of A.spp would put them there.
</source>
        <translation>Enumera los pasos y los ajustes en los que difieren dos perfiles (estado 1 si difieren). Con un
PORT en lugar de B.spp, compara A.spp con el perfil que tiene el variador en PORT (leído como Leer
en el editor, y guardado en el historial): la salida de cada paso, la zona muerta y las
frecuencias tal como una escritura de A.spp las pondría allí.
</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source> Ports there now: %1.</source>
        <translation> Puertos presentes ahora: %1.</translation>
    </message>
    <message>
        <source>The controller answers on %1: the connection works.</source>
        <translation>El variador responde en %1: la conexión funciona.</translation>
    </message>
    <message>
        <source>Nothing comes back on %1. Check that the cable is plugged into the controller and turned the right way round, that the controller has power, and that this is the adapter&apos;s port.</source>
        <translation>No vuelve nada por %1. Compruebe que el cable está enchufado al variador y en el sentido correcto, que el variador tiene alimentación y que este es el puerto del adaptador.</translation>
    </message>
    <message>
        <source>What is sent on %1 comes straight back: the cable is not connected to a controller, or its transmit and receive lines are joined (a loop-back plug). Connect the cable to the controller.</source>
        <translation>Lo que se envía por %1 vuelve tal cual: el cable no está conectado a un variador, o sus líneas de transmisión y recepción están unidas (un conector de bucle). Conecte el cable al variador.</translation>
    </message>
    <message>
        <source>Bytes come back on %1, but not a controller&apos;s reply (%2): another device is on this port, or it runs at another line speed than 19200 baud. Check that the controller&apos;s cable is on this adapter.</source>
        <translation>Vuelven bytes por %1, pero no la respuesta de un variador (%2): hay otro dispositivo en este puerto, o funciona a otra velocidad distinta de 19200 baudios. Compruebe que el cable del variador está en este adaptador.</translation>
    </message>
    <message>
        <source>%1 is not there: the adapter was unplugged, or Windows gave it another number. Plug it in again and pick its port in the list.</source>
        <translation>%1 no está: el adaptador se ha desconectado, o Windows le ha dado otro número. Vuelva a conectarlo y elija su puerto en la lista.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: Windows lets one program at a time open a COM port. Close the programs that may use it (terminal programs, another copy of this editor, the maker&apos;s own tool), then check again.</source>
        <translation>%1 está en uso por otro programa: Windows solo deja que un programa a la vez abra un puerto COM. Cierre los programas que puedan usarlo (programas de terminal, otra copia de este editor, la herramienta del fabricante) y vuelva a comprobar.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 (%2) is plugged in but has no COM port: its driver is missing. Install the maker&apos;s %3 driver, then unplug the adapter and plug it in again; the Device Manager shows it under &quot;Ports (COM &amp; LPT)&quot; once the driver has taken it.</source>
        <translation>El adaptador USB-serie %1 (%2) está conectado pero no tiene puerto COM: falta su controlador. Instale el controlador %3 del fabricante, luego desconecte el adaptador y vuelva a conectarlo; el Administrador de dispositivos lo muestra en «Puertos (COM y LPT)» cuando el controlador lo ha tomado.</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; Windows gives it a COM port within a few seconds.</source>
        <translation>No se ha encontrado ningún puerto serie y no hay ningún adaptador USB-serie conectado. Conecte el adaptador; Windows le da un puerto COM en pocos segundos.</translation>
    </message>
    <message>
        <source>You may not open %1 yet: the user &quot;%2&quot; is a member of the group &quot;%3&quot;, but this login session started before that and runs without it. Log out and in again, or restart the computer.</source>
        <translation>Todavía no puede abrir %1: el usuario «%2» es miembro del grupo «%3», pero esta sesión empezó antes y funciona sin él. Cierre la sesión y vuelva a entrar, o reinicie el equipo.</translation>
    </message>
    <message>
        <source>You may not open %1: it is given to the person logged in at the desktop, and this program runs in another login (over SSH, or as another user). Start the editor in the desktop session, or join the group &quot;%2&quot; and log out and in again:</source>
        <translation>No puede abrir %1: está asignado a la persona que ha iniciado sesión en el escritorio, y este programa se ejecuta en otra sesión (por SSH, o como otro usuario). Inicie el editor en la sesión del escritorio, o únase al grupo «%2» y cierre la sesión y vuelva a entrar:</translation>
    </message>
    <message>
        <source>You may not open %1: it belongs to the group &quot;%2&quot;, and the user &quot;%3&quot; is not a member. Join the group, then log out and in again (group membership is read at login):</source>
        <translation>No puede abrir %1: pertenece al grupo «%2», y el usuario «%3» no es miembro. Únase al grupo y luego cierre la sesión y vuelva a entrar (la pertenencia a grupos se lee al iniciar sesión):</translation>
    </message>
    <message>
        <source>You may not open %1: only its owner may. Unplug the adapter and plug it in again; if that does not help, ask the administrator of this computer for access.</source>
        <translation>No puede abrir %1: solo su propietario puede. Desconecte el adaptador y vuelva a conectarlo; si eso no ayuda, pida acceso al administrador de este equipo.</translation>
    </message>
    <message>
        <source>%1 has %2 open: ModemManager looks for mobile modems on newly plugged ports for up to half a minute. Wait a little and check again. If you use no mobile modem, you can also turn it off:</source>
        <translation>%1 tiene abierto %2: ModemManager busca módems móviles en los puertos recién conectados durante hasta medio minuto. Espere un poco y vuelva a comprobar. Si no usa ningún módem móvil, también puede desactivarlo:</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2. Close that program, then check again.</source>
        <translation>%1 está en uso por otro programa: %2. Cierre ese programa y vuelva a comprobar.</translation>
    </message>
    <message>
        <source>%1 is in use by another program that this user cannot see. Close the programs that may use serial ports (terminal programs, another copy of this editor), or let the system name it:</source>
        <translation>%1 está en uso por otro programa que este usuario no puede ver. Cierre los programas que puedan usar puertos serie (programas de terminal, otra copia de este editor), o deje que el sistema lo nombre:</translation>
    </message>
    <message>
        <source> ModemManager is running (%1) and is the likely holder of a newly plugged port; wait half a minute and check again.</source>
        <translation> ModemManager se está ejecutando (%1) y probablemente tiene un puerto recién conectado; espere medio minuto y vuelva a comprobar.</translation>
    </message>
    <message>
        <source>%1 is not there any more: the adapter was unplugged, or it came back under another name. Plug it in again and pick its port in the list.</source>
        <translation>%1 ya no está: el adaptador se ha desconectado, o ha vuelto con otro nombre. Vuelva a conectarlo y elija su puerto en la lista.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>El adaptador USB-serie %1 está conectado pero no tiene puerto: el servicio de líneas braille brltty se lo queda, porque toma los adaptadores de este chip por líneas braille.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty (process %2) takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>El adaptador USB-serie %1 está conectado pero no tiene puerto: el servicio de líneas braille brltty (proceso %2) se lo queda, porque toma los adaptadores de este chip por líneas braille.</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, then unplug the adapter and plug it in again:</source>
        <translation> Si no usa una línea braille, desinstale brltty, luego desconecte el adaptador y vuelva a conectarlo:</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, or keep it and turn off its rule %1, then unplug the adapter and plug it in again:</source>
        <translation> Si no usa una línea braille, desinstale brltty, o consérvelo y desactive su regla %1, luego desconecte el adaptador y vuelva a conectarlo:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but no driver has taken it, so it has no port. Load the driver, then unplug the adapter and plug it in again:</source>
        <translation>El adaptador USB-serie %1 está conectado pero ningún controlador lo ha tomado, así que no tiene puerto. Cargue el controlador, luego desconecte el adaptador y vuelva a conectarlo:</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the driver &quot;%2&quot; has taken it instead of a serial driver. Unplug the adapter and plug it in again; the kernel&apos;s messages tell more:</source>
        <translation>El adaptador USB-serie %1 está conectado pero no tiene puerto: el controlador «%2» lo ha tomado en lugar de un controlador serie. Desconecte el adaptador y vuelva a conectarlo; los mensajes del núcleo dicen más:</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; the port list picks it up within 2 seconds.</source>
        <translation>No se ha encontrado ningún puerto serie y no hay ningún adaptador USB-serie conectado. Conecte el adaptador; la lista de puertos lo detecta en 2 segundos.</translation>
    </message>
    <message>
        <source> Access to the port comes from your desktop login (the udev rule gives it to the person at the desktop), so no group is needed.</source>
        <translation> El acceso al puerto viene de su sesión de escritorio (la regla de udev se lo da a la persona en el escritorio), así que no hace falta ningún grupo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened:</source>
        <translation>No se puede abrir %1:</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 is not there: its adapter is unplugged. Plug it in again.</source>
        <translation>%1 no está: su adaptador está desconectado. Vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>The system names no folder for the user&apos;s data</source>
        <translation>El sistema no indica ninguna carpeta para los datos del usuario</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;: %2</source>
        <translation>No se puede leer la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot make folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>TCOMPORT : cannot open %1</source>
        <translation>TCOMPORT : no se puede abrir %1</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (dialout on Debian and Ubuntu).</source>
        <translation>En Linux el usuario debe ser miembro del grupo propietario del dispositivo (dialout en Debian y Ubuntu).</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (&quot;%1&quot;).</source>
        <translation>En Linux el usuario debe ser miembro del grupo propietario del dispositivo («%1»).</translation>
    </message>
    <message>
        <source>It is held open by %1.</source>
        <translation>Lo mantiene abierto %1.</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be read: %1</source>
        <translation>No se pueden leer los ajustes de línea del puerto: %1</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be set: %1</source>
        <translation>No se pueden establecer los ajustes de línea del puerto: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings %1.</source>
        <translation>El puerto no acepta los ajustes de línea %1.</translation>
    </message>
    <message>
        <source>The port&apos;s stop signal cannot be created: %1</source>
        <translation>No se puede crear la señal de parada del puerto: %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings (19200 baud): %1</source>
        <translation>El puerto no acepta los ajustes de línea (19200 baudios): %1</translation>
    </message>
    <message>
        <source>The port&apos;s events cannot be created: %1</source>
        <translation>No se pueden crear los eventos del puerto: %1</translation>
    </message>
    <message>
        <source>The curve is missing (no Data line, or an empty one).</source>
        <translation>Falta la curva (no hay línea Data, o está vacía).</translation>
    </message>
    <message>
        <source>The curve has the wrong length; the file may have been cut short.</source>
        <translation>La curva tiene una longitud incorrecta; puede que el archivo esté truncado.</translation>
    </message>
    <message>
        <source>The curve holds characters that are not hexadecimal digits.</source>
        <translation>La curva contiene caracteres que no son dígitos hexadecimales.</translation>
    </message>
    <message>
        <source>The curve&apos;s stick positions do not increase from entry to entry.</source>
        <translation>Las posiciones del gatillo en la curva no aumentan de un paso al siguiente.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB and was not read.</source>
        <translation>El archivo «%1» ocupa más de 1 MB y no se ha leído.</translation>
    </message>
    <message>
        <source>%1 written, %2 failed</source>
        <translation>%1 escritos, %2 fallidos</translation>
    </message>
</context>
</TS>
