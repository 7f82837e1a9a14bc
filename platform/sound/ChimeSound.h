#pragma once
#include <memory>
#include <string>

#include "res/TranslatableText.h"

namespace velmora {

// What the sound server lists the chime as, in English.
inline constexpr const char* kChimeDescription = VELMORA_TR_NOOP("ChimeSound", "Chime");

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
// - A volume (0 to 100 percent, see ChimeVolume.h) applies to the chime and to the bell
//   that stands in for it; at 0 % nothing is played (a chime still playing stops).
//   Play without a volume plays the sound as it is.
class ChimeSound {
public:
    // description: what the sound server lists the chime as (a mixer shows it
    // beside the program's name), in the user's language.
    explicit ChimeSound(std::string description = kChimeDescription);
    ~ChimeSound();
    ChimeSound(const ChimeSound&) = delete;
    ChimeSound& operator=(const ChimeSound&) = delete;

    // Called from one thread.
    void Play(const char* fileName);
    void Play(const char* fileName, int volumePercent);
    // A sound of the desktop's sound theme by its name ("complete"), from the theme
    // themeName (or libcanberra's default theme when empty), its fallbacks included;
    // the theme's "bell" when no theme has it.
    void PlayThemeSound(const char* soundName, const char* themeName, int volumePercent);

private:
    class Impl;
    Impl& Sound();
    std::string m_description;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace velmora
