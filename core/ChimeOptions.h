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
constexpr bool ChimesOn(WeekDays days, int weekday) {
    return weekday >= 0 && weekday < 7 && (static_cast<unsigned>(days) >> static_cast<unsigned>(weekday) & 1U) != 0;
}

// The options beyond the ten settings: how the chime sounds, on which days it
// comes, when the desktop's quiet holds it back, whether chimes are recorded,
// a pause that outlives the program, and the next chime shown beside the
// tray icon. The defaults leave the timer as it is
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
    bool nextChimeBesideIcon = true;  // the next chime's clock time as a label beside the tray icon
    std::int64_t pausedUntil = 0;  // seconds since 1970 UTC; 0: not paused

    friend bool operator==(const ChimeOptions&, const ChimeOptions&) = default;
};

}  // namespace velmora
