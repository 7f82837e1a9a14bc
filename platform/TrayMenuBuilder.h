#pragma once
#include <QString>
#include <memory>

#include "tray/TrayMenu.h"

class QAction;
class QMenu;

namespace velmora {

// The marker put before the default item's label in a menu that the tray host
// draws itself (an exported menu has no way to ask for bold text).
inline constexpr char kExportedDefaultMarker[] = "\u2022 ";

// A popup that we draw: one action per item (its command id as the action's
// data), separators as separators, submenus as child menus, disabled items
// disabled, the default item bold and the menu's default action.
std::unique_ptr<QMenu> BuildPopupMenu(const TrayMenu& menu);

// Brings a menu that the tray host draws up to date with `menu`, submenus and
// disabled items as in BuildPopupMenu: the same actions (submenus' too) are
// kept while the items keep their shape, when only texts or enabled states
// change (so the host's item ids stay valid); the menu is built anew when
// entries come, go or change their kind or command. The default item's label
// carries kExportedDefaultMarker.
void UpdateExportedMenu(QMenu& exported, const TrayMenu& menu);

// The command id an action of the two menus above stands for; 0 for none (a
// separator, a disabled entry, an entry that opens a submenu).
unsigned CommandOfAction(const QAction* action);

}  // namespace velmora
