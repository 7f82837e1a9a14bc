/*
 * Checks where CSystemTray takes the tray to be on the screen, and what it does with the main
 * window when hiding to it or restoring from it. FakeTrayShell supplies the desktop's answers and
 * logs each request, so most tests set the answers, call a static CSystemTray function and compare
 * the log. Hiding asks first whether the icon is shown; the window is hidden or minimised only
 * once that answer arrives.
 */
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

class TrayHidingTest : public ::testing::Test {
protected:
    FakeTrayShell shell;
};

TEST_F(TrayHidingTest, FallbackRectanglesWithoutATaskbarWindow) {
    struct Case {
        const char* name;
        std::optional<AppBarPosition> bar;
        ScreenRect expected;
    };
    // On a horizontal bar the result keeps the bar's height and runs from 100 to 16 pixels before
    // its right end: 800 gives 700 and 784. A vertical bar does the same from its lower end, 600
    // giving 500 and 584. Without a usable bar, it is the last 150 by 30 pixels of the work area:
    // 800 - 150 = 650 and 570 - 30 = 540.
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
    // This bar alone would give (700,570,784,600), so the result shows which source was used.
    shell.appBar = AppBarPosition{AppBarEdge::Bottom, {0, 570, 800, 600}};
    EXPECT_EQ(CSystemTray::FindTrayRect(shell), (ScreenRect{700, 576, 722, 598}));
}

TEST_F(TrayHidingTest, AnimationSettingAndForce) {
    struct Case {
        const char* name;
        bool setting;
        int force;
        bool animated;
    };
    // A nonzero force, negative included, turns the animation on against the setting; with 0 the
    // setting decides.
    const Case cases[] = {
        {"setting on", true, 0, true},
        {"setting off", false, 0, false},
        {"setting off, forced", false, 1, true},
        {"any nonzero force", false, -3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        local.animationEnabled = c.setting;
        // The fake answers AskTrayIconShown within the call, so the hiding is logged before the
        // restore begins.
        CSystemTray::HideToTray(local, c.force);
        CSystemTray::RestoreFromTray(local, c.force);
        // Hidden and restored in full either way; the outline runs between the
        // window and the work area's corner (no icon rectangle, no panel here).
        const Log expected = c.animated ? Log{"HideWindow to (650,540,800,570)", "RestoreWindow from (650,540,800,570)"}
                                        : Log{"HideWindow", "RestoreWindow"};
        Log seen;
        for (const std::string& call : local.log) {
            // Matches on the start of the line, because the rectangle may follow the name. Other
            // entries, such as the AskTrayIconShown question, are left out of the comparison.
            if (call.rfind("HideWindow", 0) == 0 || call.rfind("RestoreWindow", 0) == 0) seen.push_back(call);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(TrayHidingTest, WithoutAHostShowingTheIconTheWindowIsMinimisedNotHidden) {
    // Hidden with no icon on show, the window could never be brought back.
    for (const int force : {0, 1}) {
        SCOPED_TRACE(force);
        FakeTrayShell local;
        local.iconShown = false;
        CSystemTray::HideToTray(local, force);
        // The whole log is compared, so neither a HideWindow nor a question about the animation
        // setting may appear, with force or without.
        EXPECT_EQ(local.log, (Log{"AskTrayIconShown", "MinimizeWindow"}));
    }
}

TEST_F(TrayHidingTest, TheWindowWaitsForTheDesktopsAnswerAndFollowsIt) {
    // A tray host that answers late (busy, or stopped and counted as showing
    // nothing) leaves the window as it is until the answer is in.
    struct Case {
        const char* name;
        bool shown;
        const char* action;
    };
    for (const Case& c : {Case{"the host shows the icon", true, "HideWindow"},
                          Case{"no host shows it, or none answered", false, "MinimizeWindow"}}) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        // With the animation off the entry is plain "HideWindow", without a rectangle, and can be
        // compared as a whole.
        local.animationEnabled = false;
        local.deferAnswers = true;
        CSystemTray::HideToTray(local, 0);
        EXPECT_EQ(local.log, Log{"AskTrayIconShown"}) << "the window was acted on before the answer";
        // Set only after the question was asked: AnswerNow passes on the value iconShown has at
        // that moment, so the window must follow the late answer.
        local.iconShown = c.shown;
        local.AnswerNow();
        EXPECT_EQ(local.log.back(), c.action);
    }
}

TEST_F(TrayHidingTest, RestoreWorksOnAWindowNeverHidden) {
    shell.animationEnabled = false;
    // No HideToTray comes before this call, so restoring must not depend on anything that hiding
    // leaves behind.
    CSystemTray::RestoreFromTray(shell, 0);
    EXPECT_EQ(shell.log.back(), "RestoreWindow");
}

}  // namespace
}  // namespace velmora
