#pragma once

namespace velmora {

// A screen rectangle in pixels: left and top inside, right and bottom just outside.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace velmora
