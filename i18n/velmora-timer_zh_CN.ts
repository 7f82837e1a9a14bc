<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Velmora Timer</source>
        <translation>关于 Velmora Timer</translation>
    </message>
    <message>
        <source>The help page as a picture, in English; its words follow.</source>
        <translation>英文帮助页面的图片；其文字内容见后文。</translation>
    </message>
</context>
<context>
    <name>CTimerApp</name>
    <message>
        <source>velmora-timer: a timer already runs in %1; its window was brought to the front</source>
        <translation>velmora-timer: %1 中已有计时器在运行；已将其窗口置于前台</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1; it was left as it is</source>
        <translation>velmora-timer: %1 中已有计时器在运行；未对其做任何更改</translation>
    </message>
    <message>
        <source> (the parameters &quot;%1&quot; were not applied to it)</source>
        <translation>（参数“%1”未应用于该计时器）</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 is paused until %2</source>
        <translation>velmora-timer: %1 中的计时器已暂停至 %2</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 chimes again</source>
        <translation>velmora-timer: %1 中的计时器已恢复铃声</translation>
    </message>
    <message>
        <source>velmora-timer: no timer runs in %1</source>
        <translation>velmora-timer: %1 中没有正在运行的计时器</translation>
    </message>
    <message>
        <source>velmora-timer: the timer in %1 does not answer</source>
        <translation>velmora-timer: %1 中的计时器没有响应</translation>
    </message>
    <message>
        <source>velmora-timer: no session bus: the timer in %1 cannot be told</source>
        <translation>velmora-timer: 没有会话总线：无法通知 %1 中的计时器</translation>
    </message>
    <message>
        <source>velmora-timer: a timer already runs in %1 but does not answer; not starting another</source>
        <translation>velmora-timer: %1 中已有计时器在运行，但没有响应；不再启动新的计时器</translation>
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
        <translation>铃声记录</translation>
    </message>
    <message>
        <source>No chime has been recorded yet.</source>
        <translation>尚未记录任何铃声。</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>Right click For Options</source>
        <translation>右键单击打开选项</translation>
    </message>
    <message>
        <source>Start at Login could not be changed: %1 could not be written or removed.</source>
        <translation>无法更改登录时启动：无法写入或删除 %1。</translation>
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
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: another program kept %1 locked</source>
        <translation>velmora-timer：最后一次设置更改未保存：另一个程序锁定了 %1</translation>
    </message>
    <message>
        <source>velmora-timer: the last change of the settings was not saved: writing %1 did not end in time</source>
        <translation>velmora-timer：最后一次设置更改未保存：写入 %1 未能及时完成</translation>
    </message>
</context>
<context>
    <name>CTimerDlgCore</name>
    <message>
        <source>Velmora Chime</source>
        <translation>Velmora 铃声</translation>
    </message>
</context>
<context>
    <name>ChimeOutlook</name>
    <message>
        <source>Paused until %1</source>
        <translation>暂停至 %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>静音中</translation>
    </message>
    <message>
        <source>Quiet: screen locked</source>
        <translation>静音：屏幕已锁定</translation>
    </message>
    <message>
        <source>Quiet: do not disturb</source>
        <translation>静音：勿扰模式</translation>
    </message>
    <message>
        <source>Quiet: full screen</source>
        <translation>静音：全屏</translation>
    </message>
    <message>
        <source>Next chime at %1</source>
        <translation>下次铃声：%1</translation>
    </message>
    <message>
        <source>Next chime on %1 at %2</source>
        <translation>下次铃声：%1 %2</translation>
    </message>
</context>
<context>
    <name>ChimeSound</name>
    <message>
        <source>Chime</source>
        <translation>铃声</translation>
    </message>
</context>
<context>
    <name>ChimeStatus</name>
    <message>
        <source>DISABLED</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>INVALID PERIOD</source>
        <translation>时段无效</translation>
    </message>
    <message>
        <source>Waiting For Period...</source>
        <translation>等待时段开始...</translation>
    </message>
    <message>
        <source>INVALID INTERVAL</source>
        <translation>间隔无效</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Next Chime in %1. Right-Click For Options</source>
        <translation>距下次铃声：%1。右键单击打开选项</translation>
    </message>
    <message>
        <source>%1. Right-Click For Options</source>
        <translation>%1。右键单击打开选项</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1.  Usage: %2 &lt;minutes&gt; %3 &lt;minutes&gt;</source>
        <translation>%1。用法：%2 &lt;分钟数&gt; %3 &lt;分钟数&gt;</translation>
    </message>
    <message>
        <source>Command Line Error</source>
        <translation>命令行错误</translation>
    </message>
    <message>
        <source>Unknown parameters are used</source>
        <translation>使用了未知参数</translation>
    </message>
    <message>
        <source>Value was expected, but none was given</source>
        <translation>需要一个值，但未提供</translation>
    </message>
    <message>
        <source>Wrong parameter type is used</source>
        <translation>参数类型错误</translation>
    </message>
    <message>
        <source>Parameters are used twice</source>
        <translation>参数被重复使用</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>Minimum Time(Min)</source>
        <translation>最短时间(分钟)</translation>
    </message>
    <message>
        <source>Maximum Time(Min)</source>
        <translation>最长时间(分钟)</translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation>开始时</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>开始分</translation>
    </message>
    <message>
        <source>End hour</source>
        <translation>结束时</translation>
    </message>
    <message>
        <source>End minute</source>
        <translation>结束分</translation>
    </message>
    <message>
        <source>Start PM</source>
        <translation>开始 下午</translation>
    </message>
    <message>
        <source>The start hour is in the afternoon</source>
        <translation>开始时间在下午</translation>
    </message>
    <message>
        <source>End PM</source>
        <translation>结束 下午</translation>
    </message>
    <message>
        <source>The end hour is in the afternoon</source>
        <translation>结束时间在下午</translation>
    </message>
    <message>
        <source>Time to the next chime</source>
        <translation>距下次铃声的时间</translation>
    </message>
    <message>
        <source>How Velmora Timer works</source>
        <translation>Velmora Timer 的工作方式</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>Chime interval</source>
        <translation>铃声间隔</translation>
    </message>
    <message>
        <source>Chime period</source>
        <translation>铃声时段</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1，%2 %3</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>Velmora Timer is a desktop program and needs a graphical session (no display could be opened).</source>
        <translation>Velmora Timer 是桌面程序，需要图形会话（无法打开任何显示）。</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Velmora Timer plays a sound and pops up a notification at its tray icon at a random time between the minimum and the maximum interval you set, then picks the next time.</source>
        <translation>Velmora Timer 会在您设置的最短与最长间隔之间的随机时刻播放声音，并在托盘图标处弹出通知，然后选定下一个时刻。</translation>
    </message>
    <message>
        <source>For your own chime, place a sound file named %1 (WAV or Ogg, no extension) in the folder the program runs in; it is played at every chime. Started from the menu, the program runs in
%2</source>
        <extracomment>%1 is the sound file&apos;s name, %2 the folder of the menu&apos;s start; &quot;
&quot; starts a line.</extracomment>
        <translation>如需使用自己的铃声，请将名为 %1 的声音文件（WAV 或 Ogg，无扩展名）放在程序运行的文件夹中；每次响铃时都会播放它。从菜单启动时，程序运行于
%2</translation>
    </message>
    <message>
        <source>Interval: a chime sounds at a random moment between these two numbers of minutes. A new time is drawn after each chime.</source>
        <translation>间隔：铃声会在这两个分钟数之间的随机时刻响起。每次响铃后都会重新选定时间。</translation>
    </message>
    <message>
        <source>Period: chimes are active only during these hours.</source>
        <translation>时段：仅在这些时间内响铃。</translation>
    </message>
    <message>
        <source>Plays the chime sound.</source>
        <translation>播放铃声。</translation>
    </message>
    <message>
        <source>Shows a notification at the tray icon.</source>
        <translation>在托盘图标处显示通知。</translation>
    </message>
    <message>
        <source>Next chime in minutes and seconds.</source>
        <translation>距下次铃声的分钟和秒数。</translation>
    </message>
    <message>
        <source>If Velmora Timer is useful to you, please consider a small donation.</source>
        <translation>如果 Velmora Timer 对您有帮助，欢迎小额捐助。</translation>
    </message>
    <message>
        <source>Enable Chime Sounds: %1</source>
        <translation>启用铃声：%1</translation>
    </message>
    <message>
        <source>Show Chime Popup: %1</source>
        <translation>显示铃声弹窗：%1</translation>
    </message>
    <message>
        <source>Next Chime: %1</source>
        <translation>下次铃声：%1</translation>
    </message>
</context>
<context>
    <name>LongOptions</name>
    <message>
        <source>--pause needs the minutes to pause for, a whole number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>--pause is an option: keep it as it is. %1 is the longest pause, %2 what was given.</extracomment>
        <translation>--pause 需要暂停的分钟数，应为 1 到 %1 之间的整数，而不是“%2”</translation>
    </message>
    <message>
        <source>shortest interval between two chimes, for this run</source>
        <translation>两次铃声之间的最短间隔，仅限本次运行</translation>
    </message>
    <message>
        <source>longest interval between two chimes, for this run</source>
        <translation>两次铃声之间的最长间隔，仅限本次运行</translation>
    </message>
    <message>
        <source>start with the window hidden in the tray (minimised
where no tray shows the icon)</source>
        <translation>启动时将窗口隐藏到托盘
（如果没有托盘显示图标，则最小化）</translation>
    </message>
    <message>
        <source>if a timer already runs in this folder, hand over to
it and exit: its window comes to the front (with
--hidden it is left as it is)</source>
        <extracomment>--hidden is an option: keep it as it is.</extracomment>
        <translation>如果此文件夹中已有计时器在运行，则交给它处理并退出：
其窗口会被置于前台（使用 --hidden 时则保持不变）</translation>
    </message>
    <message>
        <source>pause the timer running in this folder for MINUTES
(1 to %1): nothing chimes until then</source>
        <extracomment>MINUTES is the value after --pause in the usage lines: keep it as it is. %1 is the longest pause.</extracomment>
        <translation>将此文件夹中运行的计时器暂停 MINUTES 分钟
（1 到 %1）：在此期间不会响铃</translation>
    </message>
    <message>
        <source>end the pause of the timer running in this folder</source>
        <translation>结束此文件夹中运行的计时器的暂停</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Starts the first line of the synopsis: &quot;Usage: velmora-timer [-min_min MINUTES]...&quot;.</extracomment>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Chimes at random moments of the day, from the system tray.</source>
        <translation>从系统托盘在一天中的随机时刻响铃。</translation>
    </message>
    <message>
        <source>The settings are read from and written to %1 in the folder the
program runs in, and the chime sound is the file %2 (WAV or Ogg)
in that folder. The menu entry starts the program in %3.
A second start in the same folder runs a second timer beside the first,
sharing its %1; the menu entry and the autostart entry pass
--single-instance, so that they hand over to the running timer instead.</source>
        <extracomment>%1 is the settings file&apos;s name, %2 the sound file&apos;s, %3 the folder of the menu entry&apos;s start; --single-instance is an option: keep it as it is.</extracomment>
        <translation>设置从程序运行所在文件夹中的 %1 读取并写入其中，
铃声为该文件夹中的文件 %2（WAV 或 Ogg）。通过菜单项启动时，
程序运行于 %3。
在同一文件夹中再次启动会在第一个计时器旁运行第二个计时器，
二者共享 %1；菜单项和自动启动项会传递 --single-instance，
从而改为交给正在运行的计时器处理。</translation>
    </message>
</context>
<context>
    <name>OwnBells</name>
    <message>
        <source>Bright bell</source>
        <translation>清脆铃声</translation>
    </message>
    <message>
        <source>Soft bell</source>
        <translation>柔和铃声</translation>
    </message>
    <message>
        <source>Low gong</source>
        <translation>低沉锣声</translation>
    </message>
    <message>
        <source>Wood block</source>
        <translation>木鱼</translation>
    </message>
</context>
<context>
    <name>SaveOutcome</name>
    <message>
        <source>Your settings could not be saved: %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>无法保存您的设置：%1 是只读的。问题解决后，下次更改设置时将保存全部设置。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk that holds %1 is read-only. Once that is put right, your next change saves them all.</source>
        <translation>无法保存您的设置：%1 所在的磁盘是只读的。问题解决后，下次更改设置时将保存全部设置。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the folder of %1 cannot be written. Once that is put right, your next change saves them all.</source>
        <translation>无法保存您的设置：无法写入 %1 所在的文件夹。问题解决后，下次更改设置时将保存全部设置。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: a folder stands where %1 should be. Once that is put right, your next change saves them all.</source>
        <translation>无法保存您的设置：%1 的位置上是一个文件夹。问题解决后，下次更改设置时将保存全部设置。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the disk is full. Once that is put right, your next change saves them all.</source>
        <translation>无法保存您的设置：磁盘已满。问题解决后，下次更改设置时将保存全部设置。</translation>
    </message>
    <message>
        <source>A setting holds a line break, which %1 cannot store; your other settings were saved.</source>
        <translation>某项设置包含换行符，%1 无法存储；您的其他设置已保存。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: another program keeps %1 locked. Once that is put right, your next change saves them all.</source>
        <translation>无法保存您的设置：另一个程序锁定了 %1。问题解决后，下次更改设置时将保存全部设置。</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1 could not be written. Once that is put right, your next change saves them all.</source>
        <translation>无法保存您的设置：无法写入 %1。问题解决后，下次更改设置时将保存全部设置。</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>Bell</source>
        <translation>铃声</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>New instant message</source>
        <translation>新即时消息</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新邮件</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Volume change</source>
        <translation>音量改变</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 不是文件。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 是空文件。</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB, too large for a chime.</source>
        <translation>%1 大于 16 MiB，作为铃声太大了。</translation>
    </message>
    <message>
        <source>The sound could not be copied into the settings folder as %1; the chime sounds as before.</source>
        <translation>无法将该声音作为 %1 复制到设置文件夹；铃声保持不变。</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Enable Chime Sounds</source>
        <translation>启用铃声</translation>
    </message>
    <message>
        <source>Minimum Time(Min):</source>
        <translation>最短时间(分钟)：</translation>
    </message>
    <message>
        <source>Maximum Time(Min):</source>
        <translation>最长时间(分钟)：</translation>
    </message>
    <message>
        <source>Next Chime</source>
        <translation>下次铃声</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始：</translation>
    </message>
    <message>
        <source>Chime Only During This Period</source>
        <translation>仅在此时段内响铃</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>Chime at a random interval between the Minimum and Maximum minutes below</source>
        <translation>按下方最短与最长分钟数之间的随机间隔响铃</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>下午</translation>
    </message>
    <message>
        <source>Show Chime Popup</source>
        <translation>显示铃声弹窗</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>禁用</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>TrayMenuAdditions</name>
    <message>
        <source>15 minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>Until the next period</source>
        <translation>直到下一个时段</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;About Velmora Timer...</source>
        <translation>关于 Velmora Timer(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>velmora::OptionsDialog</name>
    <message>
        <source>Velmora Timer Options</source>
        <translation>Velmora Timer 选项</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>声音(&amp;S)：</translation>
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
        <translation>音量百分比</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>音量(&amp;V)：</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>The timer will not chime on any day.</source>
        <translation>计时器在任何一天都不会响铃。</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Quiet while the screen is &amp;locked</source>
        <translation>屏幕锁定时静音(&amp;L)</translation>
    </message>
    <message>
        <source>Quiet while the desktop is in &amp;do not disturb</source>
        <translation>桌面处于勿扰模式时静音(&amp;D)</translation>
    </message>
    <message>
        <source>Quiet while a &amp;full-screen window has the focus</source>
        <translation>全屏窗口获得焦点时静音(&amp;F)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>&amp;Open Chime Record</source>
        <translation>打开铃声记录(&amp;O)</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>托盘图标</translation>
    </message>
    <message>
        <source>Show the next chime &amp;beside the icon</source>
        <translation>在图标旁显示下次铃声(&amp;B)</translation>
    </message>
    <message>
        <source>Desktop sound: %1</source>
        <translation>桌面声音：%1</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>选择文件...</translation>
    </message>
    <message>
        <source>Choose the Chime Sound</source>
        <translation>选择铃声</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.ogg *.oga *.flac)</source>
        <translation>声音文件 (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>The sound file cannot be taken in.</source>
        <translation>无法导入该声音文件。</translation>
    </message>
    <message>
        <source>&amp;Keep a record of chimes (%1)</source>
        <translation>记录铃声 (%1)(&amp;K)</translation>
    </message>
    <message>
        <source>%1 in the settings folder</source>
        <translation>设置文件夹中的 %1</translation>
    </message>
</context>
</TS>
