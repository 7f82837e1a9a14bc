/*
 * Runs a pulseaudio process of its own in a fresh temporary folder that holds its home, runtime
 * folder, socket and log. The constructor makes the folder and calls Start, which returns true
 * once the server answers a client. Kill and Restart replace the process but keep the folder, so
 * Address stays the same across a restart.
 */
#include "tests/sound/PulseServer.h"

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace velmora::test {

PulseServer::PulseServer() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-pulse-XXXXXX").string();
    // On failure m_folder stays empty, which tells the destructor that there is nothing to remove.
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    m_folder = pattern;
    const std::filesystem::path home = m_folder / "home";
    const std::filesystem::path runtime = m_folder / "runtime";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    m_ready = Start();
}

// Needs the folders the constructor made. With -n the default script is not read, so the null sink
// and the socket come from the two modules named here; the idle time of -1 keeps the server up
// while no client is connected.
bool PulseServer::Start() {
    const std::filesystem::path home = m_folder / "home";
    const std::filesystem::path runtime = m_folder / "runtime";
    // setpriv makes the kernel end the server if this test process dies first.
    m_daemon = std::make_unique<Subprocess>(
        std::vector<std::string>{
            "setpriv", "--pdeathsig", "KILL", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
            "--disable-shm=yes", "--log-target=stderr",
            "--load=module-null-sink sink_name=velmora_test rate=16000 channels=1",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" +
                (m_folder / "native").string()},
        std::vector<std::string>{"HOME=" + home.string(), "XDG_RUNTIME_DIR=" + runtime.string(),
                                 "PULSE_RUNTIME_PATH=" + runtime.string(),
                                 "PULSE_STATE_PATH=" + home.string(), "DISPLAY=",
                                 "DBUS_SESSION_BUS_ADDRESS=disabled:"},
        (m_folder / "pulseaudio.log").string());
    if (!m_daemon->Started()) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Also ends when the daemon exits, so a failed launch does not cost the full 30 seconds.
    while (std::chrono::steady_clock::now() < deadline && m_daemon->Running()) {
        // The socket can exist before the server answers, so pactl must succeed too; testing the
        // file first spares a process per round.
        if (std::filesystem::exists(m_folder / "native") &&
            RunQuietly({"pactl", "--server=" + Address(), "info"})) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void PulseServer::Kill() {
    if (m_daemon) {
        // SIGKILL cannot be caught, so the server goes as in a crash, without cleaning up.
        m_daemon->Stop(SIGKILL);
        m_daemon.reset();
    }
    m_ready = false;
}

bool PulseServer::Restart() {
    Kill();
    std::error_code ignored;
    // Start takes this path as the first sign of a running server, so an old socket must not
    // remain.
    std::filesystem::remove(m_folder / "native", ignored);  // what the killed server left
    m_ready = Start();
    return m_ready;
}

PulseServer::~PulseServer() {
    if (m_daemon) {
        m_daemon->Stop(SIGTERM);
    }
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

std::string PulseServer::Log() const {
    // If the log cannot be opened, the result is an empty string.
    std::ifstream in(m_folder / "pulseaudio.log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string PulseServer::Address() const {
    return "unix:" + (m_folder / "native").string();
}

}  // namespace velmora::test
