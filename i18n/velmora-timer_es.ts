<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Campanada de Velmora</translation>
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
        <translation>Uso: velmora-timer [-min_min MINUTOS] [-max_min MINUTOS] [--hidden]
                   [--single-instance]
     velmora-timer --pause MINUTOS | --resume
     velmora-timer --help | --version

Da campanadas en momentos aleatorios del día, desde la bandeja del sistema.

  -min_min MINUTOS  intervalo más corto entre dos campanadas, para esta
                    ejecución
  -max_min MINUTOS  intervalo más largo entre dos campanadas, para esta
                    ejecución
  --hidden          iniciar con la ventana oculta en la bandeja del sistema
                    (minimizada donde ninguna bandeja muestre el icono)
  --single-instance
                    si ya se ejecuta un temporizador en esta carpeta,
                    cederle el control y salir: su ventana pasa al frente
                    (con --hidden se deja como está)
  --pause MINUTOS   pausar durante MINUTOS (de 1 a 10080) el temporizador
                    que se ejecuta en esta carpeta: no suena nada hasta
                    entonces
  --resume          terminar la pausa del temporizador que se ejecuta en
                    esta carpeta
  --help            mostrar esta ayuda y salir
  --version         mostrar la versión y salir

La configuración se lee de settings.ini y se escribe en él, en la carpeta en
la que se ejecuta el programa, y el sonido de la campanada es el archivo
Chime_Sound (WAV u Ogg) de esa carpeta. La entrada del menú inicia el
programa en ~/.config/velmora-timer.&quot;,
  LO_PARA3: &quot;Un segundo inicio en la misma carpeta
ejecuta un segundo temporizador junto al primero, que comparte su
settings.ini; la entrada del menú y la de inicio automático pasan
--single-instance, para que cedan el control al temporizador en ejecución.
</translation>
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
        <source>&amp;Keep a record of chimes (chimes.csv)</source>
        <translation>&amp;Guardar un registro de campanadas (chimes.csv)</translation>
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
        <source>Chime_Sound in the settings folder</source>
        <translation>Chime_Sound en la carpeta de configuración</translation>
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
</context>
</TS>
