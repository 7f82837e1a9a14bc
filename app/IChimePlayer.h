#pragma once

namespace velmora {

// Plays the chime: the named sound file, asynchronously; the desktop's alert
// sound when the file cannot be played; nothing when there is no sound at all.
class IChimePlayer {
public:
    virtual ~IChimePlayer() = default;
    virtual void Play(const char* fileName) = 0;
};

}  // namespace velmora
