#pragma once
#include <chrono>
#include <string>

#include "settings/UniqueFd.h"

namespace velmora {

// An exclusive advisory lock (flock) on a lock file, created when missing and
// never removed, so that every process that changes the same file meets on the
// same lock however often that file is replaced. Held until destruction.
//
// Taking it never blocks for long: while another holds it, it is tried again
// after short sleeps until `patience` has passed, then given up, so that a
// stopped or hung process holding the lock cannot freeze the caller. Waiters
// take turns: one that has waited is not overtaken for ever by a process that
// lets the lock go and takes it again at once.
class FileLock {
public:
    static constexpr std::chrono::milliseconds kDefaultPatience{2000};

    explicit FileLock(const std::string& lockPath, std::chrono::milliseconds patience = kDefaultPatience);

    // False when the lock file could not be opened or locked in time.
    bool Held() const noexcept { return static_cast<bool>(m_fd); }

private:
    UniqueFd m_fd;
};

}  // namespace velmora
