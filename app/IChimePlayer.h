#pragma once
#include "core/ChimeOptions.h"

namespace velmora {

// Plays the chime asynchronously; the desktop's alert sound when the sound cannot
// be played; nothing when there is no sound at all.
class IChimePlayer {
public:
    virtual ~IChimePlayer() = default;
    // The named sound file as it is.
    virtual void Play(const char* fileName) = 0;
    // The sound the options choose, at their volume: the settings folder's
    // "Chime_Sound" (the working folder's), a sound of the desktop's sound theme,
    // or one of the program's own bells.
    virtual void PlayChoice(const ChimeOptions& options) = 0;
};

}  // namespace velmora
