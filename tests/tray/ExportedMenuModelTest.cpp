/*
 * Checks how ExportedMenuModel turns successive TrayMenu values into numbered items and reports
 * what changed. Each test sets SampleMenu first, and the two about changes then set an edited
 * copy. An edit that keeps the shape must keep ids and revision and report only the differing
 * properties; any other edit must raise the revision and hand out fresh ids. Ids() flattens the
 * tree, so the tests can speak of positions instead of the ids the model chose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tray/ExportedMenuModel.h"
#include "tray/TrayMenu.h"

namespace velmora {
namespace {

using namespace std::string_literals;

// Given to every model here; it appears in front of the default entry's label, as in "> Quit".
constexpr char kMarker[] = "> ";

// Open (default) | --- | Snooze (disabled) | More > [Louder, Softer (disabled)] | Quit
TrayMenu SampleMenu() {
    TrayMenu menu;
    menu.items = {
        TrayMenuItem(10, "Open"),
        TrayMenuItem(),
        TrayMenuItem(11, "Snooze", false),
        TrayMenuItem::Submenu("More", {TrayMenuItem(12, "Louder"), TrayMenuItem(13, "Softer", false)}),
        TrayMenuItem(14, "Quit"),
    };
    // A position among the top-level items, not a command id: 0 is Open, whose command is 10.
    menu.defaultPosition = 0;
    return menu;
}

// Every item id below the root, depth first in menu order.
std::vector<int> Ids(const ExportedMenuModel& model, int parent = ExportedMenuModel::kRootId) {
    std::vector<int> ids;
    // Find must know the parent, because its result is used unchecked. An item without children
    // ends the recursion.
    for (const int child : model.Find(parent)->children) {
        ids.push_back(child);
        // The submenu's ids go in right after their parent, which gives the sample menu the order
        // Open 0, separator 1, Snooze 2, More 3, Louder 4, Softer 5, Quit 6.
        const std::vector<int> below = Ids(model, child);
        ids.insert(ids.end(), below.begin(), below.end());
    }
    return ids;
}

TEST(ExportedMenuModel, ChangesThatKeepTheShapeKeepTheIdsAndTellOnlyWhatDiffers) {
    struct Case {
        const char* name;
        std::function<void(TrayMenu&)> edit;
        // Position in Ids() order -> the properties that change.
        std::vector<std::pair<std::size_t, MenuProperties>> changed;
    };
    // The edits index the menu's own lists while the expected changes use flattened positions.
    // Quit is items[4] but position 6, because the two submenu entries come before it; Louder is
    // submenu[0] of items[3] and position 4. Moving the default changes two labels: Open loses the
    // marker and Quit gains it.
    const Case cases[] = {
        {"a new text", [](TrayMenu& m) { m.items[4].text = "Quit now"; }, {{6, {{"label", "Quit now"s}}}}},
        {"an underscore doubled", [](TrayMenu& m) { m.items[4].text = "Quit_now"; }, {{6, {{"label", "Quit__now"s}}}}},
        {"disabled in a submenu", [](TrayMenu& m) { m.items[3].submenu[0].enabled = false; },
         {{4, {{"enabled", false}}}}},
        {"enabled again, text and all", [](TrayMenu& m) { m.items[2] = TrayMenuItem(11, "Snooze 5 min"); },
         {{2, {{"enabled", true}, {"label", "Snooze 5 min"s}}}}},
        {"the submenu entry disabled", [](TrayMenu& m) { m.items[3].enabled = false; }, {{3, {{"enabled", false}}}}},
        {"the default moves", [](TrayMenu& m) { m.defaultPosition = 4; },
         {{0, {{"label", "Open"s}}}, {6, {{"label", "> Quit"s}}}}},
        {"no default", [](TrayMenu& m) { m.defaultPosition.reset(); }, {{0, {{"label", "Open"s}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportedMenuModel model(kMarker);
        // The first menu is itself a new layout. Ids and revision are taken after it, so that the
        // edit alone is measured.
        ASSERT_TRUE(model.SetMenu(SampleMenu()).layout);
        const std::vector<int> ids = Ids(model);
        const unsigned revision = model.Revision();

        TrayMenu menu = SampleMenu();
        c.edit(menu);
        const ExportedMenuChange change = model.SetMenu(menu);
        EXPECT_FALSE(change.layout);
        // The revision stands for the layout only, so property changes must leave it alone.
        EXPECT_EQ(model.Revision(), revision);
        EXPECT_EQ(Ids(model), ids);
        std::vector<std::pair<int, MenuProperties>> expected;
        for (const auto& [position, properties] : c.changed) {
            expected.emplace_back(ids.at(position), properties);
        }
        std::vector<std::pair<int, MenuProperties>> got = change.properties;
        // The order in which the model reports changes does not matter here. Sorting goes by id,
        // and the expected list is in menu order, so the two match only while ids rise along the
        // menu.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);

        // The same menu again changes nothing.
        EXPECT_FALSE(model.SetMenu(menu).Any());
    }
}

TEST(ExportedMenuModel, AnotherShapeIsANewLayoutWithIdsNeverUsedBefore) {
    struct Case {
        const char* name;
        std::function<void(TrayMenu&)> edit;
    };
    // Shape covers the number, order, kind and command ids of entries at both levels. Swapping
    // Open and Quit keeps the count and the kinds, yet is a new layout because the commands at
    // those positions differ.
    const Case cases[] = {
        {"an entry added", [](TrayMenu& m) { m.items.push_back(TrayMenuItem(15, "Help")); }},
        {"an entry removed", [](TrayMenu& m) { m.items.erase(m.items.begin() + 2); }},
        {"a separator becomes a command", [](TrayMenu& m) { m.items[1] = TrayMenuItem(15, "Help"); }},
        {"a command with another id", [](TrayMenu& m) { m.items[4].id = 15; }},
        {"two commands swap", [](TrayMenu& m) { std::swap(m.items[0], m.items[4]); }},
        {"an entry added to the submenu", [](TrayMenu& m) { m.items[3].submenu.push_back(TrayMenuItem(15, "Mute")); }},
        {"a command in the submenu with another id", [](TrayMenu& m) { m.items[3].submenu[1].id = 15; }},
        {"the submenu becomes a command", [](TrayMenu& m) { m.items[3] = TrayMenuItem(15, "More"); }},
        {"all gone", [](TrayMenu& m) { m.items.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportedMenuModel model(kMarker);
        model.SetMenu(SampleMenu());
        const std::vector<int> old = Ids(model);
        const unsigned revision = model.Revision();

        TrayMenu menu = SampleMenu();
        c.edit(menu);
        const ExportedMenuChange change = model.SetMenu(menu);
        EXPECT_TRUE(change.layout);
        // A new layout is reported alone, without a list of single properties beside it.
        EXPECT_TRUE(change.properties.empty());
        EXPECT_EQ(model.Revision(), revision + 1);
        // Old ids must stop resolving, so that a request made with an id from the earlier layout
        // cannot reach a different entry.
        for (const int id : old) {
            EXPECT_EQ(model.Find(id), nullptr) << "old id " << id << " still found";
        }
        const std::vector<int> now = Ids(model);
        // A set drops duplicates, so equal sizes mean that each id occurs once. For the emptied
        // menu both sizes are 0.
        EXPECT_EQ(std::set<int>(now.begin(), now.end()).size(), now.size()) << "ids not unique";
        EXPECT_TRUE(std::none_of(now.begin(), now.end(), [](int id) { return id <= 0; }));

        // Back to the first menu: again new ids, not the first menu's.
        ASSERT_TRUE(model.SetMenu(SampleMenu()).layout);
        // Equal content does not bring old ids back: this menu is the same as the first, but
        // another layout came between them.
        for (const int id : Ids(model)) {
            EXPECT_EQ(std::count(old.begin(), old.end(), id), 0) << "id " << id << " used again";
        }
    }
}

// A separator, the submenu entry and the root have no command. A disabled entry has none either:
// Snooze carries 11 in the TrayMenu, but its exported item offers nothing to pick.
TEST(ExportedMenuModel, OnlyEnabledCommandsHaveACommandToPick) {
    ExportedMenuModel model(kMarker);
    model.SetMenu(SampleMenu());
    const std::vector<int> ids = Ids(model);
    // Open, ---, Snooze (disabled), More, Louder, Softer (disabled), Quit
    const std::vector<std::optional<unsigned>> expected = {10U, std::nullopt, std::nullopt, std::nullopt,
                                                           12U, std::nullopt, 14U};
    ASSERT_EQ(ids.size(), expected.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(model.Find(ids[i])->command, expected[i]) << "item " << i;
    }
    EXPECT_EQ(model.Find(ExportedMenuModel::kRootId)->command, std::nullopt);
}

}  // namespace
}  // namespace velmora
