/*
 * Checks a dialog's chime scheduling by filling fake controls, moving a fake clock and scripting
 * the random numbers, so that the moment drawn can be predicted to the second. A change of the
 * controls or a tick leaves either a status or a moment in seconds in m_nextChime, and the
 * recorded label, tooltips, sounds, balloons and saves show what followed. Time stands still until
 * a test sets or advances the clock, and a tick happens when a test calls OnTimer, so the order of
 * those two calls decides what the dialog sees.
 */
#include "core/TimerDlgCore.h"

#include <gtest/gtest.h>

#include <string>

#include "ChimeFakes.h"

namespace velmora {
namespace {

using testing::FakeClock;
using testing::FixedOffsetLocalTime;
using testing::RecordingTimerDlg;
using testing::ScriptedRandom;

constexpr std::int64_t kMidnight = 1781481600;  // 2026-06-15 00:00:00 UTC, local time = UTC here

// Seconds since 1970 for a time of day on the test's date: At(12, 45) is kMidnight + 43200 + 2700.
// It matches the wall-clock time of the window because the local offset here is zero.
std::int64_t At(int hour, int minute, int second = 0) {
    return kMidnight + hour * 3600 + minute * 60 + second;
}

// A dialog at noon, inside the default window 8:00 AM to 6:00 PM.
class TimerDlgCoreTest : public ::testing::Test {
protected:
    // The dialog goes on using this clock and this random source after its construction. They are
    // declared before dlg because members are constructed in this order and destroyed in the
    // reverse one.
    FakeClock clock{At(12, 0)};
    FixedOffsetLocalTime localTime;
    ScriptedRandom random;
    RecordingTimerDlg dlg{{clock, localTime, random}};

    // Fills the controls and not the dialog's own members, so the texts count once a handler such
    // as OnScheduleChange or OnTimer has read the controls.
    void SetControls(const char* minMinutes, const char* maxMinutes) {
        dlg.controls.m_strMinMinutes = minMinutes;
        dlg.controls.m_strMaxMinutes = maxMinutes;
    }
    // Counts from the clock at the time of the call. After clock.Advance(600), Moment(600) means
    // 600 seconds after the new time.
    ChimeMoment Moment(std::int64_t secondsFromNow) const { return clock.Time() + secondsFromNow; }
    // A window that ends at the very time it starts counts as open all day. Tests whose clock
    // stands outside 8 AM to 6 PM, such as at 03:14:08 in 2038, need this, because a closed window
    // gives a status instead of a moment.
    void OpenAllDay() {
        dlg.controls.m_strEndHour = dlg.controls.m_strStartHour;
        dlg.controls.m_bEndPM = dlg.controls.m_bStartPM;
    }
};

TEST_F(TimerDlgCoreTest, ConstructionValues) {
    EXPECT_EQ(dlg.m_nextChime, STATUS_DISABLED);
    EXPECT_EQ(dlg.m_strMinMinutes, "");
    EXPECT_EQ(dlg.m_strMaxMinutes, "");
    EXPECT_EQ(dlg.m_strStartHour, "8");
    EXPECT_EQ(dlg.m_strEndHour, "6");
    EXPECT_EQ(dlg.m_strStartMinute, "00");
    EXPECT_EQ(dlg.m_strEndMinute, "00");
    EXPECT_EQ(dlg.m_bStartPM, 0);
    EXPECT_EQ(dlg.m_bEndPM, 1);
    EXPECT_EQ(dlg.m_bChimeSound, 0);
    EXPECT_EQ(dlg.m_bChimePopup, 0);
}

TEST_F(TimerDlgCoreTest, DrawsTheMomentBetweenMinimumAndMaximum) {
    struct Case {
        const char* what;
        const char* min;
        const char* max;
        int draw;
        std::int64_t offset;
    };
    // The offset is the minimum in seconds plus the draw modulo the number of seconds from minimum
    // to maximum, both ends included. For 23 to 43 minutes there are 20 * 60 + 1 = 1201 values, so
    // a draw of 1000 gives 1380 + 1000 = 2380 seconds. For 600 to 1200 minutes there are 36001, so
    // even 32767 passes unreduced.
    const Case cases[] = {
        {"equal bounds", "10", "10", 12345, 600},
        {"0 to 1, smallest", "0", "1", 0, 0},
        {"0 to 1, largest", "0", "1", 60, 60},
        {"0 to 1, wraps by modulo 61", "0", "1", 61, 0},
        {"23 to 43", "23", "43", 1000, 23 * 60 + 1000 % 1201},
        {"600 to 1200, largest draw", "600", "1200", 32767, 36000 + 32767},
        {"600 to 1200, smallest draw", "600", "1200", 0, 36000},
        {"texts converted leniently", " 7min", "+8", 100, 420 + 100 % 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetControls(c.min, c.max);
        random.Push(c.draw);
        const int drawsBefore = random.Draws();
        dlg.OnScheduleChange();
        // One number is taken even where the bounds are equal and the result cannot vary.
        EXPECT_EQ(random.Draws(), drawsBefore + 1);
        EXPECT_EQ(dlg.m_nextChime, Moment(c.offset));
    }
}

TEST_F(TimerDlgCoreTest, InvalidIntervalsDrawNothing) {
    struct Case {
        const char* min;
        const char* max;
    };
    // A text without a leading number counts as 0. The empty maximum therefore lies below 10, and
    // abc to abc is refused just like 0 to 0. In the last pair, 35791395 * 60 = 2147483700 is 53
    // more than a signed 32-bit integer can hold.
    const Case cases[] = {
        {"5", "3"}, {"10", ""}, {"0", "0"}, {"-1", "5"}, {"abc", "abc"},
        {"35791395", "35791400"},  // minutes × 60 wraps below zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.min) + " to " + c.max);
        SetControls(c.min, c.max);
        dlg.OnScheduleChange();
        EXPECT_EQ(dlg.m_nextChime, STATUS_INVALID_INTERVAL);
        EXPECT_EQ(dlg.label, "INVALID INTERVAL");
    }
    EXPECT_EQ(random.Draws(), 0);
}

// The interval 5 to 3 stays invalid throughout, so the status reveals the order of the tests: an
// invalid or a closed window hides the error in the interval.
TEST_F(TimerDlgCoreTest, WindowIsTestedBeforeTheInterval) {
    SetControls("5", "3");
    dlg.controls.m_strEndHour = "13";  // 13 PM: invalid window
    dlg.OnScheduleChange();
    EXPECT_EQ(dlg.m_nextChime, STATUS_INVALID_PERIOD);
    EXPECT_EQ(dlg.label, "INVALID PERIOD");

    dlg.controls.m_strEndHour = "6";
    clock.Set(At(19, 0));  // valid window, closed
    dlg.OnScheduleChange();
    EXPECT_EQ(dlg.m_nextChime, STATUS_WAITING_FOR_PERIOD);
    EXPECT_EQ(dlg.tips.back(), "Next Chime in Waiting For Period.... Right-Click For Options");
    EXPECT_EQ(random.Draws(), 0);
}

// Neither the schedule change nor the tick at 7:58 may use up a number. The 7 is still waiting at
// 8:00:30 and gives 60 + 7 seconds from there.
TEST_F(TimerDlgCoreTest, ClosedWindowTakesNoDrawSoTheNextOpeningGetsTheNextNumber) {
    SetControls("1", "100");
    random.Push(7);
    clock.Set(At(7, 58));
    dlg.OnScheduleChange();
    dlg.OnTimer();
    EXPECT_EQ(dlg.m_nextChime, STATUS_WAITING_FOR_PERIOD);
    clock.Set(At(8, 0, 30));
    dlg.OnTimer();  // the window is open: the first number drawn is used now
    EXPECT_EQ(random.Draws(), 1);
    EXPECT_EQ(dlg.m_nextChime, Moment(60 + 7));
}

TEST_F(TimerDlgCoreTest, MinimumReachingBeyond2038CountsDownInDaysAndChimes) {
    // 35000000 minutes is 2100000000 seconds: from a 2026 clock the moment lies
    // in 2093, past the range of a signed 32-bit count of seconds.
    SetControls("35000000", "35000000");
    OpenAllDay();
    dlg.controls.m_bChimeSound = 1;
    dlg.OnScheduleChange();
    // The minutes times 60 still fit into 32 signed bits; it is the sum with the clock that does
    // not. 2100000000 seconds are 24305 days of 86400 seconds and 48000 seconds more, which is
    // 13:20:00.
    EXPECT_EQ(dlg.m_nextChime, Moment(2100000000));
    EXPECT_EQ(dlg.label, "24305:13:20:00");
    EXPECT_EQ(dlg.tips.back(), "Next Chime in 24305:13:20:00. Right-Click For Options");
    dlg.OnTimer();
    EXPECT_EQ(random.Draws(), 1) << "a pending moment is kept, not drawn again";
    clock.Advance(2100000000);
    dlg.OnTimer();
    EXPECT_EQ(dlg.sounds, 1);
    EXPECT_EQ(dlg.m_nextChime, Moment(2100000000));
}

TEST_F(TimerDlgCoreTest, SchedulesCountsDownAndChimesAtAndAcrossTheEndsOf32BitTime) {
    constexpr std::int64_t k2038 = std::int64_t{1} << 31;  // 2038-01-19 03:14:08 UTC
    constexpr std::int64_t k2106 = std::int64_t{1} << 32;  // 2106-02-07 06:28:16 UTC
    struct Case {
        const char* what;
        std::int64_t now;
        const char* minutes;  // minimum and maximum alike: the moment is exact
        const char* countdown;
    };
    const Case cases[] = {
        {"moment on the last 32-bit second", k2038 - 1 - 600, "10", "00:10:00"},
        {"moment on the first second after it", k2038 - 600, "10", "00:10:00"},
        {"interval across 2038", k2038 - 300, "10", "00:10:00"},
        {"drawn at 2038 exactly", k2038, "1", "00:01:00"},
        {"a day's interval across 2038", k2038 - 43200, "1440", "1:00:00:00"},
        {"moment on the last unsigned 32-bit second", k2106 - 1 - 600, "10", "00:10:00"},
        {"interval across 2106", k2106 - 300, "10", "00:10:00"},
        {"drawn at 2106 exactly", k2106, "1", "00:01:00"},
        {"long after 2106", k2106 * 3 + 12345, "90061", "62:13:01:00"},
    };
    // The cases share one dialog, so the moment of the case before is still pending when the clock
    // jumps. OnScheduleChange draws a new one regardless, and sounds are compared with the count
    // before, not with fixed numbers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.Set(c.now);
        OpenAllDay();
        SetControls(c.minutes, c.minutes);
        dlg.controls.m_bChimeSound = 1;
        const std::int64_t interval = std::stoll(c.minutes) * 60;
        dlg.OnScheduleChange();
        ASSERT_EQ(dlg.m_nextChime, c.now + interval);
        EXPECT_EQ(dlg.label, c.countdown);

        const int soundsBefore = dlg.sounds;
        // One second before the moment nothing may sound, and at the moment itself it must. The
        // two ticks pin the comparison to the exact second.
        clock.Set(c.now + interval - 1);
        dlg.OnTimer();
        EXPECT_EQ(dlg.label, "00:00:01");
        EXPECT_EQ(dlg.sounds, soundsBefore);
        clock.Advance(1);
        dlg.OnTimer();
        EXPECT_EQ(dlg.sounds, soundsBefore + 1);
        EXPECT_EQ(dlg.m_nextChime, c.now + 2 * interval) << "the next moment is drawn from the chime";
        EXPECT_EQ(dlg.label, c.countdown);
    }
}

TEST_F(TimerDlgCoreTest, StatusRefreshShowsCountdownAndSetsTooltipTwice) {
    SetControls("20", "20");
    dlg.OnScheduleChange();
    dlg.log.clear();
    dlg.tips.clear();
    clock.Advance(1200 - 845);
    dlg.UpdateStatus();
    EXPECT_EQ(dlg.label, "00:14:05");
    // The controls are read first, and the tooltip is emptied before it gets its new text. With
    // 845 of the 1200 seconds left, the countdown is 14 minutes and 5 seconds.
    const std::vector<std::string> expected = {"UpdateData(true)", "label:00:14:05", "tip:",
                                               "tip:Next Chime in 00:14:05. Right-Click For Options"};
    EXPECT_EQ(dlg.log, expected);
}

TEST_F(TimerDlgCoreTest, TickBeforeTheMomentOnlyRefreshesTheCountdown) {
    SetControls("10", "10");
    dlg.controls.m_bChimeSound = 1;
    dlg.OnScheduleChange();
    clock.Advance(599);
    dlg.OnTimer();
    EXPECT_EQ(dlg.label, "00:00:01");
    EXPECT_EQ(dlg.sounds, 0);
    EXPECT_EQ(random.Draws(), 1);
}

TEST_F(TimerDlgCoreTest, ChimeSoundsBeforeTheBalloonThenDrawsTheNextMoment) {
    SetControls("10", "10");
    dlg.controls.m_bChimeSound = 1;
    dlg.controls.m_bChimePopup = 1;
    dlg.OnScheduleChange();
    clock.Advance(600);
    // Cleared after scheduling, so that the indices below count from the start of the tick.
    // ASSERT_GE keeps them inside the log if the tick recorded less.
    dlg.log.clear();
    dlg.OnTimer();
    ASSERT_GE(dlg.log.size(), 3u);
    EXPECT_EQ(dlg.log[0], "UpdateData(true)");
    EXPECT_EQ(dlg.log[1], "sound:Chime_Sound");
    EXPECT_EQ(dlg.log[2], "balloon:Velmora Chime|<none>|0|10");
    EXPECT_EQ(dlg.m_nextChime, Moment(600));
    EXPECT_EQ(dlg.label, "00:10:00");
}

TEST_F(TimerDlgCoreTest, ChimeFlagsCountOnlyWhenTheyEqualOne) {
    struct Case {
        int sound;
        int popup;
        int sounds;
        int balloons;
    };
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {2, 2, 0, 0}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sound " << c.sound << " popup " << c.popup);
        // A new dialog per case starts its counters at zero. The clock is shared and moves on by a
        // minute per case, from 12:00 to 12:05, well inside the window.
        RecordingTimerDlg fresh{{clock, localTime, random}};
        fresh.controls.m_strMinMinutes = "1";
        fresh.controls.m_strMaxMinutes = "1";
        fresh.controls.m_bChimeSound = c.sound;
        fresh.controls.m_bChimePopup = c.popup;
        fresh.OnScheduleChange();
        const ChimeMoment first = fresh.m_nextChime;
        clock.Advance(60);
        fresh.OnTimer();
        EXPECT_EQ(fresh.sounds, c.sounds);
        EXPECT_EQ(fresh.balloons, c.balloons);
        EXPECT_EQ(fresh.m_nextChime, first + 60) << "a silent moment still draws the next one";
    }
}

TEST_F(TimerDlgCoreTest, LateTickFiresOnceAndDrawsFromThatTick) {
    SetControls("10", "20");
    dlg.controls.m_bChimeSound = 1;
    dlg.controls.m_bEndPM = 1;
    dlg.controls.m_strEndHour = "11";  // window until 11 PM
    random.Push(0);
    dlg.OnScheduleChange();
    clock.Set(At(17, 0));  // suspended for five hours
    random.Push(5);
    dlg.OnTimer();
    EXPECT_EQ(dlg.sounds, 1);
    // Counted from the tick at 17:00, which gives 17:10:05, and not from the missed moment at
    // 12:10. Counting from the missed one would leave the next moment in the past, and the
    // following ticks would chime again.
    EXPECT_EQ(dlg.m_nextChime, Moment(600 + 5));
    dlg.OnTimer();
    dlg.OnTimer();
    EXPECT_EQ(dlg.sounds, 1);
}

TEST_F(TimerDlgCoreTest, MomentDrawnInsideTheWindowFiresAfterItClosed) {
    SetControls("30", "30");
    dlg.controls.m_bChimePopup = 1;
    clock.Set(At(17, 50));
    dlg.OnScheduleChange();
    // The window is tested when a moment is drawn, not when it falls due. 17:50 plus 30 minutes is
    // 18:20, past the closing at 18:00, so this chime still comes and the next draw finds the
    // window closed.
    EXPECT_EQ(dlg.m_nextChime, At(18, 20));
    clock.Set(At(18, 20));
    dlg.OnTimer();
    EXPECT_EQ(dlg.balloons, 1);
    EXPECT_EQ(dlg.m_nextChime, STATUS_WAITING_FOR_PERIOD);
    EXPECT_EQ(dlg.label, "Waiting For Period...");
}

TEST_F(TimerDlgCoreTest, MinimumZeroCanChimeAtTheNextTick) {
    SetControls("0", "1");
    dlg.controls.m_bChimeSound = 1;
    random.Push(0);
    dlg.OnScheduleChange();
    // With a minimum of 0 and a draw of 0 the moment is the present second. That is a valid
    // moment, not a status, and it is due at the next tick.
    EXPECT_EQ(dlg.m_nextChime, Moment(0));
    EXPECT_EQ(dlg.label, "00:00:00");
    clock.Advance(1);
    dlg.OnTimer();
    EXPECT_EQ(dlg.sounds, 1);
}

TEST_F(TimerDlgCoreTest, TypingRedrawsAndSavesAtEveryKeystroke) {
    dlg.controls.m_strMaxMinutes = "20";
    random.Push(1);
    random.Push(2);
    dlg.controls.m_strMinMinutes = "1";
    dlg.OnScheduleChange();
    dlg.controls.m_strMinMinutes = "15";
    dlg.OnScheduleChange();
    EXPECT_EQ(dlg.saves, 2);
    EXPECT_EQ(dlg.saved[0].m_strMinMinutes, "1");
    EXPECT_EQ(dlg.saved[1].m_strMinMinutes, "15");
    EXPECT_EQ(dlg.m_nextChime, Moment(900 + 2));
    dlg.controls.m_strMinMinutes = "";  // deleting the text: minimum 0
    random.Push(3);
    dlg.OnScheduleChange();
    // An empty minimum with the maximum 20 is a valid interval from 0, so the draw of 3 alone
    // makes the offset.
    EXPECT_EQ(dlg.m_nextChime, Moment(3));
}

TEST_F(TimerDlgCoreTest, ChimeOptionSavesAndKeepsThePendingMoment) {
    SetControls("10", "20");
    random.Push(77);
    dlg.OnScheduleChange();
    const ChimeMoment pending = dlg.m_nextChime;
    dlg.controls.m_bChimePopup = 1;
    dlg.OnChimeOptionChange();
    EXPECT_EQ(dlg.m_nextChime, pending);
    // One save comes from the schedule change and one from the option change, which draws nothing.
    EXPECT_EQ(dlg.saves, 2);
    EXPECT_EQ(dlg.saved.back().m_bChimePopup, 1);
    EXPECT_EQ(random.Draws(), 1);
}

TEST_F(TimerDlgCoreTest, DisableSwitchesTheSoundBothWaysAndShowsIt) {
    SetControls("10", "20");
    dlg.OnScheduleChange();
    const ChimeMoment pending = dlg.m_nextChime;
    dlg.log.clear();
    // OnDisable flips the dialog's own flag, writes it to the control and then reads the controls
    // back before saving. Writing must come first: reading first would bring the old check box
    // value back over the flipped flag.
    dlg.m_bChimeSound = 1;
    dlg.controls.m_bChimeSound = 1;
    dlg.OnDisable();
    EXPECT_EQ(dlg.controls.m_bChimeSound, 0) << "the check box follows the flag";
    EXPECT_EQ(dlg.saved.back().m_bChimeSound, 0);
    const std::vector<std::string> expected = {"UpdateData(false)", "UpdateData(true)", "save"};
    EXPECT_EQ(dlg.log, expected) << "no scheduling and no status refresh";
    dlg.OnDisable();
    EXPECT_EQ(dlg.saved.back().m_bChimeSound, 1);
    dlg.m_bChimeSound = 2;  // any value but 1 counts as off
    dlg.OnDisable();
    EXPECT_EQ(dlg.m_bChimeSound, 1);
    EXPECT_EQ(dlg.m_nextChime, pending);
    // One save from OnScheduleChange and one from each of the three OnDisable calls.
    EXPECT_EQ(dlg.saves, 4);
}

// OnTimer reads the controls itself, so a corrected interval takes effect without a call of
// OnScheduleChange. A status in m_nextChime is thus never final while ticks keep coming.
TEST_F(TimerDlgCoreTest, PendingStatusIsScheduledAgainAtEveryTick) {
    SetControls("", "");
    dlg.OnTimer();
    EXPECT_EQ(dlg.m_nextChime, STATUS_INVALID_INTERVAL);
    SetControls("1", "2");  // the user fixes the interval; the next tick draws
    dlg.OnTimer();
    EXPECT_GT(dlg.m_nextChime, 0);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A pause shows its end in the label and tooltip, is saved with the options at
// each change, and ends by itself.
TEST_F(TimerDlgCoreTest, PauseIsShownSavedAndEndsByItself) {
    SetControls("30", "30");
    dlg.ScheduleNextChime();
    dlg.PauseForMinutes(45);
    EXPECT_EQ(dlg.label, "Paused until 12:45");
    EXPECT_EQ(dlg.tips.back(), "Paused until 12:45. Right-Click For Options");
    ASSERT_FALSE(dlg.savedOptions.empty());
    EXPECT_EQ(dlg.savedOptions.back().pausedUntil, At(12, 45));

    clock.Set(At(12, 44, 59));
    dlg.OnTimer();
    EXPECT_EQ(dlg.PausedUntil(), At(12, 45));
    clock.Set(At(12, 45));
    dlg.OnTimer();
    EXPECT_EQ(dlg.PausedUntil(), 0);
    EXPECT_EQ(dlg.savedOptions.back().pausedUntil, 0);
    // 30 minutes from the end of the pause at 12:45. The moment drawn before the pause, 12:30,
    // passed during it and is replaced.
    EXPECT_EQ(dlg.m_nextChime, At(13, 15));
    EXPECT_EQ(dlg.label, "00:30:00");
    EXPECT_EQ(dlg.sounds + dlg.balloons, 0);
}

// A pause whose end was saved by an earlier run holds from the first tick; one
// that ended while the program was not running is over.
TEST_F(TimerDlgCoreTest, SavedPauseHoldsOrIsOverAtStart) {
    SetControls("1", "1");
    const struct {
        std::int64_t until;
        std::int64_t paused;
    } cases[]{{At(13, 0), At(13, 0)}, {At(11, 0), 0}};
    for (const auto& c : cases) {
        // Set directly and not through PauseUntil, so that the dialog meets an end it did not set
        // itself. The clock stays at 12:00: 13:00 lies ahead, 11:00 has passed.
        dlg.m_options.pausedUntil = c.until;
        dlg.ScheduleNextChime();
        dlg.OnTimer();
        EXPECT_EQ(dlg.PausedUntil(), c.paused);
        EXPECT_EQ(dlg.label, c.paused != 0 ? "Paused until 13:00" : "00:01:00");
    }
}

// An end that has passed is no pause; Resume without a pause changes nothing.
TEST_F(TimerDlgCoreTest, PausesThatAreNoPause) {
    SetControls("30", "30");
    dlg.ScheduleNextChime();
    const ChimeMoment drawn = dlg.m_nextChime;
    dlg.Resume();
    // Neither drawing a moment with ScheduleNextChime nor a Resume with nothing to resume may
    // save.
    EXPECT_EQ(dlg.saves, 0);
    dlg.PauseUntil(At(11, 0));
    EXPECT_EQ(dlg.PausedUntil(), 0);
    EXPECT_EQ(dlg.m_nextChime, drawn);
}

}  // namespace
}  // namespace velmora
