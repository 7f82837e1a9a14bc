// The real program in a headless desktop session (run through
// headless-desktop.sh): "Start at Login" in the window menu and the autostart
// entry run as the session runs it, a hidden start, two timers sharing a
// settings folder and one timer per folder for our entries' starts, and how
// the desktop knows the program (window class, notifications); a hidden start
// with a tray host that answers at once, late or never, and under a window
// manager without any tray.
#include <signal.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QMap>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "tests/desktop/HostProcess.h"
#include "tests/desktop/NotifyRecorder.h"
#include "tests/desktop/ProgramInFolder.h"
#include "tests/desktop/ProgramInFolderTest.h"
#include "tests/desktop/WindowManager.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"
#include "tests/desktop/XWindowProbe.h"
#include "tests/settings/ChildProcesses.h"

namespace velmora {
namespace {

using testdesktop::Described;
using testdesktop::HostProcess;
using testdesktop::Minimised;
using testdesktop::ShownNormally;
using testdesktop::StateOf;
using testdesktop::WindowManager;
using testdesktop::Withdrawn;
using testdesktop::Lines;
using testdesktop::NotifyRecorder;
using testdesktop::RecordedNotify;
using testdesktop::RunTool;
using testdesktop::SniProbe;
using testdesktop::ToolResult;
using testdesktop::VisibleMainWindows;
using testdesktop::VisibleMainWindowsOf;
using testdesktop::WaitFor;
using testdesktop::XAncestorNames;

// The top-level windows from the bottom of the stack to its top (no window
// manager: the program's windows are the root window's children, which
// xwininfo lists from the top down).
QStringList StackingOrder() {
    QStringList order;
    static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "));
    for (const QString& line : Lines(RunTool(QStringLiteral("xwininfo"), {"-root", "-children"}).out)) {
        if (const auto m = child.match(line); m.hasMatch()) {
            order.prepend(QString::number(m.captured(1).toULongLong(nullptr, 16)));
        }
    }
    return order;
}

// The value of a key in the [Desktop Entry] group of a desktop file.
QString DesktopKey(const QString& file, const QString& key) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        return QString();
    }
    for (const QString& line : Lines(QString::fromUtf8(f.readAll()))) {
        if (line.startsWith(key + QLatin1Char('='))) {
            return line.mid(key.size() + 1);
        }
    }
    return QString();
}

// How many processes of this build (the program, or its launcher) have this
// argument on their command line.
int ProcessesWithArgument(const QString& argument) {
    const QByteArray build = QFileInfo(QStringLiteral(VELMORA_TIMER_BINARY)).dir().absolutePath().toUtf8();
    const QByteArray buildRoot = build.left(build.lastIndexOf('/') + 1);
    int count = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (pid.toInt() <= 0 || !cmdline.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QList<QByteArray> words = cmdline.readAll().split('\0');
        const bool ours = std::any_of(words.begin(), words.end(),
                                      [&](const QByteArray& word) { return word.startsWith(buildRoot); });
        count += ours && words.contains(argument.toUtf8()) ? 1 : 0;
    }
    return count;
}

// The main windows ("Velmora Timer") of a process, mapped or not.
QStringList AnyMainWindowsOf(qint64 pid) {
    return Lines(
        RunTool(QStringLiteral("xdotool"), {"search", "--all", "--pid", QString::number(pid), "--name", "^Velmora Timer$"})
            .out);
}

// The StatusNotifierItems that a process serves on the session bus, whether a
// host registered them or not.
QStringList ExportedItemsOf(qint64 pid) {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    SniProbe probe;
    QStringList items;
    for (const QString& name : bus->registeredServiceNames().value()) {
        const QDBusReply<uint> owner = bus->servicePid(name);
        if (name.startsWith(QLatin1Char(':')) && owner.isValid() && owner.value() == pid) {
            const QString item = name + QStringLiteral("/StatusNotifierItem");
            if (probe.ItemProperty(item, QStringLiteral("Id")).isValid()) {
                items << item;
            }
        }
    }
    return items;
}

// The top-level windows mapped from now on, as the X server reports them to
// xev on the root window (without a window manager every program's top-level
// window is a child of the root window).
class MapRecorder {
public:
    MapRecorder() {
        m_xev.start(QStringLiteral("xev"), {"-root", "-event", "substructure"});
        m_xev.waitForStarted(30000);
    }
    ~MapRecorder() {
        m_xev.kill();
        m_xev.waitForFinished(10000);
    }
    MapRecorder(const MapRecorder&) = delete;
    MapRecorder& operator=(const MapRecorder&) = delete;

    bool Running() const { return m_xev.state() == QProcess::Running; }
    // The mapped windows so far, as decimal ids (as xdotool names them).
    QStringList Mapped() {
        m_output += QString::fromLatin1(m_xev.readAllStandardOutput());
        static const QRegularExpression mapped(
            QStringLiteral("MapNotify event[^\\n]*\\n\\s*event 0x[0-9a-f]+, window (0x[0-9a-f]+)"));
        QStringList windows;
        for (auto it = mapped.globalMatch(m_output); it.hasNext();) {
            windows << QString::number(it.next().captured(1).toULongLong(nullptr, 16));
        }
        return windows;
    }

private:
    QProcess m_xev;
    QString m_output;
};

// The label of the default entry of an item's exported menu (marked "\u2022"),
// without the mark and mnemonics; empty when none is marked.
QString MenuDefault(SniProbe& probe, const QString& item) {
    for (const testdesktop::ExportedMenuEntry& entry : probe.MenuLayout(item, false)) {
        if (entry.label.startsWith(QStringLiteral("\u2022"))) {
            return entry.label.mid(1).trimmed().remove('&').remove('_');
        }
    }
    return QString();
}

// The timer started as a user starts it, in a folder, in a home of the test's own.
class Timer : public testdesktop::ProgramInFolder {
public:
    Timer(QString folder, QProcessEnvironment environment)
        : ProgramInFolder({QStringLiteral(VELMORA_TIMER_BINARY)}, std::move(folder), std::move(environment)) {}
};

class ProgramInSession : public testdesktop::ProgramInFolderTest<> {
protected:
    QString AutostartFile() const { return m_root.filePath(QStringLiteral("config/autostart/velmora-timer.desktop")); }

    // Right-click on the dialog's background, then "Start at Login" by its mnemonic.
    static void ClickStartAtLogin(const QString& window) {
        const int popupsBefore = Popups();
        ASSERT_EQ(RunTool(QStringLiteral("xdotool"), {"mousemove", "--window", window, "3", "3", "click", "3"}).exitCode,
                  0);
        ASSERT_TRUE(WaitFor([&] { return Popups() > popupsBefore; })) << "no window menu";
        ASSERT_EQ(RunTool(QStringLiteral("xdotool"), {"key", "l"}).exitCode, 0);
        ASSERT_TRUE(WaitFor([&] { return Popups() == popupsBefore; })) << "the window menu stayed open";
    }
    static int Popups() {
        return static_cast<int>(
            Lines(RunTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", "velmora-timer"}).out)
                .size()) -
               static_cast<int>(VisibleMainWindows().size());
    }
};

TEST_F(ProgramInSession, StartAtLoginWritesAnEntryThatStartsAHiddenTimer) {
    HostProcess watcher(HostProcess::Kind::StatusNotifierWatcher);
    ASSERT_TRUE(watcher.Start()) << watcher.Error().toStdString();
    NotifyRecorder notes;
    ASSERT_TRUE(notes.Start());
    const QString entry = AutostartFile();

    Timer timer(Path(QStringLiteral("work")), m_environment);
    ASSERT_TRUE(timer.Start());
    const QString window = timer.Window();
    ASSERT_FALSE(window.isEmpty());

    // The window is matched to the installed desktop file by its class.
    const QString wmClass = RunTool(QStringLiteral("xprop"), {"-id", window, "WM_CLASS"}).out;
    const QString startupClass = DesktopKey(QStringLiteral(VELMORA_DESKTOP_FILE), QStringLiteral("StartupWMClass"));
    ASSERT_FALSE(startupClass.isEmpty());
    EXPECT_EQ(wmClass.trimmed(), QStringLiteral("WM_CLASS(STRING) = \"%1\", \"%1\"").arg(startupClass));
    const ToolResult menuEntryCheck = RunTool(QStringLiteral("desktop-file-validate"), {VELMORA_DESKTOP_FILE});
    EXPECT_EQ(menuEntryCheck.exitCode, 0) << menuEntryCheck.out.toStdString();

    // Ticking writes a valid entry; unticking removes it.
    EXPECT_FALSE(QFile::exists(entry)) << "written without being asked";
    ASSERT_NO_FATAL_FAILURE(ClickStartAtLogin(window));
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(entry); }));
    const ToolResult check = RunTool(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
    EXPECT_EQ(check.out + check.err, QString());
    ASSERT_NO_FATAL_FAILURE(ClickStartAtLogin(window));
    ASSERT_TRUE(WaitFor([&] { return !QFile::exists(entry); }));

    // The tick follows the file: ticked, removed by hand, ticked again.
    ASSERT_NO_FATAL_FAILURE(ClickStartAtLogin(window));
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(entry); }));
    ASSERT_TRUE(QFile::remove(entry));
    ASSERT_NO_FATAL_FAILURE(ClickStartAtLogin(window));
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(entry); }));

    // Escape ends this timer; the entry stays. (Typed into the focused window:
    // sent to the window itself, the key's release would find the window gone
    // and the key would stay down, repeating into the next window.)
    RunTool(QStringLiteral("xdotool"), {"key", "Escape"});
    ASSERT_TRUE(timer.Process().waitForFinished(30000));
    ASSERT_TRUE(QFile::exists(entry));

    // The session starts the entry (GLib's launcher, as GNOME's session does):
    // a timer in the per-user folder, its icon in the tray, its start-up balloon,
    // and no window on the screen.
    ASSERT_EQ(RunTool(QStringLiteral("gio"), {QStringLiteral("launch"), entry}, m_environment).exitCode, 0);
    SniProbe probe;
    QString item;
    ASSERT_TRUE(WaitFor([&] {
        item = probe.OnlyItem();
        return !item.isEmpty();
    })) << "no tray icon";
    ASSERT_TRUE(WaitFor([&] { return notes.Find(QStringLiteral("Velmora Timer")).has_value(); }));
    const RecordedNotify balloon = *notes.Find(QStringLiteral("Velmora Timer"));
    EXPECT_EQ(balloon.appName, "Velmora Timer");
    EXPECT_EQ(balloon.hints.value(QStringLiteral("desktop-entry")), "io.github.velmora.Timer");
    EXPECT_EQ(balloon.body, "Right click For Options");
    testdesktop::Settle(1500);
    EXPECT_EQ(VisibleMainWindows(), QStringList()) << "a hidden start showed its window";

    // The session launches the entry a second time: that start hands over to
    // the running timer and leaves it as it is, hidden, with its one icon.
    ASSERT_EQ(RunTool(QStringLiteral("gio"), {QStringLiteral("launch"), entry}, m_environment).exitCode, 0);
    EXPECT_TRUE(WaitFor([] { return ProcessesWithArgument(QStringLiteral("--single-instance")) == 1; }))
        << "the second launch kept running";
    testdesktop::Settle(1500);
    EXPECT_EQ(VisibleMainWindows(), QStringList()) << "a second hidden launch showed the window";
    EXPECT_EQ(probe.Items(), QStringList{item});

    // A start from the menu entry (its command passes --single-instance) brings
    // the window back from the tray.
    EXPECT_TRUE(DesktopKey(QStringLiteral(VELMORA_DESKTOP_FILE), QStringLiteral("Exec"))
                    .endsWith(QLatin1String(" --single-instance")));
    const QString userFolder = Path(QStringLiteral("config/velmora-timer"));
    const ToolResult second =
        RunTool(QStringLiteral(VELMORA_TIMER_BINARY), {"--single-instance"}, m_environment, userFolder);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(Lines(second.err).size(), 1) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains(userFolder)) << second.err.toStdString();
    EXPECT_TRUE(WaitFor([] { return VisibleMainWindows().size() == 1; }))
        << "the hidden window did not come back: " << VisibleMainWindows().join(' ').toStdString();

    // Exit from the tray menu.
    for (const testdesktop::ExportedMenuEntry& menuEntry : probe.MenuLayout(item)) {
        if (menuEntry.label.endsWith(QLatin1String("Exit"))) {
            EXPECT_TRUE(probe.ClickMenuEntry(item, menuEntry.id));
        }
    }
    EXPECT_TRUE(WaitFor([&] { return probe.Items().isEmpty(); }));
}

// Whether a window lies above another in the stack.
bool Above(const QString& window, const QString& other) {
    const QStringList order = StackingOrder();
    return order.indexOf(window) > order.indexOf(other);
}

TEST_F(ProgramInSession, ASingleInstanceStartHandsOverToTheFoldersTimer) {
    const QString first = Path(QStringLiteral("first"));
    Timer timer(first, m_environment);
    ASSERT_TRUE(timer.Start());
    const QString window = timer.Window();
    ASSERT_FALSE(window.isEmpty());

    // Another folder, another timer; its window opens above the first one's.
    Timer other(Path(QStringLiteral("other")), m_environment);
    ASSERT_TRUE(other.Start({"--single-instance"}));
    const QString otherWindow = other.Window();
    ASSERT_FALSE(otherWindow.isEmpty());
    ASSERT_TRUE(Above(otherWindow, window));

    // A --single-instance start in the first folder: one line, status 0,
    // nothing applied or listed; the first window comes to the front, or, for
    // a hidden start (the autostart entry's), stays where it is.
    struct Case {
        QStringList arguments;
        bool mentionsParameters;
        bool bringsForward;
    };
    const Case cases[] = {
        {{"--single-instance"}, false, true},
        {{"-min_min", "5", "--single-instance"}, true, true},
        {{"--hidden", "--single-instance"}, false, false},
        {{"--single-instance", "-min_min", "5", "--hidden"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        if (Above(window, otherWindow)) {
            RunTool(QStringLiteral("xdotool"), {"windowraise", otherWindow});
            ASSERT_TRUE(WaitFor([&] { return Above(otherWindow, window); }));
        }
        const ToolResult second = timer.RunAgain(c.arguments);
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_EQ(second.out, QString());
        ASSERT_EQ(Lines(second.err).size(), 1) << second.err.toStdString();
        EXPECT_TRUE(second.err.contains(first)) << second.err.toStdString();
        EXPECT_EQ(second.err.contains(QLatin1String("-min_min 5")), c.mentionsParameters) << second.err.toStdString();
        if (c.bringsForward) {
            EXPECT_TRUE(WaitFor([&] { return Above(window, otherWindow); }))
                << "the first window did not come to the front";
        } else {
            testdesktop::Settle(1500);
            EXPECT_TRUE(Above(otherWindow, window)) << "a hidden start brought the window forward";
            EXPECT_EQ(VisibleMainWindowsOf(timer.Process().processId()), QStringList{window});
        }
    }
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(other.Running());
    EXPECT_FALSE(QFile::exists(first + QStringLiteral("/settings.ini")));

    // A plain start there runs beside it, with a window of its own.
    Timer beside(first, m_environment);
    ASSERT_TRUE(beside.Start());
    const QString besideWindow = beside.Window();
    ASSERT_FALSE(besideWindow.isEmpty());
    EXPECT_NE(besideWindow, window);

    // The first timer killed outright: the folder's timer is now the one
    // beside it, and a --single-instance start hands over to that one.
    timer.Process().kill();
    ASSERT_TRUE(timer.Process().waitForFinished(30000));
    RunTool(QStringLiteral("xdotool"), {"windowraise", otherWindow});
    ASSERT_TRUE(WaitFor([&] { return Above(otherWindow, besideWindow); }));
    const ToolResult handedOver = beside.RunAgain({"--single-instance"});
    EXPECT_EQ(handedOver.exitCode, 0) << handedOver.err.toStdString();
    EXPECT_TRUE(WaitFor([&] { return Above(besideWindow, otherWindow); }))
        << "the remaining timer's window did not come to the front";

    // With every timer of the folder gone, killed outright, a --single-instance
    // start runs, and nothing was left in the folder.
    beside.Process().kill();
    ASSERT_TRUE(beside.Process().waitForFinished(30000));
    Timer next(first, m_environment);
    ASSERT_TRUE(next.Start({"--single-instance"}));
    EXPECT_FALSE(next.Window().isEmpty());
    testdesktop::Settle(1000);
    EXPECT_TRUE(next.Running());
    EXPECT_EQ(QDir(first).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The folder's timer hangs (stopped, as a debugger or a frozen machine holds it):
// a --single-instance start gives up on it after D-Bus's wait, with one line
// and status 1; a plain start does not wait on it at all.
TEST_F(ProgramInSession, AHungTimerHoldsUpOnlyASingleInstanceStart) {
    Timer hung(Path(QStringLiteral("hung")), m_environment);
    ASSERT_TRUE(hung.Start());
    ASSERT_FALSE(hung.Window().isEmpty());
    ASSERT_EQ(::kill(static_cast<pid_t>(hung.Process().processId()), SIGSTOP), 0);

    const ToolResult single = hung.RunAgain({"--single-instance"});
    EXPECT_EQ(single.exitCode, 1) << single.err.toStdString();
    EXPECT_EQ(Lines(single.err).size(), 1) << single.err.toStdString();
    EXPECT_TRUE(single.err.contains(QLatin1String("does not answer"))) << single.err.toStdString();

    Timer plain(hung.Folder(), m_environment);
    ASSERT_TRUE(plain.Start());
    EXPECT_FALSE(plain.Window().isEmpty()) << "a plain start waited on the hung timer";
    EXPECT_TRUE(plain.Running());
    ::kill(static_cast<pid_t>(hung.Process().processId()), SIGCONT);
}

TEST_F(ProgramInSession, TwoStartsAtTheSameInstantGiveOneTimerOnlyWhenAskedTo) {
    struct Case {
        const char* what;
        QStringList arguments;
        int timers;
        int rounds;
    };
    const Case cases[] = {
        {"--single-instance", {"--single-instance"}, 1, 3},
        {"plain starts", {}, 2, 1},
    };
    int folderNumber = 0;
    for (const Case& c : cases) {
        for (int round = 0; round < c.rounds; ++round) {
            SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
            const QString folder = Path(QStringLiteral("race%1").arg(folderNumber++));
            Timer a(folder, m_environment);
            Timer b(folder, m_environment);
            testing::StartGate gate;
            ASSERT_TRUE(gate.Ready());
            a.StartBehind(gate, c.arguments);
            b.StartBehind(gate, c.arguments);
            gate.Open();
            ASSERT_TRUE(a.Started());
            ASSERT_TRUE(b.Started());
            if (c.timers == 1) {
                ASSERT_TRUE(WaitFor([&] { return !a.Running() || !b.Running(); }, 60000)) << "both kept running";
                Timer& ended = a.Running() ? b : a;
                Timer& running = a.Running() ? a : b;
                EXPECT_EQ(ended.Process().exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(ended.Process().exitCode(), 0);
                EXPECT_FALSE(running.Window().isEmpty());
                EXPECT_EQ(VisibleMainWindows().size(), 1);
            } else {
                EXPECT_FALSE(a.Window().isEmpty());
                EXPECT_FALSE(b.Window().isEmpty());
                EXPECT_TRUE(a.Running());
                EXPECT_TRUE(b.Running());
                EXPECT_EQ(VisibleMainWindows().size(), 2);
            }
            for (Timer* timer : {&a, &b}) {
                timer->Process().kill();
                timer->Process().waitForFinished(30000);
            }
            WaitFor([] { return VisibleMainWindows().isEmpty(); });
        }
    }
}

// What a settings file written only by saves holds: "MIN/MAX" (its min_min and
// max_min) when it is one save's ten values, each once; else what is wrong.
std::string SavedValues(const QByteArray& bytes) {
    static const QStringList keys = {"min_min",    "max_min",   "enabled_chime", "show_tray_pops", "start_hour",
                                     "start_min",  "end_hour",  "end_min",       "start_pm_check", "end_pm_check"};
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (lines.isEmpty() || lines.takeLast() != QString() || lines.isEmpty() ||
        lines.takeFirst() != QLatin1String("[settings]")) {
        return "not a saved file: " + bytes.toStdString();
    }
    QMap<QString, QString> values;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || values.contains(line.left(equals))) {
            return "a stray or repeated line: " + bytes.toStdString();
        }
        values.insert(line.left(equals), line.mid(equals + 1));
    }
    const bool tenValues =
        values.size() == keys.size() &&
        std::all_of(keys.begin(), keys.end(), [&](const QString& key) { return values.contains(key); });
    if (!tenValues) {
        return "not the ten values: " + bytes.toStdString();
    }
    return (values.value(QStringLiteral("min_min")) + QLatin1Char('/') + values.value(QStringLiteral("max_min")))
        .toStdString();
}

// Two timers started plainly in one folder both run, each with its window and
// tray icon, and share the folder's settings.ini: saves from both, as fast as
// their tray menus take them, and timers killed right after a change, leave
// one save's ten values whole every time, never a mix of the two.
TEST_F(ProgramInSession, TwoPlainStartsInOneFolderRunTwoTimersSharingItsSettings) {
    HostProcess watcher(HostProcess::Kind::StatusNotifierWatcher);
    ASSERT_TRUE(watcher.Start()) << watcher.Error().toStdString();
    const QString folder = Path(QStringLiteral("shared"));
    // Each timer saves its own interval with every change.
    const QStringList intervals[] = {{"-min_min", "3", "-max_min", "30"}, {"-min_min", "7", "-max_min", "70"}};
    const std::string whole[] = {"3/30", "7/70"};
    std::unique_ptr<Timer> timers[2];
    for (int t = 0; t < 2; ++t) {
        timers[t] = std::make_unique<Timer>(folder, m_environment);
        ASSERT_TRUE(timers[t]->Start(intervals[t]));
        EXPECT_FALSE(timers[t]->Window().isEmpty()) << "timer " << t << " shows no window";
    }
    EXPECT_EQ(VisibleMainWindows().size(), 2);
    SniProbe probe;
    ASSERT_TRUE(WaitFor([&] { return probe.Items().size() == 2; })) << "not two tray icons";
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/settings.ini")));

    // The Disable entry of each timer's tray menu: every click is a change,
    // saved with all ten values.
    QFile settings(folder + QStringLiteral("/settings.ini"));
    std::set<std::string> seen;
    const auto checkFile = [&] {
        if (!settings.open(QIODevice::ReadOnly)) {
            return;
        }
        const std::string values = SavedValues(settings.readAll());
        settings.close();
        seen.insert(values);
        EXPECT_TRUE(values == whole[0] || values == whole[1]) << values;
    };
    const auto itemOf = [&](int t) {
        for (const QString& item : probe.Items()) {
            QString service = item.section(QLatin1Char('/'), 0, 0);
            if (service.endsWith(QLatin1Char('@'))) {
                service.chop(1);
            }
            const QDBusReply<uint> owner = QDBusConnection::sessionBus().interface()->servicePid(service);
            if (owner.isValid() && owner.value() == timers[t]->Process().processId()) {
                return item;
            }
        }
        return QString();
    };
    const auto clickDisable = [&](int t) {
        const QString item = itemOf(t);
        const int disable = testdesktop::EntryWithLabel(probe.MenuLayout(item), QStringLiteral("Disable"));
        return !item.isEmpty() && disable >= 0 && probe.ClickMenuEntry(item, disable);
    };
    constexpr int kRounds = 3;
    constexpr int kClicks = 15;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        for (int click = 0; click < kClicks; ++click) {
            for (int t = 0; t < 2; ++t) {
                EXPECT_TRUE(clickDisable(t)) << "timer " << t << "'s menu did not answer";
                checkFile();
            }
        }
        // One of them is killed right after a change, its save maybe under way,
        // and started again.
        const int killed = round % 2;
        clickDisable(killed);
        timers[killed]->Process().kill();
        ASSERT_TRUE(timers[killed]->Process().waitForFinished(30000));
        checkFile();
        EXPECT_TRUE(timers[1 - killed]->Running());
        timers[killed] = std::make_unique<Timer>(folder, m_environment);
        ASSERT_TRUE(timers[killed]->Start(intervals[killed]));
        ASSERT_TRUE(WaitFor([&] { return !itemOf(killed).isEmpty(); })) << "the restarted timer shows no icon";
    }
    testdesktop::Settle(1000);
    checkFile();
    // Both timers' saves reached the file.
    EXPECT_EQ(seen.count(whole[0]) + seen.count(whole[1]), 2U) << "seen: " << seen.size();
}

TEST_F(ProgramInSession, HiddenStartHidesIntoATrayThatShowsTheIcon) {
    struct Lane {
        const char* name;
        HostProcess::Kind host;
        QStringList hostArguments;
    };
    const Lane lanes[] = {
        {"StatusNotifierItem", HostProcess::Kind::StatusNotifierWatcher, {}},
        // As a desktop's host that registers the item in its own time.
        {"StatusNotifierItem, registered late", HostProcess::Kind::StatusNotifierWatcher,
         {"--registration-delay", "1500"}},
        // Watchers name the item in the list each in their own way.
        {"StatusNotifierItem, listed as name@path", HostProcess::Kind::StatusNotifierWatcher,
         {"--list-items-as", "name@path"}},
        {"StatusNotifierItem, listed by its bus name", HostProcess::Kind::StatusNotifierWatcher,
         {"--list-items-as", "name"}},
        {"XEmbed", HostProcess::Kind::XEmbedTrayer, {}},
    };
    int round = 0;
    for (const Lane& lane : lanes) {
        SCOPED_TRACE(lane.name);
        HostProcess host(lane.host, lane.hostArguments);
        ASSERT_TRUE(host.Start()) << host.Error().toStdString();
        MapRecorder maps;
        ASSERT_TRUE(maps.Running());
        const QString folder = Path(QStringLiteral("hidden%1").arg(round++));
        Timer timer(folder, m_environment);
        ASSERT_TRUE(timer.Start({"--hidden"}));

        // The icon appears, and the start is over once the tray menu's default
        // is Maximize (a host that draws the menu shows it marked).
        if (lane.host == HostProcess::Kind::StatusNotifierWatcher) {
            SniProbe probe;
            QString item;
            ASSERT_TRUE(WaitFor([&] {
                item = probe.OnlyItem();
                return !item.isEmpty();
            })) << "no tray icon";
            EXPECT_TRUE(WaitFor([&] {
                for (const testdesktop::ExportedMenuEntry& entry : probe.MenuLayout(item, false)) {
                    if (entry.label.startsWith(QStringLiteral("\u2022")) &&
                        QString(entry.label).remove('&').endsWith(QLatin1String("Maximize"))) {
                        return true;
                    }
                }
                return false;
            })) << "Maximize never became the default";
        } else {
            ASSERT_TRUE(WaitFor([] {
                for (const QString& window : Lines(
                         RunTool(QStringLiteral("xdotool"), {"search", "--class", "velmora-timer"}).out)) {
                    if (XAncestorNames(window.toULongLong()).contains(QStringLiteral("panel"))) {
                        return true;
                    }
                }
                return false;
            })) << "no icon in the tray";
        }
        testdesktop::Settle(1000);  // lets a wrongly shown window reach the X server
        const QStringList mappedWhileHidden = maps.Mapped();
        EXPECT_EQ(VisibleMainWindowsOf(timer.Process().processId()), QStringList()) << "the window is on the screen";

        // It comes up from the tray (a second start from the menu entry asks for it, as the tray
        // menu's Maximize does), and that is the first time it is mapped.
        const ToolResult second = timer.RunAgain({"--single-instance"});
        EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
        const QString window = timer.Window();
        ASSERT_FALSE(window.isEmpty()) << "the window did not come up from the tray";
        EXPECT_FALSE(mappedWhileHidden.contains(window)) << "the window was mapped before it was asked for";

        timer.Process().terminate();
        EXPECT_TRUE(timer.Process().waitForFinished(30000));
    }
}

TEST_F(ProgramInSession, WithoutATrayShowingTheIconTheWindowStaysReachable) {
    WindowManager wm;
    ASSERT_TRUE(wm.Ready()) << "xfwm4 did not start";
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList watcherArguments;  // a StatusNotifierWatcher runs with these, if any
        bool stopWatcher;              // ... and goes while the program waits for it
        bool minimised;
    };
    const Case cases[] = {
        {"a normal start", {}, {}, false, false},
        {"hidden, no tray host", {"--hidden"}, {}, false, true},
        {"hidden, the host never registers the icon", {"--hidden"}, {"--registration-delay", "600000"}, false, true},
        {"hidden, the host goes before it registers the icon", {"--hidden"}, {"--registration-delay", "600000"},
         true, true},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<HostProcess> watcher;
        if (!c.watcherArguments.isEmpty()) {
            watcher = std::make_unique<HostProcess>(HostProcess::Kind::StatusNotifierWatcher, c.watcherArguments);
            ASSERT_TRUE(watcher->Start()) << watcher->Error().toStdString();
        }
        Timer timer(Path(QStringLiteral("reachable%1").arg(round++)), m_environment);
        ASSERT_TRUE(timer.Start(c.arguments));
        if (c.stopWatcher) {
            // Once the program offers its icon (its item answers on the bus), the host goes.
            ASSERT_TRUE(WaitFor([&] { return !ExportedItemsOf(timer.Process().processId()).isEmpty(); }))
                << "the program did not offer its icon";
            watcher->Stop();
        }
        QString window;
        ASSERT_TRUE(WaitFor([&] {
            const QStringList windows = AnyMainWindowsOf(timer.Process().processId());
            window = windows.size() == 1 ? windows.first() : QString();
            return !window.isEmpty() && (c.minimised ? Minimised(window) : ShownNormally(window));
        })) << "state: " << StateOf(window).wmState.toStdString() << (StateOf(window).netHidden ? " hidden" : "")
            << (StateOf(window).viewable ? " viewable" : "");

        if (c.minimised) {
            // A taskbar brings it back.
            RunTool(QStringLiteral("xdotool"), {"windowactivate", window});
            EXPECT_TRUE(WaitFor([&] { return ShownNormally(window); })) << "not restored";
        }
        timer.Process().terminate();
        EXPECT_TRUE(timer.Process().waitForFinished(30000));
    }
}

// A hidden start that ended minimised (no tray yet: a panel slow to start at
// login, or one that has not shown the icon within the start's patience) goes
// into the tray once the icon is shown, unless the user has opened or moved the
// window meanwhile.
TEST_F(ProgramInSession, AHiddenStartLeftMinimisedGoesIntoATrayThatShowsTheIconLater) {
    WindowManager wm;
    ASSERT_TRUE(wm.Ready()) << "xfwm4 did not start";
    enum class Meanwhile { Nothing, Opened, Moved };
    struct Case {
        const char* name;
        QStringList watcherArguments;  // empty: the watcher starts only after the window is minimised
        Meanwhile meanwhile;
        const char* after;  // "in the tray", "shown", "minimised"
    };
    const Case cases[] = {
        {"the panel starts after the program", {}, Meanwhile::Nothing, "in the tray"},
        {"the host shows the icon after the start's patience", {"--registration-delay", "12000"}, Meanwhile::Nothing,
         "in the tray"},
        {"opened from the taskbar before the panel started", {}, Meanwhile::Opened, "shown"},
        {"moved before the panel started", {}, Meanwhile::Moved, "minimised"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<HostProcess> watcher;
        const auto startWatcher = [&](const QStringList& arguments) {
            watcher = std::make_unique<HostProcess>(HostProcess::Kind::StatusNotifierWatcher, arguments);
            return watcher->Start();
        };
        if (!c.watcherArguments.isEmpty()) {
            ASSERT_TRUE(startWatcher(c.watcherArguments)) << watcher->Error().toStdString();
        }
        const QString folder = Path(QStringLiteral("late-tray%1").arg(round++));
        Timer timer(folder, m_environment);
        ASSERT_TRUE(timer.Start({"--hidden"}));
        QString window;
        ASSERT_TRUE(WaitFor([&] {
            const QStringList windows = AnyMainWindowsOf(timer.Process().processId());
            window = windows.size() == 1 ? windows.first() : QString();
            return !window.isEmpty() && Minimised(window);
        })) << "not minimised: " << Described(window).toStdString();

        switch (c.meanwhile) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::Opened:
                RunTool(QStringLiteral("xdotool"), {"windowactivate", window});
                ASSERT_TRUE(WaitFor([&] { return ShownNormally(window); })) << Described(window).toStdString();
                break;
            case Meanwhile::Moved: {
                const QString before = RunTool(QStringLiteral("xwininfo"), {"-id", window}).out;
                RunTool(QStringLiteral("xdotool"), {"windowmove", window, "40", "60"});
                ASSERT_TRUE(WaitFor([&] { return RunTool(QStringLiteral("xwininfo"), {"-id", window}).out != before; }))
                    << "the window manager did not move the window";
                break;
            }
        }
        if (c.watcherArguments.isEmpty()) {
            ASSERT_TRUE(startWatcher({})) << watcher->Error().toStdString();
        }
        SniProbe probe;
        ASSERT_TRUE(WaitFor([&] { return !probe.OnlyItem().isEmpty(); }, 60000)) << "the icon was never shown";

        if (std::string_view(c.after) == "in the tray") {
            EXPECT_TRUE(WaitFor([&] { return Withdrawn(window); })) << Described(window).toStdString();
            EXPECT_TRUE(WaitFor([&] { return MenuDefault(probe, probe.OnlyItem()) == QLatin1String("Maximize"); }));
            // It comes up from the tray, for a start from the menu entry.
            const ToolResult second =
                RunTool(QStringLiteral(VELMORA_TIMER_BINARY), {"--single-instance"}, m_environment, folder);
            EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
            EXPECT_TRUE(WaitFor([&] { return ShownNormally(window); })) << Described(window).toStdString();
        } else {
            testdesktop::Settle(1500);  // lets a wrong move into the tray reach the X server
            if (std::string_view(c.after) == "shown") {
                EXPECT_TRUE(ShownNormally(window)) << Described(window).toStdString();
            } else {
                EXPECT_TRUE(Minimised(window)) << Described(window).toStdString();
            }
        }
        timer.Process().terminate();
        EXPECT_TRUE(timer.Process().waitForFinished(30000));
    }
}

// The tray menu's default follows the window under a real window manager: with
// a host that has not shown the icon (the window minimises the ordinary way),
// minimising and restoring from the taskbar, from the window manager and from
// the icon's menu.
TEST_F(ProgramInSession, TheTrayMenuDefaultFollowsTheWindowInTheTaskbar) {
    WindowManager wm;
    ASSERT_TRUE(wm.Ready()) << "xfwm4 did not start";
    HostProcess watcher(HostProcess::Kind::StatusNotifierWatcher, {"--registration-delay", "600000"});
    ASSERT_TRUE(watcher.Start()) << watcher.Error().toStdString();
    Timer timer(Path(QStringLiteral("default")), m_environment);
    ASSERT_TRUE(timer.Start());
    const QString window = timer.Window();
    ASSERT_FALSE(window.isEmpty());
    QString item;
    ASSERT_TRUE(WaitFor([&] {
        const QStringList items = ExportedItemsOf(timer.Process().processId());
        item = items.size() == 1 ? items.first() : QString();
        return !item.isEmpty();
    })) << "the program did not offer its icon";
    SniProbe probe;
    const auto clickEntry = [&](const QString& label) {
        const int id = testdesktop::EntryWithLabel(probe.MenuLayout(item, false), label);
        return id >= 0 && probe.ClickMenuEntry(item, id);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool minimised;  // else shown
    };
    const Step steps[] = {
        {"started", [] {}, false},
        {"minimised by the window manager", [&] { RunTool(QStringLiteral("xdotool"), {"windowminimize", window}); },
         true},
        {"restored from the taskbar", [&] { RunTool(QStringLiteral("xdotool"), {"windowactivate", window}); }, false},
        {"the tray menu's Minimize", [&] { EXPECT_TRUE(clickEntry(QStringLiteral("Minimize"))); }, true},
        {"restored from the taskbar", [&] { RunTool(QStringLiteral("xdotool"), {"windowactivate", window}); }, false},
        {"the tray menu's Minimize", [&] { EXPECT_TRUE(clickEntry(QStringLiteral("Minimize"))); }, true},
        {"the tray menu's Maximize", [&] { EXPECT_TRUE(clickEntry(QStringLiteral("Maximize"))); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_TRUE(WaitFor([&] { return step.minimised ? Minimised(window) : ShownNormally(window); }))
            << Described(window).toStdString();
        const QLatin1String expected = step.minimised ? QLatin1String("Maximize") : QLatin1String("Minimize");
        EXPECT_TRUE(WaitFor([&] { return MenuDefault(probe, item) == expected; }))
            << "default: " << MenuDefault(probe, item).toStdString();
    }
    timer.Process().terminate();
    EXPECT_TRUE(timer.Process().waitForFinished(30000));
}

TEST_F(ProgramInSession, AnUnknownLongOptionIsACommandLineError) {
    Timer timer(Path(QStringLiteral("unknown")), m_environment);
    ASSERT_TRUE(timer.Start({"--frobnicate"}));
    EXPECT_TRUE(WaitFor([] {
        return !Lines(RunTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Command Line Error$"})
                          .out)
                    .isEmpty();
    }));
}

}  // namespace
}  // namespace velmora
