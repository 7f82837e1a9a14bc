#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

struct xcb_connection_t;

namespace velmora {

// Whether the window that has the focus on an X11 desktop is full screen, as
// the window manager states it (EWMH): the root window's _NET_ACTIVE_WINDOW
// names the active window, whose _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN.
//
// Follows both by the X server's PropertyNotify events, which Qt's xcb plugin
// reads from `connection` (Qt's own) and hands to native event filters: it
// listens on the root window and on the active window only, moving to the new
// one when the focus moves, so nothing wakes it while neither changes. The
// event masks other code of this process has set on those windows are kept
// (X11 keeps one mask per client and window). X11 cannot select single
// properties, so any property change of the active window (its title, the
// time of the user's last key press in it) wakes it too: only while the user
// works in that window. What it reads back are short round trips to the X
// server, as Qt's own, never a wait on another program.
class X11FullScreenSource : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // `connection` must be the one Qt dispatches events of; nullptr watches nothing.
    explicit X11FullScreenSource(xcb_connection_t* connection, QObject* parent = nullptr);
    ~X11FullScreenSource() override;
    X11FullScreenSource(const X11FullScreenSource&) = delete;
    X11FullScreenSource& operator=(const X11FullScreenSource&) = delete;

    // It watches: the connection works and the atoms are known.
    bool Watching() const { return m_watching; }
    bool Active() const { return m_active; }
    // The active window; 0 when none.
    std::uint32_t ActiveWindow() const { return m_window; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void changed(bool active);

private:
    // Reads _NET_ACTIVE_WINDOW and moves the watch to the window it names.
    void ReadActiveWindow();
    // Reads the active window's _NET_WM_STATE.
    void ReadWindowState();
    void Follow(std::uint32_t window);
    void Set(bool active);

    xcb_connection_t* m_connection;
    std::uint32_t m_root = 0;
    std::uint32_t m_activeAtom = 0;
    std::uint32_t m_stateAtom = 0;
    std::uint32_t m_fullScreenAtom = 0;
    std::uint32_t m_window = 0;
    bool m_selectedOnWindow = false;  // the property mask on m_window is ours to take back
    bool m_active = false;
    bool m_watching = false;
};

}  // namespace velmora
