// The real program while the desktop's services hang: the StatusNotifierWatcher
// and the notification server are stopped (SIGSTOP) and let go again (SIGCONT)
// under it, as a panel that is stuck or swapping would be. The program must keep
// ticking and answering, never lose its window, and catch up when they come
// back. Runs inside headless-desktop.sh (display, session bus, dunst); the test
// starts the tray host and xfwm4 itself.
#include <signal.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "tests/desktop/DunstCount.h"
#include "tests/desktop/HostProcess.h"
#include "tests/desktop/ProgramInFolderTest.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"
#include "tests/desktop/WindowManager.h"

namespace velmora {
namespace {

using testdesktop::DunstShows;
using testdesktop::EntryWithLabel;
using testdesktop::HostProcess;
using testdesktop::ProgramInFolder;
using testdesktop::RunTool;
using testdesktop::Settle;
using testdesktop::SniProbe;
using testdesktop::StateOf;
using testdesktop::WaitFor;
using testdesktop::WindowManager;
using testdesktop::Withdrawn;

// A desktop service stopped as a hung process is (SIGSTOP), for as long as the
// object lives or until Resume(); found as the owner of its bus name.
class StoppedService {
public:
    explicit StoppedService(const QString& busName) {
        const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(busName);
        if (pid.isValid() && pid.value() > 0 && ::kill(static_cast<pid_t>(pid.value()), SIGSTOP) == 0) {
            m_pid = static_cast<pid_t>(pid.value());
        }
    }
    ~StoppedService() { Resume(); }
    StoppedService(const StoppedService&) = delete;
    StoppedService& operator=(const StoppedService&) = delete;

    bool Stopped() const { return m_pid != 0; }
    void Resume() {
        if (m_pid != 0) {
            ::kill(m_pid, SIGCONT);
            m_pid = 0;
        }
    }

private:
    pid_t m_pid = 0;
};

const QString kWatcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kNotificationsName = QStringLiteral("org.freedesktop.Notifications");

class ProgramWithHungDesktop : public testdesktop::ProgramInFolderTest<> {
protected:
    void SetUp() override {
        ProgramInFolderTest::SetUp();
        ASSERT_TRUE(m_watcher.Start()) << m_watcher.Error().toStdString();
        ASSERT_TRUE(m_windowManager.Ready()) << "xfwm4 did not start";
    }
    void TearDown() override { m_program.reset(); }

    // The program, started afresh in the test's folder; no chime falls due during a test.
    void StartProgram() {
        m_environment.insert(QStringLiteral("TZ"), testdesktop::NoonTimeZone());
        m_program = std::make_unique<ProgramInFolder>(QStringList{QStringLiteral(VELMORA_TIMER_BINARY)},
                                                      Path(QStringLiteral("timer")), m_environment);
        ASSERT_TRUE(m_program->Start({"-min_min", "300", "-max_min", "400"}));
        m_started.start();
    }
    QProcess& Process() { return m_program->Process(); }
    QString Settings() const {
        QFile file(QDir(m_program->Folder()).filePath(QStringLiteral("settings.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The program's item at the watcher, once listed.
    QString Item() {
        QString item;
        WaitFor([&] {
            item = m_probe.OnlyItem();
            return !item.isEmpty();
        });
        return item;
    }
    bool ClickMenu(const QString& item, const QString& label) {
        const int id = EntryWithLabel(m_probe.MenuLayout(item), label);
        return id >= 0 && m_probe.ClickMenuEntry(item, id);
    }

    // Asks the item for its tooltip, as a tray host does, for `ms`: the longest
    // answer time, and how many different tooltips it gave (it counts down
    // once a second).
    struct Answers {
        qint64 slowestMs = 0;
        int tooltips = 0;
    };
    Answers AskTheItemFor(const QString& item, int ms) {
        Answers answers;
        QSet<QString> seen;
        QElapsedTimer overall;
        overall.start();
        while (overall.elapsed() < ms) {
            QElapsedTimer one;
            one.start();
            const QString tip = m_probe.ToolTipTitle(item);
            answers.slowestMs = std::max(answers.slowestMs, one.elapsed());
            seen.insert(tip);
            Settle(200);
        }
        answers.tooltips = static_cast<int>(seen.size());
        return answers;
    }

    HostProcess m_watcher{HostProcess::Kind::StatusNotifierWatcher};
    WindowManager m_windowManager;
    std::unique_ptr<ProgramInFolder> m_program;
    QElapsedTimer m_started;
    SniProbe m_probe;
};

TEST_F(ProgramWithHungDesktop, AStoppedTrayWatcherFreezesNothingAndMinimizeFallsBackToTheTaskbar) {
    StartProgram();
    const QString window = m_program->Window();
    ASSERT_FALSE(window.isEmpty());
    const QString item = Item();
    ASSERT_FALSE(item.isEmpty());

    StoppedService watcher(kWatcherName);
    ASSERT_TRUE(watcher.Stopped());
    // Minimize asks the watcher whether it shows the icon; it cannot say.
    ASSERT_TRUE(ClickMenu(item, QStringLiteral("Minimize")));
    const Answers answers = AskTheItemFor(item, 4000);
    std::printf("watcher stopped: slowest tooltip answer %lld ms, %d tooltips in 4 s\n",
                static_cast<long long>(answers.slowestMs), answers.tooltips);
    EXPECT_LT(answers.slowestMs, 2000) << "the program stopped answering its tray host";
    EXPECT_GE(answers.tooltips, 3) << "the countdown stopped";
    // Undecided, the window is minimised the ordinary way: in the taskbar, not
    // hidden into a tray that may not show the icon.
    EXPECT_TRUE(WaitFor([&] { return StateOf(window).wmState == QLatin1String("Iconic"); }))
        << "the window is " << StateOf(window).wmState.toStdString();

    // Back, the watcher is heard again: Minimize hides into the tray.
    watcher.Resume();
    ASSERT_TRUE(ClickMenu(item, QStringLiteral("Maximize")));
    ASSERT_TRUE(WaitFor([&] { return StateOf(window).viewable; }));
    ASSERT_TRUE(ClickMenu(item, QStringLiteral("Minimize")));
    EXPECT_TRUE(WaitFor([&] { return Withdrawn(window); }))
        << "the window is " << StateOf(window).wmState.toStdString();
}

TEST_F(ProgramWithHungDesktop, WithBothServicesStoppedAtStartTheWindowComesAtOnceAndAllCatchesUp) {
    StoppedService watcher(kWatcherName);
    StoppedService notifications(kNotificationsName);
    ASSERT_TRUE(watcher.Stopped());
    ASSERT_TRUE(notifications.Stopped());
    StartProgram();
    const QString window = m_program->Window();
    ASSERT_FALSE(window.isEmpty());
    const qint64 mappedMs = m_started.elapsed();
    std::printf("both stopped: window on the screen %lld ms after the start\n", static_cast<long long>(mappedMs));
    EXPECT_LT(mappedMs, 15000) << "the window waited on the stopped services";

    // The dialog takes what is typed while nothing answers the program.
    QElapsedTimer typed;
    typed.start();
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {"windowactivate", "--sync", window, "type", "7"}), 0);
    EXPECT_TRUE(WaitFor([&] { return Settings().contains(QLatin1String("min_min=3007")); }))
        << "the typed digit did not reach the settings";
    std::printf("both stopped: a typed digit saved after %lld ms\n", static_cast<long long>(typed.elapsed()));

    // They come back: the icon reaches the tray and the first balloon the screen.
    watcher.Resume();
    notifications.Resume();
    EXPECT_FALSE(Item().isEmpty()) << "the icon never reached the tray";
    EXPECT_TRUE(WaitFor([] { return DunstShows() >= 1; })) << "the start-up balloon never showed";
}

TEST_F(ProgramWithHungDesktop, TheBalloonEndsWithTheProgram) {
    enum class End { ExitFromTheTray, EscapeInTheWindow };
    enum class Server { Running, SlowToAnswerTheBalloon, StoppedThroughout };
    struct Case {
        const char* name;
        End end;
        Server server;
    };
    const Case cases[] = {
        {"Exit from the tray menu", End::ExitFromTheTray, Server::Running},
        {"Escape in the window", End::EscapeInTheWindow, Server::Running},
        // The balloon is still unanswered when the program ends: the server
        // answers it a moment later, within the program's patience.
        {"Exit while the server has not answered the balloon yet", End::ExitFromTheTray,
         Server::SlowToAnswerTheBalloon},
        {"Exit while the server hangs", End::ExitFromTheTray, Server::StoppedThroughout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoppedService notifications(c.server != Server::Running ? kNotificationsName : QString());
        StartProgram();
        const QString window = m_program->Window();
        const QString item = Item();
        ASSERT_FALSE(item.isEmpty());
        if (c.server == Server::Running) {
            ASSERT_TRUE(WaitFor([] { return DunstShows() == 1; })) << "no start-up balloon";
        }

        QElapsedTimer ending;
        ending.start();
        if (c.end == End::ExitFromTheTray) {
            ASSERT_TRUE(ClickMenu(item, QStringLiteral("Exit")));
        } else {
            ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                        {"windowactivate", "--sync", window, "key", "Escape"}),
                      0);
        }
        if (c.server == Server::SlowToAnswerTheBalloon) {
            Settle(300);
            notifications.Resume();
        }
        ASSERT_TRUE(Process().waitForFinished(20000));
        std::printf("%s: ended %lld ms after the request\n", c.name, static_cast<long long>(ending.elapsed()));
        EXPECT_EQ(Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Process().exitCode(), 0);
        EXPECT_LT(ending.elapsed(), 10000) << "the end waited on the notification server";
        notifications.Resume();
        if (c.server != Server::StoppedThroughout) {
            EXPECT_TRUE(WaitFor([] { return DunstShows() == 0; }, 5000)) << "the balloon outlived the program";
        } else {
            // What a hung server does with a balloon it has not answered is its own affair.
            Settle(500);
            QProcess::execute(QStringLiteral("dunstctl"), {"close-all"});
        }
    }
}

}  // namespace
}  // namespace velmora
