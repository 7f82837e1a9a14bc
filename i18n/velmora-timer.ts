<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>Chime Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (chimes.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chime_Sound in the settings folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
