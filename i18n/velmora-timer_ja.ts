<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer: %1 ではすでにタイマーが実行中です。そのウィンドウを前面に表示しました</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer: %1 ではすでにタイマーが実行中です。タイマーはそのままにしました</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation> (パラメーター「%1」は適用されませんでした)</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer: %1 のタイマーは %2 まで一時停止中です</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer: %1 のタイマーはチャイムを再開しました</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer: %1 で実行中のタイマーはありません</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer: %1 のタイマーが応答しません</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer: セッションバスがありません: %1 のタイマーに伝えられません</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>Chime Record</source>
        <translation>チャイムの記録</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>チャイムはまだ記録されていません。</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Velmora チャイム</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>時間帯が無効</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>時間帯を待機中...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>間隔が無効</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>次のチャイムまで: %1。右クリックでオプション</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1。右クリックでオプション</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation>%1。使い方: %2 &lt;分&gt; %3 &lt;分&gt;</translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation>コマンドラインのエラー</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>不明なパラメーターが使われています</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>値が必要ですが、指定されていません</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>パラメーターの型が正しくありません</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>同じパラメーターが 2 回使われています</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>最小時間(分)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>最大時間(分)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>開始 (時)</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>開始 (分)</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>終了 (時)</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>終了 (分)</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>開始 午後</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>開始時刻は午後です</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>終了 午後</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>終了時刻は午後です</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>次のチャイムまでの時間</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>Velmora Timer のしくみ</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>このウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>チャイムの間隔</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>チャイムの時間帯</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1、%2 %3</translation>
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
        <translation>使い方: velmora-timer [-min_min 分数] [-max_min 分数] [--hidden]
                      [--single-instance]
        velmora-timer --pause 分数 | --resume
        velmora-timer --help | --version

システムトレイから、1 日のランダムな時刻にチャイムを鳴らします。

  -min_min 分数     チャイムとチャイムの最短の間隔 (今回の実行のみ)
  -max_min 分数     チャイムとチャイムの最長の間隔 (今回の実行のみ)
  --hidden          ウィンドウをトレイに隠した状態で起動する (アイコンを表示す
                    るトレイがない場合は最小化)
  --single-instance
                    このフォルダーですでにタイマーが実行中なら、そちらに引き継
                    いで終了する。そのウィンドウが前面に表示される (--hidden
                    を指定した場合はそのまま)
  --pause 分数      このフォルダーで実行中のタイマーを指定した分数 (1～10080)
                    だけ一時停止する。その間チャイムは鳴らない
  --resume          このフォルダーで実行中のタイマーの一時停止を終了する
  --help            このヘルプを表示して終了する
  --version         バージョンを表示して終了する

設定はプログラムを実行しているフォルダーの settings.ini から読み込まれ、そこ
に書き込まれます。チャイム音はそのフォルダーのファイル Chime_Sound (WAV また
は Ogg) です。メニュー項目からはプログラムが ~/.config/velmora-timer で起動
します。同じフォルダーで 2 回目に起動すると、1 つ目と並んで 2 つ目のタイマー
が実行され、settings.ini を共有します。メニュー項目と自動起動の項目は
--single-instance を渡すため、代わりに実行中のタイマーに引き継ぎます。
</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>明るいベル</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>やわらかいベル</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>低いゴング</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>ウッドブロック</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>設定を保存できませんでした: %1 は読み取り専用です。問題が解消されると、次に設定を変更したときにすべての設定が保存されます。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>設定を保存できませんでした: %1 があるディスクは読み取り専用です。問題が解消されると、次に設定を変更したときにすべての設定が保存されます。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>設定を保存できませんでした: %1 のフォルダーに書き込めません。問題が解消されると、次に設定を変更したときにすべての設定が保存されます。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>設定を保存できませんでした: %1 があるべき場所にフォルダーがあります。問題が解消されると、次に設定を変更したときにすべての設定が保存されます。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>設定を保存できませんでした: ディスクがいっぱいです。問題が解消されると、次に設定を変更したときにすべての設定が保存されます。</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>設定に改行が含まれており、%1 には保存できません。その他の設定は保存されました。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>設定を保存できませんでした: 別のプログラムが %1 をロックしています。問題が解消されると、次に設定を変更したときにすべての設定が保存されます。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>設定を保存できませんでした: %1 に書き込めませんでした。問題が解消されると、次に設定を変更したときにすべての設定が保存されます。</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation>ベル</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>新着インスタントメッセージ</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新着メール</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>音量の変更</translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation>15 分</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 時間</translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation>次の時間帯まで</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Velmora Timer のオプション</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>サウンド(&amp;S):</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>音量 (パーセント)</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>音量(&amp;V):</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>どの曜日にもチャイムは鳴りません。</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>消音中</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>画面のロック中は鳴らさない(&amp;L)</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>デスクトップがおやすみモードのときは鳴らさない(&amp;D)</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>全画面表示のウィンドウにフォーカスがあるときは鳴らさない(&amp;F)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (chimes.csv)</source>
        <translation>チャイムを記録する (chimes.csv)(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>チャイムの記録を開く(&amp;O)</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>トレイアイコン</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>次のチャイムをアイコンの横に表示する(&amp;B)</translation>
    </message>
    <message>
        <source>Chime_Sound in the settings folder</source>
        <translation>設定フォルダーの Chime_Sound</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>デスクトップのサウンド: %1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>ファイルを選択...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>チャイムのサウンドを選択</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>サウンドファイル (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>このサウンドファイルは取り込めません。</translation>
    </message>
</context>
</TS>
