// One line of the chime record: the local time with its UTC offset, what
// happened and why, for each outcome and offsets on both sides of UTC.
#include "record/ChimeRecordLine.h"

#include <gtest/gtest.h>

#include <string>

#include "core/LocalCalendar.h"

namespace velmora {
namespace {

using Outcome = ChimeEvent::Outcome;

struct LineCase {
    const char* localTime;  // as the test's reader would write it, without offset
    std::int64_t localSeconds;
    int offsetSeconds;
    Outcome outcome;
    QuietReason reason;
    const char* line;
};

// 2026-12-17 14:47:03 and 2026-01-05 04:07:09 on the local clock, as seconds
// since 1970-01-01 00:00 on that clock.
constexpr std::int64_t kDecemberAfternoon = 1797518823;
constexpr std::int64_t kJanuaryMorning = 1767586029;

const LineCase kLines[] = {
    {"Dec 17 14:47:03", kDecemberAfternoon, 3600, Outcome::SoundAndBalloon, QuietReason::None,
     "2026-12-17T14:47:03+01:00,sound and balloon,\n"},
    {"Dec 17 14:47:03", kDecemberAfternoon, -(3 * 3600 + 30 * 60), Outcome::SoundOnly, QuietReason::None,
     "2026-12-17T14:47:03-03:30,sound only,\n"},
    {"Jan 5 04:07:09", kJanuaryMorning, 0, Outcome::BalloonOnly, QuietReason::None,
     "2026-01-05T04:07:09+00:00,balloon only,\n"},
    {"Jan 5 04:07:09", kJanuaryMorning, 5 * 3600 + 45 * 60, Outcome::Neither, QuietReason::None,
     "2026-01-05T04:07:09+05:45,neither,\n"},
    {"Jan 5 04:07:09", kJanuaryMorning, -10 * 3600, Outcome::PassedSilently, QuietReason::ScreenLocked,
     "2026-01-05T04:07:09-10:00,passed silently,screen locked\n"},
    {"Dec 17 14:47:03", kDecemberAfternoon, 14 * 3600, Outcome::PassedSilently, QuietReason::DoNotDisturb,
     "2026-12-17T14:47:03+14:00,passed silently,do not disturb\n"},
    {"Dec 17 14:47:03", kDecemberAfternoon, 3600, Outcome::PassedSilently, QuietReason::FullScreen,
     "2026-12-17T14:47:03+01:00,passed silently,full screen\n"},
    // A local mean time of old, less than a minute off UTC, is not "-00:00"
    // (which ISO 8601 readers take as an unknown offset).
    {"Dec 17 14:47:03", kDecemberAfternoon, -30, Outcome::SoundOnly, QuietReason::None,
     "2026-12-17T14:47:03+00:00,sound only,\n"},
    // A reason that comes with a chime that sounded is not written: only a
    // silent pass has one.
    {"Dec 17 14:47:03", kDecemberAfternoon, 3600, Outcome::SoundAndBalloon, QuietReason::FullScreen,
     "2026-12-17T14:47:03+01:00,sound and balloon,\n"},
};

TEST(ChimeRecordLine, WritesTheLocalTimeWithItsOffsetWhatHappenedAndWhy) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(std::string(c.localTime) + " offset " + std::to_string(c.offsetSeconds));
        ChimeEvent event;
        event.time = c.localSeconds - c.offsetSeconds;
        event.outcome = c.outcome;
        event.reason = c.reason;
        EXPECT_EQ(ChimeRecordLine(event, LocalClockTimeAt(c.localSeconds, c.offsetSeconds)), c.line);
    }
}

}  // namespace
}  // namespace velmora
