#pragma once
#include "app/IChimePlayer.h"
#include "platform/sound/ChimeSound.h"
#include "platform/sound/OwnBells.h"
#include "platform/sound/SoundThemeCatalog.h"

#include <filesystem>
#include <string>
#include <utility>

namespace velmora {

// The chime through the desktop's sound server.
class ChimeSoundPlayer final : public IChimePlayer {
public:
    // ownBellsFolder: where the program's own bells are (OwnBellsFolder());
    // description: what a mixer lists the chime as (ChimeSound).
    explicit ChimeSoundPlayer(std::filesystem::path ownBellsFolder, std::string description = kChimeDescription)
        : m_ownBells(std::move(ownBellsFolder)), m_sound(std::move(description)) {}

    void Play(const char* fileName) override { m_sound.Play(fileName); }

    void PlayChoice(const ChimeOptions& options) override {
        switch (options.soundSource) {
        case SoundSource::SettingsFolder:
            m_sound.Play("Chime_Sound", options.volumePercent);
            return;
        case SoundSource::ThemeSound:
            m_sound.PlayThemeSound(options.soundName.c_str(), DesktopSoundThemeName().c_str(),
                                   options.volumePercent);
            return;
        case SoundSource::OwnBell:
            m_sound.Play(OwnBellFile(m_ownBells, options.soundName).c_str(), options.volumePercent);
            return;
        }
    }

private:
    std::filesystem::path m_ownBells;
    ChimeSound m_sound;
};

}  // namespace velmora
