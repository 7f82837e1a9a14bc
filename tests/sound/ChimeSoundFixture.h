#pragma once
// A private sound server for the chime's tests: what is played on its null sink is
// recorded from the sink's monitor, cut into windows and measured.

#include "tests/sound/MonitorRecorder.h"
#include "tests/sound/PulseServer.h"
#include "tests/sound/Subprocess.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace velmora::test {

using Clock = std::chrono::steady_clock;

inline constexpr double kWindow = 0.05;     // seconds per measured window
inline constexpr double kAudible = 0.005;   // RMS above this is sound (about -46 dBFS)
inline constexpr auto kDeadline = std::chrono::seconds(20);

inline double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

inline bool WaitUntil(const std::function<bool()>& condition) {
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
inline void MakeTone(const std::string& path, double seconds, int hertz, const std::string& type) {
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

inline Heard Measure(const std::vector<double>& levels, std::size_t from) {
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

}  // namespace velmora::test
