/*
 * Builds a menu from its resource as plain data, then answers lookups on its top-level items;
 * submenus are not searched.
 */
#include "tray/TrayMenu.h"

#include "res/MenuResource.h"

namespace velmora {

std::optional<TrayMenu> TrayMenu::Load(unsigned menuId) {
    const res::MenuResource* resource = res::FindMenuResource(menuId);
    if (resource == nullptr) {
        return std::nullopt;
    }
    TrayMenu menu;
    menu.items.reserve(resource->items.size());
    for (const res::MenuItem& item : resource->items) {
        // Each entry starts enabled and without a submenu, so id 0 with empty text becomes a
        // separator.
        menu.items.push_back(TrayMenuItem(item.id, std::string(item.text)));
    }
    return menu;
}

bool TrayMenu::SetDefaultItem(unsigned item, bool byPosition) {
    defaultPosition.reset();
    if (byPosition) {
        if (item < items.size() && items[item].IsCommand()) {
            defaultPosition = item;
        }
    } else {
        // The first match wins when ids repeat; a disabled command still qualifies, though
        // CommandAt yields nothing for it.
        for (std::size_t position = 0; position < items.size(); ++position) {
            if (items[position].IsCommand() && items[position].id == item) {
                defaultPosition = position;
                break;
            }
        }
    }
    return defaultPosition.has_value();
}

std::optional<unsigned> TrayMenu::CommandAt(std::size_t position) const {
    // The range check comes first so that the later tests never index past the end.
    if (position >= items.size() || !items[position].IsCommand() || !items[position].enabled) {
        return std::nullopt;
    }
    return items[position].id;
}

}  // namespace velmora
