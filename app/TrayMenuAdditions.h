#pragma once
#include <QString>
#include <vector>

#include "tray/TrayMenu.h"

namespace velmora {

// The program's own entries after the tray menu's six: a separator, the line
// on what comes next (information only), the Pause submenu (15 minutes,
// 30 minutes, 1 hour, 2 hours, until the next day's period), Resume while
// paused, and Options...
std::vector<TrayMenuItem> TrayMenuAdditions(const QString& outlookLine, bool paused);

// The minutes of a Pause entry; 0 for any other command.
int PauseMinutesOf(unsigned command);

}  // namespace velmora
