<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>O programie Velmora Timer</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>Strona pomocy jako obraz, po angielsku; jej tekst znajduje się dalej.</translation>
    </message>
</context>
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer: w %1 działa już minutnik; jego okno zostało przeniesione na pierwszy plan</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer: w %1 działa już minutnik; pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation> (parametry „%1” nie zostały do niego zastosowane)</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer: minutnik w %1 jest wstrzymany do %2</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer: minutnik w %1 znów podaje sygnały</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer: w %1 nie działa żaden minutnik</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer: minutnik w %1 nie odpowiada</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer: brak magistrali sesji: nie można przekazać polecenia minutnikowi w %1</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer: w %1 działa już minutnik, ale nie odpowiada; kolejny nie zostanie uruchomiony</translation>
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
        <translation>Historia sygnałów</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>Nie zapisano jeszcze żadnego sygnału.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>Right click For Options</source>
        <translation>Kliknij prawym przyciskiem, aby otworzyć ustawienia</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>Nie można zmienić ustawienia „Uruchamiaj przy logowaniu”: nie udało się zapisać ani usunąć pliku %1.</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimalizuj</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ksymalizuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Uruchamiaj przy &amp;logowaniu</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer: ostatnia zmiana ustawień nie została zapisana: inny program blokował plik %1</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer: ostatnia zmiana ustawień nie została zapisana: zapis pliku %1 nie zakończył się na czas</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Sygnał Velmora</translation>
    </message>
</context>
<context>
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>Wstrzymano do %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>Cisza: ekran zablokowany</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>Cisza: nie przeszkadzać</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>Cisza: pełny ekran</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>Następny sygnał o %1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>Następny sygnał: %1, %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>Sygnał</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>WYŁĄCZONY</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>NIEPRAWIDŁOWY OKRES</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>Oczekiwanie na okres...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>NIEPRAWIDŁOWY ODSTĘP</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>Następny sygnał za %1. Kliknij prawym przyciskiem, aby otworzyć ustawienia</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1. Kliknij prawym przyciskiem, aby otworzyć ustawienia</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation>%1.  Użycie: %2 &lt;minuty&gt; %3 &lt;minuty&gt;</translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation>Błąd wiersza poleceń</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>Użyto nieznanych parametrów</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>Oczekiwano wartości, ale jej nie podano</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>Użyto nieprawidłowego typu parametru</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>Parametry zostały użyte dwukrotnie</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>Minimum (min)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>Maksimum (min)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Minuta rozpoczęcia</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>Godzina zakończenia</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>Minuta zakończenia</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>Rozpoczęcie PM</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>Godzina rozpoczęcia jest po południu</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>Zakończenie PM</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>Godzina zakończenia jest po południu</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>Czas do następnego sygnału</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>Jak działa Velmora Timer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Zamyka to okno</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>Odstęp między sygnałami</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>Okres sygnałów</translation>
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
        <translation>Velmora Timer jest programem graficznym i wymaga sesji graficznej (nie udało się otworzyć ekranu).</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>Velmora Timer odtwarza dźwięk i wyświetla powiadomienie przy swojej ikonie w zasobniku systemowym w losowym momencie między ustawionym minimalnym a maksymalnym odstępem, a następnie wybiera kolejny moment.</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>Aby używać własnego sygnału, umieść plik dźwiękowy o nazwie %1 (WAV lub Ogg, bez rozszerzenia) w katalogu, w którym działa program; będzie on odtwarzany przy każdym sygnale. Uruchomiony z menu program działa w katalogu
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>Odstęp: sygnał rozbrzmiewa w losowym momencie między tymi dwiema liczbami minut. Po każdym sygnale losowany jest nowy moment.</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>Okres: sygnały są aktywne tylko w tych godzinach.</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>Odtwarza dźwięk sygnału.</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>Wyświetla powiadomienie przy ikonie w zasobniku.</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>Następny sygnał w minutach i sekundach.</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>Jeśli Velmora Timer jest dla Ciebie przydatny, rozważ niewielką darowiznę.</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>Włącz dźwięk sygnału: %1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>Pokazuj powiadomienie: %1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>Następny: %1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause wymaga liczby minut wstrzymania – liczby całkowitej od 1 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>najkrótszy odstęp między dwoma sygnałami, dla tego
uruchomienia</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>najdłuższy odstęp między dwoma sygnałami, dla tego
uruchomienia</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>uruchamia z oknem ukrytym w zasobniku
(zminimalizowanym, jeśli żaden zasobnik nie pokazuje
ikony)</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>jeśli w tym katalogu działa już minutnik, przekazuje mu
sterowanie i kończy działanie: jego okno pojawia się na
pierwszym planie (z --hidden pozostaje bez zmian)</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>wstrzymuje minutnik działający w tym katalogu na
MINUTES minut (od 1 do %1): do tego czasu nie będzie
sygnałów</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>kończy wstrzymanie minutnika działającego w tym katalogu</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>wyświetla wersję i kończy działanie</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>Podaje sygnały w losowych momentach dnia, z zasobnika systemowego.</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>Ustawienia są odczytywane z pliku %1 i zapisywane w nim, w katalogu,
w którym działa program, a dźwiękiem sygnału jest plik %2 (WAV lub
Ogg) w tym katalogu. Pozycja menu uruchamia program w %3.
Drugie uruchomienie w tym samym katalogu uruchamia drugi minutnik obok
pierwszego, korzystający z tego samego pliku %1; pozycja menu i
pozycja autostartu przekazują --single-instance, aby zamiast tego przekazać
sterowanie działającemu minutnikowi.</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>Jasny dzwonek</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>Łagodny dzwonek</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>Niski gong</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Drewniany klocek</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Nie można zapisać ustawień: plik %1 jest tylko do odczytu. Po usunięciu problemu następna zmiana zapisze wszystkie ustawienia.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Nie można zapisać ustawień: dysk, na którym znajduje się %1, jest tylko do odczytu. Po usunięciu problemu następna zmiana zapisze wszystkie ustawienia.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>Nie można zapisać ustawień: brak możliwości zapisu w katalogu pliku %1. Po usunięciu problemu następna zmiana zapisze wszystkie ustawienia.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>Nie można zapisać ustawień: w miejscu pliku %1 znajduje się katalog. Po usunięciu problemu następna zmiana zapisze wszystkie ustawienia.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>Nie można zapisać ustawień: dysk jest pełny. Po usunięciu problemu następna zmiana zapisze wszystkie ustawienia.</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>Jedno z ustawień zawiera znak nowego wiersza, którego nie można zapisać w pliku %1; pozostałe ustawienia zostały zapisane.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>Nie można zapisać ustawień: inny program blokuje plik %1. Po usunięciu problemu następna zmiana zapisze wszystkie ustawienia.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>Nie można zapisać ustawień: nie udało się zapisać pliku %1. Po usunięciu problemu następna zmiana zapisze wszystkie ustawienia.</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>Nowa wiadomość błyskawiczna</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nowy e-mail</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wylogowanie</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>Zmiana głośności</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 nie jest plikiem.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>Plik %1 jest pusty.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>Plik %1 jest większy niż 16 MiB – za duży na sygnał.</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>Nie udało się skopiować dźwięku do katalogu ustawień jako %1; sygnał brzmi tak jak dotąd.</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>Włącz dźwięk sygnału</translation>
    </message>
    <message>
        <source>Minimum Time(Min):</source>
        <translation>Minimum (min):</translation>
    </message>
    <message>
        <source>Maximum Time(Min):</source>
        <translation>Maksimum (min):</translation>
    </message>
    <message>
        <source>Next Chime</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>Sygnał tylko w tym okresie</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godz.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>Sygnał w losowym odstępie między minimalną a maksymalną liczbą minut podaną niżej</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>Pokazuj powiadomienie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 godziny</translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation>Do następnego okresu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Ustawienia...</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>&amp;O programie Velmora Timer...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Velmora Timer – ustawienia</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Dźwięk:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Głośność w procentach</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Głośność:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>Minutnik nie poda sygnału w żaden dzień.</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>Cisza, gdy &amp;ekran jest zablokowany</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>Cisza w trybie „&amp;Nie przeszkadzać” pulpitu</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>Cisza, gdy okno &amp;pełnoekranowe jest aktywne</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>Otwórz histo&amp;rię sygnałów</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Ikona w zasobniku</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>Pokazuj następny sygnał obok &amp;ikony</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>Dźwięk pulpitu: %1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Wybierz plik...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>Wybór dźwięku sygnału</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>Pliki dźwiękowe (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>Nie można użyć tego pliku dźwiękowego.</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>Zapisuj &amp;historię sygnałów (%1)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>%1 w katalogu ustawień</translation>
    </message>
</context>
</TS>
