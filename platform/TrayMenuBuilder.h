#pragma once
#include <QString>
#include <memory>

#include "tray/TrayMenu.h"

class QAction;
class QMenu;

namespace velmora {

// The menu as the user reads it: the entries of the menu resource (English)
// translated in res::kMenuTextContext; the program's own entries arrive
// translated already and stay as they are. Both the popup below and the menu
// exported to a tray host show this.
TrayMenu TranslatedTrayMenu(TrayMenu menu);

// A popup that we draw (the menu translated by TranslatedTrayMenu): one action per item (its command id as the action's
// data), separators as separators, submenus as child menus, disabled items
// disabled, the default item bold and the menu's default action.
std::unique_ptr<QMenu> BuildPopupMenu(const TrayMenu& menu);

// The command id an action of the popup above stands for; 0 for none (a
// separator, a disabled entry, an entry that opens a submenu).
unsigned CommandOfAction(const QAction* action);

}  // namespace velmora
