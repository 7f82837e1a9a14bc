#include "settings/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

#include "settings/UniqueFd.h"

namespace velmora {
namespace {

bool WriteAll(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Uninitialised bytes, or nothing when memory is short.
std::unique_ptr<char[]> Allocate(std::size_t size) noexcept {
    return std::unique_ptr<char[]>(new (std::nothrow) char[size]);
}

}  // namespace

FileRead ReadWholeFile(const std::string& path) noexcept {
    FileRead result;
    // Without O_NONBLOCK, opening a FIFO would wait for a writer, for ever.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        result.status = (errno == ENOENT || errno == ENOTDIR) ? FileReadStatus::Missing : FileReadStatus::Failed;
        return result;
    }
    result.status = FileReadStatus::Failed;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uintmax_t>(info.st_size) > kMaxWholeFileSize) {
        return result;
    }
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return result;
    }
    // Sized by fstat, but read to the end in case the file grows meanwhile, and
    // given up when it grows past the limit. One byte more than the limit is
    // room enough to tell.
    std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
    std::size_t size = 0;
    result.buffer = Allocate(capacity);
    if (!result.buffer) {
        return result;
    }
    for (;;) {
        if (size == capacity) {
            if (capacity > kMaxWholeFileSize) {
                result.buffer.reset();
                return result;
            }
            const std::size_t larger = std::min(capacity * 2, kMaxWholeFileSize + 1);
            auto buffer = Allocate(larger);
            if (!buffer) {
                result.buffer.reset();
                return result;
            }
            std::copy_n(result.buffer.get(), size, buffer.get());
            result.buffer = std::move(buffer);
            capacity = larger;
        }
        const ssize_t got = ::read(fd.Get(), result.buffer.get() + size, capacity - size);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.buffer.reset();
            return result;
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    result.size = size;
    result.status = FileReadStatus::Read;
    return result;
}

int ReplaceWholeFile(const std::string& target, const std::string& temporary, std::string_view bytes) {
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) {
        return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
    }
    ::unlink(temporary.c_str());  // a leftover of a write that was killed
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                       existed ? S_IRUSR | S_IWUSR : 0666));
    if (!fd) {
        return errno;
    }
    // The first step that fails gives the error; the steps after it are skipped.
    int error = 0;
    const auto step = [&error](bool ok) {
        if (error == 0 && !ok) {
            error = errno != 0 ? errno : EIO;
        }
    };
    step(WriteAll(fd.Get(), bytes));
    if (error == 0 && existed) {
        // Best effort for the owner and group, never a reason to fail: only a
        // privileged process may give a file away, but any owner may hand it
        // to a group it belongs to, so the group is kept on its own when both
        // cannot be.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            if (::fchown(fd.Get(), old.st_uid, old.st_gid) != 0) {
                [[maybe_unused]] const int ignored = ::fchown(fd.Get(), static_cast<uid_t>(-1), old.st_gid);
            }
        }
        step(::fchmod(fd.Get(), old.st_mode & 07777) == 0);
    }
    if (error == 0) {
        step(::fsync(fd.Get()) == 0);
    }
    const bool closed = fd.Reset();
    step(closed);
    if (error == 0) {
        step(::rename(temporary.c_str(), target.c_str()) == 0);
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
    }
    return error;
}

}  // namespace velmora
