/*
 * Pins the generator to one fixed sequence and to its range of 0 to 32767.
 */
#include "core/ClassicRandom.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ClassicRandom, DrawsTheSameUnseededSequenceEveryRun) {
    ClassicRandom random;
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected) {
        EXPECT_EQ(random.Rand(), value);
    }
}

TEST(ClassicRandom, StaysWithinZeroTo32767) {
    ClassicRandom random;
    int lowest = 32767;
    int highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const int value = random.Rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Both ends must turn up within the 200000 draws; as the sequence is the same in each run,
    // this cannot fail by chance.
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);
}

}  // namespace
}  // namespace velmora
