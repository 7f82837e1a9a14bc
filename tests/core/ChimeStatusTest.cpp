/*
 * Checks how a moment or a status value becomes the text the user sees. StatusText takes such a
 * value and the current time and gives either a countdown or a fixed word, and TooltipText wraps
 * that text into a sentence of limited length. The current time is passed in as a number, so no
 * clock is involved.
 */
#include "core/ChimeStatus.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr std::int64_t kNow = 1781481600;

ChimeMoment In(std::int64_t seconds) {
    return kNow + seconds;
}

// 200000 seconds are 2 days (172800), 7 hours (25200), 33 minutes and 20 seconds. The day field
// appears from 86400 on and is not padded; the others keep two digits.
TEST(StatusText, CountsDownWithDaysWhenADayOrMoreRemains) {
    struct Case {
        std::int64_t remaining;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00:00"},         {59, "00:00:59"},       {3661, "01:01:01"},     {86399, "23:59:59"},
        {86400, "1:00:00:00"},   {90061, "1:01:01:01"},  {200000, "2:07:33:20"}, {845, "00:14:05"},
        {1000 * 86400 + 5, "1000:00:00:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(StatusText(In(c.remaining), kNow), c.text);
    }
}

TEST(StatusText, MomentAlreadyPassedShowsZeroNotANegativeClock) {
    EXPECT_EQ(StatusText(In(-1), kNow), "00:00:00");
    EXPECT_EQ(StatusText(In(-90000), kNow), "00:00:00");
    // A moment far in the past of a 32-bit clock must not wrap into a huge countdown.
    EXPECT_EQ(StatusText(1, kNow), "00:00:00");
}

TEST(StatusText, StatusWordsForEveryValueWithoutAMoment) {
    struct Case {
        ChimeMoment value;
        const char* text;
    };
    const Case cases[] = {
        {STATUS_DISABLED, "DISABLED"},
        {STATUS_INVALID_PERIOD, "INVALID PERIOD"},
        {STATUS_WAITING_FOR_PERIOD, "Waiting For Period..."},
        {STATUS_INVALID_INTERVAL, "INVALID INTERVAL"},
        {-4, "ERROR"},
        {INT32_MIN, "ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StatusText(c.value, kNow), c.text);
    }
}

// 2^31 and 2^32 are the first seconds a signed and an unsigned 32-bit clock cannot hold. Rows such
// as k2038 - 1 plus 845 start before the limit and end past it.
TEST(StatusText, CountsDownAlikeOnEitherSideOf2038And2106) {
    struct Case {
        std::int64_t now;
        std::int64_t remaining;
        const char* text;
    };
    constexpr std::int64_t k2038 = std::int64_t{1} << 31;
    constexpr std::int64_t k2106 = std::int64_t{1} << 32;
    const Case cases[] = {
        {k2038 - 1, 845, "00:14:05"},       {k2038, 845, "00:14:05"},
        {k2038 - 100, 200000, "2:07:33:20"}, {k2106 - 1, 86400, "1:00:00:00"},
        {k2106, 3661, "01:01:01"},          {kNow, 2100000000, "24305:13:20:00"},
        {k2106 - 10, -5, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.now << " + " << c.remaining);
        EXPECT_EQ(StatusText(c.now + c.remaining, c.now), c.text);
    }
}

TEST(StatusText, LargestDayCountFitsTheBuffer) {
    // The largest remaining time a 32-bit moment can have from the epoch.
    const std::string text = StatusText(INT32_MAX, 0);
    EXPECT_EQ(text, "24855:03:14:07");
    // Strictly less, to leave room for the terminating NUL.
    EXPECT_LT(text.size(), kStatusBufferSize);
    // A clock set far back: the countdown is long, never negative or torn.
    const std::string farthest = StatusText(INT64_MAX, INT64_MIN);
    // The true distance, 2^64 - 1, does not fit a signed 64-bit number; the text is that of the
    // largest one, 2^63 - 1.
    EXPECT_EQ(farthest, "106751991167300:15:30:07");
}

TEST(TooltipText, WrapsTheStatusText) {
    EXPECT_EQ(TooltipText("00:14:05"), "Next Chime in 00:14:05. Right-Click For Options");
    EXPECT_EQ(TooltipText("Waiting For Period..."),
              "Next Chime in Waiting For Period.... Right-Click For Options");
}

TEST(TooltipText, IsCutTo255Bytes) {
    // The opening words take 14 bytes, so 241 of the 400 letters remain and the closing words are
    // lost.
    const std::string text = TooltipText(std::string(400, 'x'));
    EXPECT_EQ(text.size(), kStatusBufferSize - 1);
    EXPECT_EQ(text.rfind("Next Chime in xxx", 0), 0u);
}

}  // namespace
}  // namespace velmora
