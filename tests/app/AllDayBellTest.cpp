// The real program as an all-day bell in a headless desktop (run through
// headless-desktop.sh --sound): paused from the tray menu a panel reads over
// StatusNotifierItem and from a second start in the same folder, a pause kept
// across a restart, and the chimes that pass silently while the desktop is in
// do not disturb (the session's dunst), locked (a screen saver on the bus) or
// showing a full-screen window (xfwm4). Settings of 0 to 1 minute all day make a
// chime come within a minute, so a window of a little more than that in which
// none comes shows that one was held back; each case also lets one come.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "tests/desktop/FlagServiceStandIn.h"
#include "tests/desktop/HostProcess.h"
#include "tests/desktop/NotifyRecorder.h"
#include "tests/desktop/ProgramInFolder.h"
#include "tests/desktop/ProgramInFolderTest.h"
#include "tests/desktop/SniProbe.h"
#include "tests/desktop/SoundPeak.h"
#include "tests/desktop/WaitFor.h"
#include "tests/desktop/WindowManager.h"

namespace velmora {
namespace {

using testdesktop::ExportedMenuEntry;
using testdesktop::FlagServiceStandIn;
using testdesktop::HostProcess;
using testdesktop::Lines;
using testdesktop::NoonTimeZone;
using testdesktop::NotifyRecorder;
using testdesktop::RunTool;
using testdesktop::SniProbe;
using testdesktop::ToolResult;
using testdesktop::WaitFor;

// Long enough for a chime of a 0 to 1 minute draw to have come, on a slow machine too.
constexpr int kChimeWindowMs = 70000;
// Long enough for a chime that certainly falls due to come and be written down.
constexpr int kChimeDeadlineMs = 100000;

// One line of chimes.csv.
struct RecordLine {
    QDateTime time;
    QString outcome;
    QString reason;
};

using testdesktop::Peak;

// A label as a person reads it: without mnemonics and the default's mark.
QString Plain(QString label) {
    label.remove(QRegularExpression(QStringLiteral("^\\x{2022} "))).remove(QLatin1Char('&')).remove(QLatin1Char('_'));
    return label.replace(QChar(0x202f), QLatin1Char(' '));
}

// What the null sink plays from now on, as its monitor records it.
class SinkRecorder {
public:
    bool Start() {
        m_parec.start(QStringLiteral("parec"), {"--device=velmora_null.monitor", "--raw", "--format=s16le",
                                               "--rate=16000", "--channels=1"});
        return m_parec.waitForStarted(10000);
    }
    ~SinkRecorder() {
        m_parec.terminate();
        m_parec.waitForFinished(10000);
    }
    // The loudest sample since the last Forget().
    int Peak() {
        m_sound += m_parec.readAllStandardOutput();
        return testdesktop::Peak(m_sound);
    }
    void Forget() {
        m_parec.readAllStandardOutput();
        m_sound.clear();
    }

private:
    QProcess m_parec;
    QByteArray m_sound;
};

// A timer in a folder of its own whose settings chime all day, 0 to 1 minute
// apart, with a balloon; with a StatusNotifierWatcher as the tray host and
// every Notify call on the bus recorded.
class AllDayBell : public testdesktop::ProgramInFolderTest<> {
protected:
    void SetUp() override {
        ProgramInFolderTest::SetUp();
        ASSERT_FALSE(qgetenv("PULSE_SERVER").isEmpty()) << "run with headless-desktop.sh --sound";
        m_timeZone = NoonTimeZone();
        m_environment.insert(QStringLiteral("TZ"), m_timeZone);
        m_folder = Path(QStringLiteral("timer"));
        ASSERT_TRUE(m_watcher.Start()) << m_watcher.Error().toStdString();
        ASSERT_TRUE(m_notes.Start());
    }

    void WriteSettings(const QStringList& extra, const QString& minMin = QStringLiteral("0"),
                       const QString& maxMin = QStringLiteral("1")) {
        QStringList lines{"[settings]",    "min_min=" + minMin, "max_min=" + maxMin, "show_tray_pops=1",
                          "start_hour=12", "start_min=00",      "end_hour=12",       "end_min=00",
                          "start_pm_check=0", "end_pm_check=0"};
        if (!extra.join('\n').contains(QStringLiteral("enabled_chime"))) {
            lines << QStringLiteral("enabled_chime=0");
        }
        lines << extra;
        QFile file(FilePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    void MakeChimeSound() {
        ASSERT_EQ(QProcess::execute(QStringLiteral("sox"), {"-n", "-t", "wav", "-r", "16000", "-c", "1", "-b", "16",
                                                            FilePath("Chime_Sound"), "synth", "0.8", "sine", "880",
                                                            "vol", "0.5"}),
                  0);
    }

    // Starts the timer and waits for its tray item.
    void StartTimer() {
        m_timer = std::make_unique<testdesktop::ProgramInFolder>(QStringList{QStringLiteral(VELMORA_TIMER_BINARY)},
                                                                 m_folder, m_environment);
        ASSERT_TRUE(m_timer->Start());
        m_item.clear();
        ASSERT_TRUE(WaitFor([&] {
            m_item = m_probe.OnlyItem();
            return !m_item.isEmpty();
        })) << "no tray item";
    }
    ToolResult RunAgain(const QStringList& arguments) const {
        return RunTool(QStringLiteral(VELMORA_TIMER_BINARY), arguments, m_environment, m_folder);
    }

    QString FilePath(const QString& name) const { return m_folder + QLatin1Char('/') + name; }
    QString Read(const QString& name) const {
        QFile file(FilePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // paused_until in settings.ini; nullopt when the key is missing.
    std::optional<qint64> PausedUntil() const {
        static const QRegularExpression key(QStringLiteral("(?m)^paused_until=(\\d+)\\r?$"));
        const auto match = key.match(Read(QStringLiteral("settings.ini")));
        return match.hasMatch() ? std::optional<qint64>(match.captured(1).toLongLong()) : std::nullopt;
    }

    // The record's lines, each checked as it is read: the header first, then
    // lines of a local time with its offset (the timer's time zone), an outcome
    // and a reason, in the order of their times.
    std::vector<RecordLine> Record() {
        const QStringList lines = Lines(Read(QStringLiteral("chimes.csv")));
        std::vector<RecordLine> record;
        if (lines.isEmpty()) {
            return record;
        }
        EXPECT_EQ(lines.front().trimmed(), "time,what happened,why");
        static const QRegularExpression shape(QStringLiteral(
            "^(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d),"
            "(sound and balloon|sound only|balloon only|neither|passed silently),"
            "(|screen locked|do not disturb|full screen)\\r?$"));
        // POSIX "VLM+3" is three hours behind UTC.
        const int offset = -m_timeZone.mid(3).toInt() * 3600;
        for (const QString& line : lines.mid(1)) {
            const auto match = shape.match(line);
            EXPECT_TRUE(match.hasMatch()) << line.toStdString();
            if (!match.hasMatch()) {
                continue;
            }
            RecordLine entry{QDateTime::fromString(match.captured(1), Qt::ISODate), match.captured(2),
                             match.captured(3)};
            EXPECT_EQ(entry.time.offsetFromUtc(), offset) << line.toStdString();
            EXPECT_EQ(entry.reason.isEmpty(), entry.outcome != "passed silently") << line.toStdString();
            if (!record.empty()) {
                EXPECT_LE(record.back().time, entry.time) << "out of order: " << line.toStdString();
            }
            EXPECT_LE(entry.time, QDateTime::currentDateTimeUtc().addSecs(1)) << line.toStdString();
            record.push_back(entry);
        }
        return record;
    }
    // The record's lines from this moment on.
    std::vector<RecordLine> RecordSince(const QDateTime& since) {
        std::vector<RecordLine> lines = Record();
        std::erase_if(lines, [&](const RecordLine& line) { return line.time < since; });
        return lines;
    }
    // Notify calls for a chime so far.
    int ChimeNotes() {
        const auto& calls = m_notes.Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const testdesktop::RecordedNotify& call) {
            return call.summary == QStringLiteral("Velmora Chime");
        }));
    }

    std::vector<ExportedMenuEntry> Menu() { return m_probe.MenuLayout(m_item); }
    // The disabled line of the tray menu that says what comes next.
    QString InfoLine() {
        for (const ExportedMenuEntry& entry : Menu()) {
            if (!entry.separator && !entry.enabled && entry.children.empty() && !entry.label.isEmpty()) {
                return Plain(entry.label);
            }
        }
        return QString();
    }
    // Clicks a menu entry, in a submenu when `submenu` is given.
    bool Click(const QString& label, const QString& submenu = QString()) {
        for (const ExportedMenuEntry& entry : Menu()) {
            if (submenu.isEmpty() && Plain(entry.label) == label) {
                return m_probe.ClickMenuEntry(m_item, entry.id);
            }
            if (!submenu.isEmpty() && Plain(entry.label) == submenu) {
                for (const ExportedMenuEntry& child : entry.children) {
                    if (Plain(child.label) == label) {
                        return m_probe.ClickMenuEntry(m_item, child.id);
                    }
                }
            }
        }
        return false;
    }
    bool MenuHas(const QString& label) {
        const auto menu = Menu();
        return std::any_of(menu.begin(), menu.end(), [&](const ExportedMenuEntry& e) { return Plain(e.label) == label; });
    }

    // Waits for a record line from `since` on that `wanted` accepts.
    std::optional<RecordLine> WaitForLine(const QDateTime& since, const std::function<bool(const RecordLine&)>& wanted,
                                          int timeoutMs = kChimeDeadlineMs) {
        std::optional<RecordLine> found;
        WaitFor([&] {
            for (const RecordLine& line : RecordSince(since)) {
                if (wanted(line)) {
                    found = line;
                    return true;
                }
            }
            return false;
        }, timeoutMs);
        return found;
    }

    HostProcess m_watcher{HostProcess::Kind::StatusNotifierWatcher};
    NotifyRecorder m_notes;
    SniProbe m_probe;
    QString m_timeZone;
    QString m_folder;
    QString m_item;
    std::unique_ptr<testdesktop::ProgramInFolder> m_timer;
};

// Now, to the second, as the record writes it.
QDateTime Now() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return now.addMSecs(-now.time().msec());
}

TEST_F(AllDayBell, PausedAndResumedFromTheTrayMenuAPanelReads) {
    WriteSettings({});
    StartTimer();

    // The menu as the host reads it: the info line (disabled), the Pause
    // submenu, Options...; no Resume while not paused.
    ASSERT_TRUE(WaitFor([&] { return InfoLine().startsWith(QStringLiteral("Next chime at ")); })) << InfoLine().toStdString();
    {
        const auto menu = Menu();
        const auto pause = std::find_if(menu.begin(), menu.end(),
                                        [](const ExportedMenuEntry& e) { return Plain(e.label) == "Pause"; });
        ASSERT_NE(pause, menu.end());
        QStringList children;
        for (const ExportedMenuEntry& child : pause->children) {
            children << Plain(child.label);
            EXPECT_TRUE(child.enabled) << child.label.toStdString();
        }
        EXPECT_EQ(children, (QStringList{"15 minutes", "30 minutes", "1 hour", "2 hours", "Until the next period"}));
        EXPECT_TRUE(MenuHas(QStringLiteral("Options...")));
        EXPECT_FALSE(MenuHas(QStringLiteral("Resume")));
    }
    const QImage icon = m_probe.IconPixmap(m_item);
    ASSERT_FALSE(icon.isNull());

    // Pause > 30 minutes.
    const qint64 clicked = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(Click(QStringLiteral("30 minutes"), QStringLiteral("Pause")));
    ASSERT_TRUE(WaitFor([&] { return PausedUntil().value_or(0) != 0; })) << Read("settings.ini").toStdString();
    EXPECT_GE(*PausedUntil(), clicked + 1800);
    EXPECT_LE(*PausedUntil(), QDateTime::currentSecsSinceEpoch() + 1800);
    EXPECT_TRUE(WaitFor([&] { return m_probe.ToolTipTitle(m_item).startsWith(QStringLiteral("Paused until ")); }))
        << m_probe.ToolTipTitle(m_item).toStdString();
    EXPECT_TRUE(WaitFor([&] { return InfoLine().startsWith(QStringLiteral("Paused until ")); }))
        << InfoLine().toStdString();
    EXPECT_TRUE(WaitFor([&] { return m_probe.IconPixmap(m_item) != icon; })) << "the paused icon looks the same";
    EXPECT_TRUE(MenuHas(QStringLiteral("Resume")));

    // Nothing over more than a chime's longest wait. (A chime just before the
    // click may still be written down: let it.)
    testdesktop::Settle(2000);
    const QDateTime pausedAt = Now();
    const int notesBefore = ChimeNotes();
    testdesktop::Settle(kChimeWindowMs);
    EXPECT_EQ(ChimeNotes(), notesBefore) << "a chime while paused";
    EXPECT_TRUE(RecordSince(pausedAt).empty()) << "a record line while paused";

    // Resume: the old icon, and a chime with its line.
    const QDateTime resumedAt = Now();
    ASSERT_TRUE(Click(QStringLiteral("Resume")));
    EXPECT_TRUE(WaitFor([&] { return PausedUntil() == 0; })) << Read("settings.ini").toStdString();
    EXPECT_TRUE(WaitFor([&] { return m_probe.IconPixmap(m_item) == icon; })) << "the icon stays dimmed";
    EXPECT_TRUE(WaitFor([&] { return InfoLine().startsWith(QStringLiteral("Next chime at ")); }));
    EXPECT_FALSE(MenuHas(QStringLiteral("Resume")));
    EXPECT_TRUE(WaitFor([&] { return ChimeNotes() > notesBefore; }, kChimeDeadlineMs)) << "no chime after Resume";
    const auto line = WaitForLine(resumedAt, [](const RecordLine& l) { return l.outcome == "balloon only"; });
    EXPECT_TRUE(line.has_value()) << Read("chimes.csv").toStdString();
}

// "Next Chime in 00:01:02. ..." as seconds; -1 for any other text.
int CountdownSeconds(const QString& tip) {
    static const QRegularExpression countdown(QStringLiteral("^Next Chime in (\\d\\d):(\\d\\d):(\\d\\d)\\."));
    const QRegularExpressionMatch match = countdown.match(tip);
    return match.hasMatch()
               ? match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt()
               : -1;
}

// A second start in the folder pauses and resumes the running timer; a pause
// of a minute ends by itself and the next chime is drawn from its end. (Chimes a
// minute apart exactly here: the first falls due inside the pause, the next a
// minute after its end.)
TEST_F(AllDayBell, PausedAndResumedFromASecondStartAndThePauseEndsByItself) {
    WriteSettings({}, QStringLiteral("1"), QStringLiteral("1"));
    StartTimer();

    ToolResult paused = RunAgain({"--pause", "1"});
    EXPECT_EQ(paused.exitCode, 0) << paused.err.toStdString();
    EXPECT_EQ(Lines(paused.out).size(), 1) << paused.out.toStdString();
    EXPECT_TRUE(paused.out.startsWith(QStringLiteral("velmora-timer: the timer in %1 is paused until ").arg(m_folder)))
        << paused.out.toStdString();
    EXPECT_TRUE(WaitFor([&] { return PausedUntil().value_or(0) != 0; }));
    EXPECT_TRUE(WaitFor([&] { return m_probe.ToolTipTitle(m_item).startsWith(QStringLiteral("Paused until ")); }));

    const ToolResult resumed = RunAgain({"--resume"});
    EXPECT_EQ(resumed.exitCode, 0) << resumed.err.toStdString();
    EXPECT_EQ(Lines(resumed.out).size(), 1) << resumed.out.toStdString();
    EXPECT_TRUE(WaitFor([&] { return PausedUntil() == 0; })) << Read("settings.ini").toStdString();
    EXPECT_TRUE(WaitFor([&] { return CountdownSeconds(m_probe.ToolTipTitle(m_item)) >= 0; }));

    const ToolResult bad = RunAgain({"--pause", "soon"});
    EXPECT_EQ(bad.exitCode, 2) << bad.out.toStdString();
    EXPECT_EQ(PausedUntil(), 0);

    // A minute's pause, left to end by itself.
    paused = RunAgain({"--pause", "1"});
    ASSERT_EQ(paused.exitCode, 0) << paused.err.toStdString();
    const qint64 until = PausedUntil().value_or(0);
    EXPECT_NEAR(static_cast<double>(until), static_cast<double>(QDateTime::currentSecsSinceEpoch() + 60), 5);
    EXPECT_TRUE(WaitFor([&] { return m_probe.ToolTipTitle(m_item).startsWith(QStringLiteral("Paused until ")); }));
    int countdown = -1;
    ASSERT_TRUE(WaitFor([&] {
        countdown = CountdownSeconds(m_probe.ToolTipTitle(m_item));
        return countdown >= 0;
    }, kChimeDeadlineMs)) << "still paused: " << m_probe.ToolTipTitle(m_item).toStdString();
    const qint64 ended = QDateTime::currentSecsSinceEpoch();
    EXPECT_GE(ended, until - 1);
    EXPECT_GE(countdown, 55) << "the next chime is not drawn from the pause's end";
    EXPECT_EQ(ChimeNotes(), 0) << "a chime during the pause or at its end";
    EXPECT_TRUE(WaitFor([&] { return PausedUntil() == 0; })) << Read("settings.ini").toStdString();

    // The chime that follows, a minute after the end.
    const auto line = WaitForLine(QDateTime::fromSecsSinceEpoch(until - 5),
                                  [](const RecordLine& l) { return l.outcome == "balloon only"; });
    ASSERT_TRUE(line.has_value()) << Read("chimes.csv").toStdString();
    EXPECT_GE(line->time.toSecsSinceEpoch(), until + 55) << "a chime at the pause's end";
    EXPECT_TRUE(WaitFor([&] { return ChimeNotes() == 1; }));
}

// A pause outlives the timer: started again, it is still paused; with no timer
// running, a second start cannot pause.
TEST_F(AllDayBell, APauseOutlivesARestart) {
    WriteSettings({});
    StartTimer();
    const ToolResult paused = RunAgain({"--pause", "30"});
    ASSERT_EQ(paused.exitCode, 0) << paused.err.toStdString();
    ASSERT_TRUE(WaitFor([&] { return PausedUntil().value_or(0) != 0; }));
    const qint64 until = *PausedUntil();

    m_timer->Process().terminate();
    ASSERT_TRUE(m_timer->Process().waitForFinished(30000));
    ASSERT_TRUE(WaitFor([&] { return m_probe.Items().isEmpty(); }));
    EXPECT_EQ(PausedUntil(), until);

    const ToolResult nobody = RunAgain({"--pause", "5"});
    EXPECT_EQ(nobody.exitCode, 1);
    EXPECT_TRUE(nobody.err.contains(QStringLiteral("no timer runs in %1").arg(m_folder))) << nobody.err.toStdString();
    EXPECT_EQ(PausedUntil(), until);

    StartTimer();
    EXPECT_TRUE(WaitFor([&] { return m_probe.ToolTipTitle(m_item).startsWith(QStringLiteral("Paused until ")); }))
        << m_probe.ToolTipTitle(m_item).toStdString();
    EXPECT_TRUE(WaitFor([&] { return InfoLine().startsWith(QStringLiteral("Paused until ")); }))
        << InfoLine().toStdString();
    EXPECT_TRUE(MenuHas(QStringLiteral("Resume")));
    EXPECT_EQ(PausedUntil(), until);
}

// One way the desktop asks for quiet: how it is brought about and ended.
struct QuietCase {
    const char* name;
    QStringList settings;
    const char* reason;   // in the record, and after "Quiet: " in the menu
    bool holdsBack;       // whether the chime passes silently while it lasts
};

// For test names and failure messages.
void PrintTo(const QuietCase& quiet, std::ostream* out) { *out << quiet.name; }

class QuietDesktop : public AllDayBell, public ::testing::WithParamInterface<QuietCase> {
protected:
    void TearDown() override {
        if (m_fullScreen) {
            m_fullScreen->kill();
            m_fullScreen->waitForFinished(10000);
        }
        AllDayBell::TearDown();
    }

    // Brings the desktop's state about; ends it with on=false.
    void SetQuiet(bool on) {
        const QString reason = QString::fromLatin1(GetParam().reason);
        if (reason == "do not disturb") {
            const ToolResult set = RunTool(QStringLiteral("dunstctl"), {"set-paused", on ? "true" : "false"});
            ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
        } else if (reason == "screen locked") {
            m_locker.Set(on);
        } else if (on) {
            m_fullScreen = std::make_unique<QProcess>();
            m_fullScreen->start(QStringLiteral(VELMORA_FULLSCREEN_PROBE), {"--full-screen-window"});
            ASSERT_TRUE(m_fullScreen->waitForStarted(10000));
            ASSERT_TRUE(WaitFor([] {
                const QString active = RunTool(QStringLiteral("xdotool"), {"getactivewindow", "getwindowname"}).out;
                return active.trimmed() == QStringLiteral("velmora-fullscreen-probe");
            })) << "the full-screen window is not the active one";
            ASSERT_TRUE(WaitFor([] {
                const QString active = RunTool(QStringLiteral("xdotool"), {"getactivewindow"}).out.trimmed();
                return RunTool(QStringLiteral("xprop"), {"-id", active, "_NET_WM_STATE"})
                    .out.contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"));
            })) << "the window is not full screen";
        } else {
            m_fullScreen->kill();
            m_fullScreen->waitForFinished(10000);
            m_fullScreen.reset();
        }
    }

    FlagServiceStandIn m_locker{{FlagServiceStandIn::Kind::ScreenSaver, "org.freedesktop.ScreenSaver",
                                 "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", {}, false}};
    std::unique_ptr<testdesktop::WindowManager> m_windowManager;
    std::unique_ptr<QProcess> m_fullScreen;
};

// While the desktop asks for quiet the chime passes silently (no sound on the
// sink, no balloon, a "passed silently" line with the reason); once it no
// longer does, the chime is heard and seen again.
TEST_P(QuietDesktop, TheChimePassesSilentlyAndComesBackAfter) {
    const QuietCase& quiet = GetParam();
    const QString reason = QString::fromLatin1(quiet.reason);
    if (reason == "screen locked") {
        ASSERT_TRUE(m_locker.Start(false));
    }
    if (reason == "full screen") {
        m_windowManager = std::make_unique<testdesktop::WindowManager>();
        ASSERT_TRUE(WaitFor([&] { return m_windowManager->Ready(); })) << "xfwm4 did not start";
    }
    SinkRecorder sink;
    ASSERT_TRUE(sink.Start());
    MakeChimeSound();
    WriteSettings(QStringList{"enabled_chime=1"} + quiet.settings);
    StartTimer();

    ASSERT_NO_FATAL_FAILURE(SetQuiet(true));
    if (quiet.holdsBack) {
        EXPECT_TRUE(WaitFor([&] { return InfoLine() == QStringLiteral("Quiet: ") + reason; }))
            << InfoLine().toStdString();
        // From here on nothing is heard or seen, and the chime passes silently.
        testdesktop::Settle(2000);
        const QDateTime quietFrom = Now();
        const int notesBefore = ChimeNotes();
        sink.Forget();
        const auto silent = WaitForLine(quietFrom, [](const RecordLine& l) { return l.outcome == "passed silently"; });
        ASSERT_TRUE(silent.has_value()) << "no chime moment came: " << Read("chimes.csv").toStdString();
        EXPECT_EQ(silent->reason, reason);
        testdesktop::Settle(2000);  // what was played would be on the sink by now
        EXPECT_LT(sink.Peak(), 300) << "heard while quiet";
        EXPECT_EQ(ChimeNotes(), notesBefore) << "a balloon while quiet";
        for (const RecordLine& line : RecordSince(quietFrom)) {
            EXPECT_EQ(line.outcome, "passed silently");
        }
        ASSERT_NO_FATAL_FAILURE(SetQuiet(false));
        EXPECT_TRUE(WaitFor([&] { return InfoLine().startsWith(QStringLiteral("Next chime at ")); }))
            << InfoLine().toStdString();
    }

    // The chime, seen, heard and written down.
    const QDateTime loudFrom = Now();
    const int notesBefore = ChimeNotes();
    sink.Forget();
    const auto loud = WaitForLine(loudFrom, [](const RecordLine& l) { return l.outcome != "passed silently"; });
    ASSERT_TRUE(loud.has_value()) << Read("chimes.csv").toStdString();
    EXPECT_EQ(loud->outcome, "sound and balloon");
    EXPECT_TRUE(WaitFor([&] { return ChimeNotes() > notesBefore; }));
    EXPECT_TRUE(WaitFor([&] { return sink.Peak() > 3000; })) << "the chime was not heard";
    if (!quiet.holdsBack) {
        EXPECT_TRUE(RecordSince(loudFrom).size() >= 1);
        for (const RecordLine& line : Record()) {
            EXPECT_NE(line.outcome, "passed silently") << line.reason.toStdString();
        }
    }
}

const QuietCase kQuietCases[] = {
    {"DunstPaused", {}, "do not disturb", true},
    {"ScreenLocked", {}, "screen locked", true},
    {"FullScreenWindow", {"quiet_in_full_screen=1"}, "full screen", true},
    {"FullScreenWindowWithoutTheRule", {"quiet_in_full_screen=0"}, "full screen", false},
};

INSTANTIATE_TEST_SUITE_P(Desktop, QuietDesktop, ::testing::ValuesIn(kQuietCases),
                         [](const ::testing::TestParamInfo<QuietCase>& param) { return param.param.name; });

}  // namespace
}  // namespace velmora
