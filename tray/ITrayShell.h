#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tray/AppBarPosition.h"
#include "tray/Handles.h"
#include "tray/ITrayMessageSink.h"
#include "tray/NotifyIconData.h"
#include "tray/ScreenGeometry.h"
#include "tray/TrayMenu.h"

namespace velmora {

// The desktop as the tray icon sees it: the notification icon, the tray's own
// windows, the popup menu, and the window operations for hiding a window into
// the tray and bringing it back. The desktop layer implements it; tests
// implement it with a recording fake.
//
// Every operation runs on the user-interface thread. None throws. A window
// handle that names no (more) existing window is harmless everywhere: queries
// answer "nothing" (empty rectangle, empty name, no children), actions do nothing.
class ITrayShell {
public:
    virtual ~ITrayShell() = default;

    // ---- Capabilities (asked once: icons at CreateIcon, balloons at construction)

    // Notification icons can be shown at all on this desktop (a tray protocol is
    // usable, also when no tray host is running yet).
    virtual bool NotifyIconsAvailable() = 0;
    // Balloon messages can be shown (a notification server is on the session bus,
    // or the tray's own balloon works), and NIS_HIDDEN icon states are honoured.
    virtual bool BalloonsAvailable() = 0;

    // ---- The notification icon. The icon is known by (record.hWnd, record.uID);
    // record.uFlags says which fields the call sets. True means accepted.

    // Adds the icon with the fields named in uFlags. True when the desktop took the
    // icon, also when no tray host runs yet (it must then appear once one starts).
    // Adding an icon the desktop already holds updates it and succeeds (a re-add
    // after a work-area change must not fail because the icon is still there).
    // With NIF_STATE and NIS_HIDDEN in dwState/dwStateMask the icon is held but not shown.
    // With NIF_INFO and a non-empty szInfo the balloon is shown as ModifyNotifyIcon shows it.
    virtual bool AddNotifyIcon(const NotifyIconData& record) = 0;
    // Changes the fields named in uFlags of an icon that was added: NIF_TIP replaces
    // the tooltip (szTip, may be empty); NIF_INFO shows szInfo as a balloon titled
    // szInfoTitle (the text is the summary when the title is empty), with icon kind
    // dwInfoFlags and a timeout of uTimeout ms; a new balloon replaces one still shown.
    // False when the icon is not held or the change could not be made.
    virtual bool ModifyNotifyIcon(const NotifyIconData& record) = 0;
    // Removes the icon. True when it is gone from the desktop; false when no such
    // icon was held or it could not be removed.
    virtual bool DeleteNotifyIcon(const NotifyIconData& record) = 0;

    // ---- The tray's windows

    // Creates the tray's own window: never shown, receives the icon's callback
    // message and the shell's announcements and hands them to sink (which outlives
    // the window: the owner destroys the window before it goes). None on failure.
    virtual WindowHandle CreateMessageWindow(ITrayMessageSink& sink) = 0;
    // Destroys the tray's own window.
    virtual void DestroyWindow(WindowHandle window) = 0;

    // ---- Menu and commands

    // The application's main window, which receives the tray's commands; None when
    // there is none (yet).
    virtual WindowHandle MainWindow() = 0;
    // The mouse cursor's screen position.
    virtual ScreenPoint CursorPosition() = 0;
    // Brings the window to the foreground.
    virtual void SetForegroundWindow(WindowHandle window) = 0;
    // Shows menu as a popup with its top-left corner at `at`, the item at
    // menu.defaultPosition marked (bold, or however the host shows a default).
    // The command the user picks reaches `owner` exactly as PostCommand delivers it;
    // nothing reaches it when the menu closes without a pick. May return before
    // the pick where the host draws the menu itself; must not call back into the
    // tray's sink before it returns.
    virtual void TrackPopupMenu(const TrayMenu& menu, ScreenPoint at, WindowHandle owner) = 0;
    // The tray menu of the icon in `record`, with its default item marked, as it
    // stands now: a host that draws the menu itself (an exported menu) shows that
    // default from now on, without waiting for the next right-button release.
    // Nothing to do where the menu is only ever shown by TrackPopupMenu.
    virtual void MenuDefaultChanged(const NotifyIconData& /*record*/, const TrayMenu& /*menu*/) {}
    // Queues command `command` (a menu command id) for the window; it is handled
    // after the current call has returned, as the window's command message.
    virtual void PostCommand(WindowHandle window, unsigned command) = 0;

    // ---- Hiding into the tray and restoring

    // A tray host shows one of our icons right now (a StatusNotifierWatcher has
    // registered the item, or an XEmbed tray manager holds it): only then can a
    // window hidden into the tray be brought back by the user.
    virtual bool TrayIconShown() = 0;
    // Minimises the window the ordinary way: it stays in the taskbar, dock,
    // overview and window switcher, and comes back from there.
    virtual void MinimizeWindow(WindowHandle window) = 0;

    // The desktop's minimise/restore animation setting is on.
    virtual bool MinimizeAnimationEnabled() = 0;
    // Takes the window off the screen and off the taskbar; it keeps running
    // (timers, commands). With animateTo, an outline of the window first moves
    // towards that rectangle, where outlines can be drawn.
    virtual void HideWindow(WindowHandle window, std::optional<ScreenRect> animateTo) = 0;
    // Brings the window back on the screen, repainted, raised and activated as
    // far as the desktop lets a program do so. With animateFrom, an outline first
    // grows from that rectangle to the window, where outlines can be drawn.
    virtual void RestoreWindow(WindowHandle window, std::optional<ScreenRect> animateFrom) = 0;
    // The icon's screen rectangle where the tray host tells it (XEmbed does,
    // StatusNotifierItem hosts do not); nothing otherwise.
    virtual std::optional<ScreenRect> IconRect() = 0;
    // The panel's edge and rectangle when the desktop can tell them; nothing otherwise.
    virtual std::optional<AppBarPosition> TaskbarPosition() = 0;
    // The work area of the screen: the screen without its panels.
    virtual ScreenRect WorkArea() = 0;

protected:
    ITrayShell() = default;
    ITrayShell(const ITrayShell&) = default;
    ITrayShell& operator=(const ITrayShell&) = default;
};

}  // namespace velmora
