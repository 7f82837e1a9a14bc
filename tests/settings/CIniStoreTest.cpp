/*
 * Checks the INI store against real files in a scratch folder: a test lays down bytes, calls
 * ReadValue or WriteValue, then compares what came back and the file's whole content, line ends
 * included. WriteValue takes value, key, section, while ReadValue takes key, section, default; a
 * nonzero result from WriteValue means written, 0 means refused. After a refusal the file has to
 * hold its old bytes, and several tests also list the folder to see that nothing was left beside
 * it. Steps that need another user's rights run in a forked child, which reports through its exit
 * status.
 */
#include "settings/CIniStore.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/settings/ChildProcesses.h"
#include "tests/settings/StoreInTempFolder.h"

namespace velmora {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::RunUnprivileged;
using testing::TempFolder;
using testing::WorkingDirectory;
using testing::WriteBytes;

using CIniStoreTest = testing::StoreInTempFolder;

// The first read runs before any file exists, so the Exists check would catch a store that creates
// its file on reading.
TEST_F(CIniStoreTest, ReadsGiveTheDefaultForWhatIsMissingAndCreateNothing) {
    EXPECT_EQ(m_store.ReadValue("min_min", "settings", "23"), "23");
    EXPECT_FALSE(Exists(FilePath()));

    // The key x stands in [other] only, so asking for it in [settings] shows whether a search
    // stops at the next section header.
    WriteBytes(FilePath(), "[settings]\r\nmin_min=\r\nmax_min=50\r\n[other]\r\nx=1\r\n");
    struct Case {
        const char* key;
        const char* section;
        const char* expected;
    };
    const Case cases[] = {
        {"min_min", "settings", ""},        // present but empty: not the default
        {"MAX_MIN", "Settings", "50"},      // letter case does not matter
        {"end_hour", "settings", "dflt"},   // key missing from its section
        {"min_min", "nowhere", "dflt"},     // section missing
        {"x", "settings", "dflt"},          // key of another section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" in ") + c.section);
        EXPECT_EQ(m_store.ReadValue(c.key, c.section, "dflt"), c.expected);
    }
}

TEST_F(CIniStoreTest, ReadsCutValuesTo254Bytes) {
    // The lengths stand on both sides of the limit: 253 and 254 come back whole, 255 loses its
    // last byte, and the two large ones must be cut rather than refused. One expectation serves
    // them all, because substr(0, 254) returns a shorter string unchanged.
    for (const std::size_t length : {253u, 254u, 255u, 4000u, 3000000u}) {
        SCOPED_TRACE(length);
        const std::string value(length, 'x');
        WriteBytes(FilePath(), "[s]\r\nk=" + value + "\r\n");
        EXPECT_EQ(m_store.ReadValue("k", "s", ""), value.substr(0, 254));
    }
}

TEST_F(CIniStoreTest, WritesCreateReplaceAndAppendLeavingOtherLinesAlone) {
    EXPECT_NE(m_store.WriteValue("1", "a", "s"), 0);
    // A file the store creates itself gets CRLF line ends.
    EXPECT_EQ(ReadBytes(FilePath()), "[s]\r\na=1\r\n");

    EXPECT_NE(m_store.WriteValue("2", "b", "s"), 0);
    EXPECT_NE(m_store.WriteValue("x", "c", "T"), 0);
    // The match keeps the file's own spelling: writing A in S turns a=1 into a=3 under [s] and
    // adds neither a line A=3 nor a section [S].
    EXPECT_NE(m_store.WriteValue("3", "A", "S"), 0);  // same key, other letter case
    EXPECT_EQ(ReadBytes(FilePath()), "[s]\r\na=3\r\nb=2\r\n[T]\r\nc=x\r\n");

    // A write made by hand between two calls is seen and kept: nothing is cached.
    WriteBytes(FilePath(), "; mine\n[s]\nb=hand\nzz=keep\na=3\n");
    EXPECT_EQ(m_store.ReadValue("b", "s", ""), "hand");
    EXPECT_NE(m_store.WriteValue("4", "a", "s"), 0);
    EXPECT_NE(m_store.WriteValue("5", "new", "s"), 0);
    // This file ends its lines with a bare LF, and the added new=5 follows that instead of
    // bringing in CRLF. The replaced a stays in its place after zz.
    EXPECT_EQ(ReadBytes(FilePath()), "; mine\n[s]\nb=hand\nzz=keep\na=4\nnew=5\n");
}

TEST_F(CIniStoreTest, RelativePathFollowsTheWorkingDirectoryOfEachCall) {
    TempFolder other;
    CIniStore store;
    // The name must be stored as given and resolved anew in each call. Resolved here, it would
    // miss both folders; resolved once at the first write, the read in the second folder would
    // find "here" instead of the default.
    store.SetFileName("./settings.ini");
    {
        WorkingDirectory here(m_folder.Path());
        EXPECT_NE(store.WriteValue("here", "k", "s"), 0);
    }
    {
        WorkingDirectory there(other.Path());
        EXPECT_EQ(store.ReadValue("k", "s", "none"), "none");
        EXPECT_NE(store.WriteValue("there", "k", "s"), 0);
    }
    EXPECT_EQ(ReadBytes(m_folder / "settings.ini"), "[s]\r\nk=here\r\n");
    EXPECT_EQ(ReadBytes(other / "settings.ini"), "[s]\r\nk=there\r\n");
}

TEST_F(CIniStoreTest, AValueWithALineBreakCannotForgeAKey) {
    WriteBytes(FilePath(), "[settings]\r\nmin_min=23\r\nmax_min=43\r\n");
    const std::string before = ReadBytes(FilePath());
    // Each row is value, key, section, the order WriteValue takes. Written as it stands, the first
    // row would put a line max_min=1 ahead of the real max_min=43. The row with a NUL gives its
    // length, 11, because a plain literal would end at the NUL and leave the harmless value "5".
    const std::string hostile[][3] = {
        {"5\r\nmax_min=1", "min_min", "settings"},
        {"5\nmax_min=1", "min_min", "settings"},
        {"5\rmax_min=1", "min_min", "settings"},
        {std::string("5\0max_min=1", 11), "min_min", "settings"},
        {"1", "max_min=1\r\nmin_min", "settings"},
        {"1", "max_min", "settings]\r\n[settings"},
        {"1", "min=min", "settings"},
        {"1", "max_min", "a]b"},
    };
    for (const auto& entry : hostile) {
        SCOPED_TRACE(entry[0] + "|" + entry[1] + "|" + entry[2]);
        EXPECT_EQ(m_store.WriteValue(entry[0], entry[1], entry[2]), 0);
        // The file is not laid down again between rows, so one row that gets through makes the
        // later ones fail too; the trace names the first.
        EXPECT_EQ(ReadBytes(FilePath()), before);
        EXPECT_EQ(m_store.ReadValue("max_min", "settings", ""), "43");
    }
    EXPECT_EQ(m_folder.Names(), std::vector<std::string>{"settings.ini"});
}

// Reading ends a value at the first CR or NUL, the bytes WriteValue refuses. If they were handed
// back, a caller saving an unchanged setting would have its write refused.
TEST_F(CIniStoreTest, AValueReadCanAlwaysBeWrittenBack) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string rest;  // of the line "min_min=", line end included
        const char* value;
    };
    // The s suffix keeps the bytes after a NUL, where a plain literal would be cut short. In the
    // second row min_min=5, NUL, junk reads as "5", and writing that back leaves min_min=5 with a
    // CRLF. In the fourth nothing precedes the CR, so the key counts as present with an empty
    // value and the default is not used.
    const Case cases[] = {
        {"two CRs before LF", "5\r\r\n", "5"},
        {"a NUL inside", "5\0junk\r\n"s, "5"},
        {"a lone CR inside", "5\rmax_min=1\r\n", "5"},
        {"CR and NUL only", "\r\0\r\n"s, ""},
        {"blanks after a CR", "5\r \t\r\n", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same odd bytes, in a comment and in another section, must survive both writes: only
        // the line of the written key is tidied.
        const std::string others = "; \0 kept\r\n[other]\r\nx=\r\r\n"s;
        const std::string bytes = "[settings]\r\nmax_min=43\r\nmin_min=" + c.rest + others;
        WriteBytes(FilePath(), bytes);
        const std::string value = m_store.ReadValue("min_min", "settings", "dflt");
        EXPECT_EQ(value, c.value);
        EXPECT_NE(m_store.WriteValue(value, "min_min", "settings"), 0);
        EXPECT_EQ(m_store.ReadValue("min_min", "settings", "dflt"), value);
        EXPECT_EQ(m_store.ReadValue("max_min", "settings", "dflt"), "43");
        // Writing the value it read makes the line what any write of that value makes it.
        EXPECT_EQ(ReadBytes(FilePath()), "[settings]\r\nmax_min=43\r\nmin_min=" + value + "\r\n" + others);

        // A new value replaces the key's whole line up to its line end, and nothing else.
        EXPECT_NE(m_store.WriteValue("6", "min_min", "settings"), 0);
        EXPECT_EQ(ReadBytes(FilePath()), "[settings]\r\nmax_min=43\r\nmin_min=6\r\n" + others);
    }
}

TEST_F(CIniStoreTest, KeepsPermissionBitsAndWritesThroughASymbolicLink) {
    WriteBytes(FilePath(), "[s]\r\nk=1\r\n");
    // 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement that
    // forgot to copy the mode would show.
    ASSERT_EQ(::chmod(FilePath().c_str(), 0640), 0);
    EXPECT_NE(m_store.WriteValue("2", "k", "s"), 0);
    struct stat info {};
    ASSERT_EQ(::stat(FilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // settings.ini -> real/target.ini: the link stays, the target changes.
    ASSERT_EQ(::mkdir((m_folder / "real").c_str(), 0755), 0);
    WriteBytes(m_folder / "real/target.ini", "[s]\r\nk=1\r\n");
    // A relative target counts from the folder of the link, not from the working directory.
    ASSERT_EQ(::symlink("real/target.ini", (m_folder / "link.ini").c_str()), 0);
    CIniStore linked;
    linked.SetFileName(m_folder / "link.ini");
    EXPECT_NE(linked.WriteValue("3", "k", "s"), 0);
    // lstat describes the link itself; stat would follow it and could not tell whether the link
    // had been replaced by a plain file.
    ASSERT_EQ(::lstat((m_folder / "link.ini").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadBytes(m_folder / "real/target.ini"), "[s]\r\nk=3\r\n");

    // A link to a file that does not exist yet creates that file.
    ASSERT_EQ(::symlink("real/later.ini", (m_folder / "dangling.ini").c_str()), 0);
    linked.SetFileName(m_folder / "dangling.ini");
    EXPECT_NE(linked.WriteValue("4", "k", "s"), 0);
    EXPECT_EQ(ReadBytes(m_folder / "real/later.ini"), "[s]\r\nk=4\r\n");
    ASSERT_EQ(::lstat((m_folder / "dangling.ini").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(CIniStoreTest, AReadOnlyFileOrAFolderInItsPlaceIsLeftAsItWas) {
    WriteBytes(FilePath(), "[s]\r\nk=1\r\n");
    // The folder stays writable, so putting a new file in place of this one would succeed, and
    // root may write whatever the mode says. The refusal therefore has to come from looking at the
    // file's own permission.
    ASSERT_EQ(::chmod(FilePath().c_str(), 0444), 0);
    EXPECT_EQ(m_store.WriteValue("2", "k", "s"), 0);
    EXPECT_EQ(m_store.WriteValue("1", "k", "s"), 0);  // even a value it holds already
    EXPECT_EQ(m_store.WriteValue("2", "new", "s"), 0);
    EXPECT_EQ(ReadBytes(FilePath()), "[s]\r\nk=1\r\n");
    EXPECT_EQ(m_folder.Names(), std::vector<std::string>{"settings.ini"});

    CIniStore onFolder;
    ASSERT_EQ(::mkdir((m_folder / "dir.ini").c_str(), 0755), 0);
    onFolder.SetFileName(m_folder / "dir.ini");
    EXPECT_EQ(onFolder.WriteValue("2", "k", "s"), 0);
    EXPECT_EQ(onFolder.ReadValue("k", "s", "dflt"), "dflt");
    EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"dir.ini", "settings.ini"}));

    CIniStore unnamed;  // never bound, or bound to a folder's name
    EXPECT_EQ(unnamed.WriteValue("2", "k", "s"), 0);
    unnamed.SetFileName(m_folder.Path() + "/");
    EXPECT_EQ(unnamed.WriteValue("2", "k", "s"), 0);
}

TEST_F(CIniStoreTest, AFolderThatCannotBeWrittenGetsNoFileAndNoTrace) {
    const std::string locked = m_folder / "locked";
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    WriteBytes(locked + "/present.ini", "[s]\r\nk=1\r\n");
    ASSERT_EQ(::chmod((locked + "/present.ini").c_str(), 0666), 0);  // the file itself is writable
    // Locked last, since without root present.ini could not be created in a folder of mode 0555.
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);

    // Each check adds its own bit, so the status names what failed: 6 would mean that present.ini
    // was written (2) and no longer reads as "1" (4). Expectations inside the child would be lost
    // with it.
    const int result = RunUnprivileged([&] {
        CIniStore store;
        store.SetFileName(locked + "/absent.ini");
        int failures = store.WriteValue("v", "k", "s") == 0 ? 0 : 1;
        store.SetFileName(locked + "/present.ini");
        failures += store.WriteValue("2", "k", "s") == 0 ? 0 : 2;
        failures += store.ReadValue("k", "s", "") == "1" ? 0 : 4;
        return failures;
    });
    if (result < 0) {
        GTEST_SKIP() << "could not give up root";
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(locked + "/present.ini"), "[s]\r\nk=1\r\n");
    EXPECT_FALSE(Exists(locked + "/absent.ini"));
    EXPECT_FALSE(Exists(locked + "/present.ini.tmp"));
    EXPECT_FALSE(Exists(locked + "/present.ini.lock"));
}

TEST_F(CIniStoreTest, AReplacedFileKeepsItsGroupWhenItsOwnerCannotBeKept) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving files to other users needs root";
    }
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNoGroup = 65534;
    constexpr gid_t kShared = 4242;  // a group the writer belongs to
    constexpr gid_t kForeign = 4243;  // one it does not
    struct Case {
        const char* what;
        bool writerIsRoot;   // else nobody, also in kShared
        uid_t owner;         // of the file before the write
        gid_t group;
        mode_t mode;
        uid_t ownerAfter;
        gid_t groupAfter;
    };
    // In the second row nobody may write through the group bits of 0664. Without root it cannot
    // give the file back to user 0, but as a member of 4242 it can keep that group. In the third
    // it writes through the bits for others, cannot hand a file to group 4243, and the file ends
    // up with its own group.
    const Case cases[] = {
        {"root keeps owner and group", true, kNobody, kShared, 0640, kNobody, kShared},
        {"another owner: the group is kept", false, 0, kShared, 0664, kNobody, kShared},
        {"another owner and a foreign group: the write still succeeds", false, 0, kForeign, 0666, kNobody,
         kNoGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(FilePath(), "[s]\r\nk=1\r\n");
        // Set anew for each case, because the write before may have left another owner, group and
        // mode.
        ASSERT_EQ(::chown(FilePath().c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(FilePath().c_str(), c.mode), 0);

        // Giving up root cannot be undone, so it happens in a child and the test keeps the rights
        // its next chown needs. The child leaves through _exit, which skips the exit handlers and
        // buffered output copied from the parent.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!c.writerIsRoot) {
                const gid_t groups[] = {kShared};
                // The user changes last: setgroups and setgid need the root rights that setuid
                // gives away.
                if (::setgroups(1, groups) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) {
                    ::_exit(2);
                }
            }
            CIniStore store;
            store.SetFileName(FilePath());
            ::_exit(store.WriteValue("2", "k", "s") != 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit status has a meaning only for a child that ended normally, not for one killed
        // by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write failed; 2: could not give up root";

        EXPECT_EQ(ReadBytes(FilePath()), "[s]\r\nk=2\r\n");
        struct stat info {};
        ASSERT_EQ(::stat(FilePath().c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, c.ownerAfter);
        EXPECT_EQ(info.st_gid, c.groupAfter);
        // With umask 022 a file created as 0664 or 0666 would come out as 0644, so these modes
        // survive only if they are set explicitly.
        EXPECT_EQ(info.st_mode & 07777, c.mode);
    }
}

}  // namespace
}  // namespace velmora
