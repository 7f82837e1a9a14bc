// The volume percentage as the gain the sound server applies.

#include "platform/sound/ChimeVolume.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

TEST(ChimeVolume, EndsAreTheSoundAsItIsAndSilence) {
    EXPECT_EQ(VolumeDecibels(100), 0.0);
    EXPECT_FALSE(VolumeSilent(100));
    EXPECT_TRUE(VolumeSilent(0));
    EXPECT_TRUE(std::isinf(VolumeDecibels(0)) && VolumeDecibels(0) < 0);
    // Out of range counts as the nearest end.
    EXPECT_EQ(VolumeDecibels(250), 0.0);
    EXPECT_TRUE(VolumeSilent(-3));
    EXPECT_FALSE(VolumeSilent(1));
    EXPECT_TRUE(std::isfinite(VolumeDecibels(1)));
}

TEST(ChimeVolume, EveryStepUpIsLouder) {
    for (int percent = 1; percent < 100; ++percent) {
        EXPECT_LT(VolumeDecibels(percent), VolumeDecibels(percent + 1)) << percent;
    }
}

// The cubic curve: the amplitude is the cube of the fraction, so half the slider
// is an eighth of the amplitude, not half of it (which would hardly sound quieter).
TEST(ChimeVolume, FollowsTheCubicCurve) {
    const struct {
        int percent;
        double amplitude;
    } cases[] = {{50, 0.125}, {25, 1.0 / 64}, {10, 0.001}, {80, 0.512}};
    for (const auto& each : cases) {
        EXPECT_NEAR(std::pow(10.0, VolumeDecibels(each.percent) / 20.0), each.amplitude, 1e-9) << each.percent;
    }
}

}  // namespace
}  // namespace velmora
