#pragma once
#include <array>

namespace velmora {

// The pixel sizes at which the application icon is drawn.
inline constexpr std::array<int, 8> kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace velmora
