#include "core/ChimeStatus.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr std::int64_t kNow = 1781481600;

std::int32_t In(std::int64_t seconds) {
    return static_cast<std::int32_t>(kNow + seconds);
}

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
        std::int32_t value;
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

TEST(StatusText, LargestDayCountFitsTheBuffer) {
    // The largest remaining time a 32-bit moment can have from the epoch.
    const std::string text = StatusText(INT32_MAX, 0);
    EXPECT_EQ(text, "24855:03:14:07");
    EXPECT_LT(text.size(), kStatusBufferSize);
}

TEST(TooltipText, WrapsTheStatusText) {
    EXPECT_EQ(TooltipText("00:14:05"), "Next Chime in 00:14:05. Right-Click For Options");
    EXPECT_EQ(TooltipText("Waiting For Period..."),
              "Next Chime in Waiting For Period.... Right-Click For Options");
}

TEST(TooltipText, IsCutTo255Bytes) {
    const std::string text = TooltipText(std::string(400, 'x'));
    EXPECT_EQ(text.size(), kStatusBufferSize - 1);
    EXPECT_EQ(text.rfind("Next Chime in xxx", 0), 0u);
}

}  // namespace
}  // namespace velmora
