<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>Velmora Timer について</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>英語のヘルプページの画像です。その内容は続くテキストにあります。</translation>
    </message>
</context>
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
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer: %1 ではすでにタイマーが実行中ですが、応答しません。新しいタイマーは起動しません</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence printed on the terminal and its full stop</comment>
        <translation>%1。</translation>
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
    <message>
        <source>Right click For Options</source>
        <translation>右クリックでオプション</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>ログイン時の起動を変更できませんでした: %1 を書き込むことも削除することもできませんでした。</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>最大化(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer: 設定の最後の変更は保存されませんでした: 別のプログラムが %1 をロックしていました</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer: 設定の最後の変更は保存されませんでした: %1 の書き込みが時間内に終わりませんでした</translation>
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
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>%1 まで一時停止中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>消音中</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>消音中: 画面ロック</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>消音中: おやすみモード</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>消音中: 全画面表示</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>次のチャイム: %1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>次のチャイム: (%1) %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>チャイム</translation>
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
    <name>GraphicalSession</name>
    <message>
        <source>Velmora Timer is a desktop program and needs a graphical session (no display could be opened).</source>
        <translation>Velmora Timer はデスクトッププログラムのため、グラフィカルセッションが必要です (ディスプレイを開けませんでした)。</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>Velmora Timer は、設定した最小間隔と最大間隔の間のランダムな時刻にサウンドを鳴らし、トレイアイコンに通知を表示します。その後、次の時刻を選びます。</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>独自のチャイム音を使うには、%1 という名前のサウンドファイル (WAV または Ogg、拡張子なし) をプログラムを実行しているフォルダーに置いてください。チャイムのたびに再生されます。メニューから起動した場合、プログラムは次のフォルダーで実行されます:
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>間隔: この 2 つの分数の間のランダムな時点でチャイムが鳴ります。チャイムが鳴るたびに新しい時刻が選ばれます。</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>時間帯: チャイムはこの時間帯にだけ鳴ります。</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>チャイム音を鳴らします。</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>トレイアイコンに通知を表示します。</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>次のチャイムまでの時間 (分と秒)。</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>Velmora Timer がお役に立ちましたら、少額のご寄付をご検討ください。</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>チャイム音を鳴らす: %1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>ポップアップを表示: %1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>次回: %1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause には一時停止する分数として 1 から %1 までの整数を指定してください (「%2」は使えません)</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>チャイムとチャイムの最短の間隔 (今回の実行のみ)</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>チャイムとチャイムの最長の間隔 (今回の実行のみ)</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>ウィンドウをトレイに隠した状態で起動する
(アイコンを表示するトレイがない場合は最小化)</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>このフォルダーですでにタイマーが実行中なら、
そちらに引き継いで終了する。そのウィンドウが前面に
表示される (--hidden を指定した場合はそのまま)</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>このフォルダーで実行中のタイマーを MINUTES 分間
(1～%1) 一時停止する。その間チャイムは鳴らない</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>このフォルダーで実行中のタイマーの一時停止を終了する</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>システムトレイから、1 日のランダムな時刻にチャイムを鳴らします。</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>設定はプログラムを実行しているフォルダーの %1 から読み込まれ、
そこに書き込まれます。チャイム音はそのフォルダーのファイル %2
(WAV または Ogg) です。メニュー項目からはプログラムが
%3 で起動します。
同じフォルダーで 2 回目に起動すると、1 つ目と並んで 2 つ目のタイマーが
実行され、%1 を共有します。メニュー項目と自動起動の項目は
--single-instance を渡すため、代わりに実行中のタイマーに引き継ぎます。</translation>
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
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 はファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 は空です。</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>%1 は 16 MiB を超えているため、チャイムには大きすぎます。</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>サウンドを %1 として設定フォルダーにコピーできませんでした。チャイムはこれまでと同じ音で鳴ります。</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>チャイム音を鳴らす</translation>
    </message>
    <message>
        <source>Minimum Time(Min):</source>
        <translation>最小時間(分):</translation>
    </message>
    <message>
        <source>Maximum Time(Min):</source>
        <translation>最大時間(分):</translation>
    </message>
    <message>
        <source>Next Chime</source>
        <translation>次回</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>この時間帯のみ鳴らす</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>下の最小と最大の分数の間で、ランダムな間隔でチャイムを鳴らします</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>午後</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>ポップアップを表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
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
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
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
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>Velmora Timer について(&amp;A)...</translation>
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
        <translation>消音</translation>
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
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>チャイムを記録する (%1)(&amp;K)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>設定フォルダーの %1</translation>
    </message>
</context>
</TS>
