#include "res/MenuResource.h"

#include <array>

#include "res/ResourceIds.h"

namespace velmora::res {

namespace {
constexpr std::array kTrayMenuItems{
    MenuItem{ID_MINIMIZE, "Minimize"},
    MenuItem{ID_MAXIMIZE, "Maximize"},
    MenuItem{},
    MenuItem{ID_DISABLE, "Disable"},
    MenuItem{},
    MenuItem{ID_EXIT, "Exit"},
};
constexpr MenuResource kTrayMenu{IDR_TRAY_MENU, "POPUP", kTrayMenuItems};
}  // namespace

const MenuResource* FindMenuResource(unsigned id) {
    return id == kTrayMenu.id ? &kTrayMenu : nullptr;
}

}  // namespace velmora::res
