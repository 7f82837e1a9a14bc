#include "settings/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace velmora {

namespace {

// How long a waiter sleeps between two tries. The same for every waiter, so
// that one who has waited long is not overtaken by newcomers trying sooner.
constexpr std::chrono::milliseconds kPause{2};

// Waiters announce themselves with a shared byte-range lock (an open file
// description lock, independent of the flock) on the lock file's first byte,
// so that a process that has just let the lock go and wants it again queues
// behind them instead of taking it back at once, which could starve them.
bool SetWaiterMark(int fd, short type) noexcept {
    struct flock mark {};
    mark.l_type = type;
    mark.l_whence = SEEK_SET;
    mark.l_start = 0;
    mark.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &mark) == 0;
}

bool OthersWait(int fd) noexcept {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// One try without waiting: 1 taken, 0 held by another, -1 an error.
int TryLock(int fd) noexcept {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return 1;
        }
        if (errno != EINTR) {
            return errno == EWOULDBLOCK ? 0 : -1;
        }
    }
}

// The first try, unless others already wait their turn: 1 taken, -1 an error,
// 0 when the caller must wait.
int FirstTry(int fd) noexcept { return OthersWait(fd) ? 0 : TryLock(fd); }

// Tries the lock until the deadline; true once it is held.
bool LockBefore(int fd, std::chrono::steady_clock::time_point deadline) {
    if (const int first = FirstTry(fd); first != 0) {
        return first > 0;
    }
    SetWaiterMark(fd, F_RDLCK);
    int taken = 0;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kPause, deadline - now));
        taken = TryLock(fd);
        if (taken != 0) {
            break;
        }
    }
    SetWaiterMark(fd, F_UNLCK);
    return taken > 0;
}

// Waits in the kernel until the lock is free; true once it is held.
bool LockUntilFree(int fd) {
    if (const int first = FirstTry(fd); first != 0) {
        return first > 0;
    }
    SetWaiterMark(fd, F_RDLCK);
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    SetWaiterMark(fd, F_UNLCK);
    return result == 0;
}

}  // namespace

UniqueFd FileLock::Open(const std::string& lockPath, int& error) {
    UniqueFd fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd && errno == EACCES) {
        // A lock file made by another user: locking needs no write access to it.
        fd = UniqueFd(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    }
    error = fd ? 0 : errno;
    return fd;
}

FileLock::FileLock(const std::string& lockPath, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    UniqueFd fd = Open(lockPath, m_openError);
    if (fd && LockBefore(fd.Get(), deadline)) {
        m_fd = std::move(fd);
    }
}

FileLock::FileLock(const std::string& lockPath, UntilFree) {
    UniqueFd fd = Open(lockPath, m_openError);
    if (fd && LockUntilFree(fd.Get())) {
        m_fd = std::move(fd);
    }
}

}  // namespace velmora
