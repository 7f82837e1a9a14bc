// The main dialog's data exchange with its settings, start-up and tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/CAboutDlg.h"
#include "tests/app/DialogRig.h"

namespace velmora::apptest {
namespace {

using res::IDC_CHIME_POPUP;
using res::IDC_CHIME_SOUND;
using res::IDC_END_HOUR;
using res::IDC_END_MINUTE;
using res::IDC_END_PM;
using res::IDC_MAX_MINUTES;
using res::IDC_MIN_MINUTES;
using res::IDC_START_HOUR;
using res::IDC_START_MINUTE;
using res::IDC_START_PM;

TEST(TimerDlgData, ShowsTheLoadedSettingsInEveryControl) {
    DialogRig rig(At(12, 0),
                  SettingsText({"min_min=17", "max_min=29", "enabled_chime=1", "show_tray_pops=0", "start_hour=9",
                                "start_min=15", "end_hour=11", "end_min=45", "start_pm_check=1", "end_pm_check=0"}));
    rig.dialog->Start();
    EXPECT_EQ(rig.Edit(IDC_MIN_MINUTES).text(), "17");
    EXPECT_EQ(rig.Edit(IDC_MAX_MINUTES).text(), "29");
    EXPECT_TRUE(rig.Check(IDC_CHIME_SOUND).isChecked());
    EXPECT_FALSE(rig.Check(IDC_CHIME_POPUP).isChecked());
    EXPECT_EQ(rig.List(IDC_START_HOUR).currentText(), "9");
    EXPECT_EQ(rig.List(IDC_START_MINUTE).currentText(), "15");
    EXPECT_EQ(rig.List(IDC_END_HOUR).currentText(), "11");
    EXPECT_EQ(rig.List(IDC_END_MINUTE).currentText(), "45");
    EXPECT_TRUE(rig.Check(IDC_START_PM).isChecked());
    EXPECT_FALSE(rig.Check(IDC_END_PM).isChecked());
    // Filling the controls is not a change: nothing is saved.
    EXPECT_EQ(rig.SettingsFileText(), rig.initialSettingsText);
}

TEST(TimerDlgData, ReadsEveryControlBackIntoItsSetting) {
    DialogRig rig;
    rig.dialog->Start();
    rig.Edit(IDC_MIN_MINUTES).setText("3");
    rig.Edit(IDC_MAX_MINUTES).setText("x9");
    rig.Check(IDC_CHIME_SOUND).setChecked(false);
    rig.Check(IDC_CHIME_POPUP).setChecked(true);
    rig.List(IDC_START_HOUR).setCurrentIndex(11);
    rig.List(IDC_END_HOUR).setCurrentIndex(0);
    rig.List(IDC_START_MINUTE).setCurrentIndex(1);
    rig.List(IDC_END_MINUTE).setCurrentIndex(11);
    rig.Check(IDC_START_PM).setChecked(true);
    rig.Check(IDC_END_PM).setChecked(false);
    rig.dialog->OnChimeOptionChange();  // reads the controls back and saves
    const ChimeSettings& s = *rig.dialog;
    EXPECT_EQ(s.m_strMinMinutes, "3");
    EXPECT_EQ(s.m_strMaxMinutes, "x9");
    EXPECT_EQ(s.m_bChimeSound, 0);
    EXPECT_EQ(s.m_bChimePopup, 1);
    EXPECT_EQ(s.m_strStartHour, "12");
    EXPECT_EQ(s.m_strEndHour, "1");
    EXPECT_EQ(s.m_strStartMinute, "05");
    EXPECT_EQ(s.m_strEndMinute, "55");
    EXPECT_EQ(s.m_bStartPM, 1);
    EXPECT_EQ(s.m_bEndPM, 0);
    EXPECT_EQ(rig.Saved("max_min"), "x9");
    EXPECT_EQ(rig.Saved("start_hour"), "12");
    EXPECT_EQ(rig.Saved("enabled_chime"), "0");
}

// Hour 13 is in no list: the first status still sees 13:00, after that the hour
// is the empty text (midnight), and the next save writes it empty.
TEST(TimerDlgData, AnHourOutsideTheListIsUsedOnceAndThenReadsBackEmpty) {
    DialogRig rig(At(12, 30), SettingsText({"start_hour=13", "start_min=00", "end_hour=6", "end_pm_check=1"}));
    rig.dialog->Start();
    EXPECT_EQ(rig.dialog->m_nextChime, STATUS_WAITING_FOR_PERIOD);  // 12:30 is before 13:00
    EXPECT_EQ(rig.List(IDC_START_HOUR).currentIndex(), -1);
    EXPECT_EQ(rig.dialog->m_strStartHour, "");
    rig.dialog->OnTimer();  // the window now opens at midnight
    EXPECT_GT(rig.dialog->m_nextChime, 0);
    EXPECT_EQ(rig.Saved("start_hour"), "13");
    QTest::mouseClick(&rig.Check(IDC_END_PM), Qt::LeftButton);
    EXPECT_EQ(rig.Saved("start_hour"), "");
}

// The tick works with what the controls show, however a value got there: typed,
// ticked without a click (an accessibility tool, say: no clicked signal, so no
// handler ran), or set by the program from the settings file. Each row changes
// one thing, then runs the next tick and the tick a minute later.
TEST(TimerDlgData, TheTickWorksWithWhatTheControlsShow) {
    struct Row {
        const char* what;
        std::int64_t now;
        std::initializer_list<std::string> settings;
        std::function<void(DialogRig&)> change;
        const char* outcome;  // after the next tick; the chime a minute later; then
    };
    const auto tick = [](unsigned id, bool ticked) {
        return [id, ticked](DialogRig& r) { r.Check(id).setChecked(ticked); };
    };
    const Row rows[] = {
        {"nothing changed", At(12, 0), {"enabled_chime=1", "show_tray_pops=0"}, [](DialogRig&) {},
         "counting; sound"},
        {"sound box unticked", At(12, 0), {"enabled_chime=1", "show_tray_pops=0"}, tick(IDC_CHIME_SOUND, false),
         "counting; silent"},
        {"popup box ticked", At(12, 0), {"enabled_chime=0", "show_tray_pops=0"}, tick(IDC_CHIME_POPUP, true),
         "counting; balloon"},
        {"start PM box ticked: 8 PM to 6 PM holds 9 PM", At(21, 0), {"enabled_chime=1", "show_tray_pops=0"},
         tick(IDC_START_PM, true), "counting; sound"},
        {"end PM box unticked: 8 AM to 6 AM holds 7 PM", At(19, 0), {"enabled_chime=1", "show_tray_pops=0"},
         tick(IDC_END_PM, false), "counting; sound"},
        {"both intervals typed as 2 minutes", At(12, 0), {"enabled_chime=1", "show_tray_pops=0"},
         [](DialogRig& r) {
             for (const unsigned id : {IDC_MIN_MINUTES, IDC_MAX_MINUTES}) {
                 r.Edit(id).selectAll();
                 QTest::keyClicks(&r.Edit(id), "2");
             }
         },
         "counting; silent"},
        // The program shows the file's minute 3 as the list's "30", and reads that back:
        // the chime drawn while the window opened at 8:03 still comes, the next waits for 8:30.
        {"start minute 3 in the file", At(8, 10), {"start_min=3", "enabled_chime=1", "show_tray_pops=0"},
         [](DialogRig&) {}, "counting; sound; Waiting For Period..."},
        {"the tray menu's Disable", At(12, 0), {"enabled_chime=1", "show_tray_pops=0"},
         [](DialogRig& r) { r.dialog->OnTrayCommand(res::ID_DISABLE); }, "counting; silent"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A chime a minute after each schedule, from 8 AM (minute 00 unless the row says) to 6 PM.
        std::string settings = SettingsText(
            {"min_min=1", "max_min=1", "start_hour=8", "end_hour=6", "end_min=00", "start_pm_check=0", "end_pm_check=1"});
        for (const std::string& line : row.settings) {
            settings += line + "\n";
        }
        DialogRig rig(row.now, settings);
        rig.dialog->Start();
        const std::size_t balloonsBefore = rig.shell.Balloons().size();
        row.change(rig);
        rig.dialog->OnTimer();
        const auto state = [&rig] { return rig.dialog->m_nextChime > 0 ? "counting" : rig.Countdown().toStdString(); };
        std::string outcome = state();
        rig.clock.Advance(60);
        rig.dialog->OnTimer();
        const bool sound = !rig.player.played.empty();
        const bool balloon = rig.shell.Balloons().size() > balloonsBefore;
        outcome += sound ? "; sound" : balloon ? "; balloon" : "; silent";
        if (const std::string after = state(); after != "counting") {
            outcome += "; " + after;
        }
        EXPECT_EQ(outcome, row.outcome);
    }
}

TEST(TimerDlgData, AMinuteSelectsTheFirstItemBeginningWithIt) {
    struct Case {
        const char* stored;
        const char* shown;
        bool openAfterReadBack;  // at 8:10, with the shown minute
    };
    const Case cases[] = {{"5", "50", false}, {"0", "00", true}, {"00", "00", true}, {"4", "40", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DialogRig rig(At(8, 10), SettingsText({std::string("start_min=") + c.stored, "start_hour=8"}));
        rig.dialog->Start();
        // The first status sees the stored text: the window opened at 8:0x.
        EXPECT_GT(rig.dialog->m_nextChime, 0);
        EXPECT_EQ(rig.List(IDC_START_MINUTE).currentText().toStdString(), c.shown);
        EXPECT_EQ(rig.dialog->m_strStartMinute, c.shown);
        // From now on the read-back minute counts.
        rig.Edit(IDC_MIN_MINUTES).setText("7");
        EXPECT_EQ(rig.dialog->m_nextChime > 0, c.openAfterReadBack);
        EXPECT_EQ(rig.Saved("start_min"), c.shown);
    }
}

TEST(TimerDlgData, StartsWithTheCommandLineInTheEditBoxAndSavesItOnlyWithTheFirstChange) {
    DialogRig rig(At(12, 0), SettingsText({"min_min=20", "max_min=40"}), "-min_min 7 -MAX_MIN 9");
    rig.dialog->Start();
    EXPECT_EQ(rig.Edit(IDC_MIN_MINUTES).text(), "7");
    EXPECT_EQ(rig.Edit(IDC_MAX_MINUTES).text(), "9");
    EXPECT_TRUE(rig.messageBox.shown.empty());
    EXPECT_EQ(rig.Saved("min_min"), "20");
    rig.dialog->OnTimer();
    EXPECT_EQ(rig.Saved("min_min"), "20");
    QTest::mouseClick(&rig.Check(IDC_CHIME_POPUP), Qt::LeftButton);
    EXPECT_EQ(rig.Saved("min_min"), "7");
    EXPECT_EQ(rig.Saved("max_min"), "9");
}

TEST(TimerDlgData, ReportsABadCommandLineBeforeTheWindowIsShown) {
    DialogRig rig(At(12, 0), {}, "-min_min");
    rig.dialog->Start();
    ASSERT_EQ(rig.messageBox.shown.size(), 1U);
    EXPECT_EQ(rig.messageBox.shown[0].caption, "Command Line Error");
    EXPECT_FALSE(rig.messageBox.shown[0].windowVisible);
    EXPECT_TRUE(rig.dialog->isVisible());
}

TEST(TimerDlgData, CreatesTheTrayIconWithItsFirstBalloonAndStartsTheTick) {
    DialogRig rig(At(12, 0), SettingsText({"min_min=1", "max_min=1"}));
    rig.dialog->Start();
    ASSERT_EQ(rig.shell.added.size(), 1U);
    const NotifyIconData& icon = rig.shell.added[0];
    EXPECT_EQ(icon.uID, res::IDR_TRAY_MENU);
    EXPECT_EQ(icon.uCallbackMessage, res::WM_TRAY_NOTIFY);
    EXPECT_STREQ(icon.szTip.data(), "Right click For Options");
    EXPECT_STREQ(icon.szInfo.data(), "Right click For Options");
    EXPECT_STREQ(icon.szInfoTitle.data(), "Velmora Timer");
    EXPECT_EQ(icon.dwInfoFlags, NIIF_WARNING);
    EXPECT_EQ(icon.uTimeout, 20000U);
    EXPECT_EQ(rig.Countdown(), "00:01:00");
    EXPECT_EQ(rig.shell.Tip(), "Next Chime in 00:01:00. Right-Click For Options");
    EXPECT_TRUE(rig.dialog->TickTimer().isActive());
    EXPECT_EQ(rig.dialog->TickTimer().interval(), 1000);
    EXPECT_FALSE(rig.dialog->windowIcon().isNull());
    EXPECT_TRUE(rig.Edit(IDC_MIN_MINUTES).hasFocus() || QApplication::focusWidget() == nullptr);
}

TEST(TimerDlgData, ChimesWhenTheMomentHasCome) {
    DialogRig rig(At(12, 0), SettingsText({"min_min=1", "max_min=1", "enabled_chime=1", "show_tray_pops=1"}));
    rig.dialog->Start();
    rig.clock.Advance(59);
    rig.dialog->OnTimer();
    EXPECT_EQ(rig.Countdown(), "00:00:01");
    EXPECT_TRUE(rig.player.played.empty());
    rig.clock.Advance(1);
    rig.dialog->OnTimer();
    EXPECT_EQ(rig.player.played, std::vector<std::string>{"Chime_Sound"});
    ASSERT_EQ(rig.shell.Balloons().size(), 1U);
    EXPECT_STREQ(rig.shell.Balloons()[0].szInfo.data(), "Velmora Chime");
    EXPECT_EQ(rig.Countdown(), "00:01:00");
}

// The countdown moves on while the window is hidden in the tray (the tooltip shows
// it); whenever the window shows again, its label shows the current countdown.
TEST(TimerDlgData, TheWindowShowsTheCurrentCountdownWhenItComesBack) {
    struct Case {
        const char* name;
        bool startHidden;
        unsigned hideCommand;  // 0: none, ID_MINIMIZE from the tray or SC_MINIMIZE from the minimise box
        bool fromTrayMenu;
    };
    const Case cases[] = {
        {"hidden from the tray menu", false, res::ID_MINIMIZE, true},
        {"hidden with the minimise box", false, res::SC_MINIMIZE, false},
        {"started hidden in the tray", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRig rig(At(12, 0), SettingsText({"min_min=10", "max_min=10"}));
        rig.shell.trayIconShown = true;
        if (c.startHidden) {
            rig.dialog->StartHidden(true);
        } else {
            rig.dialog->Start();
            rig.clock.Advance(5);
            rig.dialog->OnTimer();
            EXPECT_EQ(rig.Countdown(), "00:09:55");
            if (c.fromTrayMenu) {
                rig.dialog->OnTrayCommand(c.hideCommand);
            } else {
                rig.dialog->OnSysCommand(c.hideCommand);
            }
        }
        ASSERT_FALSE(rig.dialog->isVisible());
        for (int tick = 0; tick < 3; ++tick) {
            rig.clock.Advance(20);
            rig.dialog->OnTimer();
        }
        const QString expected = c.startHidden ? "00:09:00" : "00:08:55";
        EXPECT_EQ(rig.shell.Tip(), "Next Chime in " + expected.toStdString() + ". Right-Click For Options");

        rig.dialog->OnTrayCommand(res::ID_MAXIMIZE);
        ASSERT_TRUE(rig.dialog->isVisible());
        EXPECT_EQ(rig.Countdown(), expected);
        // Shown, it follows every tick again.
        rig.clock.Advance(1);
        rig.dialog->OnTimer();
        EXPECT_EQ(rig.Countdown(), c.startHidden ? "00:08:59" : "00:08:54");
    }
}

// The tick goes on behind the About box: the countdown moves while it is open.
TEST(TimerDlgData, TheTickGoesOnWhileTheAboutBoxIsOpen) {
    DialogRig rig(At(12, 0), SettingsText({"min_min=5", "max_min=5"}));
    rig.dialog->Start();
    rig.clock.Advance(60);
    QString seenWhileOpen;
    bool aboutWasOpen = false;
    QTimer::singleShot(0, [&] {
        aboutWasOpen = dynamic_cast<CAboutDlg*>(QApplication::activeModalWidget()) != nullptr;
        static_cast<void>(QTest::qWaitFor([&] { return rig.Countdown() == "00:04:00"; }, 5000));
        seenWhileOpen = rig.Countdown();
        QApplication::activeModalWidget()->close();
    });
    QTest::mouseClick(&rig.Control<QPushButton>(res::IDC_HELP_BUTTON), Qt::LeftButton);
    EXPECT_TRUE(aboutWasOpen);
    EXPECT_EQ(seenWhileOpen, "00:04:00");
}

}  // namespace
}  // namespace velmora::apptest
