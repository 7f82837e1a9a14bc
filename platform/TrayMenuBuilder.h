#pragma once
#include <QString>
#include <memory>

#include "tray/TrayMenu.h"

class QAction;
class QMenu;

namespace velmora {

// A popup that we draw: one action per item (its command id as the action's
// data), separators as separators, submenus as child menus, disabled items
// disabled, the default item bold and the menu's default action.
std::unique_ptr<QMenu> BuildPopupMenu(const TrayMenu& menu);

// The command id an action of the popup above stands for; 0 for none (a
// separator, a disabled entry, an entry that opens a submenu).
unsigned CommandOfAction(const QAction* action);

}  // namespace velmora
