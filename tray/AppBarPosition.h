#pragma once
#include "tray/ScreenGeometry.h"

namespace velmora {

// The screen edge a panel (taskbar) is docked to.
enum class AppBarEdge : unsigned { Left = 0, Top = 1, Right = 2, Bottom = 3 };

// Where the desktop's panel sits: its edge and its screen rectangle.
struct AppBarPosition {
    AppBarEdge edge = AppBarEdge::Bottom;
    ScreenRect rect;
};

}  // namespace velmora
