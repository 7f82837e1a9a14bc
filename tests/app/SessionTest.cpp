// The real program in a headless desktop session (run through
// headless-desktop.sh): "Start at Login" in the window menu and the autostart
// entry run as the session runs it, a hidden start, one timer per settings
// folder, and how the desktop knows the program (window class, notifications);
// a hidden start with a tray host that answers at once, late or never, and
// under a window manager without any tray.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string_view>

#include "tests/desktop/HostProcess.h"
#include "tests/desktop/NotifyRecorder.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"
#include "tests/desktop/XWindowProbe.h"

namespace velmora {
namespace {

using testdesktop::HostProcess;
using testdesktop::NotifyRecorder;
using testdesktop::RecordedNotify;
using testdesktop::SniProbe;
using testdesktop::WaitFor;
using testdesktop::XAncestorNames;

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a command to its end.
ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                   const QString& folder = QString()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty()) {
        process.setWorkingDirectory(folder);
    }
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList Lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// The visible main windows ("Velmora Timer") of a process.
QStringList MainWindowsOf(qint64 pid) {
    return Lines(RunTool(QStringLiteral("xdotool"), {"search", "--all", "--onlyvisible", "--pid", QString::number(pid),
                                                     "--name", "^Velmora Timer$"})
                     .out);
}
QStringList AllMainWindows() {
    return Lines(RunTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Velmora Timer$"}).out);
}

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

// xfwm4 as the desktop's window manager, for as long as the object lives.
class WindowManager {
public:
    WindowManager() {
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("xfwm4"), {"--compositor=off", "--sm-client-disable"});
    }
    ~WindowManager() {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // It manages the screen (it has announced itself on the root window).
    bool Ready() {
        return m_process.waitForStarted(30000) && WaitFor([] {
                   return RunTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                       .out.contains(QLatin1String("window id"));
               });
    }

private:
    QProcess m_process;
};

// How the window manager holds a window: "Normal" or "Iconic" (ICCCM WM_STATE),
// whether it is marked hidden (_NET_WM_STATE_HIDDEN, minimised for pagers and
// taskbars) and whether it is on the screen.
struct ManagedState {
    QString wmState;
    bool netHidden = false;
    bool viewable = false;
};
ManagedState StateOf(const QString& window) {
    const QString props = RunTool(QStringLiteral("xprop"), {"-id", window, "WM_STATE", "_NET_WM_STATE"}).out;
    static const QRegularExpression state(QStringLiteral("window state: (\\w+)"));
    ManagedState managed;
    managed.wmState = state.match(props).captured(1);
    managed.netHidden = props.contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
    managed.viewable =
        RunTool(QStringLiteral("xwininfo"), {"-id", window}).out.contains(QLatin1String("Map State: IsViewable"));
    return managed;
}
bool Minimised(const QString& window) {
    const ManagedState s = StateOf(window);
    return s.wmState == QLatin1String("Iconic") && s.netHidden && !s.viewable;
}
bool ShownNormally(const QString& window) {
    const ManagedState s = StateOf(window);
    return s.wmState == QLatin1String("Normal") && !s.netHidden && s.viewable;
}
// Taken off the screen and out of the taskbar: hidden in the tray.
bool Withdrawn(const QString& window) {
    const ManagedState s = StateOf(window);
    return s.wmState != QLatin1String("Normal") && s.wmState != QLatin1String("Iconic") && !s.viewable;
}
QString Described(const QString& window) {
    const ManagedState s = StateOf(window);
    return s.wmState + (s.netHidden ? QStringLiteral(" hidden") : QString()) +
           (s.viewable ? QStringLiteral(" viewable") : QString());
}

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
class Timer {
public:
    Timer(QString folder, QProcessEnvironment environment)
        : m_folder(std::move(folder)), m_environment(std::move(environment)) {}
    ~Timer() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Start(const QStringList& arguments = {}) {
        m_process.setProcessEnvironment(m_environment);
        m_process.setWorkingDirectory(m_folder);
        m_process.start(QStringLiteral(VELMORA_TIMER_BINARY), arguments);
        return m_process.waitForStarted(30000);
    }
    // Its one visible main window, once there is one; empty otherwise.
    QString Window() const {
        QString window;
        WaitFor([&] {
            const QStringList windows = MainWindowsOf(m_process.processId());
            window = windows.size() == 1 ? windows.first() : QString();
            return !window.isEmpty();
        });
        return window;
    }
    bool Running() const { return m_process.state() != QProcess::NotRunning; }
    QProcess& Process() { return m_process; }

private:
    QString m_folder;
    QProcessEnvironment m_environment;
    QProcess m_process;
};

class ProgramInSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "app_session_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    void SetUp() override {
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "run inside headless-desktop.sh";
        ASSERT_TRUE(m_root.isValid());
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        m_environment.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
    }

    // A folder under the test's own root, made when missing.
    QString Path(const QString& name) const {
        const QString path = m_root.filePath(name);
        QDir().mkpath(path);
        return QFileInfo(path).canonicalFilePath();
    }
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
               static_cast<int>(AllMainWindows().size());
    }

    static std::unique_ptr<QApplication> s_app;
    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
};
std::unique_ptr<QApplication> ProgramInSession::s_app;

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
    EXPECT_EQ(AllMainWindows(), QStringList()) << "a hidden start showed its window";

    // A second start in that folder brings the window back from the tray.
    const QString userFolder = Path(QStringLiteral("config/velmora-timer"));
    const ToolResult second = RunTool(QStringLiteral(VELMORA_TIMER_BINARY), {}, m_environment, userFolder);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(Lines(second.err).size(), 1) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains(userFolder)) << second.err.toStdString();
    EXPECT_TRUE(WaitFor([] { return AllMainWindows().size() == 1; }))
        << "the hidden window did not come back: " << AllMainWindows().join(' ').toStdString();

    // Exit from the tray menu.
    for (const testdesktop::ExportedMenuEntry& menuEntry : probe.MenuLayout(item)) {
        if (menuEntry.label.endsWith(QLatin1String("Exit"))) {
            EXPECT_TRUE(probe.ClickMenuEntry(item, menuEntry.id));
        }
    }
    EXPECT_TRUE(WaitFor([&] { return probe.Items().isEmpty(); }));
}

TEST_F(ProgramInSession, OneTimerPerFolder) {
    const QString first = Path(QStringLiteral("first"));
    Timer timer(first, m_environment);
    ASSERT_TRUE(timer.Start());
    const QString window = timer.Window();
    ASSERT_FALSE(window.isEmpty());

    // Another folder, another timer; its window opens above the first one's.
    Timer other(Path(QStringLiteral("other")), m_environment);
    ASSERT_TRUE(other.Start());
    const QString otherWindow = other.Window();
    ASSERT_FALSE(otherWindow.isEmpty());
    ASSERT_GT(StackingOrder().indexOf(otherWindow), StackingOrder().indexOf(window));

    // A second start in the first folder: one line, status 0, the first window
    // to the front, nothing applied or listed.
    struct Case {
        QStringList arguments;
        bool mentionsParameters;
    };
    const Case cases[] = {{{}, false}, {{"-min_min", "5"}, true}, {{"--hidden"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        if (StackingOrder().indexOf(window) > StackingOrder().indexOf(otherWindow)) {
            RunTool(QStringLiteral("xdotool"), {"windowraise", otherWindow});
            ASSERT_TRUE(WaitFor([&] { return StackingOrder().indexOf(otherWindow) > StackingOrder().indexOf(window); }));
        }
        const ToolResult second = RunTool(QStringLiteral(VELMORA_TIMER_BINARY), c.arguments, m_environment, first);
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_EQ(second.out, QString());
        ASSERT_EQ(Lines(second.err).size(), 1) << second.err.toStdString();
        EXPECT_TRUE(second.err.contains(first)) << second.err.toStdString();
        EXPECT_EQ(second.err.contains(QLatin1String("-min_min 5")), c.mentionsParameters) << second.err.toStdString();
        EXPECT_TRUE(WaitFor([&] { return StackingOrder().indexOf(window) > StackingOrder().indexOf(otherWindow); }))
            << "the first window did not come to the front";
    }
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(other.Running());
    EXPECT_FALSE(QFile::exists(first + QStringLiteral("/settings.ini")));

    // A timer killed outright does not keep the next one from starting, and
    // leaves nothing in its folder.
    timer.Process().kill();
    ASSERT_TRUE(timer.Process().waitForFinished(30000));
    Timer next(first, m_environment);
    ASSERT_TRUE(next.Start());
    EXPECT_FALSE(next.Window().isEmpty());
    testdesktop::Settle(1000);
    EXPECT_TRUE(next.Running());
    EXPECT_EQ(QDir(first).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(ProgramInSession, TwoStartsAtTheSameInstantGiveOneTimer) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const QString folder = Path(QStringLiteral("race%1").arg(round));
        Timer a(folder, m_environment);
        Timer b(folder, m_environment);
        ASSERT_TRUE(a.Start());
        ASSERT_TRUE(b.Start());
        ASSERT_TRUE(WaitFor([&] { return !a.Running() || !b.Running(); }, 60000)) << "both kept running";
        Timer& ended = a.Running() ? b : a;
        Timer& running = a.Running() ? a : b;
        EXPECT_EQ(ended.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(ended.Process().exitCode(), 0);
        EXPECT_FALSE(running.Window().isEmpty());
        EXPECT_EQ(AllMainWindows().size(), 1);
        running.Process().kill();
        running.Process().waitForFinished(30000);
        WaitFor([] { return AllMainWindows().isEmpty(); });
    }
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
        EXPECT_EQ(MainWindowsOf(timer.Process().processId()), QStringList()) << "the window is on the screen";

        // It comes up from the tray (a second start asks for it, as the tray menu's Maximize does),
        // and that is the first time it is mapped.
        const ToolResult second = RunTool(QStringLiteral(VELMORA_TIMER_BINARY), {}, m_environment, folder);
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
            // It comes up from the tray.
            const ToolResult second = RunTool(QStringLiteral(VELMORA_TIMER_BINARY), {}, m_environment, folder);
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
