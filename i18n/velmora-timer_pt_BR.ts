<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation> (os parâmetros &quot;%1&quot; não foram aplicados a ele)</translation>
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
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Toque do Velmora</translation>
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

Toca em momentos aleatórios do dia, a partir da bandeja do sistema.

  -min_min MINUTOS  menor intervalo entre dois toques, nesta execução
  -max_min MINUTOS  maior intervalo entre dois toques, nesta execução
  --hidden          inicia com a janela oculta na bandeja (minimizada
                    onde nenhuma bandeja mostra o ícone)
  --single-instance
                    se um temporizador já estiver em execução nesta
                    pasta, passa o controle a ele e sai: a janela dele
                    vem para a frente (com --hidden, fica como está)
  --pause MINUTOS   pausa o temporizador em execução nesta pasta por
                    MINUTOS (1 a 10080): nada toca até lá
  --resume          encerra a pausa do temporizador em execução nesta
                    pasta
  --help            mostra esta ajuda e sai
  --version         mostra a versão e sai

As configurações são lidas e gravadas em settings.ini, na pasta em que o
programa é executado, e o som do toque é o arquivo Chime_Sound (WAV ou
Ogg) nessa pasta. O item do menu inicia o programa em
~/.config/velmora-timer.
Uma segunda inicialização na mesma pasta executa um segundo temporizador
ao lado do primeiro, compartilhando o mesmo settings.ini; o item do menu
e o item de início automático passam --single-instance, para que, em vez
disso, passem o controle ao temporizador em execução.
</translation>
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
        <translation>Silêncio quando uma janela em tela &amp;cheia estiver em foco</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (chimes.csv)</source>
        <translation>Manter um &amp;registro dos toques (chimes.csv)</translation>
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
        <source>Chime_Sound in the settings folder</source>
        <translation>Chime_Sound na pasta de configurações</translation>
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
</context>
</TS>
