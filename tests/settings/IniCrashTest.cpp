// Saves that are killed or that race with another process.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <regex>
#include <string>

#include "settings/SettingsFile.h"
#include "tests/settings/TempFolder.h"

namespace velmora {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::TempFolder;

// Settings whose every text and flag changes from one round to the next.
ChimeSettings RoundSettings(unsigned round) {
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
// eleven lines, each key with a value of some round, never a torn, empty or
// missing file. scripts/ini-kill-loop.sh runs this with thousands of rounds.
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
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    const int iterations = Iterations("VELMORA_KILL_LOOP_ITERATIONS", 300);
    for (int i = 0; i < iterations; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned round = 1;; ++round) {
                SaveSettings(store, RoundSettings(round + static_cast<unsigned>(i) * 1000u));
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string bytes = ReadBytes(path);
        ASSERT_TRUE(std::regex_match(bytes, whole)) << "after kill " << i << ":\n" << bytes;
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

    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            ::close(gate[1]);
            char go = 0;
            [[maybe_unused]] const ssize_t got = ::read(gate[0], &go, 1);  // start together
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
            ::_exit(failures == 0 ? 0 : 1);
        }
    }
    ::close(gate[0]);
    ::close(gate[1]);  // lets both start
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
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
