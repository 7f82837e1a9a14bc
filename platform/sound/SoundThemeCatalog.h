#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// A sound of the desktop's sound theme that suits a chime.
struct ThemeSound {
    std::string name;             // the sound's name, as libcanberra plays it (CA_PROP_EVENT_ID)
    std::string theme;            // the theme that provides it: the asked one or one it inherits
    std::filesystem::path file;   // the sound file found

    friend bool operator==(const ThemeSound&, const ThemeSound&) = default;
};

// The names of sounds that make a good chime, in the order they are offered.
const std::vector<std::string>& ChimeLikeSoundNames();

// The sounds of ChimeLikeSoundNames() that the theme themeName has, in that order,
// looked up as freedesktop.org's sound theme rules say: each data folder's
// sounds/<theme>/ (the first folder with the theme's index.theme holds its
// settings), the theme's folders of the stereo output profile ("stereo" when the
// theme names none), files <name>.oga, .ogg or .wav; a name the theme lacks is
// looked up in the themes it inherits (Inherits=, depth first, each once), and
// last in "freedesktop".
//
// dataFolders: the XDG data folders in order of preference, e.g. SoundDataFolders().
std::vector<ThemeSound> ChimeSoundsOfTheme(const std::vector<std::filesystem::path>& dataFolders,
                                           const std::string& themeName);

// $XDG_DATA_HOME (~/.local/share) followed by $XDG_DATA_DIRS (/usr/local/share:/usr/share).
std::vector<std::filesystem::path> SoundDataFolders();

// The desktop's sound theme: GSettings' org.gnome.desktop.sound theme-name when that
// schema is installed and the name is set, else "freedesktop".
std::string DesktopSoundThemeName();

}  // namespace velmora
