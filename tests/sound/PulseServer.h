#pragma once
#include "tests/sound/Subprocess.h"

#include <filesystem>
#include <memory>
#include <string>

namespace velmora::test {

// A private PulseAudio server with one null sink, in a temporary folder, for the
// lifetime of this object. Nothing of the machine's own sound setup is touched.
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // True once the server answers; the log explains a failure.
    bool Ready() const { return m_ready; }

    // Kills the server (SIGKILL, as a crash would) and waits for its end.
    void Kill();
    // Starts a new server at the same address, as a restarted sound server
    // would be; true once it answers.
    bool Restart();
    std::string Log() const;

    // "unix:/…/native", for PULSE_SERVER and --server.
    std::string Address() const;
    // The null sink's monitor: everything played on the sink can be recorded from it.
    static constexpr const char* kMonitor = "velmora_test.monitor";
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    bool Start();

    std::filesystem::path m_folder;
    std::unique_ptr<Subprocess> m_daemon;
    bool m_ready = false;
};

}  // namespace velmora::test
