// The real program while the desktop's servers come and go (run through
// headless-desktop.sh without a notification server: this test starts its own
// sound server and notification daemons). The chimes come from the fixed
// sequence of the unseeded generator: with 0 to 1 minutes, 41, 45 and 51
// seconds apart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "tests/desktop/HostProcess.h"
#include "tests/desktop/ProgramInFolder.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/WaitFor.h"
#include "tests/sound/MonitorRecorder.h"
#include "tests/sound/PulseServer.h"
#include "tests/sound/Subprocess.h"

namespace velmora {
namespace {

using testdesktop::HostProcess;
using testdesktop::NoonTimeZone;
using testdesktop::SniProbe;
using testdesktop::WaitFor;

constexpr int kChimeWaitMs = 90000;  // the longest gap of the sequence, with room to spare
constexpr double kWindow = 0.05;
constexpr double kAudible = 0.005;

// A dunst of our own, with an empty configuration.
class Dunst {
public:
    explicit Dunst(const QString& folder) {
        QFile(folder + "/dunstrc").open(QIODevice::WriteOnly);
        m_process.start(QStringLiteral("dunst"), {"-config", folder + "/dunstrc"});
    }
    ~Dunst() { Kill(); }
    bool Serving() {
        return m_process.state() == QProcess::Running &&
               QDBusConnection::sessionBus().interface()->isServiceRegistered(
                   QStringLiteral("org.freedesktop.Notifications"));
    }
    void Kill() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    // Notifications it has received: waiting, on the screen and in its history.
    static int Received() {
        int total = 0;
        for (const char* which : {"waiting", "displayed", "history"}) {
            QProcess count;
            count.start(QStringLiteral("dunstctl"), {"count", which});
            count.waitForFinished(10000);
            total += QString::fromLatin1(count.readAllStandardOutput()).trimmed().toInt();
        }
        return total;
    }

private:
    QProcess m_process;
};

// "Next Chime in 00:00:41. ..." as seconds; -1 for any other text.
int CountdownSeconds(const QString& tip) {
    static const QRegularExpression countdown(QStringLiteral("^Next Chime in (\\d\\d):(\\d\\d):(\\d\\d)\\."));
    const QRegularExpressionMatch match = countdown.match(tip);
    return match.hasMatch() ? match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 +
                                  match.captured(3).toInt()
                            : -1;
}

class ServerRestarts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "app_restart_tests";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }
    void TearDown() override {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(10000);
        }
    }

    // Follows the countdown through the tray item until a chime has passed (the
    // countdown starts again from a larger value); the longest answer of the
    // program meanwhile goes to `longestAnswerMs`.
    bool WaitForAChime(SniProbe& probe, const QString& item, qint64& longestAnswerMs) {
        QElapsedTimer clock;
        clock.start();
        int previous = -1;
        while (clock.elapsed() < kChimeWaitMs) {
            const qint64 asked = clock.elapsed();
            const int seconds = CountdownSeconds(probe.ToolTipTitle(item));
            longestAnswerMs = std::max(longestAnswerMs, clock.elapsed() - asked);
            if (previous >= 0 && seconds > previous) {
                return true;
            }
            if (seconds >= 0) {
                previous = seconds;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(100);
        }
        return false;
    }

    static bool HeardSince(const test::MonitorRecorder& recorder, std::size_t mark) {
        const std::vector<double> levels = recorder.WindowLevels(kWindow);
        return std::any_of(levels.begin() + static_cast<std::ptrdiff_t>(std::min(mark, levels.size())), levels.end(),
                           [](double level) { return level > kAudible; });
    }

    static std::unique_ptr<QApplication> s_app;
    QTemporaryDir m_dir;
    QProcess m_program;
};
std::unique_ptr<QApplication> ServerRestarts::s_app;

TEST_F(ServerRestarts, ChimesCarryOnWithoutTheServersAndReachThemAgainAfterTheyRestart) {
    ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "run inside headless-desktop.sh";
    ASSERT_TRUE(m_dir.isValid());
    test::PulseServer sound;
    ASSERT_TRUE(sound.Ready()) << sound.Log();
    ASSERT_TRUE(test::RunQuietly({"sox", "-n", "-t", "wav", "-r", "16000", "-c", "1", "-b", "16",
                                  m_dir.filePath("Chime_Sound").toStdString(), "synth", "0.8", "sine", "880",
                                  "vol", "0.5"}));
    HostProcess watcher(HostProcess::Kind::StatusNotifierWatcher);
    ASSERT_TRUE(watcher.Start()) << watcher.Error().toStdString();
    auto notifications = std::make_unique<Dunst>(m_dir.path());
    ASSERT_TRUE(WaitFor([&] { return notifications->Serving(); }));
    auto recorder = std::make_unique<test::MonitorRecorder>(sound.Address(), test::PulseServer::kMonitor,
                                                            m_dir.filePath("before.raw").toStdString());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), NoonTimeZone());
    environment.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(sound.Address()));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    m_program.setProcessEnvironment(environment);
    m_program.setWorkingDirectory(m_dir.path());
    m_program.start(QStringLiteral(VELMORA_TIMER_BINARY), {"-min_min", "0", "-max_min", "1"});
    ASSERT_TRUE(m_program.waitForStarted(30000));
    SniProbe probe;
    QString item;
    ASSERT_TRUE(WaitFor([&] {
        item = probe.OnlyItem();
        return !item.isEmpty() && CountdownSeconds(probe.ToolTipTitle(item)) >= 0;
    }));

    // 1. Both servers run: the chime is heard and its balloon shown.
    qint64 longestAnswer = 0;
    ASSERT_TRUE(WaitForAChime(probe, item, longestAnswer));
    EXPECT_TRUE(WaitFor([&] { return HeardSince(*recorder, 0); })) << "the first chime was not heard";
    EXPECT_TRUE(WaitFor([] { return Dunst::Received() >= 2; })) << "the start-up and chime balloons";

    // 2. Neither runs: the next chime passes silently, the countdown goes on.
    recorder.reset();
    sound.Kill();
    notifications->Kill();
    ASSERT_TRUE(WaitFor([] {
        return !QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.Notifications"));
    }));
    qint64 longestWithout = 0;
    EXPECT_TRUE(WaitForAChime(probe, item, longestWithout)) << "no chime without the servers";
    ASSERT_EQ(m_program.state(), QProcess::Running);

    // 3. The sound server is back at its address, and another notification
    // daemon has started: the next chime is heard there and shown by it.
    ASSERT_TRUE(sound.Restart()) << sound.Log();
    notifications = std::make_unique<Dunst>(m_dir.path());
    ASSERT_TRUE(WaitFor([&] { return notifications->Serving(); }));
    recorder = std::make_unique<test::MonitorRecorder>(sound.Address(), test::PulseServer::kMonitor,
                                                       m_dir.filePath("after.raw").toStdString());
    ASSERT_TRUE(WaitFor([&] { return recorder->Seconds() > 0.3; }));
    const std::size_t mark = recorder->WindowLevels(kWindow).size();
    qint64 longestAfter = 0;
    ASSERT_TRUE(WaitForAChime(probe, item, longestAfter));
    EXPECT_TRUE(WaitFor([&] { return HeardSince(*recorder, mark); })) << "the chime after the restart was not heard";
    EXPECT_TRUE(WaitFor([] { return Dunst::Received() >= 1; })) << "the balloon did not reach the new daemon";
    std::printf("longest tray answer: %lld ms with the servers, %lld ms without, %lld ms after their restart\n",
                static_cast<long long>(longestAnswer), static_cast<long long>(longestWithout),
                static_cast<long long>(longestAfter));
    EXPECT_EQ(m_program.state(), QProcess::Running);
}

}  // namespace
}  // namespace velmora
