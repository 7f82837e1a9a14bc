// The program's own bells as the build makes them, and how the program finds them.

#include "platform/sound/OwnBells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The build tree's program finds the build tree's bells, as the installed program
// finds the installed ones: in the same place relative to it.
TEST(OwnBells, TheProgramFindsTheBellsBesideIt) {
    EXPECT_EQ(OwnBellsFolder(VELMORA_BUILD_PROGRAM_DIR), std::filesystem::path(VELMORA_BUILD_SOUNDS_DIR));
    EXPECT_EQ(OwnBellsFolder("/usr/bin"), std::filesystem::path("/usr/share/velmora-timer/sounds"));
}

TEST(OwnBells, NamesAreKnownAndUnique) {
    ASSERT_GE(OwnBells().size(), 3U);
    std::set<std::string> names;
    for (const OwnBell& bell : OwnBells()) {
        EXPECT_TRUE(names.insert(bell.name).second) << bell.name;
        EXPECT_EQ(FindOwnBell(bell.name), &bell);
        EXPECT_NE(std::string(bell.label), "");
    }
    for (const char* name : {"", "no-such-bell", "../bright-bell", "bright-bell.wav"}) {
        EXPECT_EQ(FindOwnBell(name), nullptr) << name;
        EXPECT_TRUE(OwnBellFile("/x", name).empty()) << name;
    }
}

// Each file is a 16-bit PCM WAV, 44.1 kHz, mono, of 1 to 3 seconds; it is heard
// (its peak is well up) without clipping, and it starts and ends without a click.
TEST(OwnBells, EveryBellIsAShortCleanWav) {
    const std::filesystem::path folder = OwnBellsFolder(VELMORA_BUILD_PROGRAM_DIR);
    for (const OwnBell& bell : OwnBells()) {
        SCOPED_TRACE(bell.name);
        const std::filesystem::path file = OwnBellFile(folder, bell.name);
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in.is_open()) << file;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GE(bytes.size(), 44U);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(LittleEndian(bytes, 20, 2), 1U);       // PCM
        EXPECT_EQ(LittleEndian(bytes, 22, 2), 1U);       // mono
        EXPECT_EQ(LittleEndian(bytes, 24, 4), 44100U);
        EXPECT_EQ(LittleEndian(bytes, 34, 2), 16U);
        ASSERT_EQ(bytes.substr(36, 4), "data");
        const std::uint32_t dataBytes = LittleEndian(bytes, 40, 4);
        ASSERT_EQ(dataBytes, bytes.size() - 44);
        const double seconds = dataBytes / 2.0 / 44100.0;
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 3.0);

        std::vector<int> samples;
        for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
            samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, at, 2)));
        }
        int peak = 0;
        for (const int sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 32767 / 4) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_LT(std::abs(samples.front()), 300) << "starts with a click";
        EXPECT_LT(std::abs(samples.back()), 300) << "ends with a click";
    }
}

}  // namespace
}  // namespace velmora
