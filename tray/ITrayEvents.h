#pragma once

namespace velmora {

// What the desktop tells the tray icon's owner (CSystemTray), each on the
// user-interface thread, one at a time, never from inside a call into the shell.
class ITrayEvents {
public:
    virtual ~ITrayEvents() = default;

    // A tray host started (again): a watcher appeared on the bus, a host
    // registered at it, or a tray manager took the XEmbed selection.
    virtual void OnHostAppeared() = 0;
    // The user activated the icon: a double-click, or a host's Activate.
    virtual void OnIconActivated() = 0;
    // The user asked for the icon's menu: the right button, or a host's
    // ContextMenu request (also: a host is about to draw the menu it holds).
    virtual void OnMenuRequested() = 0;
    // The work area of the screen changed (a panel came, went or moved).
    virtual void OnWorkAreaChanged() = 0;

protected:
    ITrayEvents() = default;
    ITrayEvents(const ITrayEvents&) = default;
    ITrayEvents& operator=(const ITrayEvents&) = default;
};

}  // namespace velmora
