<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Sonnerie Velmora</translation>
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
    <name>LongOptions</name>
    <message>
        <source>Usage: velmora-timer [-min_min MINUTES] [-max_min MINUTES] [--hidden]
                     [--single-instance]
       velmora-timer --pause MINUTES | --resume
       velmora-timer --help | --version

Chimes at random moments of the day, from the system tray.

  -min_min MINUTES  shortest interval between two chimes, for this run
  -max_min MINUTES  longest interval between two chimes, for this run
  --hidden          start with the window hidden in the tray (minimised
                    where no tray shows the icon)
  --single-instance
                    if a timer already runs in this folder, hand over to
                    it and exit: its window comes to the front (with
                    --hidden it is left as it is)
  --pause MINUTES   pause the timer running in this folder for MINUTES
                    (1 to 10080): nothing chimes until then
  --resume          end the pause of the timer running in this folder
  --help            show this help and exit
  --version         show the version and exit

The settings are read from and written to settings.ini in the folder the
program runs in, and the chime sound is the file Chime_Sound (WAV or Ogg)
in that folder. The menu entry starts the program in ~/.config/velmora-timer.
A second start in the same folder runs a second timer beside the first,
sharing its settings.ini; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.
</source>
        <translation>Usage&#xa0;: velmora-timer [-min_min MINUTES] [-max_min MINUTES] [--hidden]
                      [--single-instance]
        velmora-timer --pause MINUTES | --resume
        velmora-timer --help | --version

Sonne à des moments aléatoires de la journée, depuis la zone de notification.

  -min_min MINUTES  intervalle le plus court entre deux sonneries, pour cette
                    exécution
  -max_min MINUTES  intervalle le plus long entre deux sonneries, pour cette
                    exécution
  --hidden          démarrer avec la fenêtre cachée dans la zone de
                    notification (réduite là où aucune zone de notification
                    n&apos;affiche l&apos;icône)
  --single-instance
                    si un minuteur tourne déjà dans ce dossier, lui passer
                    la main et quitter&#xa0;: sa fenêtre passe au premier plan
                    (avec --hidden, elle est laissée telle quelle)
  --pause MINUTES   mettre en pause pendant MINUTES (de 1 à 10080) le
                    minuteur qui tourne dans ce dossier&#xa0;: rien ne sonne
                    d&apos;ici là
  --resume          mettre fin à la pause du minuteur qui tourne dans ce
                    dossier
  --help            afficher cette aide et quitter
  --version         afficher la version et quitter

Les paramètres sont lus et enregistrés dans settings.ini, dans le dossier où
le programme s&apos;exécute, et le son de la sonnerie est le fichier Chime_Sound
(WAV ou Ogg) de ce dossier. L&apos;entrée de menu lance le programme dans
~/.config/velmora-timer.&quot;,
  LO_PARA3: &quot;Un second lancement dans le même dossier exécute un
second minuteur à côté du premier, qui partage son settings.ini&#xa0;; l&apos;entrée de
menu et l&apos;entrée de démarrage automatique passent --single-instance, afin de
passer plutôt la main au minuteur déjà en cours.
</translation>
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
        <source>&amp;Keep a record of chimes (chimes.csv)</source>
        <translation>&amp;Tenir un journal des sonneries (chimes.csv)</translation>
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
        <source>Chime_Sound in the settings folder</source>
        <translation>Chime_Sound dans le dossier des paramètres</translation>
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
</context>
</TS>
