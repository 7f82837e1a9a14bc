// The main window with what makes it a bell to live with all day: the tray
// menu's own entries and the pause they start, the record of chimes, the
// options and the chime's sound, offscreen with fake surroundings.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <string>
#include <vector>

#include "tests/app/DialogRig.h"

namespace velmora {
namespace {

using apptest::At;
using apptest::DialogRig;
using apptest::SettingsText;

// Every few minutes all day (every minute unless told), with sound and balloon.
std::string EveryMinute(std::initializer_list<std::string> more = {}, int minutes = 1) {
    const std::string interval = std::to_string(minutes);
    std::vector<std::string> lines{"min_min=" + interval, "max_min=" + interval, "enabled_chime=1", "show_tray_pops=1",
                                   "start_hour=8", "end_hour=8", "start_pm_check=0", "end_pm_check=0"};
    lines.insert(lines.end(), more);
    std::string text = "[settings]\n";
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The texts of the tray menu's own entries, a submenu's entries after "name>".
std::vector<std::string> ExtraTexts(DialogRig& rig) {
    std::vector<std::string> texts;
    for (const TrayMenuItem& item : rig.dialog->Tray().ExtraMenuItems()) {
        if (item.IsSeparator()) {
            texts.emplace_back("-");
        }
        for (const TrayMenuItem& child : item.submenu) {
            texts.push_back(item.text + ">" + child.text);
        }
        if (!item.IsSeparator() && item.submenu.empty()) {
            texts.push_back(item.enabled ? item.text : "(" + item.text + ")");
        }
    }
    return texts;
}

std::string ReadFile(const char* name) {
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<none>";
}

class TimerDlgAllDay : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // Ticks once a second for `seconds`.
    static void Run(DialogRig& rig, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            rig.clock.Advance(1);
            rig.dialog->OnTimer();
        }
    }
};

// What ends in " PM" in Qt's English may end in a narrow space before PM.
std::string Plain(std::string text) {
    for (std::size_t at; (at = text.find("\u202f")) != std::string::npos;) {
        text.replace(at, 3, " ");
    }
    return text;
}

TEST_F(TimerDlgAllDay, TheTrayMenuSaysWhatComesNextAndPausesFromItsSubmenu) {
    DialogRig rig(At(12, 0), EveryMinute());
    rig.dialog->Start();
    const std::vector<std::string> pauseEntries{"Pause>15 minutes", "Pause>30 minutes", "Pause>1 hour",
                                                "Pause>2 hours", "Pause>Until the next period"};
    std::vector<std::string> expected{"-", "(Next chime at 12:01 PM)"};
    expected.insert(expected.end(), pauseEntries.begin(), pauseEntries.end());
    expected.emplace_back("Options...");
    std::vector<std::string> texts = ExtraTexts(rig);
    for (std::string& text : texts) {
        text = Plain(text);
    }
    EXPECT_EQ(texts, expected);

    // Paused for half an hour: said in the menu, the countdown and the tooltip,
    // kept in the settings file; nothing chimes meanwhile.
    rig.dialog->OnTrayCommand(res::ID_PAUSE_30);
    EXPECT_EQ(Plain(rig.Countdown().toStdString()), "Paused until 12:30 PM");
    EXPECT_EQ(Plain(rig.shell.Tip()), "Paused until 12:30 PM. Right-Click For Options");
    EXPECT_EQ(rig.Saved("paused_until"), std::to_string(At(12, 30)));
    texts = ExtraTexts(rig);
    EXPECT_EQ(Plain(texts[1]), "(Paused until 12:30 PM)");
    EXPECT_EQ(texts.end()[-2], "Resume");
    Run(rig, 10 * 60);
    EXPECT_TRUE(rig.player.played.empty());
    EXPECT_TRUE(rig.shell.Balloons().size() <= 1) << "only the start-up balloon";

    // Resume: the next moment counts from now, and the file says no pause.
    rig.dialog->OnTrayCommand(res::ID_RESUME);
    EXPECT_EQ(rig.Saved("paused_until"), "0");
    EXPECT_EQ(Plain(ExtraTexts(rig)[1]), "(Next chime at 12:11 PM)");
    Run(rig, 60);
    EXPECT_EQ(rig.player.played, std::vector<std::string>{"Chime_Sound"});
}

// The menu's entries are handed to the tray only when what they say changes,
// never with the passing seconds.
TEST_F(TimerDlgAllDay, TheTrayMenuChangesOnlyWhenTheMomentOrTheStateDoes) {
    DialogRig rig(At(12, 0), EveryMinute({}, 5));
    rig.dialog->Start();
    const std::vector<TrayMenuItem> before = rig.dialog->Tray().ExtraMenuItems();
    const int hostMenusBefore = rig.shell.hostMenus;
    Run(rig, 200);
    EXPECT_EQ(rig.dialog->Tray().ExtraMenuItems(), before);
    EXPECT_EQ(rig.shell.hostMenus, hostMenusBefore);
    Run(rig, 200);  // the chime at 12:05 draws 12:10
    EXPECT_NE(rig.dialog->Tray().ExtraMenuItems(), before);
}

// Beside the icon: the next chime's clock time, handed over only when it
// changes; "Paused" while paused; nothing while no moment is drawn or when
// the options say no.
TEST_F(TimerDlgAllDay, TheIconsLabelNamesTheNextChimeAndChangesOnlyWithIt) {
    DialogRig rig(At(12, 0), EveryMinute({}, 5));
    rig.dialog->Start();
    EXPECT_EQ(Plain(rig.dialog->Tray().IconLabel()), "12:05 PM");
    const std::size_t handedOver = rig.shell.iconLabels.size();
    Run(rig, 200);
    EXPECT_EQ(rig.shell.iconLabels.size(), handedOver);
    Run(rig, 200);
    EXPECT_EQ(Plain(rig.dialog->Tray().IconLabel()), "12:10 PM");

    rig.dialog->OnTrayCommand(res::ID_PAUSE_15);
    EXPECT_EQ(rig.dialog->Tray().IconLabel(), "Paused");
    rig.dialog->OnTrayCommand(res::ID_RESUME);
    ChimeOptions options = rig.dialog->m_options;
    options.nextChimeBesideIcon = false;
    rig.dialog->ApplyOptions(options);
    EXPECT_EQ(rig.dialog->Tray().IconLabel(), "");
    EXPECT_EQ(rig.Saved("next_chime_beside_icon"), "0");
    options.nextChimeBesideIcon = true;
    rig.dialog->ApplyOptions(options);
    EXPECT_FALSE(rig.dialog->Tray().IconLabel().empty());

    rig.Edit(res::IDC_MIN_MINUTES).setText(QStringLiteral("9"));  // longer than the longest: no moment
    EXPECT_EQ(rig.Countdown().toStdString(), "INVALID INTERVAL");
    EXPECT_EQ(rig.dialog->Tray().IconLabel(), "");
}

// A pause saved by an earlier run holds; Until the next period ends at its start.
TEST_F(TimerDlgAllDay, APauseOutlivesTheProgramAndMayLastUntilTheNextPeriod) {
    DialogRig rig(At(12, 0), EveryMinute({"paused_until=" + std::to_string(At(13, 0))}));
    rig.dialog->Start();
    EXPECT_EQ(Plain(rig.Countdown().toStdString()), "Paused until 1:00 PM");
    rig.dialog->OnTrayCommand(res::ID_PAUSE_UNTIL_NEXT_PERIOD);
    EXPECT_EQ(rig.Saved("paused_until"), std::to_string(At(24 + 8, 0)));
}

// Each chime and each silent pass becomes a line of chimes.csv, while the
// options keep a record.
TEST_F(TimerDlgAllDay, ChimesAreRecordedWhileTheOptionsSaySo) {
    {
        DialogRig rig(At(12, 0), EveryMinute());
        rig.dialog->Start();
        Run(rig, 60);
        rig.dialog->SetQuiet(QuietReason::DoNotDisturb);
        Run(rig, 60);
        ASSERT_TRUE(rig.dialog->Record().WaitUntilWritten(std::chrono::seconds(10)));
        EXPECT_EQ(ReadFile("chimes.csv"), "time,what happened,why\n"
                                          "2026-01-01T12:01:00+00:00,sound and balloon,\n"
                                          "2026-01-01T12:02:00+00:00,passed silently,do not disturb\n");
    }
    DialogRig rig(At(12, 0), EveryMinute({"keep_record=0"}));
    rig.dialog->Start();
    Run(rig, 60);
    rig.dialog->Record().WaitUntilWritten(std::chrono::seconds(10));
    EXPECT_FALSE(QFile::exists(QStringLiteral("chimes.csv")));
    EXPECT_EQ(rig.player.played.size(), 1U);
}

// Options from the Options window are saved after the ten settings at once;
// the chime plays the chosen sound; a file that never had options keeps its
// ten keys until an option changes.
TEST_F(TimerDlgAllDay, OptionsAreSavedAtOnceAndChooseTheSound) {
    DialogRig rig(At(12, 0), EveryMinute());
    rig.dialog->Start();
    rig.Edit(res::IDC_MIN_MINUTES).setText(QStringLiteral("1"));
    rig.Edit(res::IDC_MAX_MINUTES).setText(QStringLiteral("2"));
    EXPECT_EQ(rig.Saved("volume"), "<missing>");
    rig.Edit(res::IDC_MAX_MINUTES).setText(QStringLiteral("1"));

    ChimeOptions options;
    options.soundSource = SoundSource::OwnBell;
    options.soundName = "soft-bell";
    options.volumePercent = 40;
    options.pausedUntil = At(20, 0);  // the window does not edit the pause
    rig.dialog->ApplyOptions(options);
    EXPECT_EQ(rig.Saved("sound_source"), "own_bell");
    EXPECT_EQ(rig.Saved("volume"), "40");
    EXPECT_EQ(rig.Saved("paused_until"), "0");
    Run(rig, 60);
    ASSERT_EQ(rig.player.playedChoices.size(), 1U);
    EXPECT_EQ(rig.player.playedChoices[0].soundName, "soft-bell");
    EXPECT_TRUE(rig.player.played.empty());
}

// Days: a day that is not chosen waits, and choosing it draws at once.
TEST_F(TimerDlgAllDay, ADayThatIsNotChosenWaitsForThePeriod) {
    // 1 January 2026 is a Thursday.
    DialogRig rig(At(12, 0), EveryMinute({"chime_days=mon,tue,wed,fri,sat,sun"}));
    rig.dialog->Start();
    EXPECT_EQ(rig.Countdown().toStdString(), "Waiting For Period...");
    ChimeOptions options = rig.dialog->m_options;
    options.days = kEveryDay;
    rig.dialog->ApplyOptions(options);
    EXPECT_EQ(rig.Countdown().toStdString(), "00:01:00");
}

}  // namespace
}  // namespace velmora
