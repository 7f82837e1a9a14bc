// CSystemTray: hiding a window into the tray and restoring it.
#include "tray/CSystemTray.h"

namespace velmora {

namespace {

bool AnimationRuns(ITrayShell& shell, int force) {
    return force != 0 || shell.MinimizeAnimationEnabled();
}

// Distances, in pixels, of the stand-in notification area from the panel's end.
constexpr int kTrayExtent = 100;
constexpr int kTrayEndGap = 16;
// Size of the stand-in in the work area's bottom-right corner.
constexpr int kCornerWidth = 150;
constexpr int kCornerHeight = 30;

}  // namespace

void CSystemTray::HideToTray(ITrayShell& shell, int force) {
    // The window stays as it is until the desktop has answered.
    shell.AskTrayIconShown([&shell, force](bool shown) {
        if (!shown) {
            shell.MinimizeWindow();
            return;
        }
        std::optional<ScreenRect> to;
        if (AnimationRuns(shell, force)) {
            to = FindTrayRect(shell);
        }
        shell.HideWindow(to);
    });
}

void CSystemTray::RestoreFromTray(ITrayShell& shell, int force) {
    std::optional<ScreenRect> from;
    if (AnimationRuns(shell, force)) {
        from = FindTrayRect(shell);
    }
    shell.RestoreWindow(from);
}

ScreenRect CSystemTray::FindTrayRect(ITrayShell& shell) {
    const DesktopGeometry geometry = shell.Geometry();
    if (geometry.icon) {
        return *geometry.icon;
    }

    if (const std::optional<AppBarPosition>& bar = geometry.panel) {
        const ScreenRect& r = bar->rect;
        switch (bar->edge) {
            case AppBarEdge::Left:
            case AppBarEdge::Right:
                return {r.left, r.bottom - kTrayExtent, r.right, r.bottom - kTrayEndGap};
            case AppBarEdge::Top:
            case AppBarEdge::Bottom:
                return {r.right - kTrayExtent, r.top, r.right - kTrayEndGap, r.bottom};
        }
        // Any other edge value tells nothing usable: fall back to the work area.
    }

    ScreenRect rect = geometry.workArea;
    rect.left = rect.right - kCornerWidth;
    rect.top = rect.bottom - kCornerHeight;
    return rect;
}

}  // namespace velmora
