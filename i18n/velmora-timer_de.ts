<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>Über Velmora Timer</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>Die Hilfeseite als Bild, auf Englisch; ihr Text folgt.</translation>
    </message>
</context>
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer: In %1 läuft bereits ein Timer; sein Fenster wurde in den Vordergrund geholt</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer: In %1 läuft bereits ein Timer; er wurde unverändert gelassen</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation> (die Parameter „%1“ wurden nicht auf ihn angewendet)</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer: Der Timer in %1 ist bis %2 pausiert</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer: Der Timer in %1 gibt wieder Klänge aus</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer: In %1 läuft kein Timer</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer: Der Timer in %1 antwortet nicht</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer: Kein Sitzungsbus: Dem Timer in %1 kann nichts mitgeteilt werden</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer: In %1 läuft bereits ein Timer, der aber nicht antwortet; es wird kein weiterer gestartet</translation>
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
        <translation>Klangprotokoll</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>Es wurde noch kein Klang protokolliert.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Right click For Options</source>
        <translation>Rechtsklick für Einstellungen</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>„Beim Anmelden starten“ konnte nicht geändert werden: %1 konnte nicht geschrieben oder entfernt werden.</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer: Die letzte Änderung der Einstellungen wurde nicht gespeichert: Ein anderes Programm hielt %1 gesperrt</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer: Die letzte Änderung der Einstellungen wurde nicht gespeichert: Das Schreiben von %1 wurde nicht rechtzeitig fertig</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Velmora-Klang</translation>
    </message>
</context>
<context>
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>Pausiert bis %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>Stumm: Bildschirm gesperrt</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>Stumm: Nicht stören</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>Stumm: Vollbild</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>Nächster Klang um %1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>Nächster Klang am %1 um %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>Klang</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>DEAKTIVIERT</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>UNGÜLTIGER ZEITRAUM</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>Warten auf Zeitraum...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>UNGÜLTIGES INTERVALL</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>Nächster Klang in %1. Rechtsklick für Einstellungen</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1. Rechtsklick für Einstellungen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation>%1.  Aufruf: %2 &lt;Minuten&gt; %3 &lt;Minuten&gt;</translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation>Fehler in der Befehlszeile</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>Unbekannte Parameter angegeben</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>Ein Wert wurde erwartet, aber keiner angegeben</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>Falscher Parametertyp angegeben</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>Parameter doppelt angegeben</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>Mindestzeit (Min.)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>Höchstzeit (Min.)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Beginn, Stunde</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Beginn, Minute</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>Ende, Stunde</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>Ende, Minute</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>Beginn PM</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>Die Stunde des Beginns liegt am Nachmittag</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>Ende PM</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>Die Stunde des Endes liegt am Nachmittag</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>Zeit bis zum nächsten Klang</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>So funktioniert Velmora Timer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>Klangintervall</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>Klangzeitraum</translation>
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
        <translation>Velmora Timer ist ein Desktop-Programm und benötigt eine grafische Sitzung (es konnte keine Anzeige geöffnet werden).</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>Velmora Timer spielt einen Klang ab und zeigt an seinem Symbol im Systemabschnitt eine Benachrichtigung an – zu einem zufälligen Zeitpunkt zwischen dem von Ihnen eingestellten kürzesten und längsten Abstand – und wählt dann den nächsten Zeitpunkt.</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>Für einen eigenen Klang legen Sie eine Klangdatei namens %1 (WAV oder Ogg, ohne Dateiendung) in den Ordner, in dem das Programm läuft; sie wird bei jedem Klang abgespielt. Aus dem Menü gestartet, läuft das Programm in
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>Intervall: Ein Klang ertönt zu einem zufälligen Zeitpunkt zwischen diesen beiden Minutenwerten. Nach jedem Klang wird ein neuer Zeitpunkt ausgelost.</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>Zeitraum: Klänge ertönen nur während dieser Stunden.</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>Spielt den Klang ab.</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>Zeigt eine Benachrichtigung am Symbol im Systemabschnitt.</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>Nächster Klang in Minuten und Sekunden.</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>Wenn Velmora Timer Ihnen nützlich ist, ziehen Sie bitte eine kleine Spende in Betracht.</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>Klänge aktivieren: %1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>Benachrichtigung zeigen: %1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>Nächster Klang: %1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause benötigt die Dauer der Pause in Minuten, eine ganze Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>kürzester Abstand zwischen zwei Klängen, für diesen
Programmlauf</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>längster Abstand zwischen zwei Klängen, für diesen
Programmlauf</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>mit im Systemabschnitt verborgenem Fenster starten
(minimiert, wo kein Systemabschnitt das Symbol zeigt)</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>wenn in diesem Ordner bereits ein Timer läuft, an ihn
übergeben und beenden: Sein Fenster kommt in den
Vordergrund (mit --hidden bleibt es, wie es ist)</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>den in diesem Ordner laufenden Timer für MINUTES Minuten
pausieren (1 bis %1): Bis dahin ertönt kein Klang</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>die Pause des in diesem Ordner laufenden Timers beenden</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>Spielt zu zufälligen Zeitpunkten des Tages einen Klang ab, aus dem
Systemabschnitt heraus.</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>Die Einstellungen werden aus der Datei %1 im Ordner, in dem das
Programm läuft, gelesen und dorthin geschrieben; der Klang ist die Datei
%2 (WAV oder Ogg) in diesem Ordner. Der Menüeintrag startet das
Programm in %3.
Ein zweiter Start im selben Ordner startet neben dem ersten einen zweiten
Timer, der dieselbe %1 verwendet; der Menüeintrag und der
Autostart-Eintrag übergeben --single-instance, damit sie stattdessen an den
laufenden Timer übergeben.</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>Helle Glocke</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>Sanfte Glocke</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>Tiefer Gong</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Holzblock</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: %1 ist schreibgeschützt. Sobald das behoben ist, speichert Ihre nächste Änderung alle Einstellungen.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: Der Datenträger mit %1 ist schreibgeschützt. Sobald das behoben ist, speichert Ihre nächste Änderung alle Einstellungen.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: In den Ordner von %1 kann nicht geschrieben werden. Sobald das behoben ist, speichert Ihre nächste Änderung alle Einstellungen.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: An der Stelle von %1 befindet sich ein Ordner. Sobald das behoben ist, speichert Ihre nächste Änderung alle Einstellungen.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: Der Datenträger ist voll. Sobald das behoben ist, speichert Ihre nächste Änderung alle Einstellungen.</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>Eine Einstellung enthält einen Zeilenumbruch, den %1 nicht speichern kann; Ihre übrigen Einstellungen wurden gespeichert.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: Ein anderes Programm hält %1 gesperrt. Sobald das behoben ist, speichert Ihre nächste Änderung alle Einstellungen.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: %1 konnte nicht geschrieben werden. Sobald das behoben ist, speichert Ihre nächste Änderung alle Einstellungen.</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>Neue Sofortnachricht</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Neue E-Mail</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmeldung</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>Lautstärkeänderung</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>%1 ist größer als 16 MiB und damit zu groß für einen Klang.</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>Der Klang konnte nicht als %1 in den Einstellungsordner kopiert werden; es ertönt weiterhin der bisherige Klang.</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>Klänge aktivieren</translation>
    </message>
    <message>
        <source>Minimum Time(Min):</source>
        <translation>Mindestzeit (Min.):</translation>
    </message>
    <message>
        <source>Maximum Time(Min):</source>
        <translation>Höchstzeit (Min.):</translation>
    </message>
    <message>
        <source>Next Chime</source>
        <translation>Nächster Klang</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>Nur in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>Klang in zufälligem Abstand zwischen den unten angegebenen Mindest- und Höchstminuten</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>Benachrichtigung zeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation>Bis zum nächsten Zeitraum</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen...</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>Ü&amp;ber Velmora Timer...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Velmora Timer – Einstellungen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Klang:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Lautstärke in Prozent</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>Der Timer wird an keinem Tag einen Klang ausgeben.</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>Stumm, solange der Bildschirm &amp;gesperrt ist</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>Stumm, solange „&amp;Nicht stören“ aktiv ist</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>Stumm, solange ein &amp;Vollbildfenster den Fokus hat</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>Klangprotokoll ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Symbol im Systemabschnitt</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>Nächsten Klang neben dem &amp;Symbol anzeigen</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>Systemklang: %1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Datei auswählen...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>Klang auswählen</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>Klangdateien (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>Die Klangdatei kann nicht übernommen werden.</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>Klänge &amp;protokollieren (%1)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>%1 im Einstellungsordner</translation>
    </message>
</context>
</TS>
