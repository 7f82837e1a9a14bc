#pragma once
#include <array>

namespace velmora {

// The pixel sizes at which the application icon is drawn.
inline constexpr std::array<int, 8> kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The largest the running program draws it: window icon, tray icon (a StatusNotifierItem
// host is sent nothing larger) and the About box. The larger images are for the
// desktop's launchers, from the installed icon theme.
inline constexpr int kLargestShownIconSize = 64;

}  // namespace velmora
