#include "settings/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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

}  // namespace

FileRead ReadWholeFile(const std::string& path) {
    FileRead result;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        result.status = (errno == ENOENT || errno == ENOTDIR) ? FileReadStatus::Missing : FileReadStatus::Failed;
        return result;
    }
    result.status = FileReadStatus::Failed;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return result;
    }
    // Sized by fstat, but read to the end in case the file grows meanwhile.
    std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
    std::size_t size = 0;
    result.buffer = std::make_unique_for_overwrite<char[]>(capacity);
    for (;;) {
        if (size == capacity) {
            auto larger = std::make_unique_for_overwrite<char[]>(capacity * 2);
            std::copy_n(result.buffer.get(), size, larger.get());
            result.buffer = std::move(larger);
            capacity *= 2;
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

bool ReplaceWholeFile(const std::string& target, const std::string& temporary, std::string_view bytes) {
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) {
        return false;
    }
    ::unlink(temporary.c_str());  // a leftover of a write that was killed
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                       existed ? S_IRUSR | S_IWUSR : 0666));
    if (!fd) {
        return false;
    }
    bool ok = WriteAll(fd.Get(), bytes);
    if (ok && existed) {
        // Best effort for the owner: only a privileged process may give a file away.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd.Get(), old.st_uid, old.st_gid);
        }
        ok = ::fchmod(fd.Get(), old.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd.Get()) == 0;
    ok = fd.Reset() && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

}  // namespace velmora
