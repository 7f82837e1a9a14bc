#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tray/TrayMenu.h"

namespace velmora {

// A property of an item of a menu that the tray host draws: a flag or a text.
using MenuPropertyValue = std::variant<bool, std::string>;
// An item's properties by name ("label", "enabled", "visible", "type",
// "children-display").
using MenuProperties = std::map<std::string, MenuPropertyValue>;

// What a new menu changed for the host that draws it.
struct ExportedMenuChange {
    // The items took another shape: they all have new ids and the layout a new
    // revision, which the host must read again.
    bool layout = false;
    // Otherwise the items that kept their ids but changed, each with the
    // properties that differ (and their new values).
    std::vector<std::pair<int, MenuProperties>> properties;

    bool Any() const { return layout || !properties.empty(); }
};

// A TrayMenu as items that the tray host reads one by one by id: the root item
// 0 holds the top-level entries, every separator, command and submenu entry
// below it has an id of its own. The ids stay while the menu keeps its shape
// (the same separators, commands and submenus in the same places with the same
// command ids, all the way down), so that a host keeps its items and only
// hears of changed texts and enabled states; a menu of another shape gets ids
// never used before, so that a click the host sends for an item of the old
// menu finds nothing.
class ExportedMenuModel {
public:
    struct Item {
        MenuProperties properties;
        std::vector<int> children;  // in menu order
        // The command a click on the item picks: only an enabled command has one.
        std::optional<unsigned> command;
    };
    static constexpr int kRootId = 0;

    // defaultMarker goes before the default entry's label.
    explicit ExportedMenuModel(std::string defaultMarker);

    // Makes `menu` the one the host reads and tells what that changed.
    ExportedMenuChange SetMenu(const TrayMenu& menu);

    // The layout's revision: one more with every change of shape.
    unsigned Revision() const { return m_revision; }

    // The item with that id (the root always exists); null for an id the
    // current menu does not have.
    const Item* Find(int id) const;

    // An entry's text as a label: a literal '_' would mark a mnemonic, so it
    // is doubled.
    static std::string Label(const std::string& text);

private:
    // The items of `menu` with ids from firstId on, in menu order, depth first.
    std::map<int, Item> Build(const TrayMenu& menu, int firstId) const;

    std::string m_defaultMarker;
    TrayMenu m_menu;
    int m_firstId = 1;  // the first entry's id; the others follow it
    unsigned m_revision = 1;
    std::map<int, Item> m_items;
};

}  // namespace velmora
