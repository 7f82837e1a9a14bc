/*
 * Keeps the tray menu as a constant table, in the order shown, and finds either the whole menu by
 * its number or a single entry by its command. Both lookups return pointers into the table, which
 * callers must not free.
 */
#include "res/MenuResource.h"

#include <array>

#include "res/ResourceIds.h"
#include "res/TranslatableText.h"

namespace velmora::res {

namespace {
// The entries' texts are translated where the menu is shown, in the context "TrayMenu".
constexpr std::array kTrayMenuItems{
    MenuItem{ID_MINIMIZE, VELMORA_TR_NOOP("TrayMenu", "Minimize")},
    MenuItem{ID_MAXIMIZE, VELMORA_TR_NOOP("TrayMenu", "Maximize")},
    MenuItem{},
    MenuItem{ID_DISABLE, VELMORA_TR_NOOP("TrayMenu", "Disable")},
    MenuItem{},
    MenuItem{ID_EXIT, VELMORA_TR_NOOP("TrayMenu", "Exit")},
};
constexpr MenuResource kTrayMenu{IDR_TRAY_MENU, "POPUP", kTrayMenuItems};
}  // namespace

const MenuResource* FindMenuResource(unsigned id) {
    return id == kTrayMenu.id ? &kTrayMenu : nullptr;
}

const MenuItem* FindMenuResourceItem(unsigned commandId) {
    for (const MenuItem& item : kTrayMenu.items) {
        // Separators carry id 0, so without the first test a search for command 0 would return
        // one.
        if (!item.IsSeparator() && item.id == commandId) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace velmora::res
