// The record file as the writer's thread keeps it: every line in order under
// one header, an existing record continued, the file renamed before it would
// pass its limit, and a folder or disk that takes nothing left harmless.
#include "record/ChimeRecord.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "record/ChimeRecordLine.h"
#include "tests/core/ChimeFakes.h"
#include "tests/settings/SmallDisk.h"
#include "tests/settings/TempFolder.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::Exists;
using testing::FillDisk;
using testing::InOwnMountNamespace;
using testing::FixedOffsetLocalTime;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A generous watchdog for things that must happen, never a speed goal.
constexpr auto kWatchdog = 30s;

// 2026-12-17 13:00:00 UTC.
constexpr std::int64_t kStart = 1797512400;

ChimeEvent Event(int n) {
    ChimeEvent event;
    event.time = kStart + n;
    event.outcome = n % 2 == 0 ? ChimeEvent::Outcome::SoundAndBalloon : ChimeEvent::Outcome::PassedSilently;
    event.reason = n % 2 == 0 ? QuietReason::None : QuietReason::DoNotDisturb;
    return event;
}

class ChimeRecordTest : public ::testing::Test {
protected:
    std::string Line(int n) const { return ChimeRecordLine(Event(n), m_localTime.Breakdown(Event(n).time)); }
    std::string Lines(int from, int to) const {
        std::string lines;
        for (int n = from; n <= to; ++n) {
            lines += Line(n);
        }
        return lines;
    }
    std::string Path() const { return m_folder / "chimes.csv"; }

    TempFolder m_folder;
    FixedOffsetLocalTime m_localTime{3600};
};

TEST_F(ChimeRecordTest, ManyAppendsLandInOrderUnderOneHeader) {
    ChimeRecord record(Path(), m_localTime);
    for (int n = 0; n < 300; ++n) {
        record.Append(Event(n));
    }
    ASSERT_TRUE(record.WaitUntilWritten(kWatchdog));
    record.Append(Event(300));
    ASSERT_TRUE(record.WaitUntilWritten(kWatchdog));
    EXPECT_EQ(ReadBytes(Path()), kChimeRecordHeader + Lines(0, 300));
    EXPECT_EQ(ReadBytes(Path()).substr(0, std::string(kChimeRecordHeader).size() + 26),
              std::string(kChimeRecordHeader) + "2026-12-17T14:00:00+01:00,");
    EXPECT_EQ(record.Failures(), 0U);
    EXPECT_FALSE(Exists(Path() + ".1"));
}

TEST_F(ChimeRecordTest, AnExistingRecordIsContinuedWithoutASecondHeader) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const std::string header = kChimeRecordHeader;
    const Case cases[] = {
        {"written by us", header + Line(0), header + Line(0) + Line(1)},
        // Saved by an editor without the last line end: the new line still stands alone.
        {"without the last line end", header + "note", header + "note\n" + Line(1)},
        // An empty file is as good as none.
        {"empty", "", header + Line(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(), c.before);
        ChimeRecord record(Path(), m_localTime);
        record.Append(Event(1));
        ASSERT_TRUE(record.WaitUntilWritten(kWatchdog));
        EXPECT_EQ(ReadBytes(Path()), c.after);
    }
}

// Silent passes only, so that every line has the same length and the limit
// can hold the header and exactly three lines.
TEST_F(ChimeRecordTest, TheFileIsRenamedBeforeALineWouldTakeItPastTheLimit) {
    const auto silent = [](int n) { return 2 * n + 1; };
    const auto lines = [&](int from, int to) {
        std::string text;
        for (int n = from; n <= to; ++n) {
            text += Line(silent(n));
        }
        return text;
    };
    const std::string header = kChimeRecordHeader;
    const std::uintmax_t limit = header.size() + lines(0, 2).size();
    WriteBytes(Path() + ".1", "an older record\n");
    ChimeRecord record(Path(), m_localTime, limit);

    for (int n = 0; n < 3; ++n) {
        record.Append(Event(silent(n)));
    }
    ASSERT_TRUE(record.WaitUntilWritten(kWatchdog));
    EXPECT_EQ(ReadBytes(Path()), header + lines(0, 2)) << "a file exactly at the limit is kept";
    EXPECT_EQ(ReadBytes(Path() + ".1"), "an older record\n");

    record.Append(Event(silent(3)));
    ASSERT_TRUE(record.WaitUntilWritten(kWatchdog));
    EXPECT_EQ(ReadBytes(Path() + ".1"), header + lines(0, 2));
    EXPECT_EQ(ReadBytes(Path()), header + lines(3, 3));

    for (int n = 4; n < 7; ++n) {
        record.Append(Event(silent(n)));
    }
    ASSERT_TRUE(record.WaitUntilWritten(kWatchdog));
    EXPECT_EQ(ReadBytes(Path() + ".1"), header + lines(3, 5));
    EXPECT_EQ(ReadBytes(Path()), header + lines(6, 6));
    EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"chimes.csv", "chimes.csv.1"}));
    EXPECT_EQ(record.Failures(), 0U);
}

TEST_F(ChimeRecordTest, AFolderThatTakesNothingOnlyCountsTheLostLines) {
    // A file stands where the folder should be: no user, not even root, can
    // write below it.
    WriteBytes(m_folder / "settings", "");
    const std::string path = m_folder / "settings/chimes.csv";
    ChimeRecord record(path, m_localTime);
    record.Append(Event(0));
    record.Append(Event(1));
    ASSERT_TRUE(record.WaitUntilWritten(kWatchdog));
    EXPECT_EQ(record.Failures(), 2U);
    EXPECT_EQ(record.LastError(), ENOTDIR);

    // Once the folder is there, the record begins.
    ASSERT_EQ(::unlink((m_folder / "settings").c_str()), 0);
    ASSERT_EQ(::mkdir((m_folder / "settings").c_str(), 0755), 0);
    record.Append(Event(2));
    ASSERT_TRUE(record.WaitUntilWritten(kWatchdog));
    EXPECT_EQ(ReadBytes(path), kChimeRecordHeader + Line(2));
    EXPECT_EQ(record.Failures(), 2U);
}

TEST_F(ChimeRecordTest, AFullDiskOnlyCountsTheLostLines) {
    // /dev/full takes every open and refuses every byte, as a full disk does.
    ChimeRecord record("/dev/full", m_localTime);
    record.Append(Event(0));
    ASSERT_TRUE(record.WaitUntilWritten(kWatchdog));
    EXPECT_EQ(record.Failures(), 1U);
    EXPECT_EQ(record.LastError(), ENOSPC);
}

// A disk that fills up in the middle of a line: the part that fitted is taken
// back, so the record never holds half a line, and the next line after space
// frees follows the last whole one.
TEST_F(ChimeRecordTest, ALineThatFitsOnlyInPartOnAFullDiskIsNotLeftHalfWritten) {
    const std::string folder = m_folder / "small";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string header = kChimeRecordHeader;
    // The record ends a few bytes before the end of its first page on the
    // disk, where the next line does not fit.
    std::string before = header;
    while (before.size() + Line(0).size() < 4090) {
        before += Line(0);
    }
    before.append(4090 - before.size() - 1, '#');
    before += '\n';
    const std::optional<std::string> report = InOwnMountNamespace([&] {
        std::string lines;
        const auto note = [&lines](const std::string& line) { lines += line + "\n"; };
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return std::string("skip: no tmpfs mount\n");
        }
        const std::string path = folder + "/chimes.csv";
        WriteBytes(path, before);
        FillDisk(folder + "/filler");
        {
            ChimeRecord record(path, m_localTime);
            record.Append(Event(1));
            if (!record.WaitUntilWritten(kWatchdog)) {
                return std::string("not written\n");
            }
            note(record.LastError() == ENOSPC ? "disk full" : "other error " + std::to_string(record.LastError()));
            note(ReadBytes(path) == before ? "record as it was" : "record changed");
            ::unlink((folder + "/filler").c_str());
            record.Append(Event(2));
            if (!record.WaitUntilWritten(kWatchdog)) {
                return std::string("not written\n");
            }
            note(ReadBytes(path) == before + Line(2) ? "next line follows" : "next line wrong");
            note("failures " + std::to_string(record.Failures()));
        }
        ::umount2(folder.c_str(), MNT_DETACH);
        return lines;
    });
    if (!report || report->starts_with("skip")) {
        GTEST_SKIP() << "a private mount namespace with a small tmpfs is not available here";
    }
    EXPECT_EQ(*report, "disk full\nrecord as it was\nnext line follows\nfailures 1\n");
}

}  // namespace
}  // namespace velmora
