// The chime against a real, private sound server: what is played on its null sink is
// recorded from the sink's monitor and measured.

#include "platform/sound/ChimeSound.h"
#include "tests/sound/ChimeSoundFixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using test::ChimeSoundTest;
using test::Clock;
using test::Heard;
using test::MakeTone;
using test::Milliseconds;
using test::MonitorRecorder;
using test::PulseServer;
using test::WaitUntil;

class ChimeFileTest : public ChimeSoundTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChimeFileTest, PlaysTheFileOfTheWorkingDirectoryAtTheTimeOfTheCall) {
    ChimeSound sound;  // made in another folder than the one it plays from
    std::filesystem::create_directories(m_work / "chimes");
    MakeTone((m_work / "chimes" / "Chime_Sound").string(), 1.0, 660, GetParam());
    std::filesystem::current_path(m_work / "chimes");

    const std::size_t mark = Mark();
    const auto start = Clock::now();
    sound.Play("Chime_Sound");
    const double firstPlayMs = Milliseconds(Clock::now() - start);

    const Heard heard = WaitForSoundToEnd(mark);
    // One second of tone, not the bell (0.14 s) and not silence.
    EXPECT_GE(heard.Seconds(), 0.7) << "the file was not heard as a whole";
    EXPECT_LE(heard.Seconds(), 1.6);
    EXPECT_LT(firstPlayMs, 5000.0) << "Play must not wait for the sound";

    // Cost of a call once connected: each one cancels the previous chime.
    std::vector<double> times;
    for (int i = 0; i < 20; ++i) {
        const auto t = Clock::now();
        sound.Play("Chime_Sound");
        times.push_back(Milliseconds(Clock::now() - t));
    }
    std::sort(times.begin(), times.end());
    std::printf("[ timing   ] %s: first Play %.2f ms (connects); next 20: median %.2f ms, max %.2f ms\n",
                GetParam(), firstPlayMs, times[times.size() / 2], times.back());
}

INSTANTIATE_TEST_SUITE_P(Formats, ChimeFileTest, ::testing::Values("wav", "ogg"));

TEST_F(ChimeSoundTest, MissingFilePlaysTheBell) {
    ChimeSound sound;
    const std::size_t mark = Mark();
    sound.Play("Chime_Sound");
    const Heard heard = WaitForSoundToEnd(mark);
    EXPECT_GT(heard.audibleWindows, 0) << "nothing heard for a missing file";
    EXPECT_LE(heard.Seconds(), 0.5) << "expected the short bell";
}

TEST_F(ChimeSoundTest, FileThatIsNoSoundPlaysTheBell) {
    std::ofstream(m_work / "Chime_Sound") << "this is a text file, not a sound\n";
    ChimeSound sound;
    const std::size_t mark = Mark();
    sound.Play("Chime_Sound");
    const Heard heard = WaitForSoundToEnd(mark);
    EXPECT_GT(heard.audibleWindows, 0) << "nothing heard for a file that is no sound";
    EXPECT_LE(heard.Seconds(), 0.5) << "expected the short bell";
}

TEST_F(ChimeSoundTest, NewPlayStopsTheChimeStillPlaying) {
    MakeTone((m_work / "Long").string(), 30.0, 440, "wav");
    MakeTone((m_work / "Short").string(), 0.3, 880, "wav");
    ChimeSound sound;
    const std::size_t mark = Mark();
    sound.Play("Long");
    ASSERT_TRUE(WaitUntil([&] { return HeardSince(mark).audibleWindows >= 4; }))
        << "the long chime was not heard";
    sound.Play("Short");
    // Without the stop the long tone would go on for half a minute.
    const Heard heard = WaitForSoundToEnd(mark);
    ASSERT_GE(heard.lastAudible, 0);
    EXPECT_LT(heard.Seconds(), 10.0) << "the first chime was not stopped";
}

// What the sound server tells a mixer of the streams that play now.
std::string PlayingStreams() {
    std::string text;
    if (std::FILE* pactl = ::popen("pactl list sink-inputs 2>&1", "r")) {
        std::array<char, 4096> buffer{};
        for (std::size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pactl)) > 0;) {
            text.append(buffer.data(), read);
        }
        ::pclose(pactl);
    }
    return text;
}

// A mixer lists the chime that plays by the description it was made with.
TEST_F(ChimeSoundTest, TheSoundServerListsTheChimeByItsDescription) {
    MakeTone((m_work / "Long").string(), 30.0, 440, "wav");
    ChimeSound sound("Glockenschlag");
    const std::size_t mark = Mark();
    sound.Play("Long");
    ASSERT_TRUE(WaitUntil([&] { return HeardSince(mark).audibleWindows >= 2; })) << "the chime was not heard";
    const std::string streams = PlayingStreams();
    EXPECT_NE(streams.find("event.description = \"Glockenschlag\""), std::string::npos) << streams;
}

// Whether a library whose file name holds the text is mapped into this process.
bool Loaded(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(library) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The sound system costs nothing until the first chime: a program that never chimes
// neither loads it nor connects to the sound server. The first chime is heard.
TEST_F(ChimeSoundTest, TheSoundSystemIsLoadedAtTheFirstChime) {
    MakeTone((m_work / "Chime_Sound").string(), 0.5, 660, "wav");
    ChimeSound sound;
    EXPECT_FALSE(Loaded("libcanberra.so"));
    const std::size_t mark = Mark();
    sound.Play("Chime_Sound");
    EXPECT_TRUE(Loaded("libcanberra.so"));
    EXPECT_GE(WaitForSoundToEnd(mark).Seconds(), 0.3) << "the first chime was not heard";
}

// The sound server goes away and comes back (an update, a crash, a change of
// device): chimes while it is gone are silent and come back at once, and the
// first chime after its return is heard.
TEST_F(ChimeSoundTest, TheChimeAfterTheSoundServerRestartedIsHeard) {
    MakeTone((m_work / "Chime_Sound").string(), 0.5, 660, "wav");
    ChimeSound sound;
    std::size_t mark = Mark();
    sound.Play("Chime_Sound");
    ASSERT_GT(WaitForSoundToEnd(mark).audibleWindows, 0) << "nothing heard before the restart";

    m_recorder.reset();
    m_server->Kill();
    const auto start = Clock::now();
    sound.Play("Chime_Sound");  // nobody to hear it
    const double silentPlayMs = Milliseconds(Clock::now() - start);
    ASSERT_TRUE(m_server->Restart()) << m_server->Log();
    m_recorder = std::make_unique<MonitorRecorder>(m_server->Address(), PulseServer::kMonitor,
                                                   m_server->Folder() / "monitor-after.raw");
    ASSERT_TRUE(WaitUntil([this] { return m_recorder->Seconds() > 0.3; }));

    mark = Mark();
    const auto again = Clock::now();
    sound.Play("Chime_Sound");
    const double reconnectMs = Milliseconds(Clock::now() - again);
    const Heard heard = WaitForSoundToEnd(mark);
    EXPECT_GE(heard.Seconds(), 0.3) << "the chime after the restart was not heard";
    std::printf("[ timing   ] Play without a server %.2f ms; first Play after the restart %.2f ms\n",
                silentPlayMs, reconnectMs);
}

// No sound server at all: the calls come back at once and nothing breaks.
TEST(ChimeSoundWithoutServer, PlayReturnsQuicklyAndQuietly) {
    std::string folder = (std::filesystem::temp_directory_path() / "velmora-nosound-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    setenv("PULSE_SERVER", ("unix:" + folder + "/no-such-socket").c_str(), 1);
    const std::filesystem::path oldDir = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    MakeTone(folder + "/Chime_Sound", 0.2, 660, "wav");

    std::vector<double> times;
    {
        ChimeSound sound;
        for (const char* name : {"Chime_Sound", "Missing_Sound", "Chime_Sound"}) {
            const auto t = Clock::now();
            sound.Play(name);
            times.push_back(Milliseconds(Clock::now() - t));
        }
    }
    std::filesystem::current_path(oldDir);
    std::filesystem::remove_all(folder);
    for (const double ms : times) {
        EXPECT_LT(ms, 5000.0);
    }
    std::printf("[ timing   ] without a server: Play took %.2f, %.2f, %.2f ms\n", times[0], times[1],
                times[2]);
}

}  // namespace
}  // namespace velmora
