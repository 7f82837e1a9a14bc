// The real program on a headless desktop (run through headless-desktop.sh with
// a sound server): a StatusNotifierItem tray, notifications, the chime heard on
// the null sink, the exported menu's commands and Exit. And a short look at the
// XEmbed tray.
#include <sys/file.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "tests/desktop/HostProcess.h"
#include "tests/desktop/NotifyRecorder.h"
#include "tests/desktop/ProgramInFolder.h"
#include "tests/desktop/ProgramInFolderTest.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/SoundPeak.h"
#include "tests/desktop/WaitFor.h"
#include "tests/desktop/XWindowProbe.h"

namespace velmora {
namespace {

using testdesktop::HostProcess;
using testdesktop::NoonTimeZone;
using testdesktop::NotifyRecorder;
using testdesktop::RecordedNotify;
using testdesktop::RunTool;
using testdesktop::SniProbe;
using testdesktop::VisibleMainWindows;
using testdesktop::WaitFor;

// Runs a command to its end; its standard output.
QString Output(const QString& program, const QStringList& arguments) { return RunTool(program, arguments).out; }

using testdesktop::Peak;

class ProgramOnDesktop : public testdesktop::ProgramInFolderTest<> {
protected:
    void SetUp() override {
        ProgramInFolderTest::SetUp();
        m_environment.insert(QStringLiteral("TZ"), NoonTimeZone());
        m_folder = Path(QStringLiteral("timer"));
    }

    void StartProgram(const QStringList& arguments) {
        m_program = std::make_unique<testdesktop::ProgramInFolder>(QStringList{QStringLiteral(VELMORA_TIMER_BINARY)},
                                                                   m_folder, m_environment);
        ASSERT_TRUE(m_program->Start(arguments));
    }
    QProcess& Program() { return m_program->Process(); }
    QString FilePath(const QString& name) const { return m_folder + QLatin1Char('/') + name; }
    QString SettingsText() const {
        QFile file(FilePath(QStringLiteral("settings.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString m_folder;
    std::unique_ptr<testdesktop::ProgramInFolder> m_program;
};

TEST_F(ProgramOnDesktop, ChimesAndObeysTheStatusNotifierMenu) {
    ASSERT_FALSE(qgetenv("PULSE_SERVER").isEmpty()) << "run with headless-desktop.sh --sound";
    ASSERT_EQ(QProcess::execute(QStringLiteral("sox"), {"-n", "-t", "wav", "-r", "16000", "-c", "1", "-b", "16",
                                                        FilePath("Chime_Sound"), "synth", "0.8", "sine", "880", "vol",
                                                        "0.5"}),
              0);
    HostProcess watcher(HostProcess::Kind::StatusNotifierWatcher);
    ASSERT_TRUE(watcher.Start()) << watcher.Error().toStdString();
    NotifyRecorder notes;
    ASSERT_TRUE(notes.Start());
    QProcess recorder;
    recorder.start(QStringLiteral("parec"), {"--device=velmora_null.monitor", "--raw", "--format=s16le",
                                             "--rate=16000", "--channels=1"});
    ASSERT_TRUE(recorder.waitForStarted(10000));

    StartProgram({"-min_min", "0", "-max_min", "1"});

    // The accepted command line, on standard output.
    QByteArray listing;
    WaitFor([&] {
        listing += Program().readAllStandardOutput();
        return listing.count('\n') >= 2;
    });
    EXPECT_EQ(listing.toStdString(), "-min_min => 0\n-max_min => 1\n");

    // The window and the tray item.
    EXPECT_TRUE(WaitFor([] { return VisibleMainWindows().size() == 1; }));
    SniProbe probe;
    QString item;
    ASSERT_TRUE(WaitFor([&] {
        item = probe.OnlyItem();
        return !item.isEmpty();
    }));

    // The start-up balloon.
    ASSERT_TRUE(WaitFor([&] { return notes.Find(QStringLiteral("Velmora Timer")).has_value(); }));
    const RecordedNotify first = *notes.Find(QStringLiteral("Velmora Timer"));
    EXPECT_EQ(first.body, "Right click For Options");
    EXPECT_EQ(first.appIcon, "dialog-warning");
    EXPECT_EQ(first.expireTimeout, 20000);

    // The tooltip counts down.
    const QRegularExpression tip(QStringLiteral("^Next Chime in 00:0[01]:[0-5][0-9]\\. Right-Click For Options$"));
    QString firstTip;
    ASSERT_TRUE(WaitFor([&] {
        firstTip = probe.ToolTipTitle(item);
        return tip.match(firstTip).hasMatch();
    })) << firstTip.toStdString();
    QString laterTip;
    EXPECT_TRUE(WaitFor([&] {
        laterTip = probe.ToolTipTitle(item);
        return laterTip != firstTip && tip.match(laterTip).hasMatch();
    }, 5000)) << laterTip.toStdString();

    // Within about a minute: the chime, seen and heard.
    ASSERT_TRUE(WaitFor([&] { return notes.Find(QStringLiteral("Velmora Chime")).has_value(); }, 70000));
    // The recorder hands its data over in blocks: wait for the chime to arrive in it.
    QByteArray sound;
    EXPECT_TRUE(WaitFor([&] {
        sound += recorder.readAllStandardOutput();
        return Peak(sound) > 3000;
    })) << "no chime on the null sink in " << sound.size() << " bytes";
    recorder.terminate();
    recorder.waitForFinished(10000);

    // The exported menu's commands, found by label (the default item's label
    // carries a marker in front).
    const auto click = [&](const QString& label) {
        const int id = testdesktop::EntryWithLabel(probe.MenuLayout(item), label);
        return id >= 0 && probe.ClickMenuEntry(item, id);
    };
    EXPECT_EQ(SettingsText(), "");  // nothing saved so far
    ASSERT_TRUE(click("Disable"));
    EXPECT_TRUE(WaitFor([&] { return SettingsText().contains("enabled_chime=0"); })) << SettingsText().toStdString();
    ASSERT_TRUE(click("Disable"));
    EXPECT_TRUE(WaitFor([&] { return SettingsText().contains("enabled_chime=1"); })) << SettingsText().toStdString();

    ASSERT_TRUE(click("Minimize"));
    EXPECT_TRUE(WaitFor([] { return VisibleMainWindows().isEmpty(); }));
    testdesktop::Settle(1500);
    EXPECT_EQ(Program().state(), QProcess::Running) << "hiding into the tray ended the program";
    ASSERT_TRUE(click("Maximize"));
    EXPECT_TRUE(WaitFor([] { return VisibleMainWindows().size() == 1; }));

    // Exit: status 0, and the item leaves the watcher.
    ASSERT_TRUE(click("Exit"));
    ASSERT_TRUE(Program().waitForFinished(30000));
    EXPECT_EQ(Program().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Program().exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return probe.Items().isEmpty(); }));
    EXPECT_EQ(QString::fromLocal8Bit(Program().readAllStandardError()).count("ERROR: AddressSanitizer"), 0);
}

// "Next Chime in 01:02:03. ..." as seconds; -1 for any other text.
int CountdownSeconds(const QString& tip) {
    static const QRegularExpression countdown(QStringLiteral("^Next Chime in (\\d\\d):(\\d\\d):(\\d\\d)\\."));
    const QRegularExpressionMatch match = countdown.match(tip);
    if (!match.hasMatch()) {
        return -1;
    }
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
}

// Another program keeps settings.ini.lock for five seconds while the user types
// into the minimum box: the countdown goes on every second, and the value is in
// the file as soon as the lock is let go.
TEST_F(ProgramOnDesktop, TypingWhileAnotherProgramHoldsTheLockNeitherFreezesNorLosesTheChange) {
    HostProcess watcher(HostProcess::Kind::StatusNotifierWatcher);
    ASSERT_TRUE(watcher.Start()) << watcher.Error().toStdString();
    StartProgram({"-min_min", "3", "-max_min", "9000"});
    QStringList windows;
    ASSERT_TRUE(WaitFor([&] {
        windows = VisibleMainWindows();
        return windows.size() == 1;
    }));
    SniProbe probe;
    QString item;
    ASSERT_TRUE(WaitFor([&] {
        item = probe.OnlyItem();
        return !item.isEmpty() && CountdownSeconds(probe.ToolTipTitle(item)) >= 0;
    }));

    // The test is the other program: it takes the lock itself, so the moment it
    // lets go is known exactly (a child's end is only seen at the next event loop
    // pass, by which time the program may rightly have saved).
    QFile holder(FilePath(QStringLiteral("settings.ini.lock")));
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0) << "the program held the lock before any change";
    QElapsedTimer clock;
    clock.start();
    // The minimum box has the focus: "3" becomes "305", one save per keystroke.
    Output(QStringLiteral("xdotool"), {"key", "--window", windows.first(), "End", "0", "5"});
    const qint64 typed = clock.elapsed();

    // Watch the countdown through the tray item (answered by the program's
    // user-interface thread) until a second after the lock is let go.
    struct Sample {
        qint64 at;
        qint64 answeredIn;
        int seconds;
    };
    std::vector<Sample> samples;
    qint64 released = -1;
    qint64 savedAt = -1;
    const auto saved = [&] {
        if (savedAt < 0 && SettingsText().contains(QStringLiteral("min_min=305\r\n"))) {
            savedAt = clock.elapsed();
        }
        return savedAt >= 0;
    };
    while (released < 0 || clock.elapsed() < released + 1000) {
        const qint64 asked = clock.elapsed();
        const int seconds = CountdownSeconds(probe.ToolTipTitle(item));
        samples.push_back({asked, clock.elapsed() - asked, seconds});
        if (released < 0) {
            EXPECT_FALSE(saved()) << "written while the lock was held";
            if (clock.elapsed() >= 5000) {
                ASSERT_EQ(::flock(holder.handle(), LOCK_UN), 0);
                released = clock.elapsed();
            }
        } else {
            saved();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(50);
        if (clock.elapsed() > 60000) {
            break;
        }
    }
    EXPECT_TRUE(WaitFor(saved)) << SettingsText().toStdString();

    // From a second after the typing to the end: every second's value shows,
    // one after the other (the draw at each keystroke restarts the countdown).
    qint64 longestAnswer = 0;
    qint64 longestStill = 0;
    int previous = -1;
    qint64 previousAt = 0;
    int lost = 0;
    for (const Sample& sample : samples) {
        longestAnswer = std::max(longestAnswer, sample.answeredIn);
        if (sample.at < typed + 1000 || sample.seconds < 0) {
            continue;
        }
        if (previous >= 0 && sample.seconds != previous) {
            lost += previous - sample.seconds - 1;
            longestStill = std::max(longestStill, sample.at - previousAt);
        }
        if (sample.seconds != previous) {
            previous = sample.seconds;
            previousAt = sample.at;
        }
    }
    std::printf("lock held %lld ms: longest tray answer %lld ms, longest countdown step %lld ms, "
                "value in the file %lld ms after the lock was let go\n",
                static_cast<long long>(released), static_cast<long long>(longestAnswer),
                static_cast<long long>(longestStill), static_cast<long long>(savedAt - released));
    // A save that waited for the lock on the user-interface thread would freeze the
    // window for the whole five seconds; a loaded machine may still delay a single
    // tick, so one skipped second is not taken for a freeze.
    EXPECT_LE(lost, 1) << "countdown seconds skipped while the lock was held";
    EXPECT_LT(longestAnswer, 2500) << "the window stopped answering while the lock was held";
    EXPECT_LT(savedAt - released, 1000) << "the change reached the file late after the lock was let go";
    EXPECT_EQ(Program().state(), QProcess::Running);
}

// Minimize from the window menu, as the user picks it: a right-click on the
// dialog's background, then the entry's mnemonic.
void PickWindowMenuMinimize(const QString& window) {
    Output(QStringLiteral("xdotool"), {"mousemove", "--window", window, "4", "4", "click", "3"});
    testdesktop::Settle(500);
    Output(QStringLiteral("xdotool"), {"key", "n"});
}

TEST_F(ProgramOnDesktop, NeverLosesItsWindowWhateverTheTrayHostDoes) {
    struct Lane {
        const char* name;
        std::optional<HostProcess::Kind> host;
    };
    const Lane lanes[] = {
        {"no tray host", std::nullopt},
        {"StatusNotifierItem", HostProcess::Kind::StatusNotifierWatcher},
        {"XEmbed", HostProcess::Kind::XEmbedTrayer},
    };
    for (const Lane& lane : lanes) {
        SCOPED_TRACE(lane.name);
        std::unique_ptr<HostProcess> host;
        if (lane.host) {
            host = std::make_unique<HostProcess>(*lane.host);
            ASSERT_TRUE(host->Start()) << host->Error().toStdString();
        }
        StartProgram({});
        ASSERT_TRUE(WaitFor([] { return VisibleMainWindows().size() == 1; }));
        testdesktop::Settle(1500);  // the icon reaches the host, if there is one
        PickWindowMenuMinimize(VisibleMainWindows().first());
        if (!host) {
            // Nothing could bring a hidden window back: it stays a window of the desktop.
            testdesktop::Settle(1500);
            EXPECT_EQ(VisibleMainWindows().size(), 1);
        } else {
            ASSERT_TRUE(WaitFor([] { return VisibleMainWindows().isEmpty(); })) << "not hidden into the tray";
            // The host goes: the window comes back by itself.
            host->Stop();
            EXPECT_TRUE(WaitFor([] { return VisibleMainWindows().size() == 1; })) << "the window was lost";
            // A host comes again: the icon returns to it and hiding works again.
            ASSERT_TRUE(host->Start()) << host->Error().toStdString();
            testdesktop::Settle(1500);
            PickWindowMenuMinimize(VisibleMainWindows().first());
            EXPECT_TRUE(WaitFor([] { return VisibleMainWindows().isEmpty(); })) << "not hidden after the host came back";
        }
        EXPECT_EQ(Program().state(), QProcess::Running);
        Program().terminate();
        Program().waitForFinished(30000);
        EXPECT_EQ(QString::fromLocal8Bit(Program().readAllStandardError()).count("ERROR: AddressSanitizer"), 0);
    }
}

TEST_F(ProgramOnDesktop, EmbedsItsIconInAnXEmbedTray) {
    HostProcess trayer(HostProcess::Kind::XEmbedTrayer);
    ASSERT_TRUE(trayer.Start()) << trayer.Error().toStdString();
    StartProgram({});
    const auto embedded = [] {
        const QStringList windows =
            Output(QStringLiteral("xdotool"), {"search", "--class", "velmora-timer"}).split('\n', Qt::SkipEmptyParts);
        for (const QString& window : windows) {
            if (testdesktop::XAncestorNames(window.toULongLong()).contains(QStringLiteral("panel"))) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(WaitFor(embedded));
    EXPECT_TRUE(WaitFor([] { return VisibleMainWindows().size() == 1; }));
    // Closing the window ends the program, with the icon gone from the tray.
    const QStringList windows = VisibleMainWindows();
    ASSERT_EQ(windows.size(), 1);
    Output(QStringLiteral("xdotool"), {"key", "--window", windows.first(), "Escape"});
    ASSERT_TRUE(Program().waitForFinished(30000));
    EXPECT_EQ(Program().exitCode(), 0);
    EXPECT_FALSE(embedded());
}

}  // namespace
}  // namespace velmora
