<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>Over Velmora Timer</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>De helppagina als afbeelding, in het Engels; de tekst volgt hierna.</translation>
    </message>
</context>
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
        <translation>velmora-timer: geen sessiebus: aan de timer in %1 kan niets worden doorgegeven</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer: er draait al een timer in %1, maar die antwoordt niet; er wordt geen tweede gestart</translation>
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
    <message>
        <source>Right click For Options</source>
        <translation>Rechtsklik voor instellingen</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>‘Starten bij aanmelden’ kon niet worden gewijzigd: %1 kon niet worden geschreven of verwijderd.</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimaliseren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximaliseren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Starten bij &amp;aanmelden</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer: de laatste wijziging van de instellingen is niet opgeslagen: een ander programma hield %1 vergrendeld</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer: de laatste wijziging van de instellingen is niet opgeslagen: het schrijven van %1 werd niet op tijd voltooid</translation>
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
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>Gepauzeerd tot %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>Stil: scherm vergrendeld</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>Stil: niet storen</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>Stil: volledig scherm</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>Volgend signaal om %1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>Volgend signaal op %1 om %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>Signaal</translation>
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
    <name>GraphicalSession</name>
    <message>
        <source>Velmora Timer is a desktop program and needs a graphical session (no display could be opened).</source>
        <translation>Velmora Timer is een bureaubladprogramma en heeft een grafische sessie nodig (er kon geen beeldscherm worden geopend).</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>Velmora Timer speelt een geluid af en toont een melding bij het pictogram in het systeemvak, op een willekeurig moment tussen het minimale en het maximale interval dat u instelt, en kiest daarna het volgende moment.</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>Voor een eigen signaal plaatst u een geluidsbestand met de naam %1 (WAV of Ogg, zonder extensie) in de map waarin het programma draait; het wordt bij elk signaal afgespeeld. Vanuit het menu gestart draait het programma in
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>Interval: een signaal klinkt op een willekeurig moment tussen deze twee aantallen minuten. Na elk signaal wordt een nieuw moment gekozen.</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>Periode: signalen klinken alleen tijdens deze uren.</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>Speelt het signaalgeluid af.</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>Toont een melding bij het pictogram in het systeemvak.</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>Volgend signaal in minuten en seconden.</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>Als u Velmora Timer nuttig vindt, overweeg dan een kleine donatie.</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>Geluid inschakelen: %1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>Melding tonen: %1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>Volgende: %1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause heeft het aantal minuten voor de pauze nodig, een geheel getal van 1 tot %1, niet ‘%2’</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>kortste interval tussen twee signalen, voor deze keer</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>langste interval tussen twee signalen, voor deze keer</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>starten met het venster verborgen in het systeemvak
(geminimaliseerd waar geen systeemvak het pictogram
toont)</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>als er in deze map al een timer draait, aan die timer
overdragen en afsluiten: het venster ervan komt naar de
voorgrond (met --hidden blijft het zoals het is)</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>de timer die in deze map draait MINUTES minuten lang
pauzeren (1 tot %1): tot dan klinkt er geen signaal</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>de pauze beëindigen van de timer die in deze map draait</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>Geeft op willekeurige momenten van de dag een signaal, vanuit het systeemvak.</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>De instellingen worden gelezen uit en geschreven naar %1 in de map
waarin het programma draait, en het signaalgeluid is het bestand %2
(WAV of Ogg) in die map. Het menu-item start het programma in
%3.
Een tweede start in dezelfde map draait een tweede timer naast de eerste, met
dezelfde %1; het menu-item en het autostart-item geven
--single-instance mee, zodat ze in plaats daarvan overdragen aan de draaiende
timer.</translation>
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
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 is geen bestand.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 is leeg.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>%1 is groter dan 16 MiB, te groot voor een signaal.</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>Het geluid kon niet als %1 naar de instellingenmap worden gekopieerd; het signaal klinkt zoals voorheen.</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>Geluid inschakelen</translation>
    </message>
    <message>
        <source>Minimum Time(Min):</source>
        <translation>Minimale tijd (min):</translation>
    </message>
    <message>
        <source>Maximum Time(Min):</source>
        <translation>Maximale tijd (min):</translation>
    </message>
    <message>
        <source>Next Chime</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>Alleen in deze periode</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>Signaal na een willekeurige tijd tussen het minimum en maximum aantal minuten hieronder</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>Melding tonen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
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
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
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
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>&amp;Over Velmora Timer...</translation>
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
        <translation>Stil terwijl een venster op volle&amp;dig scherm de focus heeft</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Logboek</translation>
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
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>Een &amp;logboek van signalen bijhouden (%1)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>%1 in de instellingenmap</translation>
    </message>
</context>
</TS>
