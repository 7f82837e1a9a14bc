/*
 * Starts a child process with a merged environment and redirected output, and collects its end. A
 * successful spawn leaves a positive m_pid. Running, Stop and Wait set it back to -1 once they are
 * done with the child, so later calls return at once and do not signal a pid the system may have
 * given to another process. The destructor goes through Stop, so a child still held is ended
 * there.
 */
#include "tests/sound/Subprocess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace velmora::test {
namespace {

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> result;
    // An inherited entry is left out when extra sets the same name, compared up to the '='. With
    // PATH=/a inherited and PATH=/b in extra, only PATH=/b remains.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string current(*entry);
        const std::string name = current.substr(0, current.find('='));
        bool replaced = false;
        for (const std::string& e : extra) {
            replaced = replaced || e.substr(0, e.find('=')) == name;
        }
        if (!replaced) {
            result.push_back(current);
        }
    }
    result.insert(result.end(), extra.begin(), extra.end());
    return result;
}

// The pointers lead into the strings' own buffers, so the vector passed in must outlive the result
// and stay unchanged. The closing null marks the end of the array for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

}  // namespace

Subprocess::Subprocess(const std::vector<std::string>& argv,
                       const std::vector<std::string>& extraEnvironment,
                       const std::string& outputFile)
    : m_stopSignal(SIGTERM) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = MergedEnvironment(extraEnvironment);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const char* out = outputFile.empty() ? "/dev/null" : outputFile.c_str();
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so descriptor 1 is already open on the output
    // file here. Sharing one open file keeps errors and output from overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0) {
        m_pid = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
}

Subprocess::~Subprocess() {
    Stop(m_stopSignal);
}

bool Subprocess::Running() {
    if (m_pid <= 0) {
        return false;
    }
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        // waitpid has collected the child, and its status is not kept: a later Stop or Wait
        // returns -1.
        m_pid = -1;
        return false;
    }
    return true;
}

int Subprocess::Stop(int signal) {
    if (m_pid <= 0) {
        return -1;
    }
    kill(m_pid, signal);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Zero means the child is still running. It is polled every 20 ms for up to 20 seconds; then
    // SIGKILL, which a process cannot catch, lets the blocking wait finish.
    while (waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_pid = -1;
    return status;
}

int Subprocess::Wait() {
    if (m_pid <= 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(m_pid, &status, 0) != m_pid) {
        status = -1;
    }
    m_pid = -1;
    return status;
}

bool RunQuietly(const std::vector<std::string>& argv) {
    Subprocess process(argv, {}, {});
    const int status = process.Wait();
    // -1 covers a program that could not be started and must be ruled out before the macros read
    // the status. A child ended by a signal fails WIFEXITED.
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace velmora::test
