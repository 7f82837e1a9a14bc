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
// A waiter that may block (a writer on a thread of its own) can instead wait as
// long as the lock is held (UntilFree): it sleeps in the kernel and takes the
// lock the moment it is let go, still announcing itself to the others.
class FileLock {
public:
    static constexpr std::chrono::milliseconds kDefaultPatience{2000};
    struct UntilFree {};

    explicit FileLock(const std::string& lockPath, std::chrono::milliseconds patience = kDefaultPatience);
    FileLock(const std::string& lockPath, UntilFree);

    // False when the lock file could not be opened or locked in time.
    bool Held() const noexcept { return static_cast<bool>(m_fd); }
    // Why the lock file could not be opened (an errno value), 0 when it was.
    int OpenError() const noexcept { return m_openError; }

private:
    static UniqueFd Open(const std::string& lockPath, int& error);

    int m_openError = 0;
    UniqueFd m_fd;
};

}  // namespace velmora
