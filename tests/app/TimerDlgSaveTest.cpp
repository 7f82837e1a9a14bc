// Saving from the main dialog: a change never waits for the file, a save that
// cannot be written is told to the user once per cause, and Exit writes what
// is pending within a bounded wait.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "settings/UniqueFd.h"
#include "tests/app/DialogRig.h"

namespace velmora::apptest {
namespace {

using namespace velmora::res;

// The texts of the balloons shown so far.
std::vector<std::string> BalloonTexts(const DialogRig& rig) {
    std::vector<std::string> texts;
    for (const NotifyIconData& record : rig.shell.Balloons()) {
        texts.emplace_back(record.szInfo.data());
    }
    return texts;
}

// Lets the saves reach the file and their outcomes reach the dialog.
void Settle(const DialogRig& rig) {
    rig.WaitForSaves();
    QCoreApplication::processEvents();
}

TEST(TimerDlgSave, AFileThatCannotBeWrittenIsToldOnceAndTheNextChangeAfterwardsSavesAllTen) {
    DialogRig rig(At(12, 0), SettingsText({"min_min=5", "max_min=9"}));
    rig.dialog->Start();
    const std::size_t startBalloons = BalloonTexts(rig).size();
    ASSERT_EQ(::chmod("settings.ini", 0444), 0);
    for (const char* typed : {"1", "12", "123"}) {
        rig.Edit(IDC_MIN_MINUTES).setText(typed);
        Settle(rig);
    }
    EXPECT_EQ(rig.SettingsFileText(), rig.initialSettingsText);
    std::vector<std::string> balloons = BalloonTexts(rig);
    ASSERT_EQ(balloons.size(), startBalloons + 1);
    EXPECT_EQ(balloons.back(),
              "Your settings could not be saved: settings.ini is read-only. Once that is put right, your next "
              "change saves them all.");

    ASSERT_EQ(::chmod("settings.ini", 0644), 0);
    rig.Check(IDC_CHIME_POPUP).click();
    Settle(rig);
    EXPECT_EQ(rig.Saved("min_min"), "123");
    EXPECT_EQ(rig.Saved("end_pm_check"), "1");
    EXPECT_EQ(rig.Saved("show_tray_pops"), rig.Check(IDC_CHIME_POPUP).isChecked() ? "1" : "0");
    EXPECT_EQ(BalloonTexts(rig).size(), startBalloons + 1);

    // The same cause after a good save is news again.
    ASSERT_EQ(::chmod("settings.ini", 0444), 0);
    rig.Edit(IDC_MAX_MINUTES).setText("99");
    Settle(rig);
    EXPECT_EQ(BalloonTexts(rig).size(), startBalloons + 2);
    ::chmod("settings.ini", 0644);
}

// Exit with a change pending while another program keeps the lock: given up
// after a bounded wait, with a line on standard error; the status stays 0.
TEST(TimerDlgSaveDeathTest, ExitGivesUpAChangeWaitingForAHeldLockAndSaysSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWithAChangePending = [] {
        DialogRig rig;
        rig.endProcessForReal = true;
        rig.dialog->Start();
        const UniqueFd holder(::open("settings.ini.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (::flock(holder.Get(), LOCK_EX | LOCK_NB) != 0) {
            std::abort();
        }
        rig.Edit(IDC_MIN_MINUTES).setText("17");
        rig.dialog->OnTrayCommand(ID_EXIT);
        std::abort();  // not reached: Exit does not return
    };
    EXPECT_EXIT(exitWithAChangePending(), ::testing::ExitedWithCode(0),
                "velmora-timer: the last change of the settings was not saved: another program kept "
                "settings.ini.lock locked");

}

TEST(TimerDlgSave, ExitWritesAChangeStillPendingBeforeTheEnd) {
    DialogRig rig(At(12, 0), SettingsText({"min_min=5"}));
    rig.dialog->Start();
    rig.Edit(IDC_MIN_MINUTES).setText("17");
    rig.dialog->OnTrayCommand(ID_EXIT);
    EXPECT_EQ(rig.exitStatuses, std::vector<int>{0});
    CIniStore file;  // read directly, without waiting for the writer
    file.SetFileName("settings.ini");
    EXPECT_EQ(file.ReadValue("min_min", kSettingsSection, ""), "17");
}

}  // namespace
}  // namespace velmora::apptest
