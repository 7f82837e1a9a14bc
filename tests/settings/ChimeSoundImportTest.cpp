// Copying the sound a user picks into the settings folder as Chime_Sound.

#include "settings/ChimeSoundImport.h"
#include "tests/settings/ChildProcesses.h"
#include "tests/settings/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::RunUnprivileged;
using testing::TempFolder;
using testing::WriteBytes;

constexpr const char* kOldSound = "RIFF the sound that was there before";

// Each test starts from a fresh folder whose settings subfolder already holds an old sound, so an
// import that was refused can be told from one that replaced or removed it. Picked files are
// placed beside the settings folder, never in it, so they don't add to the entries counted there.
class ChimeSoundImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on a
        // half-made folder.
        ASSERT_EQ(::mkdir(m_settings.c_str(), 0755), 0);
        WriteBytes(m_settings + "/Chime_Sound", kOldSound);
    }

    std::string Target() const { return m_settings + "/Chime_Sound"; }

    // The settings folder holds the old sound and nothing else.
    void ExpectUntouched() const {
        EXPECT_EQ(ReadBytes(Target()), kOldSound);
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_settings)) {
            ++entries;
        }
        EXPECT_EQ(entries, 1U) << "a temporary was left behind";
    }

    // Must stay declared before m_settings, whose initializer uses it: members are built in the
    // order of their declaration.
    TempFolder m_folder;
    std::string m_settings = m_folder / "settings";
};

TEST_F(ChimeSoundImportTest, CopiesTheFileWithPermission0644) {
    // With mask 077 a file created with mode 0644 comes out as 0600, so passing the mode at
    // creation is not enough to meet the check below.
    const mode_t oldMask = ::umask(077);  // a strict umask must not make the copy private
    const std::string source = m_folder / "picked.ogg";
    // The explicit length keeps what follows the embedded NUL, where a plain C string would end.
    // It counts 13 bytes and the literal's closing NUL, so the whole source is 14 + 200000 =
    // 200014 bytes.
    const std::string bytes = std::string("OggS\0\x02 binary", 14) + std::string(200000, '\x7f');
    WriteBytes(source, bytes);
    // Differs from the expected 0644, so a copy that took over the mode of its source would fail.
    ASSERT_EQ(::chmod(source.c_str(), 0600), 0);

    // EXPECT lets the test go on after a wrong result, so the process-wide umask is still put back
    // on the next line.
    EXPECT_EQ(ImportChimeSound(source, m_settings), ChimeSoundImport::Imported);
    ::umask(oldMask);
    EXPECT_EQ(ReadBytes(Target()), bytes);
    struct stat info {};
    ASSERT_EQ(::lstat(Target().c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The mask 07777 drops the file type but keeps the set-ID and sticky bits, so a stray one of
    // those fails too.
    EXPECT_EQ(info.st_mode & 07777, 0644U);
    EXPECT_EQ(ReadBytes(source), bytes) << "the picked file itself must stay as it is";
}

TEST_F(ChimeSoundImportTest, FollowsASymbolicLinkToTheSound) {
    WriteBytes(m_folder / "real.wav", "RIFF the linked sound");
    ASSERT_EQ(::symlink((m_folder / "real.wav").c_str(), (m_folder / "link.wav").c_str()), 0);
    EXPECT_EQ(ImportChimeSound(m_folder / "link.wav", m_settings), ChimeSoundImport::Imported);
    EXPECT_EQ(ReadBytes(Target()), "RIFF the linked sound");
    struct stat info {};
    // lstat looks at the name itself. stat would follow a link to real.wav and report a regular
    // file even if the link had been copied as a link.
    ASSERT_EQ(::lstat(Target().c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "the copy is a file, not a link";
}

// Sources that are refused with their reason, each leaving the old sound in place.
TEST_F(ChimeSoundImportTest, RefusesWhatIsNoSoundFileAndKeepsTheOldOne) {
    WriteBytes(m_folder / "empty.wav", "");
    WriteBytes(m_folder / "large.wav", "");
    // truncate extends the empty file to one byte over the limit without any data being written;
    // the added bytes read as zeros.
    ASSERT_EQ(::truncate((m_folder / "large.wav").c_str(), static_cast<off_t>(kMaxChimeSoundSize) + 1), 0);
    WriteBytes(m_folder / "just-fits.wav", "");
    ASSERT_EQ(::truncate((m_folder / "just-fits.wav").c_str(), static_cast<off_t>(kMaxChimeSoundSize)), 0);
    ASSERT_EQ(::mkdir((m_folder / "folder.wav").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((m_folder / "fifo.wav").c_str(), 0644), 0);  // opening it must not wait for a writer
    ASSERT_EQ(::symlink((m_folder / "folder.wav").c_str(), (m_folder / "link-to-folder").c_str()), 0);
    // gone.wav is never created, so this link leads nowhere and counts as unreadable, just like a
    // missing file.
    ASSERT_EQ(::symlink((m_folder / "gone.wav").c_str(), (m_folder / "dangling").c_str()), 0);

    const struct {
        const char* name;
        ChimeSoundImport expected;
    } cases[] = {
        {"missing.wav", ChimeSoundImport::Unreadable},
        {"dangling", ChimeSoundImport::Unreadable},
        {"folder.wav", ChimeSoundImport::NotRegularFile},
        {"link-to-folder", ChimeSoundImport::NotRegularFile},
        {"fifo.wav", ChimeSoundImport::NotRegularFile},
        {"empty.wav", ChimeSoundImport::Empty},
        {"large.wav", ChimeSoundImport::TooLarge},
    };
    // The refused sources can share one fixture because each must leave the old sound as it was.
    // The import that succeeds comes after the loop, since it replaces the sound that
    // ExpectUntouched compares with.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(ImportChimeSound(m_folder / each.name, m_settings), each.expected);
        ExpectUntouched();
    }
    // The limit itself is allowed.
    EXPECT_EQ(ImportChimeSound(m_folder / "just-fits.wav", m_settings), ChimeSoundImport::Imported);
    EXPECT_EQ(std::filesystem::file_size(Target()), kMaxChimeSoundSize);
}

// A folder named Chime_Sound stands in the way: the whole copy is made and then
// cannot take the name. Nothing of it stays.
TEST_F(ChimeSoundImportTest, ACopyThatCannotTakeTheNameLeavesNoTrace) {
    // SetUp put a regular file under this name; it has to go before a folder can take its place.
    ASSERT_EQ(::unlink(Target().c_str()), 0);
    ASSERT_EQ(::mkdir(Target().c_str(), 0755), 0);
    WriteBytes(Target() + "/inside", "x");  // a folder that is not empty cannot be replaced
    WriteBytes(m_folder / "picked.wav", "RIFF picked");
    EXPECT_EQ(ImportChimeSound(m_folder / "picked.wav", m_settings), ChimeSoundImport::NotWritten);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_settings)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Chime_Sound"});
    // A settings folder that does not exist is reported with the same result as a name that cannot
    // be taken.
    EXPECT_EQ(ImportChimeSound(m_folder / "picked.wav", m_folder / "no-such-folder"), ChimeSoundImport::NotWritten);
}

// Permissions: a file the user may not read, and a settings folder the user may
// not write, whose old sound stays.
TEST_F(ChimeSoundImportTest, PermissionsAreHonoured) {
    // The unprivileged user must be able to pass through this folder; otherwise both imports could
    // fail on the path alone and prove nothing about the files.
    ASSERT_EQ(::chmod(m_folder.Path().c_str(), 0777), 0);
    const std::string settings = m_folder / "locked";
    ASSERT_EQ(::mkdir(settings.c_str(), 0755), 0);
    WriteBytes(settings + "/Chime_Sound", kOldSound);
    // Replacing a directory entry needs write permission on the folder, while writing into an
    // existing file needs it on the file only. An import that overwrote the old sound in place
    // would therefore succeed here and be caught.
    ASSERT_EQ(::chmod((settings + "/Chime_Sound").c_str(), 0666), 0);  // the file itself is writable
    ASSERT_EQ(::chmod(settings.c_str(), 0555), 0);
    WriteBytes(m_folder / "secret.wav", "RIFF secret");
    ASSERT_EQ(::chmod((m_folder / "secret.wav").c_str(), 0600), 0);
    WriteBytes(m_folder / "open.wav", "RIFF open");
    ASSERT_EQ(::chmod((m_folder / "open.wav").c_str(), 0644), 0);
    const std::string writable = m_folder / "writable";
    ASSERT_EQ(::mkdir(writable.c_str(), 0777), 0);
    // The mode given to mkdir is cut by the umask, for example to 0755 under 022, so it is set
    // again in full.
    ASSERT_EQ(::chmod(writable.c_str(), 0777), 0);

    // Root passes permission checks, so the imports run without its rights. Each gets a bit of its
    // own in the result: 1 for the unreadable source, 2 for the locked folder, 3 when both went
    // wrong.
    const int result = RunUnprivileged([&] {
        int failures = 0;
        failures |= ImportChimeSound(m_folder / "secret.wav", writable) == ChimeSoundImport::Unreadable ? 0 : 1;
        failures |= ImportChimeSound(m_folder / "open.wav", settings) == ChimeSoundImport::NotWritten ? 0 : 2;
        return failures;
    });
    // Has to come before the bit checks: -1 has all bits set and would show up as both failures at
    // once.
    ASSERT_NE(result, -1) << "could not give up root";
    EXPECT_EQ(result & 1, 0) << "a file the user cannot read was not refused as unreadable";
    EXPECT_EQ(result & 2, 0) << "a folder the user cannot write was not reported";
    EXPECT_EQ(ReadBytes(settings + "/Chime_Sound"), kOldSound);
    EXPECT_FALSE(Exists(writable + "/Chime_Sound"));
    // Counted here by hand because ExpectUntouched looks at m_settings, not at the locked folder.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(settings)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1U);
}

}  // namespace
}  // namespace velmora
