#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One entry of the tray's popup menu; id 0 with no text is a separator.
struct TrayMenuItem {
    unsigned id = 0;
    std::string text;
    bool IsSeparator() const { return id == 0 && text.empty(); }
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

    // Marks the default item, by position or by command id. False, and no
    // default, when no item fits.
    bool SetDefaultItem(unsigned item, bool byPosition);

    // The command id at a position; nothing for a separator or a position past the end.
    std::optional<unsigned> CommandAt(std::size_t position) const;
};

}  // namespace velmora
