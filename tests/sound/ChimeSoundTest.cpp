// The chime against a real, private sound server: what is played on its null sink is
// recorded from the sink's monitor and measured.

#include "platform/sound/ChimeSound.h"
#include "tests/sound/MonitorRecorder.h"
#include "tests/sound/PulseServer.h"
#include "tests/sound/Subprocess.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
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

using Clock = std::chrono::steady_clock;
using test::MonitorRecorder;
using test::PulseServer;

constexpr double kWindow = 0.05;     // seconds per measured window
constexpr double kAudible = 0.005;   // RMS above this is sound (about -46 dBFS)
constexpr auto kDeadline = std::chrono::seconds(20);

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

bool WaitUntil(const std::function<bool()>& condition) {
    const auto end = Clock::now() + kDeadline;
    while (Clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

// A sine tone made with sox; type is "wav" (16-bit PCM) or "ogg" (Vorbis); the file name
// has no extension.
void MakeTone(const std::string& path, double seconds, int hertz, const std::string& type) {
    std::vector<std::string> command{"sox", "-n", "-t", type, "-r", "16000", "-c", "1"};
    if (type == "wav") {
        command.insert(command.end(), {"-b", "16"});
    }
    command.insert(command.end(), {path, "synth", std::to_string(seconds), "sine",
                                   std::to_string(hertz), "vol", "0.5"});
    ASSERT_TRUE(test::RunQuietly(command)) << "sox could not make " << path;
}

// Windows from `from` on: how many are audible, and where the last audible one is.
struct Heard {
    int audibleWindows = 0;
    int lastAudible = -1;
    double Seconds() const { return audibleWindows * kWindow; }
};

Heard Measure(const std::vector<double>& levels, std::size_t from) {
    Heard heard;
    for (std::size_t i = from; i < levels.size(); ++i) {
        if (levels[i] > kAudible) {
            ++heard.audibleWindows;
            heard.lastAudible = static_cast<int>(i);
        }
    }
    return heard;
}

class ChimeSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_server = std::make_unique<PulseServer>();
        ASSERT_TRUE(m_server->Ready()) << "pulseaudio did not start:\n" << m_server->Log();
        setenv("PULSE_SERVER", m_server->Address().c_str(), 1);

        m_work = m_server->Folder() / "work";
        std::filesystem::create_directories(m_work);
        m_oldDir = std::filesystem::current_path();
        std::filesystem::current_path(m_work);

        m_recorder = std::make_unique<MonitorRecorder>(m_server->Address(), PulseServer::kMonitor,
                                                       m_server->Folder() / "monitor.raw");
        ASSERT_TRUE(m_recorder->Started());
        ASSERT_TRUE(WaitUntil([this] { return m_recorder->Seconds() > 0.3; }))
            << "parec records nothing from " << PulseServer::kMonitor;
    }

    void TearDown() override {
        if (!m_oldDir.empty()) {
            std::filesystem::current_path(m_oldDir);
        }
        m_recorder.reset();
        m_server.reset();
        unsetenv("PULSE_SERVER");
    }

    // The index of the window being recorded now: sound from here on is ours.
    std::size_t Mark() const { return m_recorder->WindowLevels(kWindow).size(); }

    Heard HeardSince(std::size_t mark) const { return Measure(m_recorder->WindowLevels(kWindow), mark); }

    // Waits until something was heard after mark and then stayed quiet for a second.
    Heard WaitForSoundToEnd(std::size_t mark) const {
        WaitUntil([&] {
            const std::vector<double> levels = m_recorder->WindowLevels(kWindow);
            const Heard heard = Measure(levels, mark);
            return heard.lastAudible >= 0 &&
                   static_cast<double>(levels.size()) - heard.lastAudible > 1.0 / kWindow;
        });
        return HeardSince(mark);
    }

    std::unique_ptr<PulseServer> m_server;
    std::unique_ptr<MonitorRecorder> m_recorder;
    std::filesystem::path m_work;
    std::filesystem::path m_oldDir;
};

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
