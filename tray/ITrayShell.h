#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "tray/AppBarPosition.h"
#include "tray/ITrayEvents.h"
#include "tray/NotifyIconData.h"
#include "tray/ScreenGeometry.h"
#include "tray/TrayMenu.h"

namespace velmora {

// Where things are on the screen, as far as the desktop tells.
struct DesktopGeometry {
    std::optional<ScreenRect> icon;       // the icon, where the tray host reports it (XEmbed does)
    std::optional<AppBarPosition> panel;  // the panel's edge and rectangle, where it can be told
    ScreenRect workArea;                  // the screen without its panels
};

// The desktop as the tray icon sees it: one notification icon with its
// tooltip, balloons and menu; the application's main window, which the tray
// hides, restores or minimises and to which menu commands go; and the events
// of the desktop, which reach the ITrayEvents given to Listen. The desktop
// layer implements it; tests implement it with a recording fake.
//
// Every call runs on the user-interface thread and none throws.
class ITrayShell {
public:
    virtual ~ITrayShell() = default;

    // ---- What the desktop offers (asked once: icons at CreateIcon, balloons at construction)

    // Notification icons can be shown at all (a tray protocol is usable, also when
    // no tray host runs yet).
    virtual bool NotifyIconsAvailable() = 0;
    // Balloons can be shown (a notification server, or a balloon of the icon's own),
    // and hidden icon states are honoured.
    virtual bool BalloonsAvailable() = 0;
    // From now on the desktop's events go to `events`; null: to no one.
    virtual void Listen(ITrayEvents* events) = 0;

    // ---- The icon. record.uFlags says which fields a call sets.

    // Shows the icon (or updates the one held): image, tooltip, hidden state, and
    // a balloon when NIF_INFO comes with a text. True when the desktop took it,
    // also when no host runs yet: the icon then appears once one starts.
    virtual bool AddNotifyIcon(const NotifyIconData& record) = 0;
    // Changes the shown icon: NIF_ICON the image; NIF_TIP the tooltip;
    // NIF_INFO a balloon (szInfo under szInfoTitle, kind dwInfoFlags, uTimeout
    // ms; it replaces one still shown; an empty text takes it away). False
    // when no icon is held.
    virtual bool ModifyNotifyIcon(const NotifyIconData& record) = 0;
    // Takes the icon off the desktop. False when none was held.
    virtual bool DeleteNotifyIcon(const NotifyIconData& record) = 0;
    // A tray host shows the icon, as the desktop last told (a StatusNotifierWatcher
    // registered it, or an XEmbed tray manager holds it). Never waits on the desktop.
    virtual bool TrayIconShown() = 0;
    // Asks the desktop whether a tray host shows the icon right now. `answer`
    // runs once: at once where the desktop's own notices already tell, else on a
    // later turn of the event loop; a desktop that does not answer in good time
    // counts as showing no icon. A RestoreWindow drops answers still awaited.
    virtual void AskTrayIconShown(std::function<void(bool shown)> answer) = 0;

    // The few words a host may show beside the icon (the next chime, say); empty
    // for none. Kept for an icon that reaches a host later. Hosts that show no
    // labels ignore it.
    virtual void SetIconLabel(std::string_view label) = 0;

    // ---- The menu and its commands

    // The menu, its default marked, for hosts that draw the icon's menu
    // themselves; given again whenever the menu changes.
    virtual void SetHostMenu(const TrayMenu& menu) = 0;
    // Our own popup of menu at the mouse, the default marked, the main window
    // brought forward first where the desktop needs that. The pick goes to
    // PostCommand; nothing when the menu closes without one. Where a host is
    // about to draw its own menu, brings that one up to date instead.
    virtual void PopUpMenu(const TrayMenu& menu) = 0;
    // The main window receives the command on a later turn of the event loop.
    virtual void PostCommand(unsigned command) = 0;

    // ---- The main window

    // Off the screen and off the taskbar; it keeps running. With animateTo, an
    // outline of the window first moves there, where outlines can be drawn.
    virtual void HideWindow(std::optional<ScreenRect> animateTo) = 0;
    // Back on the screen, repainted, raised and active as far as the desktop
    // lets a program be. With animateFrom, an outline first grows from there.
    virtual void RestoreWindow(std::optional<ScreenRect> animateFrom) = 0;
    // Minimised the ordinary way: it stays in the taskbar, dock, overview and
    // window switcher, and comes back from there.
    virtual void MinimizeWindow() = 0;
    // The user's setting for minimise and restore animations is on.
    virtual bool MinimizeAnimationEnabled() = 0;
    virtual DesktopGeometry Geometry() = 0;

protected:
    ITrayShell() = default;
    ITrayShell(const ITrayShell&) = default;
    ITrayShell& operator=(const ITrayShell&) = default;
};

}  // namespace velmora
