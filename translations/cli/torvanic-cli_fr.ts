<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Cli</name>
    <message>
        <source>ESC not connected</source>
        <translation>ESC non connecté</translation>
    </message>
    <message>
        <source>Download failed. Please check ESC connections.</source>
        <translation>Échec de l&apos;écriture. Vérifiez les connexions du variateur.</translation>
    </message>
    <message>
        <source>Upload failed. Please check ESC connections.</source>
        <translation>Échec de la lecture. Vérifiez les connexions du variateur.</translation>
    </message>
    <message>
        <source>the backup read failed: %1</source>
        <translation>la lecture de sauvegarde a échoué : %1</translation>
    </message>
    <message>
        <source>the backup could not be kept: %1</source>
        <translation>la sauvegarde n&apos;a pas pu être conservée : %1</translation>
    </message>
    <message>
        <source>%1: nothing was written: %2</source>
        <translation>%1 : rien n&apos;a été écrit : %2</translation>
    </message>
    <message>
        <source>written and verified</source>
        <translation>écrit et vérifié</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1 : impossible d&apos;ouvrir le port</translation>
    </message>
    <message>
        <source>waiting for a controller on %1 (Ctrl+C ends)</source>
        <translation>en attente d&apos;un variateur sur %1 (Ctrl+C pour arrêter)</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>terminé %1</translation>
    </message>
    <message>
        <source>unplug the controller from %1</source>
        <translation>débranchez le variateur de %1</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 existe ; --force le remplace</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers: the controller holds part of the new profile; write it again</source>
        <translation>interrompu sur %1 après %2 registres sur %3 : le variateur contient une partie du nouveau profil ; écrivez-le à nouveau</translation>
    </message>
    <message>
        <source>interrupted on %1 after %2 of %3 registers; nothing was saved</source>
        <translation>interrompu sur %1 après %2 registres sur %3 ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>interrupted after %1 controller written</source>
        <translation>interrompu après %1 variateur écrit</translation>
    </message>
    <message>
        <source>interrupted after %1 controllers written</source>
        <translation>interrompu après %1 variateurs écrits</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>  (the editor&apos;s port)</source>
        <translation>  (port de l&apos;éditeur)</translation>
    </message>
    <message>
        <source>no serial port can be opened; &quot;torvanic-cli check&quot; tells why</source>
        <translation>aucun port série ne peut être ouvert ; « torvanic-cli check » dit pourquoi</translation>
    </message>
    <message>
        <source>ESC connected</source>
        <translation>ESC connecté</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1: read into %2</source>
        <translation>%1 : lu dans %2</translation>
    </message>
    <message>
        <source>--repeat takes exactly one port</source>
        <translation>--repeat prend exactement un port</translation>
    </message>
    <message>
        <source>frequency: file %1, controller %2</source>
        <translation>fréquence : fichier %1, variateur %2</translation>
    </message>
    <message>
        <source>entry %1 (X %2): file Y %3, controller Y %4</source>
        <translation>pas %1 (X %2) : fichier Y %3, variateur Y %4</translation>
    </message>
    <message>
        <source>%1: the controller holds %2</source>
        <translation>%1 : le variateur contient %2</translation>
    </message>
    <message>
        <source>Cannot write log &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le journal « %1 » : %2</translation>
    </message>
    <message>
        <source>--log needs a file name</source>
        <translation>--log demande un nom de fichier</translation>
    </message>
    <message>
        <source>Reading profile</source>
        <translation>Lecture du profil</translation>
    </message>
    <message>
        <source>Writing profile</source>
        <translation>Écriture du profil</translation>
    </message>
    <message>
        <source>Write fail</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>Readback fail</source>
        <translation>Erreur de relecture</translation>
    </message>
    <message>
        <source>deadband</source>
        <translation>zone neutre</translation>
    </message>
    <message>
        <source>forward frequency</source>
        <translation>fréquence avant</translation>
    </message>
    <message>
        <source>brake frequency</source>
        <translation>fréquence frein</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>stick %</source>
        <translation>manette %</translation>
    </message>
    <message>
        <source>output %</source>
        <translation>sortie %</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>point d&apos;inflexion</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Failed to load profile from file %1</source>
        <translation>Impossible de charger le profil depuis le fichier %1</translation>
    </message>
    <message>
        <source>entry %1: %2 / %3</source>
        <translation>pas %1 : %2 / %3</translation>
    </message>
    <message>
        <source>the history could not be kept: %1</source>
        <translation>l&apos;historique n&apos;a pas pu être conservé : %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>the history is empty (%1)</source>
        <translation>l&apos;historique est vide (%1)</translation>
    </message>
    <message>
        <source>Lists the serial ports as the editor lists them, in the editor&apos;s order (USB adapters, then
Bluetooth, then built-in ports), each with what it is and who has it open; the port chosen
in the editor, which it remembers between runs, is marked &quot;(the editor&apos;s port)&quot;.
</source>
        <translation>Liste les ports série comme l&apos;éditeur, dans son ordre (adaptateurs USB, puis Bluetooth, puis ports
intégrés), chacun avec ce qu&apos;il est et qui l&apos;a ouvert ; le port choisi dans l&apos;éditeur, qu&apos;il retient
d&apos;une session à l&apos;autre, est marqué « (port de l&apos;éditeur) ».
</translation>
    </message>
    <message>
        <source>Runs the connection check on PORT (without PORT: on the first listed port, or on the machine
when no port is listed) and prints its findings, each with the commands that help.
Status 0 when the controller answers, 1 when the port opens but no controller answers, 3 when
the port cannot be opened or there is none.
</source>
        <translation>Lance la vérification de la connexion sur PORT (sans PORT : sur le premier port listé, ou sur la
machine si aucun port n&apos;est listé) et affiche ses constats, chacun avec les commandes utiles.
Code 0 si le variateur répond, 1 si le port s&apos;ouvre mais qu&apos;aucun variateur ne répond, 3 si le port
ne peut pas être ouvert ou s&apos;il n&apos;y en a aucun.
</translation>
    </message>
    <message>
        <source>Runs the connection probe on PORT and prints &quot;ESC connected&quot; or &quot;ESC not connected&quot;.
</source>
        <translation>Lance le test de connexion sur PORT et affiche « ESC connecté » ou « ESC non connecté ».
</translation>
    </message>
    <message>
        <source>Reads the controller&apos;s profile on PORT as the editor&apos;s Read does (fitted, with its deadband and
frequency) and saves it to FILE.spp as the editor&apos;s Save does. An existing file is replaced
only with --force; when the read fails, no file is written.
</source>
        <translation>Lit le profil du variateur sur PORT comme Lire dans l&apos;éditeur (ajusté, avec sa zone neutre et sa
fréquence) et l&apos;enregistre dans FILE.spp comme Enregistrer dans l&apos;éditeur. Un fichier existant n&apos;est
remplacé qu&apos;avec --force ; si la lecture échoue, aucun fichier n&apos;est écrit.
</translation>
    </message>
    <message>
        <source>Reads the controller on PORT without writing and compares its registers with what a write of
FILE.spp would put there; lists the entries and settings that differ (status 1).
</source>
        <translation>Lit le variateur sur PORT sans écrire et compare ses registres avec ce qu&apos;une écriture de FILE.spp y
mettrait ; liste les pas et les réglages qui diffèrent (code 1).
</translation>
    </message>
    <message>
        <source>Lists the history, newest first: every profile a read or a write of the editor or of this
program found on a controller, with its time, Read or Write, the port, the adapter and its
file (in TORVANIC_HISTORY_DIR when that is set).
</source>
        <translation>Liste l&apos;historique, le plus récent en premier : chaque profil qu&apos;une lecture ou une écriture de
l&apos;éditeur ou de ce programme a trouvé sur un variateur, avec son heure, Lire ou Écrire, le port,
l&apos;adaptateur et son fichier (dans TORVANIC_HISTORY_DIR si elle est définie).
</translation>
    </message>
    <message>
        <source>Prints the profile as a table: entry, X, stick position in %, Y, output in %, breakpoint; with
the deadband and the frequencies.
</source>
        <translation>Affiche le profil sous forme de tableau : pas, X, position de la manette en %, Y, sortie en %, point
d&apos;inflexion ; avec la zone neutre et les fréquences.
</translation>
    </message>
    <message>
        <source>usage: torvanic-cli COMMAND [ARGUMENTS] [OPTIONS]
Reads, writes and checks the profile of a V4 speed controller on a serial port.

Commands:
</source>
        <translation>utilisation : torvanic-cli COMMANDE [ARGUMENTS] [OPTIONS]
Lit, écrit et vérifie le profil de gaz d&apos;un variateur V4 sur un port série.

Commandes :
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
  --help     ce texte ; « torvanic-cli COMMANDE --help » décrit une commande
  --version  la version du programme
  --log FILE avec toute commande : les trames envoyées aux variateurs et reçues d&apos;eux, avec leurs
             heures, le programme, la plateforme et les ports, écrites dans FILE à la fin
             (aussi quand la commande échoue)

Les résultats vont sur la sortie standard, les messages sur la sortie d&apos;erreur ; --json affiche un
seul document JSON.
</translation>
    </message>
    <message>
        <source>%1 (&quot;torvanic-cli --help&quot; lists the commands)</source>
        <translation>%1 (« torvanic-cli --help » liste les commandes)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>commande inconnue : %1</translation>
    </message>
    <message>
        <source>usage: torvanic-cli %1</source>
        <translation>utilisation : torvanic-cli %1</translation>
    </message>
    <message>
        <source>%1: unknown option %2</source>
        <translation>%1 : option inconnue %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A port&apos;s line of result: %1 the port, %2 what came of the command there.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 / %3</source>
        <extracomment>A setting in which two profiles differ: %1 its name, %2 its value in the first, %3 in the second.</extracomment>
        <translation>%1 : %2 / %3</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4</source>
        <extracomment>The time of a history entry: %1 the year, %2 the month, %3 the day (two digits each but the year), %4 the time of day (10:15:02).</extracomment>
        <translation>%3/%2/%1 %4</translation>
    </message>
    <message>
        <source>built-in serial port</source>
        <translation>port série intégré</translation>
    </message>
    <message>
        <source>Bluetooth serial port</source>
        <translation>port série Bluetooth</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>adaptateur USB-série</translation>
    </message>
    <message>
        <source>%1, in use by %2</source>
        <translation>%1, utilisé par %2</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 The default curve stands in its place.</source>
        <translation>%1 est endommagé. %2 La courbe par défaut est utilisée à sa place.</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 Nothing was sent to the controller.</source>
        <translation>%1 est endommagé. %2 Rien n&apos;a été envoyé au variateur.</translation>
    </message>
    <message>
        <source>the log could not be written: %1</source>
        <translation>le journal n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Upload failed: the ESC&apos;s replies were garbled, so nothing was taken. Please check the cable.</source>
        <translation>La lecture a échoué : les réponses du variateur étaient brouillées, rien n&apos;a donc été repris. Vérifiez le câble.</translation>
    </message>
    <message>
        <source>Download failed: the ESC&apos;s replies were garbled. Please check the cable.</source>
        <translation>L&apos;écriture a échoué : les réponses du variateur étaient brouillées. Vérifiez le câble.</translation>
    </message>
    <message>
        <source>first contact: the history knows nothing of this controller, so nothing was compared</source>
        <translation>premier contact : l&apos;historique ne connaît pas ce variateur, rien n&apos;a donc été comparé</translation>
    </message>
    <message>
        <source>entry %1 (X %2): %3 / %4</source>
        <extracomment>An entry whose output differs: %1 the entry, %2 its X, %3 its output in the first profile, %4 in the second.</extracomment>
        <translation>pas %1 (X %2) : %3 / %4</translation>
    </message>
    <message>
        <source>%1: nothing was written: the controller was changed elsewhere, or it is another controller (--force writes anyway)</source>
        <translation>%1 : rien n&apos;a été écrit : le variateur a été modifié ailleurs, ou c&apos;est un autre variateur (--force écrit quand même)</translation>
    </message>
    <message>
        <source>this program last wrote it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>ce programme l&apos;a écrit pour la dernière fois le %1 (%2) ; ce profil / celui du variateur :</translation>
    </message>
    <message>
        <source>this program last read it on %1 (%2); that profile / the controller&apos;s:</source>
        <translation>ce programme l&apos;a lu pour la dernière fois le %1 (%2) ; ce profil / celui du variateur :</translation>
    </message>
    <message>
        <source>Exit status: 0 success (for write: every register read back equal); 1 the controller did not do
it (no answer, a read-back that differs, verify or diff found differences); 2 a usage or file
error (nothing sent); 3 the port could not be opened; 4 done, but the --log file could not be
written; 5 write --backup found the controller changed elsewhere, or another controller, and
wrote nothing; 130 interrupted (Ctrl+C, SIGTERM, the terminal closed, or the output&apos;s reader gone).
</source>
        <translation>Code de sortie : 0 succès (pour write : chaque registre relu identique) ; 1 le variateur ne l&apos;a pas
fait (pas de réponse, une relecture différente, verify ou diff a trouvé des différences) ; 2 une
erreur d&apos;utilisation ou de fichier (rien n&apos;a été envoyé) ; 3 le port n&apos;a pas pu être ouvert ; 4
fait, mais le fichier --log n&apos;a pas pu être écrit ; 5 write --backup a trouvé le variateur modifié
ailleurs, ou un autre variateur, et n&apos;a rien écrit ; 130 interrompu (Ctrl+C, SIGTERM, le terminal
fermé ou le lecteur de la sortie disparu).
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
        <translation>Charge FILE.spp comme Ouvrir dans l&apos;éditeur et l&apos;écrit dans le variateur de chaque PORT tour à tour
comme Écrire dans l&apos;éditeur, chaque registre relu. Une ligne de résultat par port. S&apos;arrête au
premier port en échec sauf avec --keep-going (le code est alors celui du premier échec).
--repeat (un seul PORT) : pour une série de variateurs sur un même adaptateur. Attend qu&apos;un
variateur réponde sur PORT, l&apos;écrit, affiche « terminé N », attend qu&apos;il soit débranché et
recommence, jusqu&apos;à Ctrl+C.
--backup : lit d&apos;abord le profil du variateur dans l&apos;historique ; si cette lecture échoue, ou si
l&apos;historique ne peut pas le conserver, rien n&apos;est écrit dans ce variateur. Sans --repeat, le profil
lu est aussi comparé à celui que l&apos;historique a conservé en dernier pour cet adaptateur (sinon pour
ce port) : s&apos;ils diffèrent, le variateur a été modifié ailleurs ou c&apos;en est un autre, et rien n&apos;est
écrit (code 5 ; les différences sont affichées) ; --force écrit quand même.
</translation>
    </message>
    <message>
        <source>Lists the entries and settings in which two profiles differ (status 1 when they do). With a
PORT instead of B.spp, compares A.spp with the profile the controller on PORT holds (read
as the editor&apos;s Read does, and kept in the history): each entry&apos;s output, the deadband and
the frequencies as a write of A.spp would put them there.
</source>
        <translation>Liste les pas et les réglages qui diffèrent entre deux profils (code 1 s&apos;il y en a). Avec un PORT
au lieu de B.spp, compare A.spp au profil que contient le variateur sur PORT (lu comme Lire dans
l&apos;éditeur, et conservé dans l&apos;historique) : la sortie de chaque pas, la zone neutre et les
fréquences telles qu&apos;une écriture de A.spp les y mettrait.
</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source> Ports there now: %1.</source>
        <translation> Ports présents maintenant : %1.</translation>
    </message>
    <message>
        <source>The controller answers on %1: the connection works.</source>
        <translation>Le variateur répond sur %1 : la connexion fonctionne.</translation>
    </message>
    <message>
        <source>Nothing comes back on %1. Check that the cable is plugged into the controller and turned the right way round, that the controller has power, and that this is the adapter&apos;s port.</source>
        <translation>Rien ne revient sur %1. Vérifiez que le câble est branché sur le variateur et dans le bon sens, que le variateur est alimenté et que c&apos;est bien le port de l&apos;adaptateur.</translation>
    </message>
    <message>
        <source>What is sent on %1 comes straight back: the cable is not connected to a controller, or its transmit and receive lines are joined (a loop-back plug). Connect the cable to the controller.</source>
        <translation>Ce qui est envoyé sur %1 revient aussitôt : le câble n&apos;est pas relié à un variateur, ou ses lignes d&apos;émission et de réception sont reliées (une fiche de bouclage). Branchez le câble sur le variateur.</translation>
    </message>
    <message>
        <source>Bytes come back on %1, but not a controller&apos;s reply (%2): another device is on this port, or it runs at another line speed than 19200 baud. Check that the controller&apos;s cable is on this adapter.</source>
        <translation>Des octets reviennent sur %1, mais pas une réponse de variateur (%2) : un autre appareil est sur ce port, ou il fonctionne à une autre vitesse que 19200 bauds. Vérifiez que le câble du variateur est sur cet adaptateur.</translation>
    </message>
    <message>
        <source>%1 is not there: the adapter was unplugged, or Windows gave it another number. Plug it in again and pick its port in the list.</source>
        <translation>%1 n&apos;est pas là : l&apos;adaptateur a été débranché, ou Windows lui a donné un autre numéro. Rebranchez-le et choisissez son port dans la liste.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: Windows lets one program at a time open a COM port. Close the programs that may use it (terminal programs, another copy of this editor, the maker&apos;s own tool), then check again.</source>
        <translation>%1 est utilisé par un autre programme : Windows ne laisse qu&apos;un programme à la fois ouvrir un port COM. Fermez les programmes qui peuvent l&apos;utiliser (programmes de terminal, une autre copie de cet éditeur, l&apos;outil du fabricant), puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 (%2) is plugged in but has no COM port: its driver is missing. Install the maker&apos;s %3 driver, then unplug the adapter and plug it in again; the Device Manager shows it under &quot;Ports (COM &amp; LPT)&quot; once the driver has taken it.</source>
        <translation>L&apos;adaptateur USB-série %1 (%2) est branché mais n&apos;a pas de port COM : son pilote manque. Installez le pilote %3 du fabricant, puis débranchez l&apos;adaptateur et rebranchez-le ; le Gestionnaire de périphériques le montre sous « Ports (COM et LPT) » une fois que le pilote l&apos;a pris en charge.</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; Windows gives it a COM port within a few seconds.</source>
        <translation>Aucun port série trouvé, et aucun adaptateur USB-série n&apos;est branché. Branchez l&apos;adaptateur ; Windows lui donne un port COM en quelques secondes.</translation>
    </message>
    <message>
        <source>You may not open %1 yet: the user &quot;%2&quot; is a member of the group &quot;%3&quot;, but this login session started before that and runs without it. Log out and in again, or restart the computer.</source>
        <translation>Vous ne pouvez pas encore ouvrir %1 : l&apos;utilisateur « %2 » est membre du groupe « %3 », mais cette session a commencé avant et fonctionne sans lui. Déconnectez-vous et reconnectez-vous, ou redémarrez l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>You may not open %1: it is given to the person logged in at the desktop, and this program runs in another login (over SSH, or as another user). Start the editor in the desktop session, or join the group &quot;%2&quot; and log out and in again:</source>
        <translation>Vous ne pouvez pas ouvrir %1 : il est attribué à la personne connectée au bureau, et ce programme tourne dans une autre session (par SSH, ou sous un autre utilisateur). Lancez l&apos;éditeur dans la session du bureau, ou rejoignez le groupe « %2 » puis déconnectez-vous et reconnectez-vous :</translation>
    </message>
    <message>
        <source>You may not open %1: it belongs to the group &quot;%2&quot;, and the user &quot;%3&quot; is not a member. Join the group, then log out and in again (group membership is read at login):</source>
        <translation>Vous ne pouvez pas ouvrir %1 : il appartient au groupe « %2 », et l&apos;utilisateur « %3 » n&apos;en est pas membre. Rejoignez le groupe, puis déconnectez-vous et reconnectez-vous (l&apos;appartenance aux groupes est lue à la connexion) :</translation>
    </message>
    <message>
        <source>You may not open %1: only its owner may. Unplug the adapter and plug it in again; if that does not help, ask the administrator of this computer for access.</source>
        <translation>Vous ne pouvez pas ouvrir %1 : seul son propriétaire le peut. Débranchez l&apos;adaptateur et rebranchez-le ; si cela n&apos;aide pas, demandez l&apos;accès à l&apos;administrateur de cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 has %2 open: ModemManager looks for mobile modems on newly plugged ports for up to half a minute. Wait a little and check again. If you use no mobile modem, you can also turn it off:</source>
        <translation>%1 a ouvert %2 : ModemManager cherche des modems mobiles sur les ports nouvellement branchés pendant une demi-minute au plus. Attendez un peu et vérifiez à nouveau. Si vous n&apos;utilisez pas de modem mobile, vous pouvez aussi le désactiver :</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2. Close that program, then check again.</source>
        <translation>%1 est utilisé par un autre programme : %2. Fermez ce programme, puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>%1 is in use by another program that this user cannot see. Close the programs that may use serial ports (terminal programs, another copy of this editor), or let the system name it:</source>
        <translation>%1 est utilisé par un autre programme que cet utilisateur ne peut pas voir. Fermez les programmes qui peuvent utiliser des ports série (programmes de terminal, une autre copie de cet éditeur), ou laissez le système le nommer :</translation>
    </message>
    <message>
        <source> ModemManager is running (%1) and is the likely holder of a newly plugged port; wait half a minute and check again.</source>
        <translation> ModemManager tourne (%1) et tient probablement un port nouvellement branché ; attendez une demi-minute et vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>%1 is not there any more: the adapter was unplugged, or it came back under another name. Plug it in again and pick its port in the list.</source>
        <translation>%1 n&apos;est plus là : l&apos;adaptateur a été débranché, ou il est revenu sous un autre nom. Rebranchez-le et choisissez son port dans la liste.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>L&apos;adaptateur USB-série %1 est branché mais n&apos;a pas de port : le service d&apos;affichage braille brltty le prend, car il prend les adaptateurs de cette puce pour des afficheurs braille.</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the braille display service brltty (process %2) takes it over, as it takes adapters of this chip for braille displays.</source>
        <translation>L&apos;adaptateur USB-série %1 est branché mais n&apos;a pas de port : le service d&apos;affichage braille brltty (processus %2) le prend, car il prend les adaptateurs de cette puce pour des afficheurs braille.</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, then unplug the adapter and plug it in again:</source>
        <translation> Si vous n&apos;utilisez pas d&apos;afficheur braille, supprimez brltty, puis débranchez l&apos;adaptateur et rebranchez-le :</translation>
    </message>
    <message>
        <source> Unless you use a braille display, remove brltty, or keep it and turn off its rule %1, then unplug the adapter and plug it in again:</source>
        <translation> Si vous n&apos;utilisez pas d&apos;afficheur braille, supprimez brltty, ou gardez-le et désactivez sa règle %1, puis débranchez l&apos;adaptateur et rebranchez-le :</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but no driver has taken it, so it has no port. Load the driver, then unplug the adapter and plug it in again:</source>
        <translation>L&apos;adaptateur USB-série %1 est branché mais aucun pilote ne l&apos;a pris en charge, il n&apos;a donc pas de port. Chargez le pilote, puis débranchez l&apos;adaptateur et rebranchez-le :</translation>
    </message>
    <message>
        <source>The USB serial adapter %1 is plugged in but has no port: the driver &quot;%2&quot; has taken it instead of a serial driver. Unplug the adapter and plug it in again; the kernel&apos;s messages tell more:</source>
        <translation>L&apos;adaptateur USB-série %1 est branché mais n&apos;a pas de port : le pilote « %2 » l&apos;a pris à la place d&apos;un pilote série. Débranchez l&apos;adaptateur et rebranchez-le ; les messages du noyau en disent plus :</translation>
    </message>
    <message>
        <source>No serial port found, and no USB serial adapter is plugged in. Plug in the adapter; the port list picks it up within 2 seconds.</source>
        <translation>Aucun port série trouvé, et aucun adaptateur USB-série n&apos;est branché. Branchez l&apos;adaptateur ; la liste des ports le détecte en 2 secondes.</translation>
    </message>
    <message>
        <source> Access to the port comes from your desktop login (the udev rule gives it to the person at the desktop), so no group is needed.</source>
        <translation> L&apos;accès au port vient de votre session de bureau (la règle udev le donne à la personne au bureau), aucun groupe n&apos;est donc nécessaire.</translation>
    </message>
    <message>
        <source>%1 cannot be opened:</source>
        <translation>Impossible d&apos;ouvrir %1 :</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 is not there: its adapter is unplugged. Plug it in again.</source>
        <translation>%1 est absent : son adaptateur est débranché. Rebranchez-le.</translation>
    </message>
    <message>
        <source>The system names no folder for the user&apos;s data</source>
        <translation>Le système n&apos;indique aucun dossier pour les données de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot make folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>TCOMPORT : cannot open %1</source>
        <translation>TCOMPORT : impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (dialout on Debian and Ubuntu).</source>
        <translation>Sous Linux, l&apos;utilisateur doit être membre du groupe propriétaire du périphérique (dialout sous Debian et Ubuntu).</translation>
    </message>
    <message>
        <source>On Linux the user must be a member of the group that owns the device (&quot;%1&quot;).</source>
        <translation>Sous Linux, l&apos;utilisateur doit être membre du groupe propriétaire du périphérique (« %1 »).</translation>
    </message>
    <message>
        <source>It is held open by %1.</source>
        <translation>Il est tenu ouvert par %1.</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be read: %1</source>
        <translation>Impossible de lire les paramètres de ligne du port : %1</translation>
    </message>
    <message>
        <source>The port&apos;s line settings cannot be set: %1</source>
        <translation>Impossible de régler les paramètres de ligne du port : %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings %1.</source>
        <translation>Le port n&apos;accepte pas les paramètres de ligne %1.</translation>
    </message>
    <message>
        <source>The port&apos;s stop signal cannot be created: %1</source>
        <translation>Impossible de créer le signal d&apos;arrêt du port : %1</translation>
    </message>
    <message>
        <source>The port does not take the line settings (19200 baud): %1</source>
        <translation>Le port n&apos;accepte pas les paramètres de ligne (19200 bauds) : %1</translation>
    </message>
    <message>
        <source>The port&apos;s events cannot be created: %1</source>
        <translation>Impossible de créer les événements du port : %1</translation>
    </message>
    <message>
        <source>The curve is missing (no Data line, or an empty one).</source>
        <translation>La courbe manque (pas de ligne Data, ou une ligne vide).</translation>
    </message>
    <message>
        <source>The curve has the wrong length; the file may have been cut short.</source>
        <translation>La courbe n&apos;a pas la bonne longueur ; le fichier a peut-être été tronqué.</translation>
    </message>
    <message>
        <source>The curve holds characters that are not hexadecimal digits.</source>
        <translation>La courbe contient des caractères qui ne sont pas des chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>The curve&apos;s stick positions do not increase from entry to entry.</source>
        <translation>Les positions de la manette dans la courbe ne croissent pas d&apos;un pas à l&apos;autre.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB and was not read.</source>
        <translation>Le fichier « %1 » dépasse 1 Mo et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>%1 written, %2 failed</source>
        <translation>%1 écrit(s), %2 en échec</translation>
    </message>
</context>
</TS>
