/*
 * Drives CSystemTray against FakeTrayShell, which records the calls it gets and can be told to
 * refuse them. A typical test brings a tray into a known state, makes a call, then compares the
 * result, the calls that reached the shell, the tray's icon record and the flags IconHidden and
 * IconRemoved. Both flags are 0 while the icon is shown and 1 when there is none; a refused re-add
 * leaves hidden 1 and removed 0. Later changes overwrite the record's uFlags, so AddFlags keeps
 * those of the creation for a re-add. The shell must outlive its tray, whose destructor still
 * calls it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "res/ResourceIds.h"
#include "tests/tray/FakeTrayShell.h"
#include "tests/tray/FieldText.h"
#include "tray/CSystemTray.h"
#include "tray/TrayMessages.h"

namespace velmora {
namespace {

using test::FakeTrayShell;
using test::FieldText;

// Must differ from IconHandle::None, the image a tray holds before CreateIcon, so that a
// comparison shows the handle was really stored.
constexpr IconHandle kIcon{42};
constexpr std::string_view kStartText = "Right click For Options";

// The member shell serves the tests that need one tray. Table tests build a new FakeTrayShell for
// each row, so that refusals and records of one case do not leak into the next.
class TrayIconTest : public ::testing::Test {
protected:

    // The dialog's own creation call.
    static int CreateAsTheDialogDoes(CSystemTray& tray, bool hidden = false) {
        // The resource id serves as icon id and as menu id at once. The last argument is in
        // seconds: 20 arrives in the record as a uTimeout of 20000.
        return tray.CreateIcon(res::WM_TRAY_NOTIFY, kStartText, kIcon,
                               res::IDR_TRAY_MENU, hidden, kStartText, "Velmora Timer", NIIF_WARNING,
                               20);
    }

    // A tray in the state the two flags name, reached the way the program reaches it.
    enum class State { NotCreated, Shown, ReAddRefused, Removed, AddRefused };
    // On return the fake accepts adds again and its records are empty, so the caller counts just
    // the calls it makes itself. NotCreated returns before that: the constructor's
    // BalloonsAvailable entry is then still in the log, and tests of that state look at the icon
    // calls instead.
    static void Reach(FakeTrayShell& shell, CSystemTray& tray, State state) {
        if (state == State::NotCreated) return;
        // Has to be set before the creation call, because CreateIcon sends the add itself.
        shell.acceptAdd = state != State::AddRefused;
        CreateAsTheDialogDoes(tray);
        // Needs an accepted add first and a refusal at the restart. That gives hidden 1 and
        // removed 0, while a refused first add leaves both at 1.
        if (state == State::ReAddRefused) {
            shell.acceptAdd = false;
            tray.OnShellRestarted(0, 0);
        }
        if (state == State::Removed) {
            tray.DeleteIcon();
        }
        shell.acceptAdd = true;
        shell.ClearRecords();
    }

    FakeTrayShell shell;
};

TEST_F(TrayIconTest, ConstructionAsksForBalloonsAndStartsNotAdded) {
    for (const bool balloons : {true, false}) {
        SCOPED_TRACE(balloons ? "balloons" : "no balloons");
        FakeTrayShell local;
        // The constructor asks for balloon support, and CreateIcon does not ask again, so the
        // fake's answer must be set before the tray is built.
        local.balloonsAvailable = balloons;
        const CSystemTray tray(local);
        EXPECT_EQ(tray.BalloonCapable(), balloons ? 1 : 0);
        EXPECT_EQ(tray.Available(), 0);
        // A new tray starts with the same flag pair that a successful DeleteIcon leaves behind.
        EXPECT_EQ(tray.IconHidden(), 1);
        EXPECT_EQ(tray.IconRemoved(), 1);
        EXPECT_EQ(tray.DefaultItem(), 0U);
        EXPECT_EQ(tray.DefaultByPosition(), 1);
        EXPECT_EQ(tray.AddFlags(), 0U);
        EXPECT_EQ(tray.IconData(), NotifyIconData{});
        EXPECT_EQ(local.log, std::vector<std::string>{"BalloonsAvailable"});
    }
}

TEST_F(TrayIconTest, CreateAddsIconWithTipAndFirstBalloon) {
    CSystemTray tray(shell);
    // The capacity is 64 until CreateIcon has found the platform new enough, and 128 from then on.
    EXPECT_EQ(tray.TooltipCapacity(), 64);

    EXPECT_EQ(CreateAsTheDialogDoes(tray), 1);

    const auto adds = shell.Calls("Add");
    ASSERT_EQ(adds.size(), 1U);
    const NotifyIconData& sent = adds[0];
    EXPECT_EQ(sent.uID, 129U);
    // 23 is NIF_MESSAGE 1 + NIF_ICON 2 + NIF_TIP 4 + NIF_INFO 16.
    EXPECT_EQ(sent.uFlags, 23U);
    EXPECT_EQ(sent.uCallbackMessage, 32778U);
    EXPECT_EQ(sent.hIcon, kIcon);
    EXPECT_EQ(FieldText(sent.szTip), kStartText);
    EXPECT_EQ(FieldText(sent.szInfo), kStartText);
    EXPECT_EQ(FieldText(sent.szInfoTitle), "Velmora Timer");
    EXPECT_EQ(sent.uTimeout, 20000U);
    EXPECT_EQ(sent.dwInfoFlags, 2U);
    EXPECT_EQ(sent.dwState, 0U);
    EXPECT_EQ(sent.dwStateMask, 0U);

    // The text is emptied in the record once the add has gone out, while AddFlags still includes
    // NIF_INFO. A re-add therefore carries the balloon flag with an empty text and does not repeat
    // the creation balloon.
    EXPECT_EQ(FieldText(tray.IconData().szInfo), "") << "the creation balloon is shown once";
    EXPECT_EQ(tray.AddFlags(), 23U);
    EXPECT_EQ(tray.IconHidden(), 0);
    EXPECT_EQ(tray.IconRemoved(), 0);
    EXPECT_EQ(tray.TooltipCapacity(), 128);
    EXPECT_EQ(shell.events, &tray) << "the desktop's events come to the tray";
}

TEST_F(TrayIconTest, CreateWithoutBalloonsAddsFlagsSevenAndNoBalloonText) {
    shell.balloonsAvailable = false;
    CSystemTray tray(shell);
    EXPECT_EQ(CreateAsTheDialogDoes(tray), 1);
    const auto adds = shell.Calls("Add");
    ASSERT_EQ(adds.size(), 1U);
    // 23 without NIF_INFO (16) leaves 7. The balloon text, title and timeout given to CreateIcon
    // are dropped, not stored for later.
    EXPECT_EQ(adds[0].uFlags, 7U);
    EXPECT_EQ(FieldText(adds[0].szInfo), "");
    EXPECT_EQ(FieldText(adds[0].szInfoTitle), "");
    EXPECT_EQ(adds[0].uTimeout, 0U);
}

TEST_F(TrayIconTest, CreateOutcomes) {
    struct Case {
        const char* name;
        bool icons;
        bool balloons;
        bool hidden;
        bool acceptAdd;
        int result;
        std::size_t adds;
        unsigned flags;  // of the add, when there is one, else of the record
        int iconHidden;
        int iconRemoved;
    };
    // A hidden icon is still added when icon states exist: NIF_STATE (8) joins the 23 to make 31,
    // and IconHidden stays 0 because the shell has the icon. Without icon states no add is sent,
    // yet the result is 1 and both flags stay at 1. A refused add also leaves both at 1, but
    // returns 0.
    const Case cases[] = {
        {"shown", true, true, false, true, 1, 1, 23, 0, 0},
        {"add refused", true, true, false, false, 0, 1, 23, 1, 1},
        {"hidden with icon states", true, true, true, true, 1, 1, 31, 0, 0},
        {"hidden without icon states", true, false, true, true, 1, 0, 7, 1, 1},
        {"no balloons, add refused", true, false, false, false, 0, 1, 7, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        local.iconsAvailable = c.icons;
        local.balloonsAvailable = c.balloons;
        local.acceptAdd = c.acceptAdd;
        CSystemTray tray(local);
        EXPECT_EQ(CreateAsTheDialogDoes(tray, c.hidden), c.result);
        const auto adds = local.Calls("Add");
        ASSERT_EQ(adds.size(), c.adds);
        EXPECT_EQ(adds.empty() ? tray.IconData().uFlags : adds[0].uFlags, c.flags);
        if (!adds.empty()) {
            // The mask equals the state, so a visible icon sends 0 for both and a hidden one names
            // the NIS_HIDDEN bit in both.
            const std::uint32_t state = c.hidden ? NIS_HIDDEN : 0U;
            EXPECT_EQ(adds[0].dwState, state);
            EXPECT_EQ(adds[0].dwStateMask, state);
        }
        EXPECT_EQ(tray.IconHidden(), c.iconHidden);
        EXPECT_EQ(tray.IconRemoved(), c.iconRemoved);
        EXPECT_EQ(tray.AddFlags(), c.flags);
    }
}

TEST_F(TrayIconTest, TooOldPlatformLeavesTheObjectAsConstructed) {
    shell.iconsAvailable = false;
    CSystemTray tray(shell);
    // CreateIcon gives up right after the platform check, before it fills the record or starts
    // listening. The later SetTip fails as on a tray that was never created, and DeleteIcon
    // returns 1 because there is nothing to remove.
    EXPECT_EQ(CreateAsTheDialogDoes(tray), 0);
    EXPECT_EQ(tray.IconData(), NotifyIconData{});
    EXPECT_FALSE(tray.Listening());
    EXPECT_EQ(tray.TooltipCapacity(), 64);
    EXPECT_EQ(tray.SetTip("x"), 0);
    EXPECT_EQ(tray.DeleteIcon(), 1);
    EXPECT_TRUE(shell.iconCalls.empty());
    EXPECT_EQ(shell.log, (std::vector<std::string>{"BalloonsAvailable", "NotifyIconsAvailable"}));
}

TEST_F(TrayIconTest, TextFieldsAreCutAtTheirLimitsWithoutSplittingCharacters) {
    const std::string euro = "\xE2\x82\xAC";
    struct Case {
        const char* name;
        std::string tip, text, title;
        std::size_t tipBytes, textBytes, titleBytes;
    };
    // The limits are 127, 255 and 63 bytes, one less than the field sizes to leave room for the
    // terminator. The euro sign takes three bytes: 126 + 3 = 129 passes 127, so the whole
    // character is dropped and 126 bytes remain, while 124 + 3 = 127 just fits.
    const Case cases[] = {
        {"long ascii", std::string(200, 't'), std::string(300, 'b'), std::string(100, 'h'), 127, 255, 63},
        {"character straddles each limit", std::string(126, 't') + euro, std::string(254, 'b') + euro,
         std::string(62, 'h') + euro, 126, 254, 62},
        {"character ends at each limit", std::string(124, 't') + euro, std::string(252, 'b') + euro,
         std::string(60, 'h') + euro, 127, 255, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        CSystemTray tray(local);
        tray.CreateIcon(1, c.tip, kIcon, 129, false, c.text, c.title, 0, 1);
        tray.SetTip(c.tip);
        tray.PopupBalloon(c.text, c.title, 0, 1);
        ASSERT_EQ(local.iconCalls.size(), 3U);
        // The tip is expected in all three records, the balloon's included, because each call
        // sends the tray's whole record and uFlags says which fields count.
        for (const auto& call : local.iconCalls) {
            SCOPED_TRACE(call.op);
            EXPECT_EQ(FieldText(call.record.szTip), c.tip.substr(0, c.tipBytes));
        }
        // Call 0 is the add and call 2 the balloon. Call 1 is left out: it comes from SetTip, when
        // the creation balloon's text has already been emptied.
        for (const std::size_t i : {0U, 2U}) {
            const NotifyIconData& sent = local.iconCalls[i].record;
            EXPECT_EQ(FieldText(sent.szInfo), c.text.substr(0, c.textBytes));
            EXPECT_EQ(FieldText(sent.szInfoTitle), c.title.substr(0, c.titleBytes));
        }
    }
}

TEST_F(TrayIconTest, SetTipInEachState) {
    struct Case {
        const char* name;
        State state;
        bool acceptModify;
        int result;
        bool reachesShell;
        bool recordChanges;
    };
    // A created tray takes the new tip into its record whatever the shell does. With the icon not
    // shown, that alone counts as success and no modify is sent; with the icon shown, the result
    // is the shell's answer, so a refusal gives 0 although the record has changed.
    const Case cases[] = {
        {"before CreateIcon", State::NotCreated, true, 0, false, false},
        {"shown, accepted", State::Shown, true, 1, true, true},
        {"shown, refused", State::Shown, false, 0, true, true},
        {"re-add refused", State::ReAddRefused, true, 1, false, true},
        {"removed", State::Removed, true, 1, false, true},
        {"add refused", State::AddRefused, true, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        CSystemTray tray(local);
        Reach(local, tray, c.state);
        const NotifyIconData before = tray.IconData();
        const int hidden = tray.IconHidden();
        const int removed = tray.IconRemoved();
        local.acceptModify = c.acceptModify;

        EXPECT_EQ(tray.SetTip("Next Chime in 00:04:59. Right-Click For Options"), c.result);

        const auto modifies = local.Calls("Modify");
        ASSERT_EQ(modifies.size(), c.reachesShell ? 1U : 0U);
        EXPECT_TRUE(local.Calls("Add").empty());
        if (c.recordChanges) {
            EXPECT_EQ(FieldText(tray.IconData().szTip), "Next Chime in 00:04:59. Right-Click For Options");
            // The record's uFlags now name the tip alone. A re-add that used them would lose the
            // image and the callback message, which is why AddFlags is kept separately.
            EXPECT_EQ(tray.IconData().uFlags, NIF_TIP);
        } else {
            EXPECT_EQ(tray.IconData(), before);
        }
        if (c.reachesShell) {
            EXPECT_EQ(modifies[0].uFlags, NIF_TIP);
            EXPECT_EQ(FieldText(modifies[0].szTip), "Next Chime in 00:04:59. Right-Click For Options");
        }
        EXPECT_EQ(tray.IconHidden(), hidden);
        EXPECT_EQ(tray.IconRemoved(), removed);
    }
}

TEST_F(TrayIconTest, SetIconChangesTheImageAndAReAddShowsTheNewOne) {
    constexpr IconHandle kPaused{43};
    struct Case {
        const char* name;
        State state;
        bool acceptModify;
        int result;
        bool reachesShell;
    };
    const Case cases[] = {
        {"before CreateIcon", State::NotCreated, true, 0, false},
        {"shown, accepted", State::Shown, true, 1, true},
        {"shown, refused", State::Shown, false, 0, true},
        {"re-add refused", State::ReAddRefused, true, 1, false},
        {"removed", State::Removed, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        CSystemTray tray(local);
        Reach(local, tray, c.state);
        local.acceptModify = c.acceptModify;

        EXPECT_EQ(tray.SetIcon(kPaused), c.result);

        const auto modifies = local.Calls("Modify");
        ASSERT_EQ(modifies.size(), c.reachesShell ? 1U : 0U);
        if (c.reachesShell) {
            EXPECT_EQ(modifies[0].uFlags, NIF_ICON);
            EXPECT_EQ(modifies[0].hIcon, kPaused);
        }
        EXPECT_TRUE(local.Calls("Add").empty());
        // An image set before CreateIcon is dropped, not remembered for the creation.
        EXPECT_EQ(tray.IconData().hIcon, c.state == State::NotCreated ? IconHandle::None : kPaused);
    }

    // After a tray host restart the icon comes back with the image it has now,
    // and back to the first image the same way.
    CSystemTray tray(shell);
    Reach(shell, tray, State::Shown);
    for (const IconHandle image : {kPaused, kIcon}) {
        EXPECT_EQ(tray.SetIcon(image), 1);
        // Leaves NIF_TIP alone in the record's uFlags, so the NIF_ICON bit checked below must come
        // from the flags kept at creation.
        tray.SetTip("latest");
        shell.ClearRecords();
        tray.OnShellRestarted(0, 0);
        const auto adds = shell.Calls("Add");
        ASSERT_EQ(adds.size(), 1U);
        EXPECT_EQ(adds[0].hIcon, image);
        EXPECT_NE(adds[0].uFlags & NIF_ICON, 0U);
    }
}

TEST_F(TrayIconTest, EmptyTipEmptiesTheShownTooltip) {
    CSystemTray tray(shell);
    Reach(shell, tray, State::Shown);
    // An empty tip is a value like any other: it is sent as a modify and not skipped as if no text
    // had been given.
    EXPECT_EQ(tray.SetTip(""), 1);
    ASSERT_EQ(shell.Calls("Modify").size(), 1U);
    EXPECT_EQ(FieldText(shell.Calls("Modify")[0].szTip), "");
}

TEST_F(TrayIconTest, PopupBalloonSendsItsFieldsAndEmptiesTheTextAfterwards) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        FakeTrayShell local;
        CSystemTray tray(local);
        Reach(local, tray, State::Shown);
        local.acceptModify = accepted;

        // Sends a title and an info flag first, so that the second balloon, which has neither,
        // must overwrite what is left of them in the record.
        EXPECT_EQ(tray.PopupBalloon("Earlier", "A title", NIIF_INFO, 5), accepted ? 1 : 0);
        EXPECT_EQ(tray.PopupBalloon("Velmora Chime", std::nullopt, NIIF_NONE, 10), accepted ? 1 : 0);

        const auto modifies = local.Calls("Modify");
        ASSERT_EQ(modifies.size(), 2U);
        EXPECT_EQ(FieldText(modifies[0].szInfoTitle), "A title");
        EXPECT_EQ(modifies[0].dwInfoFlags, 1U);
        const NotifyIconData& sent = modifies[1];
        EXPECT_EQ(sent.uFlags, NIF_INFO);
        EXPECT_EQ(FieldText(sent.szInfo), "Velmora Chime");
        EXPECT_EQ(FieldText(sent.szInfoTitle), "") << "no title empties an earlier one";
        EXPECT_EQ(sent.dwInfoFlags, 0U);
        EXPECT_EQ(sent.uTimeout, 10000U);
        // Emptied after a refusal too, so a balloon that was turned down does not come up later
        // with a re-add.
        EXPECT_EQ(FieldText(tray.IconData().szInfo), "");
    }
}

TEST_F(TrayIconTest, PopupBalloonFailureCases) {
    // Without balloon support nothing reaches the shell.
    {
        FakeTrayShell local;
        local.balloonsAvailable = false;
        CSystemTray tray(local);
        Reach(local, tray, State::Shown);
        EXPECT_EQ(tray.PopupBalloon("Velmora Chime", std::nullopt, 0, 10), 0);
        // Reach has cleared the creation's add from the records, so an empty list means
        // PopupBalloon itself sent nothing.
        EXPECT_TRUE(local.iconCalls.empty());
    }
    // Removed: the request still goes to the shell, whose refusal is the result.
    {
        FakeTrayShell local;
        CSystemTray tray(local);
        Reach(local, tray, State::Removed);
        local.acceptModify = false;
        // Unlike SetTip and SetIcon, PopupBalloon does not look at the removed state first and
        // leaves the decision to the shell.
        EXPECT_EQ(tray.PopupBalloon("Velmora Chime", std::nullopt, 0, 10), 0);
        EXPECT_EQ(local.Calls("Modify").size(), 1U);
    }
}

TEST_F(TrayIconTest, HugeTimeoutDoesNotWrapAround) {
    CSystemTray tray(shell);
    Reach(shell, tray, State::Shown);
    // 5,000,000 seconds are 5,000,000,000 milliseconds, more than the 4,294,967,295 a 32-bit field
    // holds. Wrapping would leave 705,032,704, so the value is held at the maximum instead.
    tray.PopupBalloon("x", std::nullopt, 0, 5'000'000U);
    ASSERT_EQ(shell.Calls("Modify").size(), 1U);
    EXPECT_EQ(shell.Calls("Modify")[0].uTimeout, std::numeric_limits<unsigned>::max());
}

TEST_F(TrayIconTest, DeleteIcon) {
    // Twice: the second call does not reach the shell.
    {
        FakeTrayShell local;
        CSystemTray tray(local);
        Reach(local, tray, State::Shown);
        EXPECT_EQ(tray.DeleteIcon(), 1);
        // Returns 1 again because IconRemoved is already 1; having nothing to remove counts as
        // success.
        EXPECT_EQ(tray.DeleteIcon(), 1);
        const auto deletes = local.Calls("Delete");
        ASSERT_EQ(deletes.size(), 1U);
        EXPECT_EQ(deletes[0].uFlags, 0U);
        EXPECT_EQ(deletes[0].uID, 129U);
        EXPECT_EQ(tray.IconHidden(), 1);
        EXPECT_EQ(tray.IconRemoved(), 1);
    }
    // Never created.
    {
        FakeTrayShell local;
        CSystemTray tray(local);
        EXPECT_EQ(tray.DeleteIcon(), 1);
        EXPECT_TRUE(local.iconCalls.empty());
    }
    // Refused: flags stay and the next call tries again; also from re-add refused.
    for (const State state : {State::Shown, State::ReAddRefused}) {
        FakeTrayShell local;
        CSystemTray tray(local);
        Reach(local, tray, state);
        // This is 0 when coming from Shown and 1 when coming from ReAddRefused, and a refused
        // delete must leave either value as it was.
        const int hidden = tray.IconHidden();
        local.acceptDelete = false;
        EXPECT_EQ(tray.DeleteIcon(), 0);
        EXPECT_EQ(tray.IconHidden(), hidden);
        EXPECT_EQ(tray.IconRemoved(), 0);
        local.acceptDelete = true;
        EXPECT_EQ(tray.DeleteIcon(), 1);
        EXPECT_EQ(local.Calls("Delete").size(), 2U);
        EXPECT_EQ(tray.IconRemoved(), 1);
    }
}

TEST_F(TrayIconTest, DestructionRemovesTheIconThenStopsListening) {
    {
        // The inner block ends the tray's life while the shell is still there to be inspected. The
        // icon goes first and the listener last, after which the shell holds no pointer to the
        // dead tray.
        CSystemTray tray(shell);
        Reach(shell, tray, State::Shown);
    }
    EXPECT_EQ(shell.log, (std::vector<std::string>{"DeleteNotifyIcon", "Listen none"}));
    EXPECT_EQ(shell.events, nullptr);
}

TEST_F(TrayIconTest, ShellRestartReAddsWithCreationFlagsLatestTipAndNoBalloon) {
    CSystemTray tray(shell);
    Reach(shell, tray, State::Shown);
    tray.SetTip("latest");
    tray.PopupBalloon("chime", "title", 1, 10);
    shell.ClearRecords();

    // The result is 0 whether the shell takes the re-add or refuses it, so the outcome has to be
    // read from the flags and the records.
    EXPECT_EQ(tray.OnShellRestarted(123, 456), 0);

    const auto adds = shell.Calls("Add");
    ASSERT_EQ(adds.size(), 1U);
    // The balloon above left NIF_INFO alone in the record's uFlags; the add goes out with the
    // creation's 23 again.
    EXPECT_EQ(adds[0].uFlags, 23U);
    EXPECT_EQ(adds[0].hIcon, kIcon);
    EXPECT_EQ(FieldText(adds[0].szTip), "latest");
    EXPECT_EQ(FieldText(adds[0].szInfo), "");
    EXPECT_EQ(tray.IconHidden(), 0);
}

TEST_F(TrayIconTest, ReAddRefusedStopsFurtherReAddsButNotDeleteOrBalloons) {
    CSystemTray tray(shell);
    Reach(shell, tray, State::Shown);
    shell.acceptAdd = false;
    EXPECT_EQ(tray.OnShellRestarted(0, 0), 0);
    // Hidden 1 is what holds back further re-adds, even once the shell would accept them. Removed
    // 0 still lets DeleteIcon reach the shell, so an icon the shell may still have can be taken
    // away.
    EXPECT_EQ(tray.IconHidden(), 1);
    EXPECT_EQ(tray.IconRemoved(), 0);

    shell.acceptAdd = true;
    shell.ClearRecords();
    tray.OnShellRestarted(0, 0);
    tray.OnSettingChange(SPI_SETWORKAREA, "");
    EXPECT_TRUE(shell.Calls("Add").empty());
    tray.PopupBalloon("b", std::nullopt, 0, 1);
    EXPECT_EQ(shell.Calls("Modify").size(), 1U);
    EXPECT_EQ(tray.DeleteIcon(), 1);
    EXPECT_EQ(shell.Calls("Delete").size(), 1U);
}

TEST_F(TrayIconTest, NothingIsReAddedWhenTheIconDoesNotCountAsPresent) {
    for (const State state : {State::Removed, State::AddRefused, State::NotCreated}) {
        FakeTrayShell local;
        CSystemTray tray(local);
        Reach(local, tray, state);
        tray.OnShellRestarted(0, 0);
        tray.OnSettingChange(SPI_SETWORKAREA, "");
        EXPECT_TRUE(local.iconCalls.empty());
    }
}

TEST_F(TrayIconTest, OnlyAWorkAreaChangeReAdds) {
    struct Case {
        unsigned code;
        std::size_t adds;
    };
    // 46 and 48 are the neighbours of SPI_SETWORKAREA, 47, and catch a comparison that is off by
    // one. The text argument plays no part: "intl" goes with the matching code as well and the
    // re-add still happens.
    const Case cases[] = {{SPI_SETWORKAREA, 1}, {0, 0}, {48, 0}, {46, 0}, {26, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FakeTrayShell local;
        CSystemTray tray(local);
        Reach(local, tray, State::Shown);
        tray.OnSettingChange(c.code, "intl");
        EXPECT_EQ(local.Calls("Add").size(), c.adds);
    }
}

TEST_F(TrayIconTest, DesktopEventsReachTheirHandlers) {
    struct Case {
        const char* name;
        // A pointer to an interface method, so each event is raised through the listener the shell
        // holds, as the desktop would raise it, and not on the tray directly.
        void (ITrayEvents::*event)();
        std::size_t adds;
        std::size_t menus;
        std::size_t commands;
    };
    const Case cases[] = {
        {"host appeared: re-added", &ITrayEvents::OnHostAppeared, 1, 0, 0},
        {"work area changed: re-added", &ITrayEvents::OnWorkAreaChanged, 1, 0, 0},
        {"menu requested: our popup", &ITrayEvents::OnMenuRequested, 0, 1, 0},
        {"icon activated: the default command", &ITrayEvents::OnIconActivated, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        CSystemTray tray(local);
        Reach(local, tray, State::Shown);
        // Asserted, not just expected, because the next statement calls through this pointer.
        ASSERT_EQ(local.events, &tray);
        (local.events->*c.event)();
        EXPECT_EQ(local.Calls("Add").size(), c.adds);
        EXPECT_EQ(local.shownMenus.size(), c.menus);
        EXPECT_EQ(local.commands.size(), c.commands);
    }
}

}  // namespace
}  // namespace velmora
