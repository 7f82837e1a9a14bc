#pragma once
// A small disk of a test's own: a child process with a private mount namespace,
// where a tmpfs of a few pages can be mounted and filled to the last byte.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "settings/UniqueFd.h"
#include "tests/settings/ChildProcesses.h"

namespace velmora::testing {

// Runs `work` in a child process with a mount namespace of its own, where it
// may mount file systems that nobody else sees and that go with it. The
// child's output is its report; nullopt when no namespace could be had.
inline std::optional<std::string> InOwnMountNamespace(const std::function<std::string()>& work) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            ::_exit(3);
        }
        const std::string report = work();
        [[maybe_unused]] const ssize_t sent = ::write(pipeFds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    const std::string report = ReadToEnd(pipeFds[0]);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return report;
}

// Writes zeros into the file until the disk refuses more.
inline void FillDisk(const std::string& path) {
    const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    const std::string block(4096, '\0');
    while (::write(fd.Get(), block.data(), block.size()) > 0) {
    }
    for (std::size_t size = 2048; size > 0; size /= 2) {
        while (::write(fd.Get(), block.data(), size) > 0) {
        }
    }
}

}  // namespace velmora::testing
