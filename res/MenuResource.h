#pragma once
#include <span>
#include <string_view>

namespace velmora::res {

// One entry of a menu resource; an entry with id 0 and no text is a separator.
struct MenuItem {
    unsigned id = 0;
    std::string_view text;
    constexpr bool IsSeparator() const { return id == 0 && text.empty(); }
};

// A menu resource: one pop-up with its items in order.
struct MenuResource {
    unsigned id = 0;
    std::string_view popupTitle;
    std::span<const MenuItem> items;
};

// The translation context of the menu resources' entry texts (English, marked
// for the translators' catalogs).
inline constexpr char kMenuTextContext[] = "TrayMenu";

// The menu resource with this number, or nullptr when there is none.
const MenuResource* FindMenuResource(unsigned id);

// The entry of a menu resource that sends this command, or nullptr.
const MenuItem* FindMenuResourceItem(unsigned commandId);

}  // namespace velmora::res
