<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer: er draait al een timer in %1; het venster ervan is naar de voorgrond gehaald</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer: er draait al een timer in %1; deze is gelaten zoals hij is</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation> (de parameters ‘%1’ zijn er niet op toegepast)</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer: de timer in %1 is gepauzeerd tot %2</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer: de timer in %1 geeft weer signalen</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer: er draait geen timer in %1</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer: de timer in %1 antwoordt niet</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer: geen sessiebus: de timer in %1 kan niets worden doorgegeven</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>Chime Record</source>
        <translation>Signaallogboek</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>Er is nog geen signaal vastgelegd.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Instellingen...</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Velmora-signaal</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>UITGESCHAKELD</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>ONGELDIGE PERIODE</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>Wachten op periode...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>ONGELDIG INTERVAL</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>Volgend signaal over %1. Rechtsklik voor instellingen</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1. Rechtsklik voor instellingen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation>%1.  Gebruik: %2 &lt;minuten&gt; %3 &lt;minuten&gt;</translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation>Fout in de opdrachtregel</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>Er zijn onbekende parameters gebruikt</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>Er werd een waarde verwacht, maar er is geen opgegeven</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>Er is een verkeerd parametertype gebruikt</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>Er zijn parameters dubbel gebruikt</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>Minimale tijd (min)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>Maximale tijd (min)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Beginuur</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Beginminuut</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>Einduur</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>Eindminuut</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>Begin PM</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>Het beginuur valt in de middag</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>Einde PM</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>Het einduur valt in de middag</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>Tijd tot het volgende signaal</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>Hoe Velmora Timer werkt</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Sluit dit venster</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>Signaalinterval</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>Signaalperiode</translation>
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
        <translation>Gebruik: velmora-timer [-min_min MINUTEN] [-max_min MINUTEN] [--hidden]
                       [--single-instance]
         velmora-timer --pause MINUTEN | --resume
         velmora-timer --help | --version

Geeft op willekeurige momenten van de dag een signaal, vanuit het
systeemvak.

  -min_min MINUTEN  kortste interval tussen twee signalen, voor deze keer
  -max_min MINUTEN  langste interval tussen twee signalen, voor deze keer
  --hidden          starten met het venster verborgen in het systeemvak
                    (geminimaliseerd waar geen systeemvak het pictogram toont)
  --single-instance
                    als er in deze map al een timer draait, aan die timer
                    overdragen en afsluiten: het venster ervan komt naar de
                    voorgrond (met --hidden blijft het zoals het is)
  --pause MINUTEN   de timer die in deze map draait MINUTEN lang pauzeren (1
                    tot 10080): tot dan klinkt er geen signaal
  --resume          de pauze beëindigen van de timer die in deze map draait
  --help            deze hulp tonen en afsluiten
  --version         de versie tonen en afsluiten

De instellingen worden gelezen uit en geschreven naar settings.ini in de map
waarin het programma draait, en het signaalgeluid is het bestand Chime_Sound
(WAV of Ogg) in die map. Het menu-item start het programma in
~/.config/velmora-timer.
Een tweede start in dezelfde map draait een tweede timer naast de eerste,
met dezelfde settings.ini; het menu-item en het autostart-item geven
--single-instance mee, zodat ze in plaats daarvan overdragen aan de
draaiende timer.
</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>Heldere bel</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>Zachte bel</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>Lage gong</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Houtblok</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Uw instellingen konden niet worden opgeslagen: %1 is alleen-lezen. Zodra dat is verholpen, slaat uw volgende wijziging ze allemaal op.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Uw instellingen konden niet worden opgeslagen: de schijf waarop %1 staat is alleen-lezen. Zodra dat is verholpen, slaat uw volgende wijziging ze allemaal op.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>Uw instellingen konden niet worden opgeslagen: er kan niet worden geschreven in de map van %1. Zodra dat is verholpen, slaat uw volgende wijziging ze allemaal op.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>Uw instellingen konden niet worden opgeslagen: op de plaats van %1 staat een map. Zodra dat is verholpen, slaat uw volgende wijziging ze allemaal op.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>Uw instellingen konden niet worden opgeslagen: de schijf is vol. Zodra dat is verholpen, slaat uw volgende wijziging ze allemaal op.</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>Een instelling bevat een regeleinde, dat %1 niet kan opslaan; uw overige instellingen zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>Uw instellingen konden niet worden opgeslagen: een ander programma houdt %1 vergrendeld. Zodra dat is verholpen, slaat uw volgende wijziging ze allemaal op.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>Uw instellingen konden niet worden opgeslagen: %1 kon niet worden geschreven. Zodra dat is verholpen, slaat uw volgende wijziging ze allemaal op.</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation>Bel</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>Nieuw chatbericht</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nieuwe e-mail</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkomende oproep</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>Volumewijziging</translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 uur</translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation>Tot de volgende periode</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Instellingen...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Velmora Timer – Instellingen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Geluid:</translation>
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
        <translation>Volume in procenten</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>De timer geeft op geen enkele dag een signaal.</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>Stil terwijl het sc&amp;herm vergrendeld is</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>Stil terwijl het bureaublad op &amp;Niet storen staat</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>Stil terwijl een &amp;beeldvullend venster de focus heeft</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (chimes.csv)</source>
        <translation>Een &amp;logboek van signalen bijhouden (chimes.csv)</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>Signaallogboek &amp;openen</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Systeemvakpictogram</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>Volgend signaal naast het &amp;pictogram tonen</translation>
    </message>
    <message>
        <source>Chime_Sound in the settings folder</source>
        <translation>Chime_Sound in de instellingenmap</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>Bureaubladgeluid: %1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Bestand kiezen...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>Signaalgeluid kiezen</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>Geluidsbestanden (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>Het geluidsbestand kan niet worden overgenomen.</translation>
    </message>
</context>
</TS>
