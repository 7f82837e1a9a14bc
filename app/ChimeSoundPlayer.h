#pragma once
#include "app/IChimePlayer.h"
#include "platform/sound/ChimeSound.h"

namespace velmora {

// The chime through the desktop's sound server.
class ChimeSoundPlayer final : public IChimePlayer {
public:
    void Play(const char* fileName) override { m_sound.Play(fileName); }

private:
    ChimeSound m_sound;
};

}  // namespace velmora
