#pragma once
#include <cstdint>

namespace velmora {

// An opaque icon image of the desktop layer. None is "no icon".
enum class IconHandle : std::uintptr_t { None = 0 };

}  // namespace velmora
