#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// One entry of the tray's popup menu. An entry with a submenu opens it (its id
// may be 0); id 0 with no text and no submenu is a separator. A disabled entry
// is shown greyed and cannot be picked (a line of information, say).
struct TrayMenuItem {
    TrayMenuItem() = default;  // a separator
    TrayMenuItem(unsigned commandId, std::string label, bool isEnabled = true,
                 std::vector<TrayMenuItem> children = {})
        : id(commandId), text(std::move(label)), enabled(isEnabled), submenu(std::move(children)) {}
    // An entry that opens a submenu of these entries.
    static TrayMenuItem Submenu(std::string label, std::vector<TrayMenuItem> children, bool isEnabled = true) {
        return {0, std::move(label), isEnabled, std::move(children)};
    }

    unsigned id = 0;
    std::string text;
    bool enabled = true;
    std::vector<TrayMenuItem> submenu;

    bool IsSeparator() const { return id == 0 && text.empty() && submenu.empty(); }
    // Picking the entry sends its id: neither a separator nor a submenu's entry.
    bool IsCommand() const { return !IsSeparator() && submenu.empty(); }
    friend bool operator==(const TrayMenuItem&, const TrayMenuItem&) = default;
};

// A popup menu as data: its items in order and the one marked as default
// (drawn in bold where the menu is drawn by us). A fresh copy is made for
// every use and dropped afterwards.
struct TrayMenu {
    std::vector<TrayMenuItem> items;
    std::optional<std::size_t> defaultPosition;

    // The popup of menu resource menuId, or nothing when there is no such menu.
    static std::optional<TrayMenu> Load(unsigned menuId);

    // Marks the default item among the top-level commands, by position or by
    // command id. False, and no default, when no item fits.
    bool SetDefaultItem(unsigned item, bool byPosition);

    // The command id at a position; nothing for a separator, an entry that
    // opens a submenu, a disabled entry or a position past the end.
    std::optional<unsigned> CommandAt(std::size_t position) const;
};

}  // namespace velmora
