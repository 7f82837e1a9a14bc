// CSystemTray, class-wide: hiding a window into the tray and restoring it.
#include "tray/CSystemTray.h"

namespace velmora {

WindowHandle CSystemTray::s_hiddenParentWnd = WindowHandle::None;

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

WindowHandle CSystemTray::HiddenParentWindow() { return s_hiddenParentWnd; }

void CSystemTray::HideToTray(ITrayShell& shell, WindowHandle window, int force) {
    if (!shell.TrayIconShown()) {
        shell.MinimizeWindow(window);
        return;
    }
    if (AnimationRuns(shell, force)) {
        const ScreenRect from = shell.WindowRect(window);
        const ScreenRect to = FindTrayRect(shell);
        shell.AnimateCaption(window, from, to);
    }
    ReparentToHiddenWindow(shell, window);
    shell.SetVisibleStyle(window, false);
}

int CSystemTray::ReparentToHiddenWindow(ITrayShell& shell, WindowHandle window) {
    if (s_hiddenParentWnd == WindowHandle::None || !shell.IsWindow(s_hiddenParentWnd)) {
        s_hiddenParentWnd = shell.CreateHiddenParentWindow();
        if (s_hiddenParentWnd == WindowHandle::None) {
            return 0;
        }
    }
    shell.SetParent(window, s_hiddenParentWnd);
    return 1;
}

void CSystemTray::RestoreFromTray(ITrayShell& shell, WindowHandle window, int force) {
    if (AnimationRuns(shell, force)) {
        const ScreenRect to = shell.WindowRect(window);
        const ScreenRect from = FindTrayRect(shell);
        shell.SetParent(window, WindowHandle::None);
        shell.AnimateCaption(window, from, to);
    } else {
        shell.SetParent(window, WindowHandle::None);
    }
    shell.SetVisibleStyle(window, true);
    shell.RedrawWindow(window);
    if (s_hiddenParentWnd != WindowHandle::None && shell.IsWindow(s_hiddenParentWnd)) {
        shell.SetActiveWindow(s_hiddenParentWnd);
    }
    shell.SetActiveWindow(window);
    shell.SetForegroundWindow(window);
}

ScreenRect CSystemTray::FindTrayRect(ITrayShell& shell) {
    if (const std::optional<ScreenRect> icon = shell.IconRect()) {
        return *icon;
    }

    if (const std::optional<AppBarPosition> bar = shell.TaskbarPosition()) {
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

    ScreenRect rect = shell.WorkArea();
    rect.left = rect.right - kCornerWidth;
    rect.top = rect.bottom - kCornerHeight;
    return rect;
}

}  // namespace velmora
