<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer: un timer è già in esecuzione in %1; la sua finestra è stata portata in primo piano</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer: un timer è già in esecuzione in %1; è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation> (i parametri «%1» non gli sono stati applicati)</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer: il timer in %1 è in pausa fino alle %2</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer: il timer in %1 suona di nuovo</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer: nessun timer è in esecuzione in %1</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer: il timer in %1 non risponde</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer: nessun bus di sessione: impossibile avvisare il timer in %1</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>Chime Record</source>
        <translation>Registro dei rintocchi</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>Nessun rintocco è stato ancora registrato.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Rintocco di Velmora</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>DISATTIVATO</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>PERIODO NON VALIDO</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>In attesa del periodo...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>INTERVALLO NON VALIDO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>Prossimo rintocco tra %1. Clic destro per le opzioni</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1. Clic destro per le opzioni</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation>%1.  Uso: %2 &lt;minuti&gt; %3 &lt;minuti&gt;</translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation>Errore nella riga di comando</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>Sono usati parametri sconosciuti</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>Era atteso un valore, ma non ne è stato indicato nessuno</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>È usato un tipo di parametro errato</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>Alcuni parametri sono usati due volte</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>Tempo minimo (min)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>Tempo massimo (min)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Minuto di inizio</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>Minuto di fine</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>Inizio PM</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>L&apos;ora di inizio è del pomeriggio</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>Fine PM</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>L&apos;ora di fine è del pomeriggio</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>Tempo al prossimo rintocco</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>Come funziona Velmora Timer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>Intervallo dei rintocchi</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>Periodo dei rintocchi</translation>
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
        <translation>Uso: velmora-timer [-min_min MINUTI] [-max_min MINUTI] [--hidden]
                   [--single-instance]
     velmora-timer --pause MINUTI | --resume
     velmora-timer --help | --version

Suona rintocchi in momenti casuali della giornata, dall&apos;area di notifica.

  -min_min MINUTI   intervallo più breve tra due rintocchi, per questa
                    esecuzione
  -max_min MINUTI   intervallo più lungo tra due rintocchi, per questa
                    esecuzione
  --hidden          avvia con la finestra nascosta nell&apos;area di notifica
                    (minimizzata dove nessuna area di notifica mostra
                    l&apos;icona)
  --single-instance
                    se un timer è già in esecuzione in questa cartella,
                    passa il controllo a esso ed esce: la sua finestra
                    viene portata in primo piano (con --hidden viene
                    lasciata com&apos;è)
  --pause MINUTI    mette in pausa per MINUTI (da 1 a 10080) il timer in
                    esecuzione in questa cartella: nulla suona fino ad
                    allora
  --resume          termina la pausa del timer in esecuzione in questa
                    cartella
  --help            mostra questo aiuto ed esce
  --version         mostra la versione ed esce

Le impostazioni vengono lette da settings.ini e scritte in esso, nella
cartella in cui viene eseguito il programma, e il suono del rintocco è il file
Chime_Sound (WAV o Ogg) in quella cartella. La voce di menu avvia il programma
in ~/.config/velmora-timer. Un secondo avvio nella stessa cartella esegue un
secondo timer accanto al primo, che ne condivide il settings.ini; la voce di
menu e la voce di avvio automatico passano --single-instance, in modo da
passare invece il controllo al timer già in esecuzione.
</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>Campana chiara</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>Campana morbida</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>Gong grave</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Blocco di legno</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Impossibile salvare le impostazioni: %1 è di sola lettura. Una volta risolto il problema, la prossima modifica le salverà tutte.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Impossibile salvare le impostazioni: il disco che contiene %1 è di sola lettura. Una volta risolto il problema, la prossima modifica le salverà tutte.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>Impossibile salvare le impostazioni: la cartella di %1 non è scrivibile. Una volta risolto il problema, la prossima modifica le salverà tutte.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>Impossibile salvare le impostazioni: al posto di %1 c&apos;è una cartella. Una volta risolto il problema, la prossima modifica le salverà tutte.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>Impossibile salvare le impostazioni: il disco è pieno. Una volta risolto il problema, la prossima modifica le salverà tutte.</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>Un&apos;impostazione contiene un a capo, che %1 non può memorizzare; le altre impostazioni sono state salvate.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>Impossibile salvare le impostazioni: un altro programma tiene bloccato %1. Una volta risolto il problema, la prossima modifica le salverà tutte.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>Impossibile salvare le impostazioni: non è stato possibile scrivere %1. Una volta risolto il problema, la prossima modifica le salverà tutte.</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>Nuovo messaggio istantaneo</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nuova email</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>Cambio del volume</translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 ore</translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation>Fino al prossimo periodo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Opzioni di Velmora Timer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Suono:</translation>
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
        <translation>Volume in percentuale</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>Il timer non suonerà in nessun giorno.</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>Silenzio se lo schermo è &amp;bloccato</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>Silenzio se il desktop è in modalità «&amp;Non disturbare»</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>Silenzio se una finestra a schermo &amp;intero ha il focus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (chimes.csv)</source>
        <translation>&amp;Tieni un registro dei rintocchi (chimes.csv)</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>&amp;Apri il registro dei rintocchi</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>Mostra il prossimo rintocco accanto all&apos;ic&amp;ona</translation>
    </message>
    <message>
        <source>Chime_Sound in the settings folder</source>
        <translation>Chime_Sound nella cartella delle impostazioni</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>Suono del desktop: %1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Scegli un file...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>Scegli il suono del rintocco</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>File audio (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>Impossibile usare questo file audio.</translation>
    </message>
</context>
</TS>
