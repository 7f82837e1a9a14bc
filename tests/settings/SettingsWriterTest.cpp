// Saving on the writer's thread: a held lock, latest values winning, giving up
// at the end, the errors a user is told of, a full disk and two racing programs.
#include "settings/SettingsWriter.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "settings/SettingsFile.h"
#include "settings/UniqueFd.h"
#include "tests/settings/ChildProcesses.h"
#include "tests/settings/SmallDisk.h"
#include "tests/settings/SavedSettingsFile.h"
#include "tests/settings/TempFolder.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::Exists;
using testing::FileOf;
using testing::FillDisk;
using testing::InOwnMountNamespace;
using testing::ReadBytes;
using testing::RunTogether;
using testing::TempFolder;
using testing::WriteBytes;

// A generous watchdog for things that must happen, never a speed goal.
constexpr auto kWatchdog = 30s;

// A full set of values made from n, so the file's bytes tell which Save they came from.
// Numbered(41) has min "41", max "410", "41" for the hours and minutes, and all four flags 1;
// Numbered(40) has its flags at 0. The flags are only ever 0 or 1 for the positive n used here, so
// they are stored unchanged, and a file mixed from two sets matches neither.
ChimeSettings Numbered(int n) {
    ChimeSettings s;
    const std::string text = std::to_string(n);
    s.m_strMinMinutes = text;
    s.m_strMaxMinutes = text + "0";
    s.m_strStartHour = s.m_strEndHour = text;
    s.m_strStartMinute = s.m_strEndMinute = text;
    s.m_bStartPM = s.m_bEndPM = s.m_bChimeSound = s.m_bChimePopup = n % 2;
    return s;
}

// The file's bytes; "" when no regular file stands at the path.
std::string RegularFileBytes(const std::string& path) {
    // The S_ISREG check lets a report be recorded even while a folder stands at the path.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? ReadBytes(path) : std::string();
}

// What the writer reported, with the file as it stood at each report.
class Reports {
public:
    explicit Reports(std::string path) : m_path(std::move(path)) {}

    // The callback keeps `this`, so a Reports must outlive the writer that calls it; the tests
    // declare it before the writer for that reason. It runs on the writer's thread while the test
    // reads, hence the mutex.
    SettingsWriter::Report Sink() {
        return [this](SaveOutcome outcome) {
            {
                // Both vectors grow under one lock, so the same index in each belongs to the same
                // report.
                const std::lock_guard lock(m_mutex);
                m_outcomes.push_back(outcome);
                m_files.push_back(RegularFileBytes(m_path));
            }
            // Called after the inner block has released the mutex, so a woken waiter can take it
            // at once.
            m_changed.notify_all();
        };
    }
    // Waits (with the watchdog) until there are this many reports.
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(m_mutex);
        // The condition is checked before sleeping too, so reports that came before this call
        // count. More reports than asked for also satisfy it; false means the watchdog ran out.
        return m_changed.wait_for(lock, kWatchdog, [&] { return m_outcomes.size() >= count; });
    }
    std::vector<SaveOutcome> Outcomes() {
        // Returns a copy, because the writer may add another report as soon as the mutex is free.
        const std::lock_guard lock(m_mutex);
        return m_outcomes;
    }
    std::vector<std::string> Files() {
        const std::lock_guard lock(m_mutex);
        return m_files;
    }

private:
    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<SaveOutcome> m_outcomes;
    std::vector<std::string> m_files;
};

// Another open file description of the lock file holds it until let go.
class HeldLock {
public:
    // An flock belongs to the open file description, so this one shuts out the writer even though
    // both are in one process. O_CREAT is needed because the lock file may not exist yet, and
    // LOCK_NB makes a lock that is already taken fail the test instead of hanging it.
    explicit HeldLock(const std::string& lockPath)
        : m_fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        EXPECT_EQ(::flock(m_fd.Get(), LOCK_EX | LOCK_NB), 0);
    }
    // Giving up the only descriptor of this open file description ends the flock; no LOCK_UN is
    // needed.
    void LetGo() { m_fd.Reset(); }
    // Whether a writer announces that it waits (the mark on the lock file's first byte).
    static bool SomeoneWaits(const std::string& lockPath) {
        const UniqueFd probe(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC));
        // F_OFD_GETLK asks whether a write lock on the first byte could be placed, without placing
        // it. The kernel answers F_UNLCK if so, and otherwise describes the lock in the way. On a
        // local Linux file system flock and record locks ignore each other, so a HeldLock is not
        // mistaken for a waiter. The braces also zero l_pid, which the OFD commands require.
        struct flock query {};
        query.l_type = F_WRLCK;
        query.l_whence = SEEK_SET;
        query.l_len = 1;
        return probe && ::fcntl(probe.Get(), F_OFD_GETLK, &query) == 0 && query.l_type != F_UNLCK;
    }

private:
    UniqueFd m_fd;
};

// Polls, because nothing signals a change in another thread's file lock. The condition is tested
// before the deadline, so it runs at least once.
bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kWatchdog;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class SettingsWriterTest : public ::testing::Test {
protected:
    std::string Path() const { return m_folder / "settings.ini"; }
    TempFolder m_folder;
    // Must stay below m_folder: members are initialised in the order they are declared, and Path()
    // reads m_folder.
    Reports m_reports{Path()};
};

TEST_F(SettingsWriterTest, WritesTheLatestValuesOnceTheLockIsFreeAndNeverAnOlderSetAfterANewerOne) {
    WriteBytes(Path(), FileOf(Numbered(1)));
    HeldLock held(Path() + ".lock");
    SettingsWriter writer(Path(), m_reports.Sink());
    writer.Save(Numbered(2));
    // The mark shows that the writer's thread has taken set 2 and is stuck at the lock. Without
    // this wait it might first pick up a later set, and the contents of the first write could not
    // be foretold.
    ASSERT_TRUE(WaitUntil([&] { return HeldLock::SomeoneWaits(Path() + ".lock"); }));
    for (int n = 3; n <= 40; ++n) {
        writer.Save(Numbered(n));  // typing on while the lock is held
    }
    EXPECT_EQ(ReadBytes(Path()), FileOf(Numbered(1)));
    EXPECT_TRUE(m_reports.Outcomes().empty());

    held.LetGo();
    ASSERT_TRUE(m_reports.WaitFor(1));
    // Finish returns once the pending set is written, so the reports read below are complete.
    ASSERT_EQ(writer.Finish(kWatchdog), SettingsWriter::Finished::AllWritten);
    const std::vector<std::string> files = m_reports.Files();
    // The set taken before the lock came, then the latest; nothing in between.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], FileOf(Numbered(2)));
    // The 38 saves from 3 to 40 end in a single write, that of the last one.
    EXPECT_EQ(files[1], FileOf(Numbered(40)));
    EXPECT_EQ(m_reports.Outcomes(), (std::vector<SaveOutcome>{SaveOutcome::Saved, SaveOutcome::Saved}));
}

TEST_F(SettingsWriterTest, FinishWritesWhatIsPendingAndGivesUpOnALockThatStaysHeld) {
    {
        // This writer's scope ends before the lock is taken below, so its save meets no obstacle
        // and leaves set 5 as the contents that must survive.
        SettingsWriter writer(Path(), m_reports.Sink());
        writer.Save(Numbered(5));
        EXPECT_EQ(writer.Finish(kWatchdog), SettingsWriter::Finished::AllWritten);
        EXPECT_EQ(ReadBytes(Path()), FileOf(Numbered(5)));
    }
    HeldLock held(Path() + ".lock");
    {
        SettingsWriter writer(Path(), m_reports.Sink());
        writer.Save(Numbered(6));
        ASSERT_TRUE(WaitUntil([&] { return HeldLock::SomeoneWaits(Path() + ".lock"); }));
        // This wait is meant to run out, so it is short. Waiting for the mark first makes sure
        // that the writer gives up while waiting for the lock, not before it got there.
        EXPECT_EQ(writer.Finish(200ms), SettingsWriter::Finished::GaveUpOnTheLock);
        writer.Save(Numbered(7));  // ignored once finished
    }
    // Once the lock is let go, the given-up write is called off, not made late.
    held.LetGo();
    ASSERT_TRUE(WaitUntil([&] { return !HeldLock::SomeoneWaits(Path() + ".lock"); }));
    // A blocking flock returns only when nobody else holds the lock, so a late write made under it
    // would already be in the file when the next line reads it.
    const UniqueFd after(::open((Path() + ".lock").c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_EQ(::flock(after.Get(), LOCK_EX), 0);  // the writer's thread is done with it
    EXPECT_EQ(ReadBytes(Path()), FileOf(Numbered(5)));
    // The one report is from the first writer. Both share m_reports, so a report of the called-off
    // write would show up here as a second entry.
    EXPECT_EQ(m_reports.Outcomes(), (std::vector<SaveOutcome>{SaveOutcome::Saved}));
    EXPECT_FALSE(Exists(Path() + ".tmp"));
}

// Each cause leaves the file as it was and is reported; once it is put right,
// the next save writes all ten values.
TEST_F(SettingsWriterTest, AFileThatCannotBeWrittenStaysAsItWasUntilTheCauseIsGone) {
    struct Case {
        const char* what;
        SaveOutcome outcome;
        // Null in the last case, where the trouble lies in the path itself and not in something
        // done to an existing file. That case has no cure either.
        std::function<void(const std::string& path)> cause;
        std::function<void(const std::string& path)> cure;
    };
    const Case cases[] = {
        {"read-only file", SaveOutcome::ReadOnlyFile, [](const std::string& p) { ::chmod(p.c_str(), 0444); },
         [](const std::string& p) { ::chmod(p.c_str(), 0644); }},
        {"a folder in the file's place", SaveOutcome::NotAFile,
         [](const std::string& p) {
             ::rename(p.c_str(), (p + ".away").c_str());
             ::mkdir(p.c_str(), 0755);
         },
         [](const std::string& p) {
             ::rmdir(p.c_str());
             ::rename((p + ".away").c_str(), p.c_str());
         }},
        {"a file in the folder's place", SaveOutcome::FolderNotWritable, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::string path = folder / "settings.ini";
        if (c.cause == nullptr) {
            // A plain file in the middle of a path makes each open below it fail with ENOTDIR,
            // whatever the permissions.
            WriteBytes(folder / "plain", "x");
            path = folder / "plain/settings.ini";
        } else {
            // The leading comment line shows that a save edits the existing file: it must still be
            // there after the cure.
            WriteBytes(path, "; mine\r\n" + FileOf(Numbered(1)));
            c.cause(path);
        }
        // Where the old contents are kept while the cause lasts.
        const std::string kept = c.cause == nullptr                         ? folder / "plain"
                                 : c.outcome == SaveOutcome::NotAFile ? path + ".away"
                                                                      : path;
        // Read after the cause is in place, since in the second case the old contents have moved
        // to the ".away" name by then.
        const std::string before = ReadBytes(kept);
        Reports reports(path);
        SettingsWriter writer(path, reports.Sink());
        writer.Save(Numbered(2));
        ASSERT_TRUE(reports.WaitFor(1));
        EXPECT_EQ(reports.Outcomes().back(), c.outcome);
        EXPECT_EQ(ReadBytes(kept), before);
        EXPECT_FALSE(Exists(path + ".tmp"));
        if (c.cure != nullptr) {
            c.cure(path);
            writer.Save(Numbered(3));
            ASSERT_TRUE(reports.WaitFor(2));
            EXPECT_EQ(reports.Outcomes().back(), SaveOutcome::Saved);
            EXPECT_EQ(ReadBytes(path), "; mine\r\n" + FileOf(Numbered(3)));
        }
        // In the third case the only save failed, and the answer is still AllWritten: it means
        // that nothing is left to write, not that each save reached the disk.
        EXPECT_EQ(writer.Finish(kWatchdog), SettingsWriter::Finished::AllWritten);
    }
}

TEST(SaveProblemNotice, TellsOfEachCauseOnceUntilASaveSucceeds) {
    struct Step {
        SaveOutcome outcome;
        bool told;
    };
    // Told causes are remembered as a group, not just the last one: DiskFull stays silent the
    // third time although ReadOnlyFile came in between. Only Saved clears the memory, so the
    // DiskFull after it is told again. CalledOff is not told at all.
    const Step steps[] = {
        {SaveOutcome::Saved, false},        {SaveOutcome::DiskFull, true},     {SaveOutcome::DiskFull, false},
        {SaveOutcome::ReadOnlyFile, true},  {SaveOutcome::DiskFull, false},    {SaveOutcome::CalledOff, false},
        {SaveOutcome::Saved, false},        {SaveOutcome::DiskFull, true},     {SaveOutcome::LockUnavailable, true},
    };
    SaveProblemNotice notice;
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        const std::optional<std::string> text = notice.Next(step.outcome, "settings.ini");
        EXPECT_EQ(text.has_value(), step.told);
    }
    EXPECT_EQ(SaveProblemText(SaveOutcome::DiskFull, "settings.ini"),
              "Your settings could not be saved: the disk is full. Once that is put right, your next change "
              "saves them all.");
}

TEST_F(SettingsWriterTest, AFullDiskKeepsTheOldFileAndTheNextChangeAfterSpaceFreesWritesAllTen) {
    const std::string folder = m_folder / "small";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    // The work runs in a forked child, where a failed EXPECT would be lost to the parent. It
    // therefore notes its findings as lines of text, and the parent compares the whole text at the
    // end.
    const std::optional<std::string> report = InOwnMountNamespace([&] {
        std::string lines;
        const auto note = [&lines](const std::string& line) { lines += line + "\n"; };
        // A tmpfs of 64 KiB gives a real "no space left" error without filling the machine's own
        // disk.
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return std::string("skip: no tmpfs mount\n");
        }
        const std::string path = folder + "/settings.ini";
        // The old file must be there before the filler takes the remaining space.
        WriteBytes(path, "; mine\r\n" + FileOf(Numbered(1)));
        FillDisk(folder + "/filler");
        Reports reports(path);
        SaveProblemNotice notice;
        int told = 0;
        SettingsWriter writer(path, [&](SaveOutcome outcome) {
            // Counted before the report is passed on, so `told` is up to date when WaitFor sees
            // that report. The mutex inside the sink also makes the plain int visible to the
            // waiting thread.
            told += notice.Next(outcome, "settings.ini").has_value() ? 1 : 0;
            reports.Sink()(outcome);
        });
        for (int n = 2; n <= 4; ++n) {
            writer.Save(Numbered(n));
            // Waiting after each save keeps the sets from being merged into fewer writes: set 2
            // waits for report 1, set 4 for report 3. The later WaitFor(4) relies on that count.
            if (!reports.WaitFor(static_cast<std::size_t>(n - 1))) {
                return std::string("no report\n");
            }
        }
        for (const SaveOutcome outcome : reports.Outcomes()) {
            note(outcome == SaveOutcome::DiskFull ? "disk full" : "other outcome");
        }
        note(ReadBytes(path) == "; mine\r\n" + FileOf(Numbered(1)) ? "old file whole" : "file changed");
        note(Exists(path + ".tmp") ? "temporary left" : "no temporary");
        note("told " + std::to_string(told));
        ::unlink((folder + "/filler").c_str());
        writer.Save(Numbered(5));
        if (!reports.WaitFor(4)) {
            return std::string("no report\n");
        }
        note(reports.Outcomes().back() == SaveOutcome::Saved ? "saved" : "not saved");
        note(ReadBytes(path) == "; mine\r\n" + FileOf(Numbered(5)) ? "all ten written" : "file is not the latest");
        // Finished before the unmount, so no write is under way when the disk is detached.
        writer.Finish(kWatchdog);
        ::umount2(folder.c_str(), MNT_DETACH);
        return lines;
    });
    if (!report || report->starts_with("skip")) {
        GTEST_SKIP() << "a private mount namespace with a small tmpfs is not available here";
    }
    // Three failed saves with the same cause are told once, and the save after the filler is gone
    // brings the file straight to set 5.
    EXPECT_EQ(*report,
              "disk full\ndisk full\ndisk full\nold file whole\nno temporary\ntold 1\nsaved\nall ten written\n");
}

// Two programs in one folder saving as fast as they can: the file ends with
// one of them's latest values, all ten of them, never a mix.
TEST_F(SettingsWriterTest, SavesRacingFromTwoProcessesEndWithOneProcesssLatestValuesWhole) {
    constexpr int kRounds = 200;
    const auto statuses = RunTogether(2, [&](int c) {
        // Each process has a writer of its own, so the two meet only at the file and its lock. No
        // reports are needed, and null is passed for the callback.
        SettingsWriter writer(Path(), nullptr);
        for (int round = 1; round <= kRounds; ++round) {
            // The ranges do not overlap: the first process saves 1001 to 1200, the second 2001 to
            // 2200, so the final bytes tell whose set won.
            writer.Save(Numbered((c + 1) * 1000 + round));
            // Now and then lets the writer's thread in between saves, so that more than the last
            // set has a chance to be written.
            if (round % 16 == 0) {
                std::this_thread::yield();
            }
        }
        // The exit status carries the result to the parent, which checks it below.
        return writer.Finish(kWatchdog) == SettingsWriter::Finished::AllWritten ? 0 : 1;
    });
    ASSERT_TRUE(statuses.has_value());
    for (const int status : *statuses) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string bytes = ReadBytes(Path());
    // Finish makes each process write its round 200, so whichever wrote last leaves Numbered(1200)
    // or Numbered(2200).
    EXPECT_TRUE(bytes == FileOf(Numbered(1000 + kRounds)) || bytes == FileOf(Numbered(2000 + kRounds))) << bytes;
    // The lock file is expected to stay; a leftover temporary file would appear here as a third
    // name.
    EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
}

}  // namespace
}  // namespace velmora
