#pragma once
#include <cstdint>

namespace velmora {

// An opaque window of the desktop layer. The value means nothing to the tray
// logic; it is only passed back to the layer that made it. None is "no window".
enum class WindowHandle : std::uintptr_t { None = 0 };

// An opaque icon image of the desktop layer. None is "no icon".
enum class IconHandle : std::uintptr_t { None = 0 };

}  // namespace velmora
