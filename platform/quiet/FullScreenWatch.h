#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

struct xcb_connection_t;

namespace velmora {

// What a session offers to learn about other programs' windows.
struct FullScreenSession {
    // Qt's own X connection, when the program runs on the xcb platform.
    xcb_connection_t* x11 = nullptr;
    // The session is a Wayland one (the program may still run on XWayland).
    bool wayland = false;
    // sway's IPC socket ($SWAYSOCK).
    QString swaySocket;
    // The session bus, for GNOME's session manager.
    std::optional<QDBusConnection> bus;

    // This process's session: Qt's platform and connection, $WAYLAND_DISPLAY,
    // $XDG_SESSION_TYPE, $SWAYSOCK and the session bus.
    static FullScreenSession OfThisProcess();
};

// Whether a full-screen window has the focus (a presentation, a video), as
// the desktop tells it by its own notices; nothing is asked at intervals and
// the user interface never waits for the desktop. How, by what the session
// offers (not by the desktop's name):
//   "sway"  a Wayland session with sway's IPC socket: the focused container's
//           fullscreen_mode;
//   "gnome-idle-inhibitor"  another Wayland session whose bus has GNOME's
//           session manager: an application inhibits idle (see
//           IdleInhibitorSource: not the same as full screen);
//   "x11"   the program runs on X11 and the session is no Wayland one: the
//           active window's _NET_WM_STATE_FULLSCREEN.
// Otherwise, or while the chosen one is not (yet) answering, Mechanism() is
// empty and Active() false.
class FullScreenWatch : public QObject {
    Q_OBJECT
public:
    explicit FullScreenWatch(QObject* parent = nullptr);
    explicit FullScreenWatch(const FullScreenSession& session, QObject* parent = nullptr);

    bool Active() const { return m_active; }
    QString Mechanism() const { return m_watching ? m_mechanism : QString(); }

Q_SIGNALS:
    void changed(bool active);
    // Mechanism() changed: the desktop began to answer, or stopped.
    void mechanismChanged(const QString& mechanism);

private:
    template <typename Source>
    void Use(Source* source, const char* mechanism);
    void SetActive(bool active);
    void SetWatching(bool watching);

    QString m_mechanism;
    bool m_watching = false;
    bool m_active = false;
};

}  // namespace velmora
