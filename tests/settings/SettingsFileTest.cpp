/*
 * Checks LoadSettings and SaveSettings against real bytes on disk: defaults, flag parsing, key
 * order, hand edits that must survive, refused values and long texts. The fixture's base gives
 * each test its own folder and a store already bound to settings.ini in it, so no file is shared
 * between tests. A test prepares the file with WriteBytes or with a save, then compares the loaded
 * struct or the raw bytes. Several loads start from a struct full of junk, so a field the load
 * passed over would still show it.
 */
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/settings/StoreInTempFolder.h"

namespace velmora {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WorkingDirectory;
using testing::WriteBytes;

class SettingsFileTest : public testing::StoreInTempFolder {
protected:
    // Fields that differ from every default, so a load visibly assigns each.
    static ChimeSettings Scrambled() {
        ChimeSettings s;
        s.m_strMinMinutes = s.m_strMaxMinutes = s.m_strStartHour = s.m_strEndHour = "junk";
        s.m_strStartMinute = s.m_strEndMinute = "junk";
        // 7 is neither flag value, so a flag still at 7 after a load was never assigned.
        s.m_bStartPM = s.m_bEndPM = s.m_bChimeSound = s.m_bChimePopup = 7;
        return s;
    }
};

TEST_F(SettingsFileTest, WithoutAFileEveryFieldGetsItsDefaultAndNoFileAppears) {
    ChimeSettings loaded = Scrambled();
    LoadSettings(m_store, loaded);
    ChimeSettings expected;
    // Spelled out rather than taken from a fresh ChimeSettings, so a changed default fails here
    // wherever it was changed.
    expected.m_strMinMinutes = "23";
    expected.m_strMaxMinutes = "43";
    expected.m_bChimeSound = 1;
    expected.m_bChimePopup = 1;
    expected.m_strStartHour = "8";
    expected.m_strStartMinute = "00";
    expected.m_strEndHour = "6";
    expected.m_strEndMinute = "00";
    expected.m_bStartPM = 0;
    expected.m_bEndPM = 1;
    EXPECT_EQ(loaded, expected);
    EXPECT_FALSE(Exists(FilePath()));

    // The same load again through kSettingsPath. A relative path resolves against the working
    // directory, so the test moves into its folder first; `here` moves back before the fixture
    // removes that folder.
    WorkingDirectory here(m_folder.Path());
    CIniStore relative;
    relative.SetFileName(kSettingsPath);
    ChimeSettings again = Scrambled();
    LoadSettings(relative, again);
    EXPECT_EQ(again, expected);
    EXPECT_FALSE(Exists(FilePath()));
}

TEST_F(SettingsFileTest, FlagsLoadAsOneOnlyFromExactlyOne) {
    struct Case {
        const char* line;  // "" leaves the key out
        int expected;
    };
    // The whole text must be "1": nothing is trimmed or parsed as a number, so "01", " 1" and "1 "
    // all load as 0.
    const Case cases[] = {
        {"1", 1}, {"0", 0}, {"true", 0}, {"yes", 0}, {"01", 0}, {"1 ", 0}, {" 1", 0}, {"", 0}, {"2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.line + "\"");
        // For "" the line written is "enabled_chime=", a key with an empty value. It loads as 0
        // even for the flags whose default is 1.
        WriteBytes(FilePath(), std::string("[settings]\r\nenabled_chime=") + c.line + "\r\nshow_tray_pops=" + c.line +
                                   "\r\nstart_pm_check=" + c.line + "\r\nend_pm_check=" + c.line + "\r\n");
        ChimeSettings loaded = Scrambled();
        LoadSettings(m_store, loaded);
        EXPECT_EQ(loaded.m_bChimeSound, c.expected);
        EXPECT_EQ(loaded.m_bChimePopup, c.expected);
        EXPECT_EQ(loaded.m_bStartPM, c.expected);
        EXPECT_EQ(loaded.m_bEndPM, c.expected);
    }

    // Missing flag keys take their own defaults; present empty texts stay empty.
    WriteBytes(FilePath(), "[settings]\r\nmin_min=\r\nstart_hour=13\r\nend_min= 5x\r\n");
    ChimeSettings loaded = Scrambled();
    LoadSettings(m_store, loaded);
    EXPECT_EQ(loaded.m_bChimeSound, 1);
    EXPECT_EQ(loaded.m_bChimePopup, 1);
    EXPECT_EQ(loaded.m_bStartPM, 0);
    EXPECT_EQ(loaded.m_bEndPM, 1);
    EXPECT_EQ(loaded.m_strMinMinutes, "");
    EXPECT_EQ(loaded.m_strMaxMinutes, "43");
    // A load does not judge the texts: hour 13 and " 5x" come back unchanged, the leading space
    // included.
    EXPECT_EQ(loaded.m_strStartHour, "13");
    EXPECT_EQ(loaded.m_strEndMinute, " 5x");
}

TEST_F(SettingsFileTest, AFirstSaveWritesElevenLinesInTableOrder) {
    ChimeSettings settings;
    settings.m_strMinMinutes = "";
    settings.m_strMaxMinutes = " 1 0";
    settings.m_bChimeSound = 2;  // a check box's third state
    settings.m_bChimePopup = 1;
    settings.m_strStartHour = "9";
    settings.m_strStartMinute = "05";
    settings.m_strEndHour = "12";
    settings.m_strEndMinute = "55";
    // Like the 2 above, -1 is not exactly 1 and is written as 0.
    settings.m_bStartPM = -1;
    settings.m_bEndPM = 1;
    SaveSettings(m_store, settings);
    EXPECT_EQ(ReadBytes(FilePath()),
              "[settings]\r\n"
              "min_min=\r\n"
              "max_min= 1 0\r\n"
              "enabled_chime=0\r\n"
              "show_tray_pops=1\r\n"
              "start_hour=9\r\n"
              "start_min=05\r\n"
              "end_hour=12\r\n"
              "end_min=55\r\n"
              "start_pm_check=0\r\n"
              "end_pm_check=1\r\n");

    ChimeSettings loaded = Scrambled();
    LoadSettings(m_store, loaded);
    // The 2 and the -1 reached the file as 0, so these two fields cannot come back as they were
    // set; the other eight must.
    settings.m_bChimeSound = 0;
    settings.m_bStartPM = 0;
    EXPECT_EQ(loaded, settings);
}

TEST_F(SettingsFileTest, SavesKeepHandMadeOrderExtraKeysAndOtherSections) {
    // Differs from a file the program creates: another case in the section name, bare \n endings,
    // keys out of order, an unknown key, and a second min_min in a section that must be neither
    // read nor changed.
    const std::string handMade =
        "; my timer\n"
        "[Settings]\n"
        "end_pm_check=0\n"
        "max_min=50\n"
        "colour=blue\n"
        "min_min=10\n"
        "\n"
        "[other]\n"
        "min_min=keep\n";
    WriteBytes(FilePath(), handMade);
    ChimeSettings settings;
    LoadSettings(m_store, settings);
    EXPECT_EQ(settings.m_strMinMinutes, "10");
    EXPECT_EQ(settings.m_strMaxMinutes, "50");
    EXPECT_EQ(settings.m_bEndPM, 0);

    // One field changes, but the save writes all ten. The three keys already there keep their
    // places, and the seven missing ones go in after the section's last key, before the blank
    // line, in table order and with the file's own \n endings.
    settings.m_strMinMinutes = "11";
    SaveSettings(m_store, settings);
    EXPECT_EQ(ReadBytes(FilePath()),
              "; my timer\n"
              "[Settings]\n"
              "end_pm_check=0\n"
              "max_min=50\n"
              "colour=blue\n"
              "min_min=11\n"
              "enabled_chime=1\n"
              "show_tray_pops=1\n"
              "start_hour=8\n"
              "start_min=00\n"
              "end_hour=6\n"
              "end_min=00\n"
              "start_pm_check=0\n"
              "\n"
              "[other]\n"
              "min_min=keep\n");
}

TEST_F(SettingsFileTest, AFailedWriteStopsNeitherTheOthersNorTheNextSave) {
    WriteBytes(FilePath(), "[settings]\r\nmin_min=1\r\n");
    ChimeSettings settings;
    settings.m_strMinMinutes = "bad\nline";  // refused by the store
    settings.m_strMaxMinutes = "77";
    SaveSettings(m_store, settings);
    ChimeSettings loaded;
    LoadSettings(m_store, loaded);
    // The refused value leaves the old 1 in place, while max_min, which comes after it, is still
    // written.
    EXPECT_EQ(loaded.m_strMinMinutes, "1");
    EXPECT_EQ(loaded.m_strMaxMinutes, "77");
    EXPECT_EQ(loaded.m_strEndMinute, "00");

    // The same store is used again, so a refused value must leave nothing behind in it that blocks
    // a later save.
    settings.m_strMinMinutes = "2";
    SaveSettings(m_store, settings);
    LoadSettings(m_store, loaded);
    EXPECT_EQ(loaded.m_strMinMinutes, "2");
}

TEST_F(SettingsFileTest, ALongHandEditedTextLoadsCut) {
    WriteBytes(FilePath(), "[settings]\r\nmin_min=" + std::string(300, '7') + "\r\n");
    ChimeSettings loaded;
    LoadSettings(m_store, loaded);
    // Of the 300 sevens the first 254 are kept and the other 46 dropped.
    EXPECT_EQ(loaded.m_strMinMinutes, std::string(254, '7'));
}

}  // namespace
}  // namespace velmora
