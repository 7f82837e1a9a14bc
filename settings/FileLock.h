#pragma once
#include <string>

#include "settings/UniqueFd.h"

namespace velmora {

// An exclusive advisory lock (flock) on a lock file, created when missing and
// never removed, so that every process that changes the same file meets on the
// same lock however often that file is replaced. Held until destruction.
class FileLock {
public:
    explicit FileLock(const std::string& lockPath);

    // False when the lock file could not be opened or locked.
    bool Held() const noexcept { return static_cast<bool>(m_fd); }

private:
    UniqueFd m_fd;
};

}  // namespace velmora
