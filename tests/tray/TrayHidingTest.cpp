#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/tray/FakeTrayShell.h"
#include "tray/CSystemTray.h"

namespace velmora {
namespace {

using test::FakeTrayShell;
using Log = std::vector<std::string>;

constexpr WindowHandle kDialog{7};

class TrayHidingTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSystemTray::ResetClassState();
        shell.rects[kDialog] = {100, 100, 400, 300};
    }
    void TearDown() override { CSystemTray::ResetClassState(); }

    FakeTrayShell shell;
};

TEST_F(TrayHidingTest, FallbackRectanglesWithoutATaskbarWindow) {
    struct Case {
        const char* name;
        std::optional<AppBarPosition> bar;
        ScreenRect expected;
    };
    const Case cases[] = {
        {"bottom taskbar", AppBarPosition{AppBarEdge::Bottom, {0, 570, 800, 600}}, {700, 570, 784, 600}},
        {"top taskbar", AppBarPosition{AppBarEdge::Top, {0, 0, 800, 30}}, {700, 0, 784, 30}},
        {"left taskbar", AppBarPosition{AppBarEdge::Left, {0, 0, 60, 600}}, {0, 500, 60, 584}},
        {"right taskbar", AppBarPosition{AppBarEdge::Right, {740, 0, 800, 600}}, {740, 500, 800, 584}},
        {"no answer: work-area corner", std::nullopt, {650, 540, 800, 570}},
        {"unknown edge: work-area corner", AppBarPosition{static_cast<AppBarEdge>(7), {1, 2, 3, 4}},
         {650, 540, 800, 570}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        local.appBar = c.bar;
        local.workArea = {0, 0, 800, 570};
        EXPECT_EQ(CSystemTray::FindTrayRect(local), c.expected);
    }
}

TEST_F(TrayHidingTest, TheIconsOwnRectangleWinsOverEveryStandIn) {
    shell.iconRect = ScreenRect{700, 576, 722, 598};
    shell.appBar = AppBarPosition{AppBarEdge::Bottom, {0, 570, 800, 600}};
    EXPECT_EQ(CSystemTray::FindTrayRect(shell), (ScreenRect{700, 576, 722, 598}));
}

TEST_F(TrayHidingTest, HideAnimatesThenReparentsAndClearsTheVisibleStyle) {
    CSystemTray::HideToTray(shell, kDialog, 0);
    const WindowHandle hidden = CSystemTray::HiddenParentWindow();
    ASSERT_NE(hidden, WindowHandle::None);
    EXPECT_EQ(shell.log, (Log{"MinimizeAnimationEnabled", "WindowRect 7", "IconRect", "TaskbarPosition",
                              "WorkArea", "AnimateCaption 7 (100,100,400,300) (650,540,800,570)",
                              "CreateHiddenParentWindow", "SetParent 7 " + FakeTrayShell::Name(hidden),
                              "SetVisibleStyle 7 0"}));
}

TEST_F(TrayHidingTest, AnimationSettingAndForce) {
    struct Case {
        const char* name;
        bool setting;
        int force;
        bool asked;
        bool animated;
    };
    const Case cases[] = {
        {"setting on", true, 0, true, true},
        {"setting off", false, 0, true, false},
        {"setting off, forced", false, 1, false, true},
        {"any nonzero force", false, -3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool hide : {true, false}) {
            SCOPED_TRACE(hide ? "hide" : "restore");
            CSystemTray::ResetClassState();
            FakeTrayShell local;
            local.animationEnabled = c.setting;
            if (hide) {
                CSystemTray::HideToTray(local, kDialog, c.force);
            } else {
                CSystemTray::RestoreFromTray(local, kDialog, c.force);
            }
            auto count = [&](const std::string& prefix) {
                std::size_t n = 0;
                for (const std::string& call : local.log) n += call.rfind(prefix, 0) == 0 ? 1U : 0U;
                return n;
            };
            EXPECT_EQ(count("MinimizeAnimationEnabled"), c.asked ? 1U : 0U);
            EXPECT_EQ(count("AnimateCaption"), c.animated ? 1U : 0U);
            EXPECT_EQ(count("IconRect"), c.animated ? 1U : 0U);
            // Hidden or restored in full either way.
            EXPECT_EQ(count(hide ? "SetVisibleStyle 7 0" : "SetVisibleStyle 7 1"), 1U);
            EXPECT_EQ(count("SetParent 7"), 1U);
        }
    }
}

TEST_F(TrayHidingTest, WithoutAHostShowingTheIconTheWindowIsMinimisedNotHidden) {
    // Hidden with no icon on show, the window could never be brought back.
    for (const int force : {0, 1}) {
        SCOPED_TRACE(force);
        CSystemTray::ResetClassState();
        FakeTrayShell local;
        local.iconShown = false;
        CSystemTray::HideToTray(local, kDialog, force);
        EXPECT_EQ(local.log, Log{"MinimizeWindow 7"});
        EXPECT_EQ(CSystemTray::HiddenParentWindow(), WindowHandle::None);
    }
}

TEST_F(TrayHidingTest, SecondHideReusesTheHiddenWindow) {
    CSystemTray::HideToTray(shell, kDialog, 0);
    const WindowHandle hidden = CSystemTray::HiddenParentWindow();
    shell.ClearRecords();
    shell.animationEnabled = false;

    CSystemTray::HideToTray(shell, kDialog, 0);

    EXPECT_EQ(CSystemTray::HiddenParentWindow(), hidden);
    EXPECT_EQ(shell.log, (Log{"MinimizeAnimationEnabled", "IsWindow " + FakeTrayShell::Name(hidden),
                              "SetParent 7 " + FakeTrayShell::Name(hidden), "SetVisibleStyle 7 0"}));
}

TEST_F(TrayHidingTest, HiddenWindowIsMadeAgainWhenItIsGone) {
    EXPECT_EQ(CSystemTray::ReparentToHiddenWindow(shell, kDialog), 1);
    const WindowHandle first = CSystemTray::HiddenParentWindow();
    shell.liveWindows.erase(first);
    EXPECT_EQ(CSystemTray::ReparentToHiddenWindow(shell, kDialog), 1);
    EXPECT_NE(CSystemTray::HiddenParentWindow(), first);
    EXPECT_EQ(shell.log.back(), "SetParent 7 " + FakeTrayShell::Name(CSystemTray::HiddenParentWindow()));
}

TEST_F(TrayHidingTest, HiddenWindowThatCannotBeMadeLeavesTheParentButStillHides) {
    shell.canCreateHiddenParent = false;
    shell.animationEnabled = false;
    EXPECT_EQ(CSystemTray::ReparentToHiddenWindow(shell, kDialog), 0);
    shell.ClearRecords();
    CSystemTray::HideToTray(shell, kDialog, 0);
    EXPECT_EQ(shell.log, (Log{"MinimizeAnimationEnabled", "CreateHiddenParentWindow", "SetVisibleStyle 7 0"}));
}

TEST_F(TrayHidingTest, RestoreReadsTheRectangleWhileHiddenThenShowsActivatesAndRaises) {
    shell.animationEnabled = false;
    CSystemTray::HideToTray(shell, kDialog, 0);
    const std::string hidden = FakeTrayShell::Name(CSystemTray::HiddenParentWindow());
    shell.ClearRecords();
    shell.animationEnabled = true;

    CSystemTray::RestoreFromTray(shell, kDialog, 0);

    EXPECT_EQ(shell.log,
              (Log{"MinimizeAnimationEnabled", "WindowRect 7", "IconRect", "TaskbarPosition", "WorkArea",
                   "SetParent 7 0", "AnimateCaption 7 (650,540,800,570) (100,100,400,300)",
                   "SetVisibleStyle 7 1", "RedrawWindow 7", "IsWindow " + hidden, "SetActiveWindow " + hidden,
                   "SetActiveWindow 7", "SetForegroundWindow 7"}));
}

TEST_F(TrayHidingTest, RestoreOfAWindowNeverHiddenStillAnimatesAndActivates) {
    CSystemTray::RestoreFromTray(shell, kDialog, 0);
    EXPECT_EQ(shell.log,
              (Log{"MinimizeAnimationEnabled", "WindowRect 7", "IconRect", "TaskbarPosition", "WorkArea",
                   "SetParent 7 0", "AnimateCaption 7 (650,540,800,570) (100,100,400,300)",
                   "SetVisibleStyle 7 1", "RedrawWindow 7", "SetActiveWindow 7", "SetForegroundWindow 7"}));
    EXPECT_EQ(CSystemTray::HiddenParentWindow(), WindowHandle::None) << "restore makes no hidden window";
}

}  // namespace
}  // namespace velmora
