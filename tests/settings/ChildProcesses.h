#pragma once
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

// Everything that can be read from the pipe until its last writer is gone.
inline std::string ReadToEnd(int fd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// Forks `count` children that start together (held behind a pipe until all
// exist); child i ends with the status child(i) returns. The children's wait
// statuses, in order; nullopt when one could not be forked or waited for.
inline std::optional<std::vector<int>> RunTogether(int count, const std::function<int(int index)>& child) {
    int gate[2];
    if (::pipe(gate) != 0) {
        return std::nullopt;
    }
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(gate[1]);
            char go = 0;
            [[maybe_unused]] const ssize_t got = ::read(gate[0], &go, 1);  // start together
            ::_exit(child(i));
        }
        if (pid > 0) {
            children.push_back(pid);
        }
    }
    ::close(gate[0]);
    ::close(gate[1]);  // lets them all start
    std::vector<int> statuses;
    for (const pid_t pid : children) {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) {
            return std::nullopt;
        }
        statuses.push_back(status);
    }
    if (static_cast<int>(statuses.size()) != count) {
        return std::nullopt;
    }
    return statuses;
}

}  // namespace velmora::testing
