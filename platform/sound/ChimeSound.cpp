#include "platform/sound/ChimeSound.h"

#include "platform/sound/CanberraContext.h"
#include "platform/sound/ChimeVolume.h"

#include <array>
#include <cstdio>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

// The gain as libcanberra's canberra.volume takes it. libcanberra reads the number
// with strtod, in the locale of the process, so it is written in that locale too.
std::string CanberraVolume(int percent) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f", VolumeDecibels(percent));
    return text.data();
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
    explicit Impl(std::string description)
        : m_description(std::move(description)), m_context(NewContext()), m_bellThread([this] { RunBellThread(); }) {}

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

    // One chime: a file (an absolute path) or a sound theme's sound, with its gain.
    struct Chime {
        std::string file{};
        std::string eventId{};
        std::string themeName{};  // empty: libcanberra's default
        std::string volume{};     // canberra.volume in dB; empty: the sound as it is
    };

    void Play(const Chime& chime) {
        {
            // A failure of the chime being replaced must not ring the bell any more;
            // the bell that may stand in for this one sounds like it.
            const std::lock_guard lock(m_mutex);
            m_bellRequested = false;
            m_bellTheme = chime.themeName;
            m_bellVolume = chime.volume;
        }
        const std::lock_guard sound(m_contextMutex);
        m_context->Cancel(kChimeId);

        std::vector<CanberraContext::Property> properties;
        if (!chime.file.empty()) {
            properties.emplace_back(CA_PROP_MEDIA_FILENAME, chime.file.c_str());
        } else if (!chime.eventId.empty()) {
            properties.emplace_back(CA_PROP_EVENT_ID, chime.eventId.c_str());
        } else {
            PlayBellLocked(chime.themeName, chime.volume);
            return;
        }
        AddCommonProperties(properties, chime.themeName, chime.volume);
        const int result = PlayReconnecting([&] {
            return m_context->Play(kChimeId, properties, &Impl::OnChimeFinished, this);
        });
        if (result != CA_SUCCESS && !SoundSystemUnavailable(result)) {
            PlayBellLocked(chime.themeName, chime.volume);
        }
    }

    // Stops the chime still playing, as a new chime would, and plays nothing.
    void Stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_bellRequested = false;
        }
        const std::lock_guard sound(m_contextMutex);
        m_context->Cancel(kChimeId);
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

    void AddCommonProperties(std::vector<CanberraContext::Property>& properties, const std::string& themeName,
                             const std::string& volume) const {
        properties.emplace_back(CA_PROP_EVENT_DESCRIPTION, m_description.c_str());
        if (!themeName.empty()) {
            properties.emplace_back(CA_PROP_CANBERRA_XDG_THEME_NAME, themeName.c_str());
        }
        if (!volume.empty()) {
            properties.emplace_back(CA_PROP_CANBERRA_VOLUME, volume.c_str());
        }
    }

    void PlayBell(const std::string& themeName, const std::string& volume) {
        const std::lock_guard sound(m_contextMutex);
        PlayBellLocked(themeName, volume);
    }

    void PlayBellLocked(const std::string& themeName, const std::string& volume) {
        std::vector<CanberraContext::Property> properties{{CA_PROP_EVENT_ID, "bell"}};
        AddCommonProperties(properties, themeName, volume);
        PlayReconnecting([&] { return m_context->Play(kChimeId, properties, nullptr, nullptr); });
    }

    // Runs on the sound server's thread, or inside Cancel on the caller's.
    static void OnChimeFinished(ca_context*, std::uint32_t, int error, void* userData) {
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
            const std::string theme = m_bellTheme;
            const std::string volume = m_bellVolume;
            lock.unlock();
            PlayBell(theme, volume);
            lock.lock();
        }
    }

    const std::string m_description;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bellRequested = false;
    bool m_stopping = false;
    std::string m_bellTheme;   // how the bell sounds that stands in for the chime
    std::string m_bellVolume;
    std::mutex m_contextMutex;  // the context is replaced on one thread while another may play
    std::optional<CanberraContext> m_context;
    std::thread m_bellThread;
};

ChimeSound::ChimeSound(std::string description) : m_description(std::move(description)) {}

ChimeSound::~ChimeSound() = default;

ChimeSound::Impl& ChimeSound::Sound() {
    if (!m_impl) {
        m_impl = std::make_unique<Impl>(m_description);
    }
    return *m_impl;
}

void ChimeSound::Play(const char* fileName) { Sound().Play({.file = ReadableFile(fileName)}); }

void ChimeSound::Play(const char* fileName, int volumePercent) {
    if (VolumeSilent(volumePercent)) {
        if (m_impl) {
            m_impl->Stop();
        }
        return;
    }
    Sound().Play({.file = ReadableFile(fileName), .volume = CanberraVolume(volumePercent)});
}

void ChimeSound::PlayThemeSound(const char* soundName, const char* themeName, int volumePercent) {
    if (VolumeSilent(volumePercent)) {
        if (m_impl) {
            m_impl->Stop();
        }
        return;
    }
    Sound().Play({.eventId = soundName != nullptr && *soundName != '\0' ? soundName : "bell",
                  .themeName = themeName != nullptr ? themeName : "",
                  .volume = CanberraVolume(volumePercent)});
}

}  // namespace velmora
