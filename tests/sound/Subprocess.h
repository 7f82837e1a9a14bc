#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace velmora::test {

// A child process started with posix_spawnp and stopped when this object goes away:
// first the given signal, then SIGKILL if it has not ended after a generous while.
class Subprocess {
public:
    // argv[0] is looked up in PATH. extraEnvironment adds or replaces "NAME=value"
    // entries. Standard output and error go to outputFile (or /dev/null when empty).
    Subprocess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
               const std::string& outputFile);
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    bool Started() const { return m_pid > 0; }
    bool Running();
    // Sends the signal and waits for the end; returns the wait status, or -1.
    int Stop(int signal);
    // Waits for the end without a signal; returns the wait status, or -1.
    int Wait();

private:
    pid_t m_pid = -1;
    int m_stopSignal;
};

// Runs a program to its end; true when it exited with status 0.
bool RunQuietly(const std::vector<std::string>& argv);

}  // namespace velmora::test
