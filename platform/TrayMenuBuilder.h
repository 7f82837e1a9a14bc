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
// data), separators as separators, the default item bold and the menu's
// default action.
std::unique_ptr<QMenu> BuildPopupMenu(const TrayMenu& menu);

// Brings a menu that the tray host draws up to date with `menu`: the same
// actions are kept when the items are the same (so the host's item ids stay
// valid), the default item's label carries kExportedDefaultMarker.
void UpdateExportedMenu(QMenu& exported, const TrayMenu& menu);

// The command id an action of the two menus above stands for; 0 for none.
unsigned CommandOfAction(const QAction* action);

}  // namespace velmora
