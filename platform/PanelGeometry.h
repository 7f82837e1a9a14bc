#pragma once
#include <optional>

#include "tray/AppBarPosition.h"
#include "tray/ScreenGeometry.h"

namespace velmora {

// Where the desktop's panel sits, read off the difference between a screen and
// its work area: the widest strip of the screen that the work area leaves out
// at one of its edges. Nothing when the work area covers the whole screen.
// Ties go to the edges in the order bottom, top, right, left. Nothing, too,
// when the work area is empty.
std::optional<AppBarPosition> InferPanelPosition(const ScreenRect& screen, const ScreenRect& workArea);

}  // namespace velmora
