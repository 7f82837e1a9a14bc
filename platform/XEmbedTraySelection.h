#pragma once
#include <cstdint>

namespace velmora {

// The X11 window that owns the system tray selection (_NET_SYSTEM_TRAY_S<screen>)
// of the application's X display, that is the running XEmbed tray manager;
// 0 when none runs or the application does not run on X11.
std::uint32_t XEmbedTrayManagerWindow();

}  // namespace velmora
