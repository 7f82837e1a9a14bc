#include "settings/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace velmora {

FileLock::FileLock(const std::string& lockPath) {
    UniqueFd fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd && errno == EACCES) {
        // A lock file made by another user: locking needs no write access to it.
        fd = UniqueFd(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    }
    if (!fd) {
        return;
    }
    int result = 0;
    do {
        result = ::flock(fd.Get(), LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_fd = std::move(fd);
    }
}

}  // namespace velmora
