// The watchers of a locked screen and of do-not-disturb, in a headless
// desktop: screen lockers as stand-ins of their D-Bus interfaces, and for
// do-not-disturb the real dunst, xfconfd and GSettings over dconf, each started
// by the test on the private session bus (and Plasma's notification server and
// GNOME Shell's bus name as stand-ins).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QSet>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/quiet/DoNotDisturbWatch.h"
#include "platform/quiet/ScreenLockWatch.h"
#include "tests/desktop/DaemonProcess.h"
#include "tests/desktop/FlagServiceStandIn.h"
#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {
namespace {

// Settings written here (GSettings, xfconf) go to this desktop's scratch
// folder, never to the user's: set before GLib looks at the environment.
const bool kPrivateSettings = [] {
    // This initialiser runs before main(), so the variables are in place before any test creates
    // its application object or starts a daemon. Without a desktop folder it changes nothing and
    // yields false, which QuietTest::SetUp() reports as a failure.
    const QByteArray desktop = qgetenv("VELMORA_DESKTOP_DIR");
    if (!desktop.isEmpty()) {
        const QString home = QString::fromLocal8Bit(desktop) + QStringLiteral("/quiet-home");
        QDir().mkpath(home + QStringLiteral("/.config"));
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("GSETTINGS_BACKEND", "dconf");
    }
    return !desktop.isEmpty();
}();

// Gives each suite one QCoreApplication, made before its first test and destroyed after its last.
// The fixtures below derive from it and call its SetUp() first.
class QuietTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these have to outlive the call.
        static int argc = 1;
        static char name[] = "quiet_desktop_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    void SetUp() override { ASSERT_TRUE(kPrivateSettings) << "runs inside headless-desktop.sh"; }

    static std::unique_ptr<QCoreApplication> s_app;
};
std::unique_ptr<QCoreApplication> QuietTest::s_app;

// ---- the screen lock

struct LockerCase {
    // Also becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and no name twice.
    const char* name;
    FlagServiceStandIn::Shape shape;
};

// ScreenIsLockedWhileAnyLockerSaysSoAndWithoutASystemBus picks entries 0 and 2 by index, so a new
// case belongs at the end, or those indexes must change too.
const LockerCase kLockers[] = {
    {"FreedesktopScreenSaver",
     {FlagServiceStandIn::Kind::ScreenSaver, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
      "org.freedesktop.ScreenSaver", {}, false}},
    {"FreedesktopScreenSaverAtItsShortPath",
     {FlagServiceStandIn::Kind::ScreenSaver, "org.freedesktop.ScreenSaver", "/ScreenSaver",
      "org.freedesktop.ScreenSaver", {}, false}},
    {"GnomeScreenSaver",
     {FlagServiceStandIn::Kind::ScreenSaver, "org.gnome.ScreenSaver", "/org/gnome/ScreenSaver",
      "org.gnome.ScreenSaver", {}, false}},
    {"LogindLockedHint",
     {FlagServiceStandIn::Kind::Properties, "org.freedesktop.login1", "/org/freedesktop/login1/session/_3",
      "org.freedesktop.login1.Session", "LockedHint", true}},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; otherwise a
// failure would show the struct's raw bytes.
void PrintTo(const LockerCase& c, std::ostream* os) { *os << c.name; }

// Watch() is left to each test, because whether the locker or the watch comes first is what the
// tests vary. Each changed signal is added to m_told, so a test can check the order and number of
// signals as well as the current state.
class ScreenLock : public QuietTest, public testing::WithParamInterface<LockerCase> {
protected:
    // logind lives on the system bus: here a second connection to the
    // private bus stands in for it.
    void SetUp() override {
        QuietTest::SetUp();
        // The separate name makes Qt open a new connection instead of handing out the one behind
        // sessionBus(). The pointer lets the member stay empty until here, since QDBusConnection
        // has no default constructor.
        m_system = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("as-system-bus")));
        ASSERT_TRUE(m_system->isConnected());
    }
    void TearDown() override {
        // The watch goes before the connection it was given. The name is released last: Qt closes
        // the connection only when no handle is left, and connectToBus() would return a connection
        // still open under that name to the next test.
        m_watch.reset();
        m_system.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("as-system-bus"));
    }

    void Watch() {
        m_watch = std::make_unique<ScreenLockWatch>(QDBusConnection::sessionBus(), *m_system);
        QObject::connect(m_watch.get(), &ScreenLockWatch::changed,
                         [this](bool locked) { m_told.push_back(locked); });
    }
    bool WaitLocked(bool locked) {
        // State and last signal must both agree. An empty m_told does not pass even if Locked()
        // already matches, so a screen locked from the start has to be announced after Watch() has
        // connected the signal.
        return WaitFor([&] { return m_watch->Locked() == locked && !m_told.empty() && m_told.back() == locked; });
    }

    std::unique_ptr<QDBusConnection> m_system;
    std::unique_ptr<ScreenLockWatch> m_watch;
    std::vector<bool> m_told;
};

TEST_P(ScreenLock, FollowsALockerThatStartsAfterTheWatch) {
    Watch();
    FlagServiceStandIn locker(GetParam().shape);
    ASSERT_TRUE(locker.Start(false));
    // Gives the watch time to find the new, unlocked locker. There is no change to wait for here,
    // so only a fixed pause can show that none comes.
    Settle(200);
    EXPECT_FALSE(m_watch->Locked());
    locker.Set(true);
    ASSERT_TRUE(WaitLocked(true));
    locker.Set(false);
    ASSERT_TRUE(WaitLocked(false));
    // Comparing the whole list also proves that the arrival of an unlocked locker was not
    // announced, and that neither change was told twice.
    EXPECT_EQ(m_told, (std::vector<bool>{true, false}));
}

TEST_P(ScreenLock, ReadsALockedScreenAtStartAndForgetsALockerThatLeaves) {
    FlagServiceStandIn locker(GetParam().shape);
    ASSERT_TRUE(locker.Start(true));
    Watch();
    ASSERT_TRUE(WaitLocked(true));
    locker.Stop();
    ASSERT_TRUE(WaitLocked(false));
    // A locker that comes back (restarted, already locked) is read afresh.
    FlagServiceStandIn again(GetParam().shape);
    ASSERT_TRUE(again.Start(true));
    ASSERT_TRUE(WaitLocked(true));
}

INSTANTIATE_TEST_SUITE_P(Lockers, ScreenLock, testing::ValuesIn(kLockers),
                         [](const testing::TestParamInfo<LockerCase>& p) { return p.param.name; });

TEST_F(QuietTest, ScreenIsLockedWhileAnyLockerSaysSoAndWithoutASystemBus) {
    FlagServiceStandIn freedesktop(kLockers[0].shape);
    FlagServiceStandIn gnome(kLockers[2].shape);
    ASSERT_TRUE(freedesktop.Start(false));
    ASSERT_TRUE(gnome.Start(true));
    // A handle for a name that was never connected is a disconnected one. The watch must still
    // follow the session bus lockers with it.
    ScreenLockWatch watch(QDBusConnection::sessionBus(), QDBusConnection(QStringLiteral("no system bus")));
    ASSERT_TRUE(WaitFor([&] { return watch.Locked(); }));
    // The second locker is locked before the first is unlocked, so at least one says locked
    // throughout. Since Locked() is already true, waiting for it would pass at once; the pause
    // lets both changes arrive before the check.
    freedesktop.Set(true);
    gnome.Set(false);
    Settle(200);
    EXPECT_TRUE(watch.Locked()) << "one locker still says locked";
    freedesktop.Set(false);
    ASSERT_TRUE(WaitFor([&] { return !watch.Locked(); }));
}

// ---- do not disturb

// GNOME Shell as far as do-not-disturb cares: the bus name org.gnome.Shell,
// owned by a connection of its own.
class GnomeShellStandIn {
public:
    GnomeShellStandIn() = default;
    GnomeShellStandIn(const GnomeShellStandIn&) = delete;
    GnomeShellStandIn& operator=(const GnomeShellStandIn&) = delete;
    ~GnomeShellStandIn() { Stop(); }

    bool Start() {
        // Drops a connection left from an earlier Start(), so that the name is claimed on a fresh
        // one.
        Stop();
        // Set before the attempt, so that Stop() also releases the connection name when connecting
        // or registering fails.
        m_running = true;
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection);
        return bus.isConnected() &&
               bus.interface()->registerService(QStringLiteral("org.gnome.Shell"),
                                                QDBusConnectionInterface::DontQueueService,
                                                QDBusConnectionInterface::DontAllowReplacement) ==
                   QDBusConnectionInterface::ServiceRegistered;
    }
    // Leaves the bus; the name goes with the connection.
    void Stop() {
        if (m_running) {
            QDBusConnection::disconnectFromBus(kConnection);
            m_running = false;
        }
    }

private:
    // Shared by all instances, so only one may run at a time: a second would use the same
    // connection, and stopping either would take the bus name from both.
    inline static const QString kConnection = QStringLiteral("gnome-shell-stand-in");
    bool m_running = false;
};

// The opposite sense of do-not-disturb: banners off means that it is on, which is why the Gnome
// case below passes !on.
bool SetShowBanners(bool show) {
    return RunTool("gsettings", {"set", "org.gnome.desktop.notifications", "show-banners", show ? "true" : "false"});
}

// The service that carries out dconf's writes. The tests start it before their first
// SetShowBanners().
std::unique_ptr<DaemonProcess> Dconf() {
    return std::make_unique<DaemonProcess>("/usr/libexec/dconf-service", QStringList{}, "ca.desrt.dconf");
}

// One source of do-not-disturb: what serves it, and how the user turns it on
// and off there.
struct DndCase {
    const char* name;
    QString source;  // as DoNotDisturbWatch::Sources() names it
    std::function<std::unique_ptr<DaemonProcess>()> daemon;  // null: the stand-in serves
    std::function<bool(bool on)> set;
    bool gnomeShell = false;  // GNOME Shell runs: GNOME's setting counts
};

// An empty configuration: dunst's defaults.
QString Dunstrc() {
    // Opening for writing only truncates the file, so it is empty even if an earlier call left
    // one. The folder variable is known to be set, since SetUp() has already checked
    // kPrivateSettings.
    const QString path = qEnvironmentVariable("VELMORA_DESKTOP_DIR") + QStringLiteral("/quiet-dunstrc");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

// One instance for the whole program, so that the captureless lambda in kDndCases, the fixture and
// the tests reach the same server. It outlives every test, so whoever starts it has to stop it. It
// takes the same bus name as dunst, so the two cannot serve at the same time.
FlagServiceStandIn& PlasmaServer() {
    static FlagServiceStandIn server({FlagServiceStandIn::Kind::Properties, "org.freedesktop.Notifications",
                                      "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                      "Inhibited", false});
    return server;
}

std::unique_ptr<DaemonProcess> Dunst() {
    return std::make_unique<DaemonProcess>("dunst", QStringList{"-config", Dunstrc()}, "org.freedesktop.Notifications");
}

// Building the table starts nothing: the functions are first called from SetUp(), once the private
// environment is known to be there.
const DndCase kDndCases[] = {
    {"Dunst", "dunst", Dunst,
     [](bool on) { return RunTool("dunstctl", {"set-paused", on ? "true" : "false"}); }},
    {"Xfce", "xfce",
     [] {
         return std::make_unique<DaemonProcess>(QStringLiteral(VELMORA_XFCONFD), QStringList{},
                                                "org.xfce.Xfconf");
     },
     [](bool on) {
         // With -n and -t the property is created when the configuration does not have it yet; a
         // plain -s only changes an existing one.
         return RunTool("xfconf-query", {"-c", "xfce4-notifyd", "-p", "/do-not-disturb", "-n", "-t", "bool", "-s",
                                         on ? "true" : "false"});
     }},
    {"Gnome", "gnome", Dconf, [](bool on) { return SetShowBanners(!on); }, true},
    {"Plasma", "plasma", nullptr,
     [](bool on) {
         // Set inside this process with no tool to run, so there is no failure to report.
         PlasmaServer().Set(on);
         return true;
     }},
};

void PrintTo(const DndCase& c, std::ostream* os) { *os << c.name; }

// Brings up one source for each case, switched off, and leaves the moment of Watch() to the test.
// The case's set() then acts as the user, while m_told records what the watch announces.
class DoNotDisturb : public QuietTest, public testing::WithParamInterface<DndCase> {
protected:
    void SetUp() override {
        QuietTest::SetUp();
        if (GetParam().daemon) {
            m_daemon = GetParam().daemon();
            ASSERT_TRUE(m_daemon->Start()) << m_daemon->Error().toStdString();
        } else {
            ASSERT_TRUE(PlasmaServer().Start(false));
        }
        if (GetParam().gnomeShell) {
            ASSERT_TRUE(m_shell.Start());
        }
        // Settings written to the scratch home outlast a test, so the source is put into a known
        // state before any watch reads it.
        ASSERT_TRUE(GetParam().set(false));
    }
    void TearDown() override {
        // The watch goes first, so switching the source off is not recorded as one more change.
        // The setting is written back while its daemon still runs. The Plasma case has no daemon
        // and keeps nothing on disk, so stopping its server is enough.
        m_watch.reset();
        if (m_daemon) {
            GetParam().set(false);
        }
        m_daemon.reset();
        PlasmaServer().Stop();
        m_shell.Stop();
    }

    void Watch() {
        m_watch = std::make_unique<DoNotDisturbWatch>(QDBusConnection::sessionBus());
        QObject::connect(m_watch.get(), &DoNotDisturbWatch::changed, [this](bool on) { m_told.push_back(on); });
    }
    bool WaitActive(bool on) {
        // Unlike WaitLocked(), this accepts an empty m_told: a source that was on beforehand may
        // be known before the signal is connected. Once something has been told, the last value
        // must match.
        return WaitFor([&] { return m_watch->Active() == on && (m_told.empty() || m_told.back() == on); });
    }
    // The sources answering: this case's own only. GNOME's setting, which
    // this machine has installed and which is read from its file even
    // without dconf's service, is not one where GNOME Shell does not run.
    bool WaitSources() {
        // Compared as sets, so the order of the sources does not matter, but an additional one
        // fails the wait.
        QSet<QString> expected{GetParam().source};
        return WaitFor([&] {
            const QStringList sources = m_watch->Sources();
            return QSet<QString>(sources.cbegin(), sources.cend()) == expected;
        });
    }

    std::unique_ptr<DaemonProcess> m_daemon;
    GnomeShellStandIn m_shell;
    std::unique_ptr<DoNotDisturbWatch> m_watch;
    std::vector<bool> m_told;
};

TEST_P(DoNotDisturb, FollowsTheUserTurningItOnAndOff) {
    Watch();
    // Waiting for the source first makes set(true) a change that the watch follows, not a state it
    // finds when the source appears.
    ASSERT_TRUE(WaitSources()) << m_watch->Sources().join(',').toStdString();
    EXPECT_FALSE(m_watch->Active());
    ASSERT_TRUE(GetParam().set(true));
    ASSERT_TRUE(WaitActive(true));
    ASSERT_TRUE(GetParam().set(false));
    ASSERT_TRUE(WaitActive(false));
    EXPECT_EQ(m_told, (std::vector<bool>{true, false}));
}

TEST_P(DoNotDisturb, ReadsItTurnedOnBeforeTheWatchStarted) {
    ASSERT_TRUE(GetParam().set(true));
    Watch();
    ASSERT_TRUE(WaitActive(true));
    EXPECT_TRUE(m_watch->Sources().contains(GetParam().source));
}

INSTANTIATE_TEST_SUITE_P(Sources, DoNotDisturb, testing::ValuesIn(kDndCases),
                         [](const testing::TestParamInfo<DndCase>& p) { return p.param.name; });

TEST_F(QuietTest, DoNotDisturbOfARestartedDaemonIsReadAfresh) {
    auto dunst = Dunst();
    ASSERT_TRUE(dunst->Start()) << dunst->Error().toStdString();
    DoNotDisturbWatch watch(QDBusConnection::sessionBus());
    ASSERT_TRUE(WaitFor([&] { return watch.Sources().contains(QStringLiteral("dunst")); }));
    ASSERT_TRUE(RunTool("dunstctl", {"set-paused", "true"}));
    ASSERT_TRUE(WaitFor([&] { return watch.Active(); }));
    dunst->Stop();
    // Dunst was still paused when stopped, so the off has to come from its disappearance. The wait
    // also matters for the next step, which claims the same bus name.
    ASSERT_TRUE(WaitFor([&] { return !watch.Active() && !watch.Sources().contains(QStringLiteral("dunst")); }));
    // Another notification server takes the name: a paused Plasma one.
    ASSERT_TRUE(PlasmaServer().Start(true));
    ASSERT_TRUE(WaitFor([&] { return watch.Active(); }));
    EXPECT_FALSE(watch.Sources().contains(QStringLiteral("dunst"))) << "Plasma's server has no pause of dunst's";
    PlasmaServer().Stop();
    ASSERT_TRUE(WaitFor([&] { return !watch.Active(); }));
}

TEST_F(QuietTest, DoNotDisturbWhileAnySourceSaysSo) {
    auto dconf = Dconf();
    ASSERT_TRUE(dconf->Start()) << dconf->Error().toStdString();
    GnomeShellStandIn shell;
    ASSERT_TRUE(shell.Start());
    auto dunst = Dunst();
    ASSERT_TRUE(dunst->Start()) << dunst->Error().toStdString();
    const auto banners = SetShowBanners;
    ASSERT_TRUE(banners(false));
    DoNotDisturbWatch watch(QDBusConnection::sessionBus());
    // At this point only GNOME's setting is on; dunst is listed but not paused.
    ASSERT_TRUE(WaitFor([&] { return watch.Active() && watch.Sources().contains(QStringLiteral("dunst")); }));
    // Dunst is paused before the banners come back, so one source says on throughout. Active() is
    // true already, hence the fixed pause before the check instead of a wait.
    ASSERT_TRUE(RunTool("dunstctl", {"set-paused", "true"}));
    ASSERT_TRUE(banners(true));
    Settle(300);
    EXPECT_TRUE(watch.Active()) << "dunst is still paused";
    ASSERT_TRUE(RunTool("dunstctl", {"set-paused", "false"}));
    ASSERT_TRUE(WaitFor([&] { return !watch.Active(); }));
    ASSERT_TRUE(banners(true));
}

// GNOME's show-banners off counts only while GNOME Shell is on the bus: one
// left behind by an earlier GNOME session says nothing on another desktop.
// Each case: whether the shell runs when the watch starts, then the shell
// coming and going.
struct ShellCase {
    const char* name;
    std::vector<bool> shellRuns;  // the first when the watch starts
};

const ShellCase kShellCases[] = {
    {"ShellStartsAfterTheWatchAndLeaves", {false, true, false}},
    {"ShellRunsAtStartLeavesAndComesBack", {true, false, true}},
};

void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.name; }

// Keeps show-banners off for the whole test, so that GNOME Shell's presence is the only thing that
// changes.
class GnomeBannersOff : public QuietTest, public testing::WithParamInterface<ShellCase> {
protected:
    void SetUp() override {
        QuietTest::SetUp();
        m_dconf = Dconf();
        ASSERT_TRUE(m_dconf->Start()) << m_dconf->Error().toStdString();
        ASSERT_TRUE(SetShowBanners(false));
    }
    void TearDown() override {
        // The setting is stored in the scratch home, where later tests would find it still off. It
        // is restored while dconf's service is running.
        SetShowBanners(true);
        m_dconf.reset();
    }

    std::unique_ptr<DaemonProcess> m_dconf;
};

TEST_P(GnomeBannersOff, AreDoNotDisturbOnlyWhileGnomeShellRuns) {
    GnomeShellStandIn shell;
    const std::vector<bool>& steps = GetParam().shellRuns;
    if (steps.front()) {
        ASSERT_TRUE(shell.Start());
    }
    DoNotDisturbWatch watch(QDBusConnection::sessionBus());
    std::vector<bool> told;
    QObject::connect(&watch, &DoNotDisturbWatch::changed, [&](bool on) { told.push_back(on); });
    // Both conditions look at the source list too: GNOME's setting has to be the only source while
    // the shell runs, and must not be listed at all while it does not.
    const auto dnd = [&] { return watch.Active() && watch.Sources() == QStringList{QStringLiteral("gnome")}; };
    const auto quiet = [&] { return !watch.Active() && watch.Sources().isEmpty(); };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i << ", GNOME Shell " << (steps[i] ? "runs" : "does not run"));
        if (i > 0) {
            if (steps[i]) {
                ASSERT_TRUE(shell.Start());
            } else {
                shell.Stop();
            }
        }
        if (steps[i]) {
            ASSERT_TRUE(WaitFor(dnd)) << watch.Sources().join(',').toStdString();
        } else if (i == 0) {
            // Nothing to wait for: the watch must simply never say it.
            Settle(500);
            EXPECT_TRUE(quiet()) << watch.Sources().join(',').toStdString();
        } else {
            ASSERT_TRUE(WaitFor(quiet)) << watch.Sources().join(',').toStdString();
        }
    }
    std::vector<bool> expected;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The first step counts only if the shell runs, since the watch starts from off; later
        // ones count when they differ from the step before. So {false, true, false} expects {true,
        // false}, and {true, false, true} expects all three.
        if (i == 0 ? steps[i] : steps[i] != steps[i - 1]) {
            expected.push_back(steps[i]);
        }
    }
    EXPECT_EQ(told, expected) << "each change told once";
}

INSTANTIATE_TEST_SUITE_P(Sources, GnomeBannersOff, testing::ValuesIn(kShellCases),
                         [](const testing::TestParamInfo<ShellCase>& p) { return p.param.name; });

}  // namespace
}  // namespace velmora::testdesktop
