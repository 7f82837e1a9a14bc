// Whole simulated days of the timer: pauses, days of the week and the
// desktop's quiet, ticked second by second as the dialog's timer ticks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "ChimeFakes.h"
#include "core/ChimeDays.h"
#include "core/LocalCalendar.h"
#include "core/SystemLocalTime.h"
#include "core/TimerDlgCore.h"

namespace velmora {
namespace {

using testing::FakeClock;
using testing::FixedOffsetLocalTime;
using testing::RecordingTimerDlg;
using testing::ScriptedRandom;

constexpr std::int64_t kMonday = 1781481600;  // 2026-06-15 00:00:00, a Monday (local time = UTC here)
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

// Days count from kMonday as 0, so At(1, 8, 30) is Tuesday 08:30: 86400 + 28800 + 1800 = 117000
// seconds after kMonday.
constexpr std::int64_t At(int day, int hour, int minute = 0) { return kMonday + day * kDay + hour * kHour + minute * 60; }

// Sets bit n for weekday n, so a day named twice changes nothing. Days({kMon, kSat}) is 2 | 64 =
// 66.
constexpr WeekDays Days(std::initializer_list<int> weekdays) {
    WeekDays days = 0;
    for (const int day : weekdays) {
        days = static_cast<WeekDays>(days | 1U << day);
    }
    return days;
}
constexpr int kSun = 0, kMon = 1, kTue = 2, kSat = 6;

// Hours as the dialog's texts, with 1 for PM and 0 for AM. It carries no minutes, so settings
// filled from it keep their default minutes.
struct Period {
    const char* startHour;
    int startPM;
    const char* endHour;
    int endPM;
};
constexpr Period kWorkday{"8", 0, "6", 1};      // 8:00 AM to 6:00 PM
constexpr Period kAllDay{"8", 0, "8", 0};       // start equal to end
constexpr Period kEvening{"10", 1, "2", 0};     // 10:00 PM over midnight to 2:00 AM

// What happens at a moment of the simulation.
struct Step {
    std::int64_t time;
    enum class Kind { PauseMinutes, PauseUntilNextDay, Resume, Quiet } kind;
    // Read for PauseMinutes alone; a Quiet step writes 0 here to reach the field after it.
    int minutes = 0;
    QuietReason quiet = QuietReason::None;
};

struct Expected {
    std::int64_t time;
    ChimeEvent::Outcome outcome = ChimeEvent::Outcome::SoundAndBalloon;
    QuietReason reason = QuietReason::None;
};

struct Scenario {
    const char* what;
    Period period;
    const char* minutes;  // the interval's minimum and maximum alike, so every draw is known
    WeekDays days;
    std::int64_t from;
    std::int64_t to;
    // Must be in ascending time and not start before from: Simulate walks them with one index and
    // compares for equality, so a step whose second is already gone would block all those after
    // it.
    std::vector<Step> steps;
    std::vector<Expected> chimes;
};

std::string Clock(std::int64_t time) {
    const LocalClockTime local = LocalClockTimeAt(time, 0);
    char text[40];
    std::snprintf(text, sizeof text, "day %lld %02d:%02d:%02d", static_cast<long long>((time - kMonday) / kDay),
                  local.hour, local.minute, local.second);
    return text;
}

// Events are compared as text, so a mismatch shows days and clock times rather than raw seconds.
// Outcome and reason appear as their enum numbers.
std::vector<std::string> Describe(const std::vector<ChimeEvent>& events) {
    std::vector<std::string> lines;
    for (const ChimeEvent& event : events) {
        lines.push_back(Clock(event.time) + " outcome " + std::to_string(static_cast<int>(event.outcome)) +
                        " reason " + std::to_string(static_cast<int>(event.reason)));
    }
    return lines;
}

// Ticks the core once a second from `from` to `to`, carrying out the steps at
// their moments, and returns what each chime moment became.
std::vector<ChimeEvent> Simulate(const Scenario& scenario) {
    // Starts at the scenario's first second because the first draw, made before the loop, counts
    // from it: 16:00 plus 30 minutes gives the first expected 16:30.
    FakeClock clock(scenario.from);
    FixedOffsetLocalTime localTime;
    ScriptedRandom random;
    RecordingTimerDlg dlg({clock, localTime, random});
    // Settings go into the controls, not into the dialog's own members, because UpdateData(true)
    // copies the controls over those members.
    dlg.controls.m_strMinMinutes = scenario.minutes;
    dlg.controls.m_strMaxMinutes = scenario.minutes;
    dlg.controls.m_strStartHour = scenario.period.startHour;
    dlg.controls.m_bStartPM = scenario.period.startPM;
    dlg.controls.m_strEndHour = scenario.period.endHour;
    dlg.controls.m_bEndPM = scenario.period.endPM;
    dlg.controls.m_bChimeSound = 1;
    dlg.controls.m_bChimePopup = 1;
    // The options are not among the settings UpdateData copies, so they are set on the core
    // itself.
    dlg.m_options.days = scenario.days;
    dlg.ScheduleNextChime();
    std::size_t next = 0;
    // The end is included, so a moment due exactly at scenario.to is still recorded. From 16:00 to
    // 09:01 the next day makes 61261 ticks.
    for (std::int64_t now = scenario.from; now <= scenario.to; ++now) {
        clock.Set(now);
        // Steps run before the tick of their second, so a pause or quiet set at that second
        // already holds when OnTimer runs. It is a loop because several steps may share one
        // second.
        for (; next < scenario.steps.size() && scenario.steps[next].time == now; ++next) {
            const Step& step = scenario.steps[next];
            switch (step.kind) {
                case Step::Kind::PauseMinutes:
                    dlg.PauseForMinutes(step.minutes);
                    break;
                case Step::Kind::PauseUntilNextDay:
                    dlg.PauseUntilNextDaysPeriod();
                    break;
                case Step::Kind::Resume:
                    dlg.Resume();
                    break;
                case Step::Kind::Quiet:
                    dlg.SetQuiet(step.quiet);
                    break;
            }
        }
        dlg.OnTimer();
        // Only the events are returned; the log and the tooltips would otherwise pile up over tens
        // of thousands of ticks.
        dlg.log.clear();
        dlg.tips.clear();
    }
    return dlg.events;
}

std::vector<ChimeEvent> EventsOf(const std::vector<Expected>& expected) {
    std::vector<ChimeEvent> events;
    for (const Expected& e : expected) {
        events.push_back(ChimeEvent{e.time, e.outcome, e.reason});
    }
    return events;
}

using K = Step::Kind;
constexpr auto kSilent = ChimeEvent::Outcome::PassedSilently;

// A moment drawn while the period is open still chimes after it closes: at 18:00 the draw gives
// 18:30. After that the timer waits for the opening at 8:00 and adds 30 minutes, hence 8:30 the
// next morning.
TEST(ChimeDays, WholeDaysWithPausesDaysAndQuiet) {
    // Pauses restart the count: 12:10 plus 30 minutes of pause ends at 12:40, so the next chimes
    // are 13:10 and 13:40. A pause from 16:40 for 120 minutes ends at 18:40, after closing, so the
    // next is 8:30. Quiet does not shift the count: 13:00 passes silently and 13:30 follows as
    // usual. Day 4 is a Friday, day 5 a Saturday and day 7 the next Monday.
    const std::vector<Scenario> scenarios{
        {"no pause: every half hour inside the period, the next day's first half hour after it opens",
         kWorkday, "30", kEveryDay, At(0, 16), At(1, 9, 1), {},
         {{At(0, 16, 30)}, {At(0, 17)}, {At(0, 17, 30)}, {At(0, 18)}, {At(0, 18, 30)}, {At(1, 8, 30)}, {At(1, 9)}}},
        {"a pause across the period's end: nothing more that day, the period opens as usual the next morning",
         kWorkday, "30", kEveryDay, At(0, 16), At(1, 9, 1), {{At(0, 16, 40), K::PauseMinutes, 120}},
         {{At(0, 16, 30)}, {At(1, 8, 30)}, {At(1, 9)}}},
        {"a pause ending inside the period: the next moment counts from the pause's end, the moment that fell "
         "due meanwhile never chimes",
         kWorkday, "30", kEveryDay, At(0, 12), At(0, 14), {{At(0, 12, 10), K::PauseMinutes, 30}},
         {{At(0, 13, 10)}, {At(0, 13, 40)}}},
        {"a pause across midnight in a period that is open all day", kAllDay, "60", kEveryDay, At(0, 22),
         At(1, 3, 31), {{At(0, 23, 30), K::PauseMinutes, 120}}, {{At(0, 23)}, {At(1, 2, 30)}, {At(1, 3, 30)}}},
        {"Resume ends a pause at once and draws from then on", kWorkday, "30", kEveryDay, At(0, 12), At(0, 13, 30),
         {{At(0, 12, 5), K::PauseMinutes, 60}, {At(0, 12, 20), K::Resume}}, {{At(0, 12, 50)}, {At(0, 13, 20)}}},
        {"until the next day's period, from a Friday afternoon over a weekend that is not chosen", kWorkday, "30",
         Days({1, 2, 3, 4, 5}), At(4, 16), At(7, 9, 1), {{At(4, 16, 10), K::PauseUntilNextDay}},
         {{At(7, 8, 30)}, {At(7, 9)}}},
        {"days: Saturday chimes (the moment drawn at its end too), the period stays shut on a Sunday that is not chosen", kWorkday, "60", Days({kMon, kSat}),
         At(5, 16), At(7, 10, 1), {}, {{At(5, 17)}, {At(5, 18)}, {At(5, 19)}, {At(7, 9)}, {At(7, 10)}}},
        {"days: a period over midnight belongs to the day it starts on (Monday's runs into Tuesday, Tuesday's "
         "does not come)",
         kEvening, "60", Days({kMon}), At(0, 21), At(2, 3), {},
         {{At(0, 23)}, {At(1, 0)}, {At(1, 1)}, {At(1, 2)}, {At(1, 3)}}},
        {"a lock that starts before a due moment and ends after it: that moment passes silently, the next chimes",
         kWorkday, "30", kEveryDay, At(0, 12), At(0, 13, 31),
         {{At(0, 12, 50), K::Quiet, 0, QuietReason::ScreenLocked}, {At(0, 13, 10), K::Quiet, 0, QuietReason::None}},
         {{At(0, 12, 30)}, {At(0, 13), kSilent, QuietReason::ScreenLocked}, {At(0, 13, 30)}}},
        {"do-not-disturb over several moments: each passes silently, with its reason", kWorkday, "30", kEveryDay,
         At(0, 12), At(0, 13, 31), {{At(0, 12, 1), K::Quiet, 0, QuietReason::DoNotDisturb}},
         {{At(0, 12, 30), kSilent, QuietReason::DoNotDisturb},
          {At(0, 13), kSilent, QuietReason::DoNotDisturb},
          {At(0, 13, 30), kSilent, QuietReason::DoNotDisturb}}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        EXPECT_EQ(Describe(Simulate(scenario)), Describe(EventsOf(scenario.chimes)));
    }
}

// The day of the period in force: its start's date, also after midnight.
TEST(ChimeDays, PeriodWeekdayIsTheDayThePeriodStartedOn) {
    // Monday 07:00 comes before that day's 8:00 start, so Sunday's period is the last one begun,
    // although it has closed by then. Likewise Tuesday 01:00 belongs to Monday's evening period,
    // and with the all-day period Sunday 07:59 is still Saturday's.
    const struct {
        Period period;
        std::int64_t time;
        int weekday;
    } cases[]{
        {kWorkday, At(0, 12), kMon},  {kWorkday, At(0, 7), kSun},   // before the start: the day before's
        {kEvening, At(1, 1), kMon},   {kEvening, At(1, 23), kTue},  {kAllDay, At(6, 7, 59), kSat},
        {kAllDay, At(6, 8), kSun},
    };
    for (const auto& c : cases) {
        ChimeSettings settings;
        settings.m_strStartHour = c.period.startHour;
        settings.m_bStartPM = c.period.startPM;
        settings.m_strEndHour = c.period.endHour;
        settings.m_bEndPM = c.period.endPM;
        EXPECT_EQ(PeriodWeekday(settings, LocalClockTimeAt(c.time, 0)), c.weekday) << Clock(c.time);
    }
    ChimeSettings invalid;
    // An invalid hour leaves no period whose start could be dated, so the answer is empty rather
    // than some weekday.
    invalid.m_strStartHour = "25";
    EXPECT_EQ(PeriodWeekday(invalid, LocalClockTimeAt(At(0, 12), 0)), std::nullopt);
}

// A time zone for the length of a test.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The value is copied before setenv runs, because that call may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
        }
        setenv("TZ", zone, 1);
        // TZ belongs to the whole process, and tzset makes the C library take up the change.
        tzset();
    }
    ~ZoneScope() {
        if (m_old.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", m_old.c_str(), 1);
        }
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::string m_old;
};

// Across changes of the clock the next day's start is found on the local clock.
TEST(ChimeDays, NextDaysPeriodStartOnTheLocalClock) {
    const ZoneScope zone("Europe/Berlin");
    const SystemLocalTime berlin;
    // Across the spring change, 17:00 CET to 08:00 CEST is 15 hours on the clock face but 50400
    // seconds, or 14 hours, of real time. Across the autumn one, 18:00 CEST to 08:00 CET is 14
    // hours on the face and 54000 seconds, or 15 hours, in reality. Adding a fixed 86400 seconds
    // to the previous day's start would miss both by an hour.
    const struct {
        const char* what;
        const char* startHour;
        int startPM;
        std::int64_t now;
        std::int64_t start;
    } cases[]{
        // 2026-03-29: 02:00 CET becomes 03:00 CEST; 2026-10-25: 03:00 CEST becomes 02:00 CET.
        {"8 AM after the change to summer time", "8", 0, 1774713600 /* 03-28 16:00 UTC */,
         1774764000 /* 03-29 06:00 UTC = 08:00 CEST */},
        {"8 AM after the change to winter time", "8", 0, 1792857600 /* 10-24 16:00 UTC */,
         1792911600 /* 10-25 07:00 UTC = 08:00 CET */},
        {"a start the clock skips counts from the end of the gap", "2", 0, 1774713600,
         1774746000 /* 03-29 01:00 UTC = 03:00 CEST */},
    };
    for (const auto& c : cases) {
        ChimeSettings settings;
        settings.m_strStartHour = c.startHour;
        settings.m_bStartPM = c.startPM;
        EXPECT_EQ(NextDaysPeriodStart(settings, kEveryDay, c.now, berlin), c.start) << c.what;
    }
}

}  // namespace
}  // namespace velmora
