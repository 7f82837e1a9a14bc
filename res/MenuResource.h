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

// The menu resource with this number, or nullptr when there is none.
const MenuResource* FindMenuResource(unsigned id);

}  // namespace velmora::res
