/*
 * Checks how a tray icon's menu is built, marked and used, with TrayMenu tested alone as data and
 * CSystemTray tested through FakeTrayShell. The menu is looked up by the icon id, extra entries
 * are appended and the default is marked; the result goes to the tray's own popup or to a host
 * that draws the menu itself. A right click shows the popup, and a double-click sends the default
 * command. The default is held as a number plus a by-position flag, and the menu is needed just
 * where a position must be turned into a command or a menu shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include "res/ResourceIds.h"
#include "tests/tray/FakeTrayShell.h"
#include "tests/tray/ProgramMenuEntries.h"
#include "tray/CSystemTray.h"
#include "tray/TrayMenu.h"
#include "tray/TrayMessages.h"

namespace velmora {
namespace {

using test::FakeTrayShell;
using test::ProgramEntries;

// An id with no menu behind it, so TrayMenu::Load returns nothing. Tests use it as icon id to see
// which paths need the menu: those fail, the others still work.
constexpr unsigned kNoSuchMenu = 130;

class TrayMenuTest : public ::testing::Test {
protected:

    // Creates the icon with the given id and forgets the calls this made.
    void Create(CSystemTray& tray, unsigned iconId = res::IDR_TRAY_MENU) {
        tray.CreateIcon(res::WM_TRAY_NOTIFY, "tip", IconHandle{1}, iconId, false,
                        std::nullopt, std::nullopt, 0, 0);
        // Clears the log, the icon calls and the like, but not announcedMenus: the menu announced
        // when the icon was added can still be read after this.
        shell.ClearRecords();
    }

    static std::string DefaultText(const TrayMenu& menu) {
        // Uses at(), so a default position outside the menu throws and fails the test instead of
        // reading past the end.
        return menu.defaultPosition ? menu.items.at(*menu.defaultPosition).text : std::string("<none>");
    }

    FakeTrayShell shell;
};

TEST(TrayMenuData, LoadsTheTrayMenuAndMarksDefaults) {
    const std::optional<TrayMenu> menu = TrayMenu::Load(res::IDR_TRAY_MENU);
    ASSERT_TRUE(menu.has_value());
    ASSERT_EQ(menu->items.size(), 6U);
    EXPECT_FALSE(TrayMenu::Load(kNoSuchMenu).has_value());

    struct Case {
        unsigned item;
        bool byPosition;
        std::optional<std::size_t> position;
    };
    const Case cases[] = {
        {0, true, 0},  {1, true, 1},  {3, true, 3},
        {2, true, std::nullopt},  // separator
        {6, true, std::nullopt},  // past the end
        {res::ID_MAXIMIZE, false, 1}, {res::ID_EXIT, false, 5},
        {0, false, std::nullopt},  // separators have id 0 but are no command
        {12345, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + (c.byPosition ? " by position" : " by id"));
        TrayMenu copy = *menu;
        // Starts from a position that no case expects, so a failed SetDefaultItem must really
        // clear the old default and cannot pass by leaving it alone.
        copy.defaultPosition = 4;
        EXPECT_EQ(copy.SetDefaultItem(c.item, c.byPosition), c.position.has_value());
        EXPECT_EQ(copy.defaultPosition, c.position);
    }
    EXPECT_EQ(menu->CommandAt(0), res::ID_MINIMIZE);
    EXPECT_EQ(menu->CommandAt(2), std::nullopt);
    EXPECT_EQ(menu->CommandAt(99), std::nullopt);
}

TEST_F(TrayMenuTest, RightClickShowsTheMenuAtTheCursorWithTheDefaultMarked) {
    CSystemTray tray(shell);
    Create(tray);
    // The fake answers the popup with this command. It ends up in shell.commands without a
    // PostCommand entry in the log, unlike the command of a double-click.
    shell.pickedCommand = res::ID_DISABLE;

    EXPECT_EQ(tray.OnTrayMessage(res::IDR_TRAY_MENU, WM_RBUTTONUP), 1);

    EXPECT_EQ(shell.log, (std::vector<std::string>{"PopUpMenu"}));
    ASSERT_EQ(shell.shownMenus.size(), 1U);
    const TrayMenu& shown = shell.shownMenus[0];
    std::vector<std::string> texts;
    for (const TrayMenuItem& item : shown.items) texts.push_back(item.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Minimize", "Maximize", "", "Disable", "", "Exit"}));
    EXPECT_EQ(DefaultText(shown), "Minimize");
    EXPECT_EQ(shell.commands, (std::vector<unsigned>{res::ID_DISABLE}));
}

TEST_F(TrayMenuTest, DefaultItemDrivesTheMenuAndTheDoubleClick) {
    struct Case {
        const char* name;
        // Item and by-position flag for SetDefaultMenuItem; empty leaves the initial default, item
        // 0 by position.
        std::optional<std::pair<unsigned, int>> setDefault;
        std::string bold;
        unsigned command;
    };
    // Each row starts from a new tray. By position, 3 is Disable, since the separator at 2 counts
    // as a position. A flag of 2 is not 1, so the item is taken as a command id and Exit is found
    // by its id.
    const Case cases[] = {
        {"initial: position 0", std::nullopt, "Minimize", res::ID_MINIMIZE},
        {"by id: Maximize", std::pair{res::ID_MAXIMIZE, 0}, "Maximize", res::ID_MAXIMIZE},
        {"by id: back to Minimize", std::pair{res::ID_MINIMIZE, 0}, "Minimize", res::ID_MINIMIZE},
        {"by position 3", std::pair{3U, 1}, "Disable", res::ID_DISABLE},
        {"by-position flag other than 1 means by id", std::pair{res::ID_EXIT, 2}, "Exit", res::ID_EXIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        CSystemTray tray(local);
        tray.CreateIcon(res::WM_TRAY_NOTIFY, "", IconHandle{1}, res::IDR_TRAY_MENU,
                        false, std::nullopt, std::nullopt, 0, 0);
        if (c.setDefault) {
            EXPECT_EQ(tray.SetDefaultMenuItem(c.setDefault->first, c.setDefault->second), 1);
        }
        // Setting the default comes before this, so the log compared below holds nothing but the
        // double-click's command.
        local.ClearRecords();

        EXPECT_EQ(tray.OnTrayMessage(res::IDR_TRAY_MENU, WM_RBUTTONUP), 1);
        ASSERT_EQ(local.shownMenus.size(), 1U);
        EXPECT_EQ(DefaultText(local.shownMenus[0]), c.bold);
        EXPECT_TRUE(local.commands.empty()) << "closed without a pick";

        local.ClearRecords();
        EXPECT_EQ(tray.OnTrayMessage(res::IDR_TRAY_MENU, WM_LBUTTONDBLCLK), 1);
        EXPECT_EQ(local.log, (std::vector<std::string>{"PostCommand " + std::to_string(c.command)}));
    }
}

TEST_F(TrayMenuTest, DefaultByIdNeedsNoMenuWhileDefaultByPositionDoes) {
    CSystemTray tray(shell);
    Create(tray, kNoSuchMenu);

    // By position (the initial default) the double-click has to read the menu.
    EXPECT_EQ(tray.OnTrayMessage(kNoSuchMenu, WM_LBUTTONDBLCLK), 0);
    // Not even PopUpMenu or PostCommand is tried: the load fails before the shell is asked for
    // anything.
    EXPECT_TRUE(shell.log.empty());
    EXPECT_TRUE(shell.commands.empty());

    // The new values are kept although the menu cannot be loaded ...
    EXPECT_EQ(tray.SetDefaultMenuItem(res::ID_MAXIMIZE, 0), 0);
    EXPECT_EQ(tray.DefaultItem(), res::ID_MAXIMIZE);
    EXPECT_EQ(tray.DefaultByPosition(), 0);
    // ... and by id the double-click sends the command without any menu.
    EXPECT_EQ(tray.OnTrayMessage(kNoSuchMenu, WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(shell.commands, (std::vector<unsigned>{res::ID_MAXIMIZE}));

    // The right button always needs the menu.
    shell.ClearRecords();
    EXPECT_EQ(tray.OnTrayMessage(kNoSuchMenu, WM_RBUTTONUP), 0);
    EXPECT_TRUE(shell.log.empty());
}

TEST_F(TrayMenuTest, AHostDrawnMenuLearnsTheDefaultWhenTheIconIsAddedAndWhenItChanges) {
    CSystemTray tray(shell);
    Create(tray);
    // Adding the icon announces the menu once, already with its default marked, because a host
    // that draws the menu itself does not go through the tray's popup.
    ASSERT_EQ(shell.announcedMenus.size(), 1U);
    EXPECT_EQ(DefaultText(shell.announcedMenus.back()), "Minimize");

    EXPECT_EQ(tray.SetDefaultMenuItem(res::ID_MAXIMIZE, 0), 1);
    ASSERT_EQ(shell.announcedMenus.size(), 2U);
    EXPECT_EQ(DefaultText(shell.announcedMenus.back()), "Maximize");
    EXPECT_EQ(tray.SetDefaultMenuItem(res::ID_MAXIMIZE, 0), 1);
    EXPECT_EQ(shell.announcedMenus.size(), 2U) << "nothing changed, nothing to tell";

    shell.acceptAdd = false;
    // A second tray on the same shell whose add is refused. The count stays at 2, so the
    // announcement depends on the add having succeeded.
    CSystemTray refused(shell);
    Create(refused);
    EXPECT_EQ(shell.announcedMenus.size(), 2U) << "no icon, no menu on a host";
}

TEST_F(TrayMenuTest, UnchangedDefaultReturnsOneWithoutLoadingAMenu) {
    CSystemTray tray(shell);
    Create(tray, kNoSuchMenu);
    // A load would fail for this icon id, so 1 shows that none was tried.
    EXPECT_EQ(tray.SetDefaultMenuItem(0, 1), 1);
    // A changed default has to be marked in a loaded menu, and that load fails, hence 0. The
    // values are stored all the same, so the identical call that follows finds nothing changed and
    // returns 1 without another load.
    EXPECT_EQ(tray.SetDefaultMenuItem(res::ID_MINIMIZE, 0), 0);
    EXPECT_EQ(tray.SetDefaultMenuItem(res::ID_MINIMIZE, 0), 1);
    EXPECT_TRUE(shell.log.empty());
}

TEST_F(TrayMenuTest, MenuIsTheResourceNamedByTheLowSixteenBitsOfTheIconId) {
    CSystemTray tray(shell);
    // 0x10000 | 129 is 65665, and its low sixteen bits are 129 again, so the tray menu is found.
    // The event below must still carry the full 65665, because icon ids are compared whole.
    const unsigned iconId = 0x10000U | res::IDR_TRAY_MENU;
    Create(tray, iconId);
    EXPECT_EQ(tray.OnTrayMessage(iconId, WM_RBUTTONUP), 1);
    EXPECT_EQ(shell.shownMenus.size(), 1U);
}

TEST_F(TrayMenuTest, EventsAndIds) {
    struct Case {
        const char* name;
        std::uintptr_t id;
        std::intptr_t event;
        int result;
        std::size_t menus;
        std::size_t commands;
    };
    // The event is read from the low sixteen bits alone: 0x50000 | WM_RBUTTONUP counts as a plain
    // right button up, and 0x50000 by itself as no known event. The icon id is not cut down this
    // way, so 0x10000 | 129 does not match icon 129. Events the tray has no action for still
    // return 1 when the id is its own; 0 is the answer to a foreign id.
    const Case cases[] = {
        {"right button up, high bits set", 129, 0x50000 | WM_RBUTTONUP, 1, 1, 0},
        {"double-click, high bits set", 129, 0x10000 | WM_LBUTTONDBLCLK, 1, 0, 1},
        {"high bits alone", 129, 0x50000, 1, 0, 0},
        {"mouse move", 129, WM_MOUSEMOVE, 1, 0, 0},
        {"left button down", 129, WM_LBUTTONDOWN, 1, 0, 0},
        {"left button up", 129, WM_LBUTTONUP, 1, 0, 0},
        {"right button down", 129, WM_RBUTTONDOWN, 1, 0, 0},
        {"another icon id", 128, WM_RBUTTONUP, 0, 0, 0},
        {"id with high bits is another icon", 0x10000U | 129U, WM_LBUTTONDBLCLK, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTrayShell local;
        CSystemTray tray(local);
        tray.CreateIcon(res::WM_TRAY_NOTIFY, "", IconHandle{1}, res::IDR_TRAY_MENU,
                        false, std::nullopt, std::nullopt, 0, 0);
        local.ClearRecords();
        EXPECT_EQ(tray.OnTrayMessage(c.id, c.event), c.result);
        EXPECT_EQ(local.shownMenus.size(), c.menus);
        EXPECT_EQ(local.commands.size(), c.commands);
        // A foreign id must leave no trace at the shell, not even a query.
        if (c.result == 0) {
            EXPECT_TRUE(local.log.empty());
        }
    }
}

TEST_F(TrayMenuTest, DefaultPositionNamingNoCommandSendsNothing) {
    // 2 is a separator, 6 lies just past the six entries and 1000 far past them. Setting such a
    // default returns 1, since the menu could be loaded; the lack of a command shows up at the
    // double-click, which returns 0. The right click still works, with no entry marked.
    for (const unsigned position : {2U, 6U, 1000U}) {
        SCOPED_TRACE(position);
        FakeTrayShell local;
        CSystemTray tray(local);
        tray.CreateIcon(res::WM_TRAY_NOTIFY, "", IconHandle{1}, res::IDR_TRAY_MENU,
                        false, std::nullopt, std::nullopt, 0, 0);
        EXPECT_EQ(tray.SetDefaultMenuItem(position, 1), 1);
        EXPECT_EQ(tray.OnTrayMessage(res::IDR_TRAY_MENU, WM_LBUTTONDBLCLK), 0);
        EXPECT_TRUE(local.commands.empty());
        EXPECT_EQ(tray.OnTrayMessage(res::IDR_TRAY_MENU, WM_RBUTTONUP), 1);
        ASSERT_EQ(local.shownMenus.size(), 1U);
        EXPECT_FALSE(local.shownMenus[0].defaultPosition.has_value());
    }
}

// Lists the top-level texts in order, with separators as empty strings; submenu entries are not
// included.
std::vector<std::string> Texts(const TrayMenu& menu) {
    std::vector<std::string> texts;
    for (const TrayMenuItem& item : menu.items) texts.push_back(item.text);
    return texts;
}

TEST(TrayMenuData, SubmenusAndDisabledEntriesAreNoCommands) {
    TrayMenu menu;
    // The entries used here are a separator at 0, the disabled time line at 1, Pause with its
    // submenu at 2 and Options at 3.
    menu.items = ProgramEntries("Next chime at 2:47 PM", false);
    const TrayMenuItem& pause = menu.items[2];
    ASSERT_EQ(pause.text, "Pause");
    EXPECT_FALSE(pause.IsSeparator()) << "an entry with a submenu and id 0 is no separator";
    EXPECT_TRUE(menu.items[0].IsSeparator());

    EXPECT_EQ(menu.CommandAt(1), std::nullopt) << "disabled";
    EXPECT_EQ(menu.CommandAt(2), std::nullopt) << "opens a submenu";
    EXPECT_EQ(menu.CommandAt(3), res::ID_OPTIONS);
    EXPECT_FALSE(menu.SetDefaultItem(2, true));
    // Both the separator and Pause have id 0, so a search by id must not match either of them.
    EXPECT_FALSE(menu.SetDefaultItem(0, false)) << "the submenu's id 0 names no command";
    EXPECT_FALSE(menu.SetDefaultItem(res::ID_PAUSE_30, false)) << "the default is a top-level entry";
    EXPECT_TRUE(menu.SetDefaultItem(res::ID_OPTIONS, false));
    EXPECT_EQ(menu.defaultPosition, std::optional<std::size_t>{3});
}

TEST_F(TrayMenuTest, ExtraEntriesFollowTheSixEverywhereAndLeaveTheirPositionsAlone) {
    const std::vector<std::string> six{"Minimize", "Maximize", "", "Disable", "", "Exit"};
    std::vector<std::string> expected = six;
    // Together with the six this makes ten entries: the added separator is at 6, the time line at
    // 7, Pause at 8 and Options at 9.
    for (const char* text : {"", "Next chime at 2:47 PM", "Pause", "Options..."}) expected.emplace_back(text);

    CSystemTray tray(shell);
    // Set while there is no icon, so the entries must be kept until CreateIcon announces the menu.
    tray.SetExtraMenuItems(ProgramEntries("Next chime at 2:47 PM", false));  // before the icon exists
    EXPECT_TRUE(shell.announcedMenus.empty()) << "no icon, no menu on a host";
    Create(tray);
    ASSERT_EQ(shell.announcedMenus.size(), 1U);
    EXPECT_EQ(Texts(shell.announcedMenus.back()), expected) << "the host's menu when the icon is added";
    EXPECT_EQ(shell.announcedMenus.back().items[8].submenu.size(), 5U);

    EXPECT_EQ(tray.OnTrayMessage(res::IDR_TRAY_MENU, WM_RBUTTONUP), 1);
    ASSERT_EQ(shell.shownMenus.size(), 1U);
    EXPECT_EQ(Texts(shell.shownMenus[0]), expected) << "our popup";
    EXPECT_EQ(shell.shownMenus[0].items, shell.announcedMenus.back().items);
    EXPECT_EQ(DefaultText(shell.shownMenus[0]), "Minimize");

    // The default by position still names the six's entries, and a position
    // on an extra entry sends only what is a command.
    struct Case {
        unsigned position;
        std::optional<unsigned> command;
    };
    // Positions 0 to 5 mean the same as without extra entries because these are appended, not
    // inserted. Of the new ones, 6 is a separator, 7 is disabled, 8 opens a submenu and 10 is past
    // the end, so just 9 sends a command.
    for (const Case c : {Case{0, res::ID_MINIMIZE}, Case{1, res::ID_MAXIMIZE}, Case{3, res::ID_DISABLE},
                         Case{5, res::ID_EXIT}, Case{6, std::nullopt}, Case{7, std::nullopt},
                         Case{8, std::nullopt}, Case{9, res::ID_OPTIONS}, Case{10, std::nullopt}}) {
        SCOPED_TRACE(c.position);
        tray.SetDefaultMenuItem(c.position, 1);
        shell.ClearRecords();
        EXPECT_EQ(tray.OnTrayMessage(res::IDR_TRAY_MENU, WM_LBUTTONDBLCLK), c.command ? 1 : 0);
        EXPECT_EQ(shell.commands, c.command ? std::vector<unsigned>{*c.command} : std::vector<unsigned>{});
    }
}

TEST_F(TrayMenuTest, AHostHearsOfChangedExtraEntriesOnceAndOfEqualOnesNever) {
    CSystemTray tray(shell);
    Create(tray);
    // Moves the default away from its initial value, so each menu announced below shows whether
    // the mark is set again when the entries change.
    tray.SetDefaultMenuItem(res::ID_MAXIMIZE, 0);
    shell.announcedMenus.clear();

    struct Step {
        const char* name;
        std::vector<TrayMenuItem> items;
        bool told;
    };
    // The running count of announcements goes 1, 1, 2, 2, 3, 4, 5, 6, 6. An empty list after a
    // filled one is a change and is told; a second empty list is not. The first step has to be one
    // that is told, because the loop reads the last announced menu.
    const Step steps[] = {
        {"first entries", ProgramEntries("Next chime at 2:47 PM", false), true},
        {"the same again", ProgramEntries("Next chime at 2:47 PM", false), false},
        {"a new time", ProgramEntries("Next chime at 3:05 PM", false), true},
        {"the same time again", ProgramEntries("Next chime at 3:05 PM", false), false},
        {"paused", ProgramEntries("Paused until 4:00 PM", true), true},
        {"a submenu entry's text", [] {
             auto items = ProgramEntries("Paused until 4:00 PM", false);
             items[2].submenu[4].text = "Until tomorrow";
             return items;
         }(), true},
        {"an entry enabled", [] {
             auto items = ProgramEntries("Paused until 4:00 PM", false);
             items[2].submenu[4].text = "Until tomorrow";
             // The one difference from the step before, so the comparison of old and new entries
             // must cover the enabled flag and not just the texts.
             items[1].enabled = true;
             return items;
         }(), true},
        {"none", {}, true},
        {"none again", {}, false},
    };
    std::size_t told = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        tray.SetExtraMenuItems(step.items);
        told += step.told ? 1 : 0;
        ASSERT_EQ(shell.announcedMenus.size(), told);
        EXPECT_EQ(tray.ExtraMenuItems(), step.items);
        // After a step that tells nothing this is still the earlier announcement, which must match
        // because the entries were equal.
        const TrayMenu& last = shell.announcedMenus.back();
        ASSERT_EQ(last.items.size(), 6 + step.items.size());
        EXPECT_TRUE(std::equal(step.items.begin(), step.items.end(), last.items.begin() + 6));
        EXPECT_EQ(DefaultText(last), "Maximize") << "the default stays marked";
    }
    EXPECT_TRUE(shell.iconCalls.empty()) << "the menu changes nothing of the icon";

    // A default changed later is told with the extra entries in place.
    tray.SetExtraMenuItems(ProgramEntries("Next chime at 5:00 PM", false));
    tray.SetDefaultMenuItem(res::ID_MINIMIZE, 0);
    // Index 7 is the time line: six entries from the resource, then the separator at 6.
    EXPECT_EQ(Texts(shell.announcedMenus.back()).at(7), "Next chime at 5:00 PM");
    EXPECT_EQ(DefaultText(shell.announcedMenus.back()), "Minimize");
}

// A tray that adds an entry to its menu and counts the mouse events it sees.
class ExtendedTray : public CSystemTray {
public:
    using CSystemTray::CSystemTray;
    // What PrepareTrayMenu found as default; stays empty if it is never called, which the test can
    // tell apart from position 0.
    std::optional<std::size_t> defaultSeen;
    int events = 0;
    // Gets the menu after the default has been marked and before it is shown, so an entry pushed
    // here appears last in the popup.
    void PrepareTrayMenu(TrayMenu& popup) override {
        defaultSeen = popup.defaultPosition;
        popup.items.push_back({999, "Extra"});
    }
    int OnTrayMessage(std::uintptr_t id, std::intptr_t event) override {
        ++events;
        // Handing the event on is what makes the base show the menu or send the command; without
        // it the events would be counted and nothing else would happen.
        return CSystemTray::OnTrayMessage(id, event);
    }
};

TEST_F(TrayMenuTest, DerivedTrayPreparesTheMenuAndSeesEveryEvent) {
    ExtendedTray tray(shell);
    Create(tray);
    // The desktop's events pass through OnTrayMessage, where a derived tray sees them.
    ASSERT_NE(shell.events, nullptr);
    // Raised through the shell's listener and not on the tray, so the count of 2 shows that the
    // base's handlers call OnTrayMessage virtually. The menu request closes without a pick, so the
    // one command comes from the activation.
    shell.events->OnMenuRequested();
    shell.events->OnIconActivated();
    EXPECT_EQ(tray.events, 2);
    EXPECT_EQ(shell.commands, (std::vector<unsigned>{res::ID_MINIMIZE}));
    EXPECT_EQ(tray.defaultSeen, std::optional<std::size_t>{0}) << "default marked before preparing";
    ASSERT_EQ(shell.shownMenus.size(), 1U);
    EXPECT_EQ(shell.shownMenus[0].items.back().text, "Extra");
}

}  // namespace
}  // namespace velmora
