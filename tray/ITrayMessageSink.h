#pragma once
#include <cstdint>
#include <string_view>

namespace velmora {

// What the desktop tells the tray icon's owner (CSystemTray). The desktop layer
// calls these on the user-interface thread, one at a time, and never after the
// tray's window has been destroyed.
class ITrayMessageSink {
public:
    virtual ~ITrayMessageSink() = default;

    // A mouse event of icon `id`: the right button's release / a ContextMenu
    // request as WM_RBUTTONUP (517), a double-click / an Activate request as
    // WM_LBUTTONDBLCLK (515), in the low 16 bits of event. 0 when it means
    // nothing here.
    virtual int OnTrayMessage(std::uintptr_t id, std::intptr_t event) = 0;

    // The tray host has started (again): a notification watcher appeared on the
    // bus or a new tray manager took over. Both parameters are ignored.
    virtual int OnShellRestarted(std::uintptr_t first, std::intptr_t second) = 0;

    // A desktop setting changed; code SPI_SETWORKAREA (47) when the work area did.
    virtual void OnSettingChange(unsigned code, std::string_view section) = 0;

protected:
    ITrayMessageSink() = default;
    ITrayMessageSink(const ITrayMessageSink&) = default;
    ITrayMessageSink& operator=(const ITrayMessageSink&) = default;
};

}  // namespace velmora
