#include "platform/sound/ChimeSound.h"

#include "platform/sound/CanberraContext.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace velmora {
namespace {

// Every chime of this process plays under this id, so cancelling it stops the
// chime still playing, whether it is the file or the bell.
constexpr std::uint32_t kChimeId = 1;

// The absolute path of a readable regular file, or an empty string.
std::string ReadableFile(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') {
        return {};
    }
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(fileName, error);
    if (error || !std::filesystem::is_regular_file(path, error) || error) {
        return {};
    }
    if (!std::ifstream(path, std::ios::binary).is_open()) {
        return {};
    }
    return path.string();
}

// Errors after which the bell would fail as well: there is no sound system to talk to.
bool SoundSystemUnavailable(int error) {
    switch (error) {
    case CA_ERROR_NODRIVER:
    case CA_ERROR_DISCONNECTED:
    case CA_ERROR_STATE:
    case CA_ERROR_NOTAVAILABLE:
    case CA_ERROR_DISABLED:
    case CA_ERROR_FORKED:
        return true;
    default:
        return false;
    }
}

}  // namespace

// The sound server reports a file that fails while it streams through a callback on
// its own thread, where libcanberra must not be called again. That callback only
// raises a flag; a small thread of ours then plays the bell.
//
// A context stays bound to the sound server it first reached: once that server has
// gone (restarted for an update, crashed, replaced), every play fails. Such a
// failure makes a new context, which finds the server running now, and the sound
// is tried once more; without any server that costs a failed connect, no wait.
class ChimeSound::Impl {
public:
    Impl() : m_context(NewContext()), m_bellThread([this] { RunBellThread(); }) {}

    ~Impl() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_bellThread.join();
        // m_context goes next; callbacks it still makes only touch the flags above,
        // which are destroyed after it.
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void Play(const char* fileName) {
        {
            // A failure of the chime being replaced must not ring the bell any more.
            const std::lock_guard lock(m_mutex);
            m_bellRequested = false;
        }
        const std::lock_guard sound(m_contextMutex);
        m_context->Cancel(kChimeId);

        const std::string path = ReadableFile(fileName);
        if (path.empty()) {
            PlayBellLocked();
            return;
        }
        const auto playFile = [&] {
            return m_context->Play(kChimeId,
                                   {{CA_PROP_MEDIA_FILENAME, path.c_str()}, {CA_PROP_EVENT_DESCRIPTION, "Chime"}},
                                   &Impl::OnFileFinished, this);
        };
        const int result = PlayReconnecting(playFile);
        if (result != CA_SUCCESS && !SoundSystemUnavailable(result)) {
            PlayBellLocked();
        }
    }

private:
    static CanberraContext NewContext() {
        return CanberraContext({{CA_PROP_APPLICATION_NAME, "Velmora Timer"}, {CA_PROP_APPLICATION_ID, "velmora-timer"}});
    }

    // A fresh context for the sound server that runs now. m_contextMutex is held.
    void Reconnect() {
        m_context.reset();  // callbacks made meanwhile see CA_ERROR_DESTROYED
        m_context.emplace(NewContext());
    }

    // Plays; when the sound server is gone (restarted), once more on a fresh context.
    template <class Play>
    int PlayReconnecting(const Play& play) {
        int result = play();
        if (SoundSystemUnavailable(result)) {
            Reconnect();
            result = play();
        }
        return result;
    }

    void PlayBell() {
        const std::lock_guard sound(m_contextMutex);
        PlayBellLocked();
    }

    void PlayBellLocked() {
        const auto playBell = [&] {
            return m_context->Play(kChimeId, {{CA_PROP_EVENT_ID, "bell"}, {CA_PROP_EVENT_DESCRIPTION, "Chime"}},
                                   nullptr, nullptr);
        };
        PlayReconnecting(playBell);
    }

    // Runs on the sound server's thread, or inside Cancel on the caller's.
    static void OnFileFinished(ca_context*, std::uint32_t, int error, void* userData) {
        if (error == CA_SUCCESS || error == CA_ERROR_CANCELED || error == CA_ERROR_DESTROYED ||
            SoundSystemUnavailable(error)) {
            return;
        }
        auto* self = static_cast<Impl*>(userData);
        {
            const std::lock_guard lock(self->m_mutex);
            self->m_bellRequested = true;
        }
        self->m_wake.notify_one();
    }

    void RunBellThread() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || m_bellRequested; });
            if (m_stopping) {
                return;
            }
            m_bellRequested = false;
            lock.unlock();
            PlayBell();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bellRequested = false;
    bool m_stopping = false;
    std::mutex m_contextMutex;  // the context is replaced on one thread while another may play
    std::optional<CanberraContext> m_context;
    std::thread m_bellThread;
};

ChimeSound::ChimeSound() = default;

ChimeSound::~ChimeSound() = default;

void ChimeSound::Play(const char* fileName) {
    if (!m_impl) {
        m_impl = std::make_unique<Impl>();
    }
    m_impl->Play(fileName);
}

}  // namespace velmora
