#pragma once
#include <memory>

namespace velmora {

// Plays the chime: a sound file given by name, asynchronously, through the desktop's
// sound server (libcanberra).
//
// - A relative name is resolved against the working directory at the time of the call.
//   The file may be WAV or Ogg Vorbis; its name needs no extension.
// - A new Play stops this object's chime that is still playing.
// - When the file is missing or cannot be played, the sound theme's "bell" plays instead.
// - Nothing of the sound system is loaded or connected before the first Play.
// - Play never waits for the sound. Without a sound server nothing is heard and nothing
//   is reported; the program goes on.
class ChimeSound {
public:
    ChimeSound();
    ~ChimeSound();
    ChimeSound(const ChimeSound&) = delete;
    ChimeSound& operator=(const ChimeSound&) = delete;

    // Called from one thread.
    void Play(const char* fileName);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace velmora
