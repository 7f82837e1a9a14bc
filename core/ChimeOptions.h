#pragma once
#include <cstdint>
#include <string>

namespace velmora {

// Where the chime's sound comes from.
enum class SoundSource {
    SettingsFolder,  // "Chime_Sound" in the settings folder (a file the user picked is copied there)
    ThemeSound,      // a sound of the desktop's sound theme, by its name ("bell", "complete")
    OwnBell,         // one of the program's own bells, by its name
};

// Days of the week as bits: bit 0 Sunday .. bit 6 Saturday.
using WeekDays = std::uint8_t;
inline constexpr WeekDays kEveryDay = 0x7F;
constexpr bool ChimesOn(WeekDays days, int weekday) { return (static_cast<unsigned>(days) >> weekday & 1U) != 0; }

// The options beyond the ten settings: how the chime sounds, on which days it
// comes, when the desktop's quiet holds it back, whether chimes are recorded,
// and a pause that outlives the program. The defaults leave the timer as it is
// without options, apart from the two quiet rules that are on.
struct ChimeOptions {
    SoundSource soundSource = SoundSource::SettingsFolder;
    std::string soundName;        // the theme sound's or own bell's name; unused for SettingsFolder
    int volumePercent = 100;      // 0..100; 100 is the sound file's own loudness
    WeekDays days = kEveryDay;
    bool quietWhenLocked = true;
    bool quietInDoNotDisturb = true;
    bool quietInFullScreen = false;
    bool keepRecord = true;
    std::int64_t pausedUntil = 0;  // seconds since 1970 UTC; 0: not paused

    friend bool operator==(const ChimeOptions&, const ChimeOptions&) = default;
};

}  // namespace velmora
