/*
 * Cuts four strips between the screen's edges and the work area's, drops the impossible ones and
 * returns the one with the largest area, with its edge.
 */
#include "platform/PanelGeometry.h"

#include <array>

namespace velmora {

std::optional<AppBarPosition> InferPanelPosition(const ScreenRect& screen, const ScreenRect& workArea) {
    const long long width = screen.right - screen.left;
    const long long height = screen.bottom - screen.top;
    if (workArea.right <= workArea.left || workArea.bottom <= workArea.top) {
        return std::nullopt;  // no usable work area says nothing about a panel
    }
    // For a screen 0,0,1920,1080 and work area 0,0,1920,1040, the bottom strip is 1920 by 40, area
    // 76800; the other three have no width or height and drop out.
    const std::array<AppBarPosition, 4> strips{{
        {AppBarEdge::Bottom, {screen.left, workArea.bottom, screen.right, screen.bottom}},
        {AppBarEdge::Top, {screen.left, screen.top, screen.right, workArea.top}},
        {AppBarEdge::Right, {workArea.right, screen.top, screen.right, screen.bottom}},
        {AppBarEdge::Left, {screen.left, screen.top, workArea.left, screen.bottom}},
    }};
    std::optional<AppBarPosition> best;
    long long bestArea = 0;
    for (const AppBarPosition& strip : strips) {
        const long long stripWidth = strip.rect.right - strip.rect.left;
        const long long stripHeight = strip.rect.bottom - strip.rect.top;
        // A panel is a strip along one edge: never the whole screen.
        if (stripWidth <= 0 || stripHeight <= 0 || stripWidth > width || stripHeight > height ||
            (stripWidth == width && stripHeight == height)) {
            // A work area reaching past the screen also ends here: its left at 2000 makes a left
            // strip wider than 1920.
            continue;
        }
        const long long area = stripWidth * stripHeight;
        // Strictly greater, so on equal areas the earlier strip stays: the array's order is the
        // tie rule.
        if (area > bestArea) {
            bestArea = area;
            best = strip;
        }
    }
    return best;
}

}  // namespace velmora
