<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>Sobre o Velmora Timer</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>A página de ajuda como imagem, em inglês; o texto dela vem a seguir.</translation>
    </message>
</context>
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer: um temporizador já está em execução em %1; a janela dele foi trazida para a frente</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer: um temporizador já está em execução em %1; ele foi deixado como está</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation> (os parâmetros “%1” não foram aplicados a ele)</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer: o temporizador em %1 está pausado até %2</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer: o temporizador em %1 voltou a tocar</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer: nenhum temporizador em execução em %1</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer: o temporizador em %1 não responde</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer: sem barramento de sessão: não é possível avisar o temporizador em %1</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer: um temporizador já está em execução em %1, mas não responde; outro não será iniciado</translation>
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
        <translation>Registro de toques</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>Nenhum toque foi registrado ainda.</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>Right click For Options</source>
        <translation>Clique com o botão direito para ver as opções</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>Não foi possível alterar o início ao fazer login: não foi possível gravar ou remover %1.</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Iniciar ao fazer &amp;login</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer: a última alteração das configurações não foi salva: outro programa mantinha %1 bloqueado</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer: a última alteração das configurações não foi salva: a gravação de %1 não terminou a tempo</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Toque do Velmora</translation>
    </message>
</context>
<context>
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>Pausado até %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>Silêncio: tela bloqueada</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>Silêncio: não perturbe</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>Silêncio: tela cheia</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>Próximo toque às %1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>Próximo toque: %1, às %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>Toque</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>PERÍODO INVÁLIDO</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>Aguardando o período...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>INTERVALO INVÁLIDO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>Próximo toque em %1. Clique com o botão direito para ver as opções</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1. Clique com o botão direito para ver as opções</translation>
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
        <translation>Erro na linha de comando</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>Foram usados parâmetros desconhecidos</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>Era esperado um valor, mas nenhum foi informado</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>Foi usado um tipo de parâmetro errado</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>Parâmetros foram usados duas vezes</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>Tempo mínimo (min)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>Tempo máximo (min)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Minuto de início</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>Minuto de término</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>Início PM</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>A hora de início é depois do meio-dia</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>Término PM</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>A hora de término é depois do meio-dia</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>Tempo até o próximo toque</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>Como o Velmora Timer funciona</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Fecha esta janela</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>Intervalo dos toques</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>Período dos toques</translation>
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
        <translation>O Velmora Timer é um programa de desktop e precisa de uma sessão gráfica (não foi possível abrir nenhuma tela).</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>O Velmora Timer toca um som e mostra uma notificação no seu ícone da bandeja em um momento aleatório entre o intervalo mínimo e o máximo que você definir, e então escolhe o próximo momento.</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>Para usar seu próprio toque, coloque um arquivo de som chamado %1 (WAV ou Ogg, sem extensão) na pasta em que o programa é executado; ele será reproduzido a cada toque. Iniciado pelo menu, o programa é executado em
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>Intervalo: um toque soa em um momento aleatório entre estes dois números de minutos. Um novo momento é sorteado após cada toque.</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>Período: os toques ficam ativos apenas nestes horários.</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>Toca o som do toque.</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>Mostra uma notificação no ícone da bandeja.</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>Próximo toque em minutos e segundos.</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>Se o Velmora Timer for útil para você, considere fazer uma pequena doação.</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>Ativar som: %1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>Mostrar notificação: %1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>Próximo toque: %1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause precisa dos minutos de pausa, um número inteiro de 1 a %1, e não “%2”</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>menor intervalo entre dois toques, nesta execução</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>maior intervalo entre dois toques, nesta execução</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>inicia com a janela oculta na bandeja (minimizada onde
nenhuma bandeja mostra o ícone)</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>se um temporizador já estiver em execução nesta pasta,
passa o controle a ele e sai: a janela dele vem para a
frente (com --hidden, fica como está)</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>pausa o temporizador em execução nesta pasta por
MINUTES minutos (1 a %1): nada toca até lá</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>encerra a pausa do temporizador em execução nesta pasta</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>Toca em momentos aleatórios do dia, a partir da bandeja do sistema.</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>As configurações são lidas e gravadas em %1, na pasta em que o
programa é executado, e o som do toque é o arquivo %2 (WAV ou Ogg)
nessa pasta. O item do menu inicia o programa em %3.
Uma segunda inicialização na mesma pasta executa um segundo temporizador ao
lado do primeiro, compartilhando o mesmo %1; o item do menu e o item
de início automático passam --single-instance, para que, em vez disso, passem
o controle ao temporizador em execução.</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>Sino agudo</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>Sino suave</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>Gongo grave</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>Bloco de madeira</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Não foi possível salvar suas configurações: %1 é somente leitura. Depois que isso for corrigido, sua próxima alteração salvará todas elas.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>Não foi possível salvar suas configurações: o disco que contém %1 é somente leitura. Depois que isso for corrigido, sua próxima alteração salvará todas elas.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>Não foi possível salvar suas configurações: não é possível gravar na pasta de %1. Depois que isso for corrigido, sua próxima alteração salvará todas elas.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>Não foi possível salvar suas configurações: há uma pasta onde deveria estar %1. Depois que isso for corrigido, sua próxima alteração salvará todas elas.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>Não foi possível salvar suas configurações: o disco está cheio. Depois que isso for corrigido, sua próxima alteração salvará todas elas.</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>Uma configuração contém uma quebra de linha, que %1 não consegue armazenar; suas outras configurações foram salvas.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>Não foi possível salvar suas configurações: outro programa mantém %1 bloqueado. Depois que isso for corrigido, sua próxima alteração salvará todas elas.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>Não foi possível salvar suas configurações: não foi possível gravar %1. Depois que isso for corrigido, sua próxima alteração salvará todas elas.</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation>Sino</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>Nova mensagem instantânea</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Novo e-mail</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>Alteração de volume</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 não é um arquivo.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vazio.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>%1 tem mais de 16 MiB, grande demais para um toque.</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>Não foi possível copiar o som para a pasta de configurações como %1; o toque continua como antes.</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>Ativar som</translation>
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
        <translation>Próximo toque</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>Tocar só neste período</translation>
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
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>Tocar em um intervalo aleatório entre os minutos mínimo e máximo abaixo</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>Mostrar notificação</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>Até o próximo período</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>&amp;Sobre o Velmora Timer...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Opções do Velmora Timer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Tocar</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Som:</translation>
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
        <translation>Volume em porcentagem</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>O temporizador não tocará em nenhum dia.</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>Silêncio com a tela &amp;bloqueada</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>Silêncio quando o modo &amp;não perturbe estiver ativo</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>Silêncio quando uma &amp;janela em tela cheia estiver em foco</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>&amp;Abrir registro de toques</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Ícone na bandeja</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>Mostrar o próximo toque ao &amp;lado do ícone</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>Som do sistema: %1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Escolher um arquivo...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>Escolha o som do toque</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>Arquivos de som (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>Não é possível usar este arquivo de som.</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>Manter um &amp;registro dos toques (%1)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>%1 na pasta de configurações</translation>
    </message>
</context>
</TS>
