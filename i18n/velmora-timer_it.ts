<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>Informazioni su Velmora Timer</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>La pagina di aiuto come immagine, in inglese; il suo testo segue.</translation>
    </message>
</context>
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
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer: un timer è già in esecuzione in %1 ma non risponde; non ne viene avviato un altro</translation>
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
    <message>
        <source>Right click For Options</source>
        <translation>Clic destro per le opzioni</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>Impossibile modificare «Avvia all&apos;accesso»: non è stato possibile scrivere o rimuovere %1.</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizza</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Massimi&amp;zza</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Avvia all&apos;&amp;accesso</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer: l&apos;ultima modifica delle impostazioni non è stata salvata: un altro programma teneva bloccato %1</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer: l&apos;ultima modifica delle impostazioni non è stata salvata: la scrittura di %1 non è terminata in tempo</translation>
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
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>In pausa fino alle %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>Silenzio: schermo bloccato</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>Silenzio: non disturbare</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>Silenzio: schermo intero</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>Prossimo rintocco alle %1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>Prossimo rintocco: %1 alle %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>Rintocco</translation>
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
    <name>GraphicalSession</name>
    <message>
        <source>Velmora Timer is a desktop program and needs a graphical session (no display could be opened).</source>
        <translation>Velmora Timer è un programma per il desktop e richiede una sessione grafica (non è stato possibile aprire alcun display).</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>Velmora Timer riproduce un suono e mostra una notifica presso la sua icona nell&apos;area di notifica in un momento casuale tra l&apos;intervallo minimo e quello massimo impostati, poi sceglie il momento successivo.</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>Per un rintocco personale, mettere un file audio chiamato %1 (WAV o Ogg, senza estensione) nella cartella in cui viene eseguito il programma; viene riprodotto a ogni rintocco. Se avviato dal menu, il programma viene eseguito in
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>Intervallo: un rintocco suona in un momento casuale tra questi due numeri di minuti. Dopo ogni rintocco viene estratto un nuovo momento.</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>Periodo: i rintocchi sono attivi solo in queste ore.</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>Riproduce il suono del rintocco.</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>Mostra una notifica presso l&apos;icona nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>Prossimo rintocco, in minuti e secondi.</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>Se Velmora Timer è utile, si può considerare una piccola donazione.</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>Attiva i rintocchi: %1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>Mostra notifica: %1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>Prossimo: %1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause richiede i minuti di pausa, un numero intero da 1 a %1, non «%2»</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>intervallo più breve tra due rintocchi, per questa
esecuzione</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>intervallo più lungo tra due rintocchi, per questa
esecuzione</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>avvia con la finestra nascosta nell&apos;area di notifica
(minimizzata dove nessuna area di notifica mostra
l&apos;icona)</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>se un timer è già in esecuzione in questa cartella,
passa il controllo a esso ed esce: la sua finestra
viene portata in primo piano (con --hidden viene
lasciata com&apos;è)</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>mette in pausa per MINUTES minuti (da 1 a %1) il timer
in esecuzione in questa cartella: nulla suona fino ad
allora</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>termina la pausa del timer in esecuzione in questa
cartella</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>Suona rintocchi in momenti casuali della giornata, dall&apos;area di notifica.</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>Le impostazioni vengono lette da %1 e scritte in esso, nella
cartella in cui viene eseguito il programma, e il suono del rintocco è il file
%2 (WAV o Ogg) in quella cartella. La voce di menu avvia il programma
in %3.
Un secondo avvio nella stessa cartella esegue un secondo timer accanto al
primo, che ne condivide il %1; la voce di menu e la voce di avvio
automatico passano --single-instance, in modo da passare invece il controllo
al timer già in esecuzione.</translation>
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
    <message>
        <source>%1 could not be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 è vuoto.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>%1 supera 16 MiB, troppo grande per un rintocco.</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>Impossibile copiare il suono nella cartella delle impostazioni come %1; il rintocco suona come prima.</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>Attiva i rintocchi</translation>
    </message>
    <message>
        <source>Minimum Time(Min):</source>
        <translation>Minimo (min):</translation>
    </message>
    <message>
        <source>Maximum Time(Min):</source>
        <translation>Massimo (min):</translation>
    </message>
    <message>
        <source>Next Chime</source>
        <translation>Prossimo</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>Suona solo in questo periodo</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>Suona a un intervallo casuale tra i minuti minimo e massimo indicati sotto</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>Mostra notifica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Massimizza</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>&amp;Informazioni su Velmora Timer...</translation>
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
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>&amp;Tieni un registro dei rintocchi (%1)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>%1 nella cartella delle impostazioni</translation>
    </message>
</context>
</TS>
