#pragma once
#include <fcntl.h>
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

// A pipe that holds child processes back until the parent opens it, so that
// they go on at the same instant: a forked child waits in Pass() until Open()
// closes the parent's end; a child that becomes another program waits by
// reading HeldEnd() to its end. Both ends close on exec, so no program started
// meanwhile holds the gate shut.
class StartGate {
public:
    StartGate() { m_ready = ::pipe2(m_ends, O_CLOEXEC) == 0; }
    ~StartGate() { Open(); }
    StartGate(const StartGate&) = delete;
    StartGate& operator=(const StartGate&) = delete;

    bool Ready() const { return m_ready; }

    // In a child: waits until the gate opens (or the parent is gone).
    void Pass() const {
        ::close(m_ends[1]);
        char go = 0;
        while (::read(m_ends[0], &go, 1) < 0 && errno == EINTR) {
        }
    }
    // The end a waiting child reads until the gate opens.
    int HeldEnd() const { return m_ends[0]; }
    // In the parent: lets every waiting child go.
    void Open() {
        for (int& end : m_ends) {
            if (end >= 0) {
                ::close(end);
                end = -1;
            }
        }
    }

private:
    int m_ends[2] = {-1, -1};
    bool m_ready = false;
};

// Forks `count` children that start together (held behind a StartGate until all
// exist); child i ends with the status child(i) returns. The children's wait
// statuses, in order; nullopt when one could not be forked or waited for.
inline std::optional<std::vector<int>> RunTogether(int count, const std::function<int(int index)>& child) {
    StartGate gate;
    if (!gate.Ready()) {
        return std::nullopt;
    }
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            gate.Pass();
            ::_exit(child(i));
        }
        if (pid > 0) {
            children.push_back(pid);
        }
    }
    gate.Open();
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

// Runs `work` in a child process that has given up root (when the test runs as
// root, which may read and write anywhere); its exit status, or -1 when
// privileges could not be dropped.
inline int RunUnprivileged(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(255);
        }
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace velmora::testing
