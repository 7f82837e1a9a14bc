/*
 * Checks whether a moment falls inside a daily window given as 12-hour texts. Hour24 turns an hour
 * text and its PM flag into an hour number, and CheckDailyWindow answers open, closed or invalid
 * from the settings, a clock and a local time. The tables of windows run on a fake clock with
 * local time equal to UTC, so they do not depend on the machine's zone; the last two tests set TZ
 * and use the system's local time instead.
 */
#include "core/DailyWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ChimeFakes.h"
#include "core/SystemLocalTime.h"

namespace velmora {
namespace {

using testing::FakeClock;
using testing::FixedOffsetLocalTime;

constexpr std::int64_t kMidnight = 1781481600;  // 2026-06-15 00:00:00 UTC

std::int64_t At(int hour, int minute, int second = 0) {
    return kMidnight + hour * 3600 + minute * 60 + second;
}

ChimeSettings Window(const char* startHour, const char* startMinute, int startPm, const char* endHour,
                     const char* endMinute, int endPm) {
    ChimeSettings s;
    s.m_strStartHour = startHour;
    s.m_strStartMinute = startMinute;
    s.m_bStartPM = startPm;
    s.m_strEndHour = endHour;
    s.m_strEndMinute = endMinute;
    s.m_bEndPM = endPm;
    return s;
}

TEST(Hour24, FollowsTheTwelveHourClock) {
    struct Case {
        const char* text;
        int pm;
        std::int32_t hour;
    };
    // The flag changes nothing for 0, and 13 with PM gives 25: the conversion does not check the
    // range, and the window check turns such an hour down later. 24 without PM gives 12, so it is
    // judged as noon.
    const Case cases[] = {
        {"12", 0, 0}, {"12", 1, 12}, {"1", 0, 1}, {"11", 0, 11}, {"1", 1, 13}, {"11", 1, 23},
        {"0", 0, 0}, {"0", 1, 0}, {"13", 0, 13}, {"24", 0, 12}, {"13", 1, 25}, {"", 0, 0},
        {"7x", 0, 7}, {"6", 2, 6},  // a flag counts only when it equals 1
    };
    for (const Case& c : cases) {
        // A flag other than 1 is shown as AM, the way Hour24 reads it.
        SCOPED_TRACE(std::string(c.text) + (c.pm == 1 ? " PM" : " AM"));
        EXPECT_EQ(Hour24(c.text, c.pm), c.hour);
    }
}

struct WindowCase {
    const char* what;
    ChimeSettings window;
    std::int64_t now;
    int expected;
};

void ExpectWindows(std::initializer_list<WindowCase> cases) {
    const FixedOffsetLocalTime utc;
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeClock clock(c.now);
        EXPECT_EQ(CheckDailyWindow(c.window, clock, utc), c.expected);
    }
}

// Seconds do not count: 18:00:59 is still the end minute, and the window closes at 18:01.
TEST(DailyWindow, DaytimeWindowIncludesBothEndMinutes) {
    const ChimeSettings day = Window("8", "00", 0, "6", "00", 1);  // 8:00 AM to 6:00 PM
    ExpectWindows({
        {"07:59", day, At(7, 59, 59), kWindowClosed},
        {"08:00", day, At(8, 0), kWindowOpen},
        {"12:30", day, At(12, 30), kWindowOpen},
        {"18:00:59", day, At(18, 0, 59), kWindowOpen},
        {"18:01", day, At(18, 1), kWindowClosed},
    });
}

// In minutes of the day the start is 1320 and the end 360. With the start after the end, the
// window is open from 1320 on or up to 360, so 1319 (21:59) and 361 (06:01) are closed.
TEST(DailyWindow, WindowOverMidnight) {
    const ChimeSettings night = Window("10", "00", 1, "6", "00", 0);  // 10:00 PM to 6:00 AM
    ExpectWindows({
        {"23:30", night, At(23, 30), kWindowOpen},
        {"00:00", night, At(0, 0), kWindowOpen},
        {"03:00", night, At(3, 0), kWindowOpen},
        {"06:00", night, At(6, 0), kWindowOpen},
        {"06:01", night, At(6, 1), kWindowClosed},
        {"21:59", night, At(21, 59), kWindowClosed},
        {"22:00", night, At(22, 0), kWindowOpen},
    });
}

TEST(DailyWindow, TwelveIsMidnightWithoutPmAndNoonWithPm) {
    ExpectWindows({
        {"12 AM-6 AM at 00:00", Window("12", "00", 0, "6", "00", 0), At(0, 0), kWindowOpen},
        {"12 AM-6 AM at 06:01", Window("12", "00", 0, "6", "00", 0), At(6, 1), kWindowClosed},
        {"12 PM-6 PM at 11:59", Window("12", "00", 1, "6", "00", 1), At(11, 59), kWindowClosed},
        {"12 PM-6 PM at 12:00", Window("12", "00", 1, "6", "00", 1), At(12, 0), kWindowOpen},
    });
}

// Read as an ordinary window with both ends included, 8:00 to 8:00 would be open for a single
// minute; equal ends mean the whole day instead.
TEST(DailyWindow, StartEqualToEndIsOpenAllDay) {
    const ChimeSettings always = Window("8", "00", 0, "8", "00", 0);
    ExpectWindows({
        {"00:00", always, At(0, 0), kWindowOpen},
        {"07:59", always, At(7, 59), kWindowOpen},
        {"13:37", always, At(13, 37), kWindowOpen},
        {"23:59", always, At(23, 59), kWindowOpen},
    });
}

// 13 with PM becomes hour 25 and is refused, while 13 without PM is a valid 13:00. Four empty
// texts give 0:00 to 0:00, equal ends, and so a window open all day. 99999999999 wraps in 32 bits
// to 1215752191, far outside a day's hours.
TEST(DailyWindow, TextsOutsideTheListsAreJudgedByTheirValue) {
    ExpectWindows({
        {"end 13 PM is invalid", Window("8", "00", 0, "13", "00", 1), At(12, 0), kWindowInvalid},
        {"start 13 without PM is 13:00", Window("13", "00", 0, "6", "00", 1), At(13, 0), kWindowOpen},
        {"start 13 without PM, 12:59", Window("13", "00", 0, "6", "00", 1), At(12, 59), kWindowClosed},
        {"hour 24 without PM is noon", Window("24", "00", 0, "6", "00", 1), At(12, 0), kWindowOpen},
        {"minute 60 is invalid", Window("8", "60", 0, "6", "00", 1), At(12, 0), kWindowInvalid},
        {"minute -1 is invalid", Window("8", "00", 0, "6", "-1", 1), At(12, 0), kWindowInvalid},
        {"empty texts are 0 and valid", Window("", "", 0, "", "", 0), At(15, 0), kWindowOpen},
        {"minute 5 is minute 5", Window("8", "5", 0, "6", "00", 1), At(8, 4), kWindowClosed},
        {"minute 5 at 08:05", Window("8", "5", 0, "6", "00", 1), At(8, 5), kWindowOpen},
        {"hour 7x is 7", Window("7x", "00", 0, "6", "00", 1), At(7, 0), kWindowOpen},
        {"hour 99999999999 wraps out of range", Window("99999999999", "00", 0, "6", "00", 1), At(7, 0),
         kWindowInvalid},
    });
}

TEST(DailyWindow, InvalidWindowDoesNotReadTheClock) {
    FakeClock clock(At(12, 0));
    const FixedOffsetLocalTime utc;
    EXPECT_EQ(CheckDailyWindow(Window("8", "75", 0, "6", "00", 1), clock, utc), kWindowInvalid);
    // Zero reads show that the settings are checked before the clock is asked.
    EXPECT_EQ(clock.Reads(), 0);
}

// The window is judged in the user's local time, daylight-saving time included.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The text is copied at once because setenv may invalidate the pointer; the flag keeps a
        // TZ that was set but empty apart from one that was absent.
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
            m_hadOld = true;
        }
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ, which applies to the whole process until the
        // destructor puts the old state back.
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_hadOld) {
            setenv("TZ", m_old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string m_old;
    bool m_hadOld = false;
};

TEST(DailyWindow, FollowsDaylightSavingTimeOfTheLocalZone) {
    ScopedTimeZone berlin("Europe/Berlin");
    const SystemLocalTime local;
    const ChimeSettings day = Window("8", "00", 0, "6", "00", 1);
    // 06:59 UTC is 07:59 in winter time (the day before the change) but 08:59 in summer time.
    FakeClock saturday(1774681140);  // 2026-03-28 06:59 UTC
    FakeClock sunday(1774767540);    // 2026-03-29 06:59 UTC
    // Both clocks stand at the same UTC time of day, one day apart, so the different answers come
    // from the zone's offset, one hour and then two.
    EXPECT_EQ(CheckDailyWindow(day, saturday, local), kWindowClosed);
    EXPECT_EQ(CheckDailyWindow(day, sunday, local), kWindowOpen);
    // 2026-10-25 00:30 UTC is 02:30 summer time, still before the change back.
    const LocalClockTime beforeChange = local.Breakdown(1792888200);
    EXPECT_EQ(beforeChange.hour, 2);
    EXPECT_EQ(beforeChange.minute, 30);
    // One hour later the clocks have gone back: 01:30 UTC is 02:30 winter time.
    const LocalClockTime afterChange = local.Breakdown(1792888200 + 3600);
    EXPECT_EQ(afterChange.hour, 2);
    EXPECT_EQ(afterChange.minute, 30);
}

TEST(DailyWindow, LocalTimeBreaksDownMomentsPast2038And2106) {
    ScopedTimeZone utc("UTC");
    const SystemLocalTime local;
    struct Case {
        std::int64_t time;
        int hour;
        int minute;
    };
    // 2^31 falls one second after 03:14:07, in the same minute, so the first two rows agree. 2^32
    // + 1800 is 06:28:16 plus 30 minutes, 06:58:16.
    const Case cases[] = {
        {(std::int64_t{1} << 31) - 1, 3, 14},  // 2038-01-19 03:14:07
        {std::int64_t{1} << 31, 3, 14},
        {(std::int64_t{1} << 31) + 3600, 4, 14},
        {(std::int64_t{1} << 32) - 1, 6, 28},  // 2106-02-07 06:28:15
        {(std::int64_t{1} << 32) + 1800, 6, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const LocalClockTime parts = local.Breakdown(c.time);
        EXPECT_EQ(parts.hour, c.hour);
        EXPECT_EQ(parts.minute, c.minute);
    }
    // An 8 AM to 6 PM window is closed at 06:28 of 2106-02-07 and open at noon.
    const ChimeSettings day = Window("8", "00", 0, "6", "00", 1);
    EXPECT_EQ(CheckDailyWindow(day, FakeClock((std::int64_t{1} << 32) - 1), local), kWindowClosed);
    // 20000 seconds are 5:33:20, which takes 06:28:16 to 12:01:36.
    EXPECT_EQ(CheckDailyWindow(day, FakeClock((std::int64_t{1} << 32) + 20000), local), kWindowOpen);
}

}  // namespace
}  // namespace velmora
