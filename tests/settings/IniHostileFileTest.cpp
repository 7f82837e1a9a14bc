// Settings files that must neither crash nor freeze the program: huge files,
// things other than files at the path, and a lock that another process keeps.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settings/CIniStore.h"
#include "settings/UniqueFd.h"
#include "settings/WholeFile.h"
#include "tests/settings/TempFolder.h"
#include "tests/settings/Watchdog.h"

namespace velmora {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::ReturnsWithin;
using testing::TempFolder;
using testing::WriteBytes;

// The noexcept operator evaluates nothing and also covers the conversion of the literals to the
// parameter types, so these hold only if building the arguments cannot throw either.
static_assert(noexcept(std::declval<const CIniStore&>().ReadValue("k", "s", "d")));
static_assert(noexcept(std::declval<CIniStore&>().WriteValue("v", "k", "s")));

// Uses lstat, so a symbolic link would be described itself, not what it leads to.
struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// The first `count` bytes of the file.
std::string HeadOf(const std::string& path, std::size_t count) {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes(count, '\0');
    // Reads at most count bytes, so even the 2 TiB file costs little. A failed open or read gives
    // an empty string, and a shorter file gives a shorter one.
    const ssize_t got = fd ? ::pread(fd.Get(), bytes.data(), count, 0) : -1;
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

TEST(IniHostileFileTest, AFileLargerThan16MiBReadsAsMissingAndIsNeverWritten) {
    struct Case {
        const char* what;
        std::uintmax_t size;  // "[s]\r\nk=v\r\n" followed by NUL bytes up to this size
        bool usable;
    };
    const Case cases[] = {
        {"exactly 16 MiB", kMaxWholeFileSize, true},
        {"one byte over 16 MiB", kMaxWholeFileSize + 1, false},
        {"a sparse file of 2 TiB", std::uintmax_t{2} << 40, false},
    };
    // Ties the sizes named in the cases to the constant: 16 << 20 is 16777216 bytes. A changed
    // limit stops the build here instead of leaving the descriptions wrong.
    static_assert(kMaxWholeFileSize == 16u << 20);
    const std::string head = "[s]\r\nk=v\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder / "settings.ini";
        WriteBytes(path, head);
        // Growing the file this way adds NUL bytes without writing them. Where the file system
        // refuses the size, the skip ends the test, after the smaller cases have run.
        if (::truncate(path.c_str(), static_cast<off_t>(c.size)) != 0) {
            GTEST_SKIP() << "this file system holds no file of " << c.size << " bytes";
        }
        CIniStore store;
        store.SetFileName(path);
        const struct stat before = StatOf(path);

        EXPECT_EQ(store.ReadValue("k", "s", "dflt"), c.usable ? "v" : "dflt");
        EXPECT_EQ(store.WriteValue("w", "k", "s") != 0, c.usable);
        const struct stat after = StatOf(path);
        // Holds for the usable file as well, because the new value w is as long as the old v.
        EXPECT_EQ(static_cast<std::uintmax_t>(after.st_size), c.size);
        if (c.usable) {
            EXPECT_EQ(HeadOf(path, head.size()), "[s]\r\nk=w\r\n");
            EXPECT_EQ(store.ReadValue("k", "s", "dflt"), "w");
        } else {
            // The same inode number shows that no new file was put in place of the oversized one,
            // which equal contents alone would not prove.
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(HeadOf(path, head.size()), head);
        }
        EXPECT_FALSE(Exists(path + ".tmp"));
    }
}

// Opens and closes the FIFO at `path` for writing, which frees a reader that
// waits in open() for a writer.
void WakeAReaderOf(const std::string& path) {
    // On Linux, opening a FIFO with O_RDWR succeeds whether or not a reader is there, whereas
    // O_WRONLY with O_NONBLOCK fails without one. The descriptor closes at the end of the
    // function.
    const UniqueFd fd(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
}

TEST(IniHostileFileTest, NothingButARegularFileIsReadOrReplacedAndNothingWaits) {
    TempFolder folder;
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    ASSERT_EQ(::symlink("fifo", (folder / "to-fifo.ini").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/null", (folder / "to-null.ini").c_str()), 0);
    // Binding this socket below creates the socket file at its path.
    const UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_TRUE(listener);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder / "socket.ini";
    // sun_path is a fixed array, and the copy below includes the closing NUL, so the path must be
    // strictly shorter than the array.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    struct Case {
        const char* name;  // in the folder
        mode_t type;       // of what the name ends at
    };
    const Case cases[] = {
        {"fifo", S_IFIFO},
        {"to-fifo.ini", S_IFIFO},
        {"to-null.ini", S_IFCHR},
        {"socket.ini", S_IFSOCK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIniStore store;
        store.SetFileName(folder / c.name);
        // The second function frees a call stuck on the FIFO, so that a failing case can end
        // instead of hanging the test.
        const auto read = ReturnsWithin([&] { return store.ReadValue("k", "s", "dflt"); }, [&] { WakeAReaderOf(fifo); });
        ASSERT_TRUE(read.has_value()) << "ReadValue waited for a writer";
        EXPECT_EQ(*read, "dflt");
        const auto written = ReturnsWithin([&] { return store.WriteValue("v", "k", "s"); }, [&] { WakeAReaderOf(fifo); });
        ASSERT_TRUE(written.has_value()) << "WriteValue waited for a writer";
        EXPECT_EQ(*written, 0);

        // stat follows links, so this gives the type of what the name ends at. A save that had put
        // a regular file over the name would show as S_IFREG.
        struct stat info {};
        ASSERT_EQ(::stat((folder / c.name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.type);
    }
    // The refused saves leave neither a lock file nor a temporary beside the four names.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"fifo", "socket.ini", "to-fifo.ini", "to-null.ini"}));
}

// Something that holds the store's lock until it is let go.
class LockHolder {
public:
    virtual ~LockHolder() = default;
    // Can be called more than once on one holder: by the watchdog's release function, by the test
    // itself and by a destructor. Later calls must do no harm.
    virtual void LetGo() = 0;
};

// Another open file description of the lock file, in this process.
class OpenFileHolder final : public LockHolder {
public:
    // flock locks belong to the open file description, not to the process, so a second open of the
    // same file conflicts with the store even within one process.
    explicit OpenFileHolder(const std::string& lockPath)
        : m_fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        EXPECT_TRUE(m_fd);
        EXPECT_EQ(::flock(m_fd.Get(), LOCK_EX | LOCK_NB), 0);
    }
    void LetGo() override { m_fd.Reset(); }

private:
    UniqueFd m_fd;
};

// A second instance that took the lock and was then stopped (SIGSTOP).
class StoppedProcessHolder final : public LockHolder {
public:
    explicit StoppedProcessHolder(const std::string& lockPath) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        m_child = ::fork();
        if (m_child == 0) {
            // Opened after the fork, so the parent shares no descriptor for this lock and the
            // child's death is enough to release it.
            const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
            [[maybe_unused]] const ssize_t sent = ::write(ready[1], locked ? "y" : "n", 1);
            ::raise(SIGSTOP);
            ::_exit(0);
        }
        ::close(ready[1]);
        char answer = 0;
        // Waits until the child has tried to lock. The parent closed its own write end first, so a
        // child that dies early gives end of file here, not an endless wait.
        EXPECT_EQ(::read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        ::close(ready[0]);
        int status = 0;
        // The byte arrives before the child stops, so it doesn't prove the stop. WUNTRACED makes
        // waitpid return for a stopped child, and the constructor ends only after that.
        EXPECT_EQ(::waitpid(m_child, &status, WUNTRACED), m_child);
        EXPECT_TRUE(WIFSTOPPED(status));
    }
    ~StoppedProcessHolder() override { LetGo(); }
    void LetGo() override {
        // The guard matters: kill with -1 signals every process the caller may signal, and 0 means
        // its whole process group. m_child is -1 after a failed fork and after the first release.
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
            m_child = -1;
        }
    }

private:
    pid_t m_child = -1;
};

TEST(IniHostileFileTest, ASaveGivesUpOnALockHeldElsewhereAndSucceedsOnceItIsFree) {
    enum class Holder { OpenFile, StoppedProcess };
    struct Case {
        const char* what;
        Holder holder;
    };
    const Case cases[] = {
        {"another open file description", Holder::OpenFile},
        {"a stopped process", Holder::StoppedProcess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder / "settings.ini";
        WriteBytes(path, "[s]\r\nk=1\r\n");
        CIniStore store;
        store.SetFileName(path);

        std::unique_ptr<LockHolder> holder;
        if (c.holder == Holder::OpenFile) {
            holder = std::make_unique<OpenFileHolder>(path + ".lock");
        } else {
            holder = std::make_unique<StoppedProcessHolder>(path + ".lock");
        }
        // If the save waits for the lock, the second function releases it so that the call can
        // return and the case fails with a message.
        const auto blocked = ReturnsWithin([&] { return store.WriteValue("2", "k", "s"); }, [&] { holder->LetGo(); });
        ASSERT_TRUE(blocked.has_value()) << "WriteValue waited for the lock";
        EXPECT_EQ(*blocked, 0);
        EXPECT_EQ(ReadBytes(path), "[s]\r\nk=1\r\n");
        EXPECT_EQ(store.ReadValue("k", "s", ""), "1");  // reads take no lock

        holder->LetGo();
        EXPECT_NE(store.WriteValue("3", "k", "s"), 0);
        EXPECT_EQ(ReadBytes(path), "[s]\r\nk=3\r\n");
        // The lock file stays after a save, but the temporary does not. A lock file under some
        // other name than the holder's would show up here as a third entry.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
    }
}

}  // namespace
}  // namespace velmora
