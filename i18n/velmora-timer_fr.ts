<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>À propos de Velmora Timer</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>La page d&apos;aide en image, en anglais&#xa0;; son texte suit.</translation>
    </message>
</context>
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer&#xa0;: un minuteur tourne déjà dans %1&#xa0;; sa fenêtre a été mise au premier plan</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer&#xa0;: un minuteur tourne déjà dans %1&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation> (les paramètres «&#xa0;%1&#xa0;» ne lui ont pas été appliqués)</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer&#xa0;: le minuteur de %1 est en pause jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer&#xa0;: le minuteur de %1 sonne de nouveau</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer&#xa0;: aucun minuteur ne tourne dans %1</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer&#xa0;: le minuteur de %1 ne répond pas</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer&#xa0;: pas de bus de session&#xa0;: impossible de transmettre la demande au minuteur de %1</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer&#xa0;: un minuteur tourne déjà dans %1 mais ne répond pas&#xa0;; aucun autre n&apos;est lancé</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence printed on the terminal and its full stop</comment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>Chime Record</source>
        <translation>Journal des sonneries</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>Aucune sonnerie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Right click For Options</source>
        <translation>Clic droit pour les options</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>Impossible de modifier «&#xa0;Lancer à l&apos;ouverture de session&#xa0;»&#xa0;: %1 n&apos;a pas pu être écrit ou supprimé.</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>A&amp;grandir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Lancer à l&apos;ouverture de &amp;session</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer&#xa0;: la dernière modification des paramètres n&apos;a pas été enregistrée&#xa0;: un autre programme gardait %1 verrouillé</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer&#xa0;: la dernière modification des paramètres n&apos;a pas été enregistrée&#xa0;: l&apos;écriture de %1 ne s&apos;est pas terminée à temps</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Sonnerie Velmora</translation>
    </message>
</context>
<context>
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>En pause jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>Silence&#xa0;: écran verrouillé</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>Silence&#xa0;: ne pas déranger</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>Silence&#xa0;: plein écran</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>Prochaine sonnerie à %1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>Prochaine sonnerie&#xa0;: %1 à %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>Sonnerie</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>PÉRIODE NON VALIDE</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>En attente de la période...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>INTERVALLE NON VALIDE</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>Prochaine sonnerie dans %1. Clic droit pour les options</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1. Clic droit pour les options</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation>%1.  Usage&#xa0;: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation>Erreur de ligne de commande</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>Des paramètres inconnus sont utilisés</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>Une valeur était attendue, mais aucune n&apos;a été donnée</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>Un type de paramètre incorrect est utilisé</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>Des paramètres sont utilisés deux fois</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>Durée minimale (min)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>Durée maximale (min)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Minute de début</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>Minute de fin</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>Début PM</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>L&apos;heure de début est l&apos;après-midi</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>Fin PM</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>L&apos;heure de fin est l&apos;après-midi</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>Temps restant avant la prochaine sonnerie</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>Fonctionnement de Velmora Timer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>Intervalle des sonneries</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>Période des sonneries</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Velmora Timer is a desktop program and needs a graphical session (no display could be opened).</source>
        <translation>Velmora Timer est un programme de bureau et nécessite une session graphique (aucun affichage n&apos;a pu être ouvert).</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>Velmora Timer joue un son et affiche une notification sur son icône de la zone de notification à un moment aléatoire entre l&apos;intervalle minimum et l&apos;intervalle maximum que vous avez choisis, puis tire le moment suivant.</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>Pour votre propre sonnerie, placez un fichier son nommé %1 (WAV ou Ogg, sans extension) dans le dossier où le programme s&apos;exécute&#xa0;; il est joué à chaque sonnerie. Lancé depuis le menu, le programme s&apos;exécute dans
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>Intervalle&#xa0;: une sonnerie retentit à un moment aléatoire entre ces deux nombres de minutes. Un nouveau moment est tiré après chaque sonnerie.</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>Période&#xa0;: les sonneries ne sont actives que pendant ces heures.</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>Joue le son de la sonnerie.</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>Affiche une notification sur l&apos;icône de la zone de notification.</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>Prochaine sonnerie, en minutes et secondes.</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>Si Velmora Timer vous est utile, pensez à faire un petit don.</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>Activer la sonnerie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>Afficher une notification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>Prochaine&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause attend la durée de la pause en minutes, un nombre entier de 1 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>intervalle le plus court entre deux sonneries, pour cette
exécution</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>intervalle le plus long entre deux sonneries, pour cette
exécution</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>démarrer avec la fenêtre cachée dans la zone de
notification (réduite là où aucune zone de notification
n&apos;affiche l&apos;icône)</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>si un minuteur tourne déjà dans ce dossier, lui passer
la main et quitter&#xa0;: sa fenêtre passe au premier plan
(avec --hidden, elle est laissée telle quelle)</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>mettre en pause pendant MINUTES (de 1 à %1) le
minuteur qui tourne dans ce dossier&#xa0;: rien ne sonne
d&apos;ici là</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>mettre fin à la pause du minuteur qui tourne dans ce
dossier</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>Usage&#xa0;:</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>Sonne à des moments aléatoires de la journée, depuis la zone de notification.</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>Les paramètres sont lus et enregistrés dans %1, dans le dossier où
le programme s&apos;exécute, et le son de la sonnerie est le fichier %2
(WAV ou Ogg) de ce dossier. L&apos;entrée de menu lance le programme dans
%3.
Un second lancement dans le même dossier exécute un second minuteur à côté du
premier, qui partage son %1&#xa0;; l&apos;entrée de menu et l&apos;entrée de
démarrage automatique passent --single-instance, afin de passer plutôt la main
au minuteur déjà en cours.</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>Cloche claire</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>Cloche douce</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>Gong grave</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Bloc de bois</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1 est en lecture seule. Une fois ce problème réglé, votre prochaine modification les enregistrera tous.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés&#xa0;: le disque qui contient %1 est en lecture seule. Une fois ce problème réglé, votre prochaine modification les enregistrera tous.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés&#xa0;: le dossier de %1 n&apos;est pas accessible en écriture. Une fois ce problème réglé, votre prochaine modification les enregistrera tous.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés&#xa0;: un dossier occupe la place de %1. Une fois ce problème réglé, votre prochaine modification les enregistrera tous.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés&#xa0;: le disque est plein. Une fois ce problème réglé, votre prochaine modification les enregistrera tous.</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>Un paramètre contient un saut de ligne, que %1 ne peut pas stocker&#xa0;; vos autres paramètres ont été enregistrés.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés&#xa0;: un autre programme garde %1 verrouillé. Une fois ce problème réglé, votre prochaine modification les enregistrera tous.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1 n&apos;a pas pu être écrit. Une fois ce problème réglé, votre prochaine modification les enregistrera tous.</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>Nouveau message instantané</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nouveau courriel</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Ouverture de session</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Fermeture de session</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>Changement de volume</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>%1 dépasse 16 Mio, c&apos;est trop grand pour une sonnerie.</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>Le son n&apos;a pas pu être copié dans le dossier des paramètres sous le nom %1&#xa0;; la sonnerie reste la même qu&apos;avant.</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>Activer la sonnerie</translation>
    </message>
    <message>
        <source>Minimum Time(Min):</source>
        <translation>Minimum (min)&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum Time(Min):</source>
        <translation>Maximum (min)&#xa0;:</translation>
    </message>
    <message>
        <source>Next Chime</source>
        <translation>Prochaine</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>Sonner seulement pendant cette période</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>Sonner après un délai aléatoire entre le minimum et le maximum de minutes ci-dessous</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>Afficher une notification</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Velmora Timer</source>
        <translation>Velmora Timer</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation>Jusqu&apos;à la prochaine période</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>À &amp;propos de Velmora Timer...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Options de Velmora Timer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Son&#xa0;:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume en pourcentage</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>Le minuteur ne sonnera aucun jour.</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>Silence quand l&apos;écran est ve&amp;rrouillé</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>Silence quand le bureau est en mode «&#xa0;&amp;Ne pas déranger&#xa0;»</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>Silence quand une fenêtre en &amp;plein écran a le focus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>&amp;Ouvrir le journal des sonneries</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Icône de notification</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>Afficher la prochaine sonnerie à côté de l&apos;&amp;icône</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>Son du bureau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Choisir un fichier...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>Choisir le son de la sonnerie</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>Fichiers son (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>Ce fichier son ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>&amp;Tenir un journal des sonneries (%1)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>%1 dans le dossier des paramètres</translation>
    </message>
</context>
</TS>
