<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>Acerca de Velmora Timer</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>La página de ayuda como imagen, en inglés; su texto sigue a continuación.</translation>
    </message>
</context>
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer: ya se ejecuta un temporizador en %1; su ventana se ha traído al frente</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer: ya se ejecuta un temporizador en %1; se ha dejado como estaba</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation> (no se le aplicaron los parámetros «%1»)</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer: el temporizador de %1 está en pausa hasta las %2</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer: el temporizador de %1 vuelve a sonar</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer: no se ejecuta ningún temporizador en %1</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer: el temporizador de %1 no responde</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer: no hay bus de sesión: no se puede avisar al temporizador de %1</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer: ya se ejecuta un temporizador en %1, pero no responde; no se inicia otro</translation>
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
        <translation>Registro de campanadas</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>Todavía no se ha registrado ninguna campanada.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Right click For Options</source>
        <translation>Clic derecho para ver las opciones</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>No se pudo cambiar «Abrir al iniciar sesión»: no se pudo escribir ni eliminar %1.</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Abrir al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer: el último cambio de la configuración no se guardó: otro programa mantenía %1 bloqueado</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer: el último cambio de la configuración no se guardó: la escritura de %1 no terminó a tiempo</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Campanada de Velmora</translation>
    </message>
</context>
<context>
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>En pausa hasta las %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>Silencio: pantalla bloqueada</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>Silencio: no molestar</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>Silencio: pantalla completa</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>Próxima campanada a las %1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>Próxima campanada: %1 a las %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>Campanada</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>PERIODO NO VÁLIDO</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>Esperando al periodo...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>INTERVALO NO VÁLIDO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>Próxima campanada en %1. Clic derecho para ver las opciones</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1. Clic derecho para ver las opciones</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation>%1.  Uso: %2 &lt;minutos&gt; %3 &lt;minutos&gt;</translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation>Error en la línea de órdenes</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>Se usan parámetros desconocidos</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>Se esperaba un valor, pero no se dio ninguno</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>Se usa un tipo de parámetro incorrecto</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>Se usan parámetros dos veces</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>Tiempo mínimo (min)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>Tiempo máximo (min)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Minuto de inicio</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>Minuto de fin</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>Inicio p. m.</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>La hora de inicio es por la tarde</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>Fin p. m.</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>La hora de fin es por la tarde</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>Tiempo hasta la próxima campanada</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>Cómo funciona Velmora Timer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>Intervalo de las campanadas</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>Periodo de las campanadas</translation>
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
        <translation>Velmora Timer es un programa de escritorio y necesita una sesión gráfica (no se pudo abrir ninguna pantalla).</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>Velmora Timer reproduce un sonido y muestra una notificación en su icono de la bandeja en un momento aleatorio entre el intervalo mínimo y el máximo que usted establezca, y después elige el momento siguiente.</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>Para usar su propia campanada, coloque un archivo de sonido llamado %1 (WAV u Ogg, sin extensión) en la carpeta en la que se ejecuta el programa; se reproduce en cada campanada. Si se inicia desde el menú, el programa se ejecuta en
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>Intervalo: suena una campanada en un momento aleatorio entre estos dos números de minutos. Tras cada campanada se sortea un nuevo momento.</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>Periodo: las campanadas solo están activas durante estas horas.</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>Reproduce el sonido de la campanada.</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>Muestra una notificación en el icono de la bandeja.</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>Próxima campanada, en minutos y segundos.</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>Si Velmora Timer le resulta útil, considere hacer un pequeño donativo.</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>Activar campanadas: %1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>Mostrar notificación: %1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>Próxima: %1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause necesita los minutos de pausa, un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>intervalo más corto entre dos campanadas, para esta
ejecución</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>intervalo más largo entre dos campanadas, para esta
ejecución</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>iniciar con la ventana oculta en la bandeja del sistema
(minimizada donde ninguna bandeja muestre el icono)</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>si ya se ejecuta un temporizador en esta carpeta,
cederle el control y salir: su ventana pasa al frente
(con --hidden se deja como está)</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>pausar durante MINUTES minutos (de 1 a %1) el
temporizador que se ejecuta en esta carpeta: no suena
nada hasta entonces</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>terminar la pausa del temporizador que se ejecuta en esta
carpeta</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>Da campanadas en momentos aleatorios del día, desde la bandeja del sistema.</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>La configuración se lee de %1 y se escribe en él, en la carpeta en
la que se ejecuta el programa, y el sonido de la campanada es el archivo
%2 (WAV u Ogg) de esa carpeta. La entrada del menú inicia el programa
en %3.
Un segundo inicio en la misma carpeta ejecuta un segundo temporizador junto al
primero, que comparte su %1; la entrada del menú y la de inicio
automático pasan --single-instance, para que cedan el control al temporizador
en ejecución.</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>Campana clara</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>Campana suave</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>Gong grave</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Bloque de madera</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>No se pudo guardar la configuración: %1 es de solo lectura. Cuando se solucione, su próximo cambio la guardará por completo.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>No se pudo guardar la configuración: el disco que contiene %1 es de solo lectura. Cuando se solucione, su próximo cambio la guardará por completo.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>No se pudo guardar la configuración: no se puede escribir en la carpeta de %1. Cuando se solucione, su próximo cambio la guardará por completo.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>No se pudo guardar la configuración: hay una carpeta donde debería estar %1. Cuando se solucione, su próximo cambio la guardará por completo.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>No se pudo guardar la configuración: el disco está lleno. Cuando se solucione, su próximo cambio la guardará por completo.</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>Un ajuste contiene un salto de línea, que %1 no puede almacenar; el resto de la configuración se ha guardado.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>No se pudo guardar la configuración: otro programa mantiene %1 bloqueado. Cuando se solucione, su próximo cambio la guardará por completo.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>No se pudo guardar la configuración: no se pudo escribir %1. Cuando se solucione, su próximo cambio la guardará por completo.</translation>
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
        <translation>Completado</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>Nuevo mensaje instantáneo</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nuevo correo electrónico</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>Cambio de volumen</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>%1 ocupa más de 16 MiB, demasiado para una campanada.</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>No se pudo copiar el sonido en la carpeta de configuración como %1; la campanada suena como antes.</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>Activar campanadas</translation>
    </message>
    <message>
        <source>Minimum Time(Min):</source>
        <translation>Mínimo (min):</translation>
    </message>
    <message>
        <source>Maximum Time(Min):</source>
        <translation>Máximo (min):</translation>
    </message>
    <message>
        <source>Next Chime</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>Sonar solo durante este periodo</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>Sonar a un intervalo aleatorio entre los minutos mínimo y máximo de abajo</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>p. m.</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>Mostrar notificación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation>Hasta el próximo periodo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>Acerca &amp;de Velmora Timer...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Opciones de Velmora Timer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Sonido:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volumen en porcentaje</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>El temporizador no sonará ningún día.</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>Silencio con la pantalla &amp;bloqueada</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>Silencio si el escritorio está en modo «&amp;No molestar»</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>Silencio si una ventana a &amp;pantalla completa tiene el foco</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>&amp;Abrir el registro de campanadas</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>Mostrar la próxima campanada &amp;junto al icono</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>Sonido del escritorio: %1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Elegir un archivo...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>Elegir el sonido de la campanada</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>Archivos de sonido (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>No se puede usar este archivo de sonido.</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>&amp;Guardar un registro de campanadas (%1)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>%1 en la carpeta de configuración</translation>
    </message>
</context>
</TS>
