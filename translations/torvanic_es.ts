<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>EntryText</name>
    <message>
        <location filename="../src/editor/document/EntryText.cpp" line="+16"/>
        <source>No entry selected</source>
        <translation>Ningún paso seleccionado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entry %1: X %2, Y %3, output %4 %</source>
        <translation>Paso %1: X %2, Y %3, salida %4 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, breakpoint</source>
        <translation>, punto de quiebre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, not a breakpoint</source>
        <translation>, no es punto de quiebre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, in the deadband</source>
        <translation>, en la zona muerta</translation>
    </message>
</context>
<context>
    <name>ProfileReport</name>
    <message>
        <location filename="../src/editor/report/ProfileReport.cpp" line="+141"/>
        <source>Deadband: %1     Forward frequency: %2     Brake frequency: %3</source>
        <translation>Zona muerta: %1     Frecuencia adelante: %2     Frecuencia freno: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>     Background profile: the black bars</source>
        <translation>     Perfil de fondo: las barras negras</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Throttle profile %1</source>
        <translation>Perfil de acelerador %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Throttle profile: %1</source>
        <translation>Perfil de acelerador: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not saved to a file</source>
        <translation>no guardado en un archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+5"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Cannot make the report %1</source>
        <translation>No se puede crear el informe %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/editor/dialogs/About.cpp" line="+28"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Torvanic Speedo Programmer</source>
        <translation>Programador Speedo Torvanic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build %1</source>
        <translation>Compilación %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commit %1</source>
        <translation>Commit %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © the Torvanic developers</source>
        <translation>© los desarrolladores de Torvanic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TCompareW</name>
    <message>
        <location filename="../src/editor/dialogs/CompareWnd.cpp" line="+37"/>
        <source>Compare with controller</source>
        <translation>Comparar con el variador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compare with the history entry</source>
        <translation>Comparar con la entrada del historial</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The open profile in front, the entry&apos;s behind</source>
        <translation>El perfil abierto delante, el de la entrada detrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The open profile in front, the controller&apos;s behind</source>
        <translation>El perfil abierto delante, el del variador detrás</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Entries that differ</source>
        <translation>Pasos que difieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y here</source>
        <translation>Y aquí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y on the controller</source>
        <translation>Y en el variador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y in the entry</source>
        <translation>Y en la entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output here</source>
        <translation>Salida aquí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output on the controller</source>
        <translation>Salida en el variador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output in the entry</source>
        <translation>Salida en la entrada</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Open what the controller holds</source>
        <translation>&amp;Abrir lo que tiene el variador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Open the entry</source>
        <translation>&amp;Abrir la entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Write this profile</source>
        <translation>&amp;Escribir este perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Write anyway</source>
        <translation>&amp;Escribir de todos modos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The same</source>
        <translation>Iguales</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One entry differs</source>
        <translation>Un paso difiere</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n entries differ</source>
        <translation>
            <numerusform>%n paso difiere</numerusform>
            <numerusform>%n pasos difieren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deadband %1 here, %2 on the controller</source>
        <translation>zona muerta %1 aquí, %2 en el variador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>deadband %1 here, %2 in the entry</source>
        <translation>zona muerta %1 aquí, %2 en la entrada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>forward frequency %1 here, %2 in the entry</source>
        <translation>frecuencia adelante %1 aquí, %2 en la entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>forward frequency %1 here, %2 on the controller</source>
        <translation>frecuencia adelante %1 aquí, %2 en el variador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brake frequency %1 here, %2 in the entry</source>
        <translation>frecuencia freno %1 aquí, %2 en la entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>brake frequency %1 here, %2 on the controller</source>
        <translation>frecuencia freno %1 aquí, %2 en el variador</translation>
    </message>
</context>
<context>
    <name>TConnectionCheckW</name>
    <message>
        <location filename="../src/editor/dialogs/ConnectionCheckWnd.cpp" line="+16"/>
        <source>Connection check</source>
        <translation>Comprobación de conexión</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Findings</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look on the other ports</source>
        <translation>Buscar en los otros puertos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <location filename="../src/editor/views/ControlPanel.cpp" line="+43"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fine Adjustment</source>
        <translation>Ajuste fino</translation>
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
        <translation>Frecuencias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fwd</source>
        <translation>Ad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Brk</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deadband</source>
        <translation>Zona muerta</translation>
    </message>
</context>
<context>
    <name>TControllerCommands</name>
    <message>
        <location filename="../src/editor/commands/ControllerCommands.cpp" line="+40"/>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Comprobar conexión...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with controller...</source>
        <translation>Comparar con el variador...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Port: %1</source>
        <translation>Puerto: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another adapter has taken the name %1 (now %2): nothing was sent. Check the port list and try again.</source>
        <translation>Otro adaptador ha tomado el nombre %1 (ahora %2): no se ha enviado nada. Compruebe la lista de puertos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ESC connected</source>
        <translation>Variador conectado</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <location line="+63"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+92"/>
        <source>ESC not connected</source>
        <translation>Variador no conectado</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Read profile</source>
        <translation>Leer perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will overwrite the current forground profile. Continue?</source>
        <translation>Se sobrescribirá el perfil principal actual. ¿Continuar?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>La lectura ha fallado: las respuestas del variador llegaron alteradas, así que no se ha tomado nada. Compruebe el cable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>La lectura ha fallado. Compruebe las conexiones del variador.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This will overwrite the current profile in the ESC. Continue?</source>
        <translation>Se sobrescribirá el perfil actual del variador. ¿Continuar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

The profile in the ESC is read into the history first.</source>
        <translation>

Antes se lee el perfil del variador al historial.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Write profile</source>
        <translation>Escribir perfil</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Check and back up the controller first</source>
        <translation>Comprobar y respaldar primero el variador</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This program last read this ESC on %1 through %2.</source>
        <translation>Este programa leyó este variador por última vez el %1 a través de %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This program last wrote this ESC on %1 through %2.</source>
        <translation>Este programa escribió en este variador por última vez el %1 a través de %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It holds another profile now: it was changed elsewhere, or it is another ESC. Nothing was written.</source>
        <translation>Ahora contiene otro perfil: se cambió en otro lugar, o es otro variador. No se escribió nada.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+3"/>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>La escritura ha fallado: las respuestas del variador llegaron alteradas. Compruebe el cable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+1"/>
        <source>Download failed. Please check ESC connections.</source>
        <translation>La escritura ha fallado. Compruebe las conexiones del variador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The history knew nothing of this ESC yet, so it was written without the check.</source>
        <translation>El historial aún no conocía este variador, así que se escribió sin la comprobación.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The controller answers on %1.</source>
        <translation>El variador responde en %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection check</source>
        <translation>Comprobación de conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The controller answers on %1. Select this port?</source>
        <translation>El variador responde en %1. ¿Elegir este puerto?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The controller does not answer on the other listed ports either (%1).</source>
        <translation>El variador tampoco responde en los otros puertos de la lista (%1).</translation>
    </message>
</context>
<context>
    <name>TDiagramAccessible</name>
    <message>
        <location filename="../src/editor/diagram/DiagramAccessible.cpp" line="+33"/>
        <source>Throttle profile</source>
        <translation>Perfil de acelerador</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <location filename="../src/editor/commands/DocumentCommands.cpp" line="+34"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show background</source>
        <translation>Mostrar fondo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Curves</source>
        <translation>Intercambiar curvas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit Curve</source>
        <translation>Ajustar curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Forma...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy profile</source>
        <translation>Copiar perfil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste profile</source>
        <translation>Pegar perfil</translation>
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
        <translation>El archivo %1 está dañado. %2
Se muestra la curva predeterminada en su lugar; la zona muerta y las frecuencias son las del archivo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to load profile from file %1</source>
        <translation>No se pudo cargar el perfil del archivo %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Speedo (*.spp)</source>
        <translation>Speedo (*.spp)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The clipboard holds more than 1 MB of text, which is no profile; it was not pasted.</source>
        <translation>El portapapeles contiene más de 1 MB de texto, que no es un perfil; no se ha pegado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clipboard holds no profile.</source>
        <translation>El portapapeles no contiene ningún perfil.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The profile on the clipboard is damaged. %1
The default curve is shown in its place; the deadband and the frequencies are the clipboard&apos;s.</source>
        <translation>El perfil del portapapeles está dañado. %1
Se muestra la curva predeterminada en su lugar; la zona muerta y las frecuencias son las del portapapeles.</translation>
    </message>
</context>
<context>
    <name>THistoryCommands</name>
    <message>
        <location filename="../src/editor/commands/HistoryCommands.cpp" line="+21"/>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Historial|Perfiles leídos del variador y escritos en él</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the controller before each Write</source>
        <translation>Leer el variador antes de cada escritura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup|Read the ESC&apos;s profile into the history before each Write</source>
        <translation>Copia de seguridad|Leer el perfil del variador al historial antes de cada escritura</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history could not be kept: %1</source>
        <translation>No se pudo guardar el historial: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup read failed, so nothing was written: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>La lectura de la copia de seguridad ha fallado, así que no se ha escrito nada: las respuestas del variador llegaron alteradas. Compruebe el cable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup read failed, so nothing was written. Upload failed. Please check ESC connections.</source>
        <translation>La lectura de la copia de seguridad ha fallado, así que no se ha escrito nada. Compruebe las conexiones del variador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup could not be kept in the history, so nothing was written: %1</source>
        <translation>No se pudo guardar la copia de seguridad en el historial, así que no se ha escrito nada: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+31"/>
        <source>Failed to load profile from file %1</source>
        <translation>No se pudo cargar el perfil del archivo %1</translation>
    </message>
</context>
<context>
    <name>THistoryW</name>
    <message>
        <location filename="../src/editor/dialogs/HistoryWnd.cpp" line="+33"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The history is empty: no profile was read or written yet.</source>
        <translation>El historial está vacío: aún no se ha leído ni escrito ningún perfil.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Profiles read from and written to the ESC, newest first:</source>
        <translation>&amp;Perfiles leídos del variador y escritos en él, los más recientes primero:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>History entries</source>
        <translation>Entradas del historial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adapter</source>
        <translation>Adaptador</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open as &amp;background</source>
        <translation>Abrir como &amp;fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Compare with the open profile</source>
        <translation>&amp;Comparar con el perfil abierto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show in file manager</source>
        <translation>&amp;Mostrar en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>TInfoDlg</name>
    <message>
        <location filename="../src/editor/dialogs/InfoWnd.cpp" line="+11"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>If no connection with speedo check cables and power 
connections. 

Is download cable rotated right?</source>
        <translation>Si no hay conexión con el variador, compruebe los cables y 
la alimentación. 

¿Está el cable de programación en el sentido correcto?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/editor/Main.cpp" line="+72"/>
        <source>New|Create new curve</source>
        <translation>Nuevo|Crear una curva nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+139"/>
        <source>Open|Opens an existing file</source>
        <translation>Abrir|Abre un archivo existente</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+139"/>
        <source>Save|Save to file</source>
        <translation>Guardar|Guardar en un archivo</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Show background curve</source>
        <translation>Mostrar la curva de fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange forground and background curves</source>
        <translation>Intercambiar las curvas principal y de fondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+151"/>
        <source>Read|Read profile from ESC</source>
        <translation>Leer|Leer el perfil del variador</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+151"/>
        <source>Write|Write profile to ESC</source>
        <translation>Escribir|Escribir el perfil en el variador</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+153"/>
        <source>Test|Test if ESC is connected</source>
        <translation>Prueba|Comprobar si el variador está conectado</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+41"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+70"/>
        <source>About..</source>
        <translation>Acerca de..</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Show background</source>
        <translation>Mostrar fondo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show background profile</source>
        <translation>Mostrar el perfil de fondo</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New|Create new profile</source>
        <translation>Nuevo|Crear un perfil nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save As|Saves the active file with a new name</source>
        <translation>Guardar como|Guarda el archivo activo con otro nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report...</source>
        <translation>Exportar informe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export report|Write the profile, its diagram and its table as a one-page PDF</source>
        <translation>Exportar informe|Escribir el perfil, su diagrama y su tabla en un PDF de una página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit|Quits the application</source>
        <translation>Salir|Cierra el programa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exchange Profiles</source>
        <translation>Intercambiar perfiles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exchange forground and background profiles</source>
        <translation>Intercambiar los perfiles principal y de fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete breakpoints</source>
        <translation>Borrar puntos de quiebre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove breakpoints not needed</source>
        <translation>Quitar los puntos de quiebre innecesarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shape...</source>
        <translation>Forma...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shape|Set the whole curve from end output and expo</source>
        <translation>Forma|Definir toda la curva con el valor final y el expo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table...</source>
        <translation>Tabla...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Table|Show the profile as a table of values</source>
        <translation>Tabla|Mostrar el perfil como tabla de valores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series...</source>
        <translation>Escribir en serie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Escribir en serie|Escribir el perfil en un variador tras otro en este puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection...</source>
        <translation>Comprobar conexión...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check connection|Find out why the ESC does not answer</source>
        <translation>Comprobar conexión|Averiguar por qué no responde el variador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare with controller...</source>
        <translation>Comparar con el variador...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare|Show the profile beside the one the ESC holds, and what differs</source>
        <translation>Comparar|Mostrar el perfil junto al del variador, y lo que difiere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History|Profiles read from and written to the ESC</source>
        <translation>Historial|Perfiles leídos del variador y escritos en él</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save connection log...</source>
        <translation>Guardar registro de conexión...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save connection log|Save the bytes of the last controller commands for a bug report</source>
        <translation>Guardar registro de conexión|Guardar los bytes de las últimas órdenes al variador para un informe de error</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The language changes at the next start of the program.</source>
        <translation>El idioma cambiará la próxima vez que se inicie el programa.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo|Undo the last change</source>
        <translation>Deshacer|Deshacer el último cambio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo|Redo the change undone last</source>
        <translation>Rehacer|Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy profile</source>
        <translation>Copiar perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy profile|Copy the profile to the clipboard as text and picture</source>
        <translation>Copiar perfil|Copiar el perfil al portapapeles como texto e imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile</source>
        <translation>Pegar perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste profile|Load a profile from the clipboard</source>
        <translation>Pegar perfil|Cargar un perfil del portapapeles</translation>
    </message>
    <message>
        <location filename="../src/editor/Main.h" line="+91"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TPortSelector</name>
    <message>
        <location filename="../src/editor/ports/PortSelector.cpp" line="+59"/>
        <source>built-in serial port</source>
        <translation>puerto serie integrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth serial port</source>
        <translation>puerto serie Bluetooth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial adapter</source>
        <translation>adaptador USB-serie</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, serial number %2</source>
        <translation>%1, número de serie %2</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>unplugged</source>
        <translation>desconectado</translation>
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
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stick %</source>
        <translation>Gatillo %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output %</source>
        <translation>Salida %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breakpoint</source>
        <translation>Punto de quiebre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Y</source>
        <translation>Y de fondo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>yes</source>
        <translation>sí</translation>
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
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward frequency</source>
        <translation>Frecuencia adelante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brake frequency</source>
        <translation>Frecuencia freno</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Deadband</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Table...</source>
        <translation>Tabla...</translation>
    </message>
</context>
<context>
    <name>TProgressW</name>
    <message>
        <location filename="../src/editor/dialogs/ProgressWnd.cpp" line="+14"/>
        <source>What</source>
        <translation>Qué</translation>
    </message>
</context>
<context>
    <name>TReportCommands</name>
    <message>
        <location filename="../src/editor/commands/ReportCommands.cpp" line="+22"/>
        <source>Export report...</source>
        <translation>Exportar informe...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save connection log...</source>
        <translation>Guardar registro de conexión...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>TSeriesCommands</name>
    <message>
        <location filename="../src/editor/commands/SeriesCommands.cpp" line="+20"/>
        <source>Write series...</source>
        <translation>Escribir en serie...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write series|Write the profile to one controller after another on this port</source>
        <translation>Escribir en serie|Escribir el perfil en un variador tras otro en este puerto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>written and verified</source>
        <translation>escrito y verificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stopped after %1 of %2 registers: the controller holds part of the new profile; write it again</source>
        <translation>detenido tras %1 de %2 registros: el variador contiene parte del nuevo perfil; escríbalo de nuevo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped during the backup read after %1 of %2 registers: nothing was written</source>
        <translation>detenido durante la lectura de la copia de seguridad tras %1 de %2 registros: no se escribió nada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>old profile in the history: %1</source>
        <translation>perfil anterior en el historial: %1</translation>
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
        <translation>Escribiendo el variador %1...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading controller %1 into the history...</source>
        <translation>Leyendo el variador %1 en el historial...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Waiting for controller %1 on %2...</source>
        <translation>Esperando el variador %1 en %2...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Done: %1 (%2). Unplug it; the next one is written when it answers.</source>
        <translation>Hecho: %1 (%2). Desconéctelo; el siguiente se escribirá cuando responda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller %1 was not written. Unplug it; the next one is written when it answers.</source>
        <translation>El variador %1 no se escribió. Desconéctelo; el siguiente se escribirá cuando responda.</translation>
    </message>
</context>
<context>
    <name>TSeriesW</name>
    <message>
        <location filename="../src/editor/dialogs/SeriesWnd.cpp" line="+16"/>
        <source>Write series</source>
        <translation>Escribir en serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes the open profile to each controller that answers on %1, reads every value back, and waits until it is unplugged before the next one.</source>
        <translation>Escribe el perfil abierto en cada variador que responde en %1, vuelve a leer cada valor y espera a que se desconecte antes del siguiente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The profile each controller held is read into the history first.</source>
        <translation>El perfil que contenía cada variador se lee primero en el historial.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each controller is taken as a new one: it is not compared with what this program last wrote on this port.</source>
        <translation>Cada variador se trata como uno nuevo: no se compara con lo que este programa escribió por última vez en este puerto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Controllers</source>
        <translation>Variadores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Stopping after the register command under way...</source>
        <translation>Deteniendo tras el comando de registro en curso...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Valor final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Adelante</translation>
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
        <translation>Tabla del perfil</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/editor/commands/ControllerSession.cpp" line="+17"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading profile</source>
        <translation>Leyendo el perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing profile</source>
        <translation>Escribiendo el perfil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write fail</source>
        <translation>Fallo de escritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Readback fail</source>
        <translation>Fallo de relectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the ESC&apos;s profile for the backup</source>
        <translation>Leyendo el perfil para la copia</translation>
    </message>
</context>
</TS>
