// Saves that are killed or that race with another process.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "settings/SettingsFile.h"
#include "tests/settings/ChildProcesses.h"
#include "tests/settings/SavedSettingsFile.h"
#include "tests/settings/TempFolder.h"

namespace velmora {
namespace {

using testing::Exists;
using testing::FileOf;
using testing::ReadBytes;
using testing::ReadToEnd;
using testing::RunTogether;
using testing::TempFolder;

// Settings whose every text and flag changes from one round to the next.
ChimeSettings RoundSettings(std::uint64_t round) {
    ChimeSettings s;
    const std::string n = std::to_string(round);
    s.m_strMinMinutes = n;
    s.m_strMaxMinutes = n + n;  // a length that changes too
    s.m_strStartHour = n;
    s.m_strEndHour = n;
    s.m_strStartMinute = n;
    s.m_strEndMinute = n;
    const int flag = static_cast<int>(round % 2);
    s.m_bStartPM = s.m_bEndPM = s.m_bChimeSound = s.m_bChimePopup = flag;
    return s;
}

int Iterations(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text != nullptr ? std::atoi(text) : fallback;
}

// A kill -9 at a random instant of a loop of saves leaves a whole file: the
// eleven lines, never a torn, empty or missing file. More exactly, it holds
// the last save the child reported complete, or the one under way, all ten
// values of one or of the other, never a mix. Each kill comes after the child
// has completed a save, at a random point of the next one, so every kill
// shows progress; over the run, some kills must have landed inside the
// replacement of the file (a temporary left behind), so that a slow disk
// cannot make the test pass without killing a save in progress.
// scripts/ini-kill-loop.sh runs this with thousands of rounds.
TEST(IniCrashTest, AKillDuringSavesLeavesAWholeFile) {
    TempFolder folder;
    const std::string path = folder / "settings.ini";
    CIniStore store;
    store.SetFileName(path);
    SaveSettings(store, RoundSettings(0));

    const std::regex whole(
        "\\[settings\\]\r\n"
        "min_min=[0-9]+\r\nmax_min=[0-9]+\r\nenabled_chime=[01]\r\nshow_tray_pops=[01]\r\n"
        "start_hour=[0-9]+\r\nstart_min=[0-9]+\r\nend_hour=[0-9]+\r\nend_min=[0-9]+\r\n"
        "start_pm_check=[01]\r\nend_pm_check=[01]\r\n");
    std::mt19937 random(20240517);
    const int iterations = Iterations("VELMORA_KILL_LOOP_ITERATIONS", 300);
    constexpr std::uint64_t kRoundsPerKill = 1'000'000'000;  // each child's values differ from all others
    std::uint64_t completedSaves = 0;
    int killsInsideAReplace = 0;
    for (int i = 0; i < iterations; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        const std::uint64_t base = static_cast<std::uint64_t>(i + 1) * kRoundsPerKill;
        const std::string before = ReadBytes(path);
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            for (std::uint32_t round = 1;; ++round) {
                SaveSettings(store, RoundSettings(base + round));
                if (::write(reports[1], &round, sizeof round) != sizeof round) {
                    ::_exit(1);
                }
            }
        }
        ::close(reports[1]);

        // The first completed save (a generous watchdog, not a speed goal),
        // then a kill at a random point of about one save's length.
        pollfd first{reports[0], POLLIN, 0};
        int ready = 0;
        do {
            ready = ::poll(&first, 1, 30'000);
        } while (ready < 0 && errno == EINTR);
        const auto saveLength = std::min(std::chrono::steady_clock::now() - started,
                                         std::chrono::steady_clock::duration(std::chrono::seconds(1)));
        if (ready > 0) {
            std::uniform_int_distribution<std::int64_t> delay(0, saveLength.count());
            std::this_thread::sleep_for(std::chrono::steady_clock::duration(delay(random)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string reported = ReadToEnd(reports[0]);
        ::close(reports[0]);
        ASSERT_GT(ready, 0) << "the child completed no save in 30 s";
        ASSERT_GE(reported.size(), sizeof(std::uint32_t));
        std::uint32_t done = 0;
        std::memcpy(&done, reported.data() + reported.size() - sizeof done, sizeof done);
        ASSERT_EQ(done, reported.size() / sizeof done) << "reports are the rounds 1, 2, 3...";
        completedSaves += done;

        const std::string bytes = ReadBytes(path);
        ASSERT_TRUE(std::regex_match(bytes, whole)) << bytes;
        EXPECT_NE(bytes, before) << "no progress since the last kill";
        ASSERT_TRUE(bytes == FileOf(RoundSettings(base + done)) || bytes == FileOf(RoundSettings(base + done + 1)))
            << "the file is neither save " << done << " nor the next one, whole:\n"
            << bytes;
        killsInsideAReplace += Exists(path + ".tmp") ? 1 : 0;
    }
    RecordProperty("completed_saves", std::to_string(completedSaves));
    RecordProperty("kills_inside_a_replace", killsInsideAReplace);
    EXPECT_GE(completedSaves, static_cast<std::uint64_t>(iterations));
    if (iterations >= 100) {
        EXPECT_GT(killsInsideAReplace, 0) << "no kill landed inside the replacement of the file";
    }
    // A temporary file left by a kill goes with the next save.
    SaveSettings(store, RoundSettings(1));
    EXPECT_FALSE(Exists(path + ".tmp"));
    ChimeSettings loaded;
    LoadSettings(store, loaded);
    EXPECT_EQ(loaded, RoundSettings(1));
}

// Two processes that save different keys of one file at the same time lose
// none of each other's keys.
TEST(IniCrashTest, TwoProcessesSavingAtOnceLoseNothing) {
    TempFolder folder;
    const std::string path = folder / "settings.ini";
    const int keys = Iterations("VELMORA_RACE_KEYS", 150);

    const auto statuses = RunTogether(2, [&](int c) {
        CIniStore store;
        store.SetFileName(path);
        int failures = 0;
        for (int k = 0; k < keys; ++k) {
            const std::string n = std::to_string(k);
            const std::string mine = std::string(1, static_cast<char>('a' + c));
            failures += store.WriteValue(mine + n, mine + n, "settings") == 0 ? 1 : 0;
            // Both also rewrite one shared key, and keys of a section of their own.
            failures += store.WriteValue(mine + n, "shared", "settings") == 0 ? 1 : 0;
            failures += store.WriteValue(n, "k", mine) == 0 ? 1 : 0;
        }
        return failures == 0 ? 0 : 1;
    });
    ASSERT_TRUE(statuses.has_value());
    for (const int status : *statuses) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    CIniStore store;
    store.SetFileName(path);
    int lost = 0;
    for (int k = 0; k < keys; ++k) {
        for (const char* mine : {"a", "b"}) {
            const std::string name = mine + std::to_string(k);
            lost += store.ReadValue(name, "settings", "lost") == name ? 0 : 1;
        }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(store.ReadValue("k", "a", ""), std::to_string(keys - 1));
    EXPECT_EQ(store.ReadValue("k", "b", ""), std::to_string(keys - 1));
    const std::string shared = store.ReadValue("shared", "settings", "");
    EXPECT_TRUE(shared == "a" + std::to_string(keys - 1) || shared == "b" + std::to_string(keys - 1)) << shared;
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
}

}  // namespace
}  // namespace velmora
