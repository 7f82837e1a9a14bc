// The sound theme's sounds that suit a chime, looked up in fake data folders as the
// desktop keeps them, and in the installed freedesktop theme.

#include "platform/sound/SoundThemeCatalog.h"
#include "tests/settings/TempFolder.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteBytes;

class SoundThemeCatalogTest : public ::testing::Test {
protected:
    // data folder "user" or "system"; a sound file at sounds/<theme>/<relative>.
    fs::path Put(const std::string& data, const std::string& theme, const std::string& relative) {
        const fs::path file = fs::path(m_folder.Path()) / data / "sounds" / theme / relative;
        fs::create_directories(file.parent_path());
        WriteBytes(file.string(), "sound");
        return file;
    }
    void Index(const std::string& data, const std::string& theme, const std::string& text) {
        const fs::path file = fs::path(m_folder.Path()) / data / "sounds" / theme / "index.theme";
        fs::create_directories(file.parent_path());
        WriteBytes(file.string(), "[Sound Theme]\nName=" + theme + "\n" + text);
    }
    std::vector<fs::path> Folders() const {
        return {fs::path(m_folder.Path()) / "user", fs::path(m_folder.Path()) / "system"};
    }
    // name → theme it came from, in the catalogue's order.
    std::vector<std::pair<std::string, std::string>> Listed(const std::string& theme) const {
        std::vector<std::pair<std::string, std::string>> found;
        for (const ThemeSound& sound : ChimeSoundsOfTheme(Folders(), theme)) {
            EXPECT_TRUE(fs::is_regular_file(sound.file)) << sound.file;
            found.emplace_back(sound.name, sound.theme);
        }
        return found;
    }

    TempFolder m_folder;
};

using Found = std::vector<std::pair<std::string, std::string>>;

TEST_F(SoundThemeCatalogTest, TakesOggAndWavFilesOfChimeLikeNamesOnly) {
    Put("system", "mine", "stereo/bell.oga");
    Put("system", "mine", "stereo/complete.ogg");
    Put("system", "mine", "stereo/message.wav");
    Put("system", "mine", "stereo/dialog-information.mp3");  // no format the theme rules know
    Put("system", "mine", "stereo/service-login.oga.txt");
    Put("system", "mine", "stereo/dialog-error.oga");         // no chime
    Put("system", "mine", "5.1/alarm-clock-elapsed.oga");     // not the stereo folder
    EXPECT_EQ(Listed("mine"), (Found{{"bell", "mine"}, {"complete", "mine"}, {"message", "mine"}}));
    const std::vector<ThemeSound> sounds = ChimeSoundsOfTheme(Folders(), "mine");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0].file, fs::path(m_folder.Path()) / "system/sounds/mine/stereo/bell.oga");
}

// A sound the theme lacks comes from the themes it inherits, depth first, then
// from freedesktop; a loop of inheritance ends.
TEST_F(SoundThemeCatalogTest, FollowsInheritanceAndFallsBackToFreedesktop) {
    Index("system", "child", "Inherits=parent, other\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n");
    Index("system", "parent", "Inherits=grandparent,child\n");
    Put("system", "child", "stereo/bell.oga");
    Put("system", "parent", "stereo/bell.oga");
    Put("system", "parent", "stereo/complete.oga");
    Put("system", "grandparent", "stereo/message.oga");
    Put("system", "other", "stereo/message.oga");
    Put("system", "other", "stereo/message-new-instant.oga");
    Put("system", "freedesktop", "stereo/message-new-instant.oga");
    Put("system", "freedesktop", "stereo/alarm-clock-elapsed.oga");
    Put("system", "freedesktop", "stereo/bell.oga");
    EXPECT_EQ(Listed("child"), (Found{{"bell", "child"},
                                     {"complete", "parent"},
                                     {"message", "grandparent"},
                                     {"message-new-instant", "other"},
                                     {"alarm-clock-elapsed", "freedesktop"}}));
    // A theme that is not installed at all: freedesktop's sounds.
    EXPECT_EQ(Listed("not-installed"), (Found{{"bell", "freedesktop"},
                                             {"message-new-instant", "freedesktop"},
                                             {"alarm-clock-elapsed", "freedesktop"}}));
    // A name that would climb out of the sounds folder is no theme.
    Put("system", "", "stereo/complete.oga");
    EXPECT_EQ(Listed("../sounds"), Listed("not-installed"));
}

// The first data folder is preferred for files and for the index; the folders of the
// stereo output profile are the ones the index names.
TEST_F(SoundThemeCatalogTest, PrefersTheFirstDataFolderAndTheIndexFolders) {
    Index("user", "mine", "Directories=hq,surround\n\n[hq]\nOutputProfile=stereo\n\n[surround]\nOutputProfile=5.1\n");
    Index("system", "mine", "Directories=stereo\n\n[stereo]\nOutputProfile=stereo\n");  // hidden by the user's
    const fs::path userBell = Put("user", "mine", "hq/bell.oga");
    Put("system", "mine", "hq/bell.oga");
    Put("system", "mine", "hq/complete.wav");
    Put("system", "mine", "stereo/message.oga");
    Put("user", "mine", "surround/alarm-clock-elapsed.oga");
    EXPECT_EQ(Listed("mine"), (Found{{"bell", "mine"}, {"complete", "mine"}}));
    EXPECT_EQ(ChimeSoundsOfTheme(Folders(), "mine").at(0).file, userBell);
}

// The installed theme (sound-theme-freedesktop) as the program sees it.
TEST(SoundThemeCatalog, TheInstalledFreedesktopThemeHasItsBell) {
    const std::vector<ThemeSound> sounds = ChimeSoundsOfTheme(SoundDataFolders(), "freedesktop");
    ASSERT_FALSE(sounds.empty()) << "no freedesktop sounds installed";
    EXPECT_EQ(sounds.front().name, "bell");
    EXPECT_GE(sounds.size(), 5U);
}

// The desktop's theme name comes from GSettings (the memory backend here: the
// test's environment sets GSETTINGS_BACKEND=memory); an empty name means freedesktop.
TEST(SoundThemeCatalog, TheDesktopThemeNameComesFromGSettings) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source != nullptr ? g_settings_schema_source_lookup(source, "org.gnome.desktop.sound", TRUE) : nullptr;
    if (schema == nullptr) {
        EXPECT_EQ(DesktopSoundThemeName(), "freedesktop");
        GTEST_SKIP() << "org.gnome.desktop.sound is not installed";
    }
    g_settings_schema_unref(schema);
    GSettings* settings = g_settings_new("org.gnome.desktop.sound");
    ASSERT_TRUE(g_settings_set_string(settings, "theme-name", "Velmora-Test"));
    EXPECT_EQ(DesktopSoundThemeName(), "Velmora-Test");
    ASSERT_TRUE(g_settings_set_string(settings, "theme-name", ""));
    EXPECT_EQ(DesktopSoundThemeName(), "freedesktop");
    g_object_unref(settings);
}

}  // namespace
}  // namespace velmora
