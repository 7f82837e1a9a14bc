#include "settings/OptionsFile.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/SettingsFile.h"
#include "tests/settings/StoreInTempFolder.h"

namespace velmora {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class OptionsFileTest : public testing::StoreInTempFolder {};

ChimeOptions Changed() {
    ChimeOptions options;
    options.soundSource = SoundSource::OwnBell;
    options.soundName = "soft-bell";
    options.volumePercent = 35;
    options.days = 0x3E;  // Monday to Friday
    options.quietWhenLocked = false;
    options.quietInDoNotDisturb = false;
    options.quietInFullScreen = true;
    options.keepRecord = false;
    options.pausedUntil = 1781539200;
    options.nextChimeBesideIcon = false;
    return options;
}

// The options go after the ten settings in the same write, and come back as they were.
TEST_F(OptionsFileTest, OptionsFollowTheTenSettingsAndLoadBack) {
    ChimeSettings settings;
    settings.m_strMinMinutes = "5";
    settings.m_strMaxMinutes = "9";
    const ChimeOptions options = Changed();
    ASSERT_EQ(SaveSettings(m_store, settings, LockWait::Briefly, nullptr, &options), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(FilePath()),
              "[settings]\r\nmin_min=5\r\nmax_min=9\r\nenabled_chime=0\r\nshow_tray_pops=0\r\nstart_hour=8\r\n"
              "start_min=00\r\nend_hour=6\r\nend_min=00\r\nstart_pm_check=0\r\nend_pm_check=1\r\n"
              "sound_source=own_bell\r\nsound_name=soft-bell\r\nvolume=35\r\nchime_days=mon,tue,wed,thu,fri\r\n"
              "quiet_when_locked=0\r\nquiet_in_do_not_disturb=0\r\nquiet_in_full_screen=1\r\nkeep_record=0\r\n"
              "paused_until=1781539200\r\nnext_chime_beside_icon=0\r\n");
    ChimeOptions loaded;
    EXPECT_TRUE(LoadOptions(m_store, loaded));
    EXPECT_EQ(loaded, options);
    ChimeSettings loadedSettings;
    LoadSettings(m_store, loadedSettings);
    EXPECT_EQ(loadedSettings.m_strMinMinutes, "5");
}

// A file of ten settings only (every file written before options existed)
// loads the defaults and says it holds no options; a save without options
// leaves such a file with its ten keys.
TEST_F(OptionsFileTest, AFileWithoutOptionsLoadsTheDefaultsAndStaysAsItWas) {
    const std::string tenKeys = "[settings]\nmin_min=5\nmax_min=9\n";
    WriteBytes(FilePath(), tenKeys);
    ChimeOptions loaded = Changed();
    EXPECT_FALSE(LoadOptions(m_store, loaded));
    EXPECT_EQ(loaded, ChimeOptions{});
    ChimeSettings settings;
    LoadSettings(m_store, settings);
    SaveSettings(m_store, settings);
    EXPECT_EQ(ReadBytes(FilePath()).find("sound_source"), std::string::npos);
}

// Values written by hand: what can be read is read, the rest keeps its default.
TEST_F(OptionsFileTest, HandWrittenValues) {
    const struct {
        const char* line;
        ChimeOptions expected;
    } cases[]{
        {"volume=150", [] { ChimeOptions o; o.volumePercent = 100; return o; }()},
        {"volume=-3", [] { ChimeOptions o; o.volumePercent = 0; return o; }()},
        {"volume=loud", ChimeOptions{}},
        {"chime_days= Sat , SUN,holiday", [] { ChimeOptions o; o.days = 0x41; return o; }()},
        {"chime_days=", [] { ChimeOptions o; o.days = 0; return o; }()},
        {"quiet_when_locked=yes", ChimeOptions{}},
        {"quiet_in_full_screen=1", [] { ChimeOptions o; o.quietInFullScreen = true; return o; }()},
        {"sound_source=THEME", [] { ChimeOptions o; o.soundSource = SoundSource::ThemeSound; return o; }()},
        {"sound_source=radio", ChimeOptions{}},
        {"paused_until=-5", ChimeOptions{}},
        {"paused_until=12x", ChimeOptions{}},
    };
    for (const auto& c : cases) {
        WriteBytes(FilePath(), std::string("[settings]\n") + c.line + "\n");
        ChimeOptions loaded;
        EXPECT_TRUE(LoadOptions(m_store, loaded)) << c.line;
        EXPECT_EQ(loaded, c.expected) << c.line;
    }
}

}  // namespace
}  // namespace velmora
