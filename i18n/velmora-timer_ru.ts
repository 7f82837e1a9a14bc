<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>О программе Velmora Timer</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>Страница справки в виде изображения, на английском; её текст следует далее.</translation>
    </message>
</context>
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer: в папке %1 уже работает таймер; его окно выведено на передний план</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer: в папке %1 уже работает таймер; он оставлен как есть</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation> (параметры «%1» к нему не применены)</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer: таймер в папке %1 приостановлен до %2</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer: таймер в папке %1 снова подаёт сигналы</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer: в папке %1 таймер не запущен</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer: таймер в папке %1 не отвечает</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer: нет сеансовой шины: невозможно передать команду таймеру в папке %1</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer: в папке %1 уже работает таймер, но он не отвечает; второй не запускается</translation>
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
        <translation>Журнал сигналов</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>Сигналов ещё не записано.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>Right click For Options</source>
        <translation>Правый щелчок — параметры</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>Не удалось изменить запуск при входе в систему: файл %1 невозможно записать или удалить.</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Св&amp;ернуть</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Р&amp;азвернуть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Запускать при &amp;входе в систему</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer: последнее изменение настроек не сохранено: другая программа удерживала блокировку файла %1</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer: последнее изменение настроек не сохранено: запись файла %1 не завершилась вовремя</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Сигнал Velmora</translation>
    </message>
</context>
<context>
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>Пауза до %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Тишина</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>Тишина: экран заблокирован</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>Тишина: не беспокоить</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>Тишина: полноэкранный режим</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>Следующий сигнал в %1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>Следующий сигнал: %1, %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>Сигнал</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>ОТКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>НЕВЕРНЫЙ ПЕРИОД</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>Ожидание периода...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>НЕВЕРНЫЙ ИНТЕРВАЛ</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>Сигнал через %1. Правый щелчок — параметры</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1. Правый щелчок — параметры</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation>%1.  Использование: %2 &lt;минуты&gt; %3 &lt;минуты&gt;</translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation>Ошибка командной строки</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>Использованы неизвестные параметры</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>Ожидалось значение, но оно не указано</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>Использован параметр неверного типа</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>Параметры указаны дважды</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>Минимальное время (мин)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>Максимальное время (мин)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Час начала</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Минута начала</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>Час окончания</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>Минута окончания</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>Начало PM</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>Час начала — после полудня</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>Окончание PM</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>Час окончания — после полудня</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>Время до следующего сигнала</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>Как работает Velmora Timer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Закрывает это окно</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>Интервал сигналов</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>Период сигналов</translation>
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
        <translation>Velmora Timer — программа для рабочего стола, и ей нужен графический сеанс (не удалось открыть дисплей).</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>Velmora Timer воспроизводит звук и показывает уведомление у своего значка в системном лотке в случайный момент между заданными вами минимальным и максимальным интервалом, а затем выбирает следующий момент.</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>Чтобы использовать собственный сигнал, поместите звуковой файл с именем %1 (WAV или Ogg, без расширения) в папку, в которой запущена программа; он будет звучать при каждом сигнале. При запуске из меню программа работает в папке
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>Интервал: сигнал звучит в случайный момент между этими двумя значениями в минутах. После каждого сигнала выбирается новое время.</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>Период: сигналы звучат только в эти часы.</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>Воспроизводит звук сигнала.</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>Показывает уведомление у значка в системном лотке.</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>Время до следующего сигнала в минутах и секундах.</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>Если Velmora Timer вам полезен, пожалуйста, поддержите его небольшим пожертвованием.</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>Включить звук: %1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>Показывать уведомление: %1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>До сигнала: %1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause требует число минут паузы — целое число от 1 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>наименьший интервал между двумя сигналами (для этого
запуска)</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>наибольший интервал между двумя сигналами (для этого
запуска)</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>запуститься с окном, скрытым в системном лотке
(свёрнутым, если никакой лоток не показывает значок)</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>если в этой папке уже работает таймер, передать ему
управление и завершиться: его окно выводится на
передний план (с --hidden оно остаётся как есть)</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>приостановить таймер, работающий в этой папке, на
MINUTES минут (от 1 до %1): до тех пор сигналов не будет</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>снять с паузы таймер, работающий в этой папке</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>Подаёт сигналы в случайные моменты дня из системного лотка.</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>Настройки читаются из файла %1 и записываются в него в папке, в
которой запущена программа, а звук сигнала — это файл %2 (WAV или
Ogg) в той же папке. Пункт меню запускает программу в папке
%3.
Повторный запуск в той же папке запускает второй таймер рядом с первым, с
общим файлом %1; пункт меню и элемент автозапуска передают
--single-instance, чтобы вместо этого передать управление уже работающему
таймеру.</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>Звонкий колокольчик</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>Мягкий колокольчик</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>Низкий гонг</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Деревянная коробочка</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Не удалось сохранить настройки: файл %1 доступен только для чтения. Когда это будет исправлено, следующее изменение сохранит их все.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Не удалось сохранить настройки: диск, на котором находится %1, доступен только для чтения. Когда это будет исправлено, следующее изменение сохранит их все.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>Не удалось сохранить настройки: в папку файла %1 невозможно записывать. Когда это будет исправлено, следующее изменение сохранит их все.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>Не удалось сохранить настройки: на месте файла %1 находится папка. Когда это будет исправлено, следующее изменение сохранит их все.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>Не удалось сохранить настройки: диск заполнен. Когда это будет исправлено, следующее изменение сохранит их все.</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>Один из параметров содержит перевод строки, который невозможно сохранить в %1; остальные настройки сохранены.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>Не удалось сохранить настройки: другая программа удерживает блокировку файла %1. Когда это будет исправлено, следующее изменение сохранит их все.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>Не удалось сохранить настройки: не удалось записать файл %1. Когда это будет исправлено, следующее изменение сохранит их все.</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation>Колокольчик</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>Новое мгновенное сообщение</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Новое письмо</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход в систему</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выход из системы</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Входящий вызов</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>Изменение громкости</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 не является файлом.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>Файл %1 пуст.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>Файл %1 больше 16 МиБ — слишком велик для сигнала.</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>Не удалось скопировать звук в папку настроек как %1; сигнал звучит как прежде.</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Minimum Time(Min):</source>
        <translation>Минимум (мин):</translation>
    </message>
    <message>
        <source>Maximum Time(Min):</source>
        <translation>Максимум (мин):</translation>
    </message>
    <message>
        <source>Next Chime</source>
        <translation>До сигнала</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>Сигналы только в этот период</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>Сигнал через случайный интервал между минимумом и максимумом минут ниже</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>Показывать уведомление</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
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
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation>15 минут</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 часа</translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation>До следующего периода</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметры...</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>&amp;О программе Velmora Timer...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Параметры Velmora Timer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Прослу&amp;шать</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>Зву&amp;к:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Громкость в процентах</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Громкость:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>Таймер не будет подавать сигнал ни в один из дней.</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Тишина</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>Тишина при &amp;блокировке экрана</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>Тишина в режиме «&amp;Не беспокоить»</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>Тишина, когда активно &amp;полноэкранное окно</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>&amp;Открыть журнал сигналов</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Значок в системном лотке</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>Показывать следующий сигнал &amp;рядом со значком</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>Системный звук: %1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Выбрать файл...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>Выбор звука сигнала</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>Звуковые файлы (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>Не удалось использовать этот звуковой файл.</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>&amp;Вести журнал сигналов (%1)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>%1 в папке настроек</translation>
    </message>
</context>
</TS>
