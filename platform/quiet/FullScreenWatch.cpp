/*
 * Chooses one way to learn about full-screen windows and mirrors what it reports. OfThisProcess()
 * collects what the session offers, the constructor picks at most one source from that, and Use()
 * connects it. The choice is made once; afterwards SetActive() and SetWatching() only store and
 * pass on real differences.
 */
#include "platform/quiet/FullScreenWatch.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include "platform/quiet/IdleInhibitorSource.h"
#include "platform/quiet/SwayFullScreenSource.h"
#include "platform/quiet/X11FullScreenSource.h"

namespace velmora {

FullScreenSession FullScreenSession::OfThisProcess() {
    FullScreenSession session;
    // Without an application object, or on a platform other than xcb, x11 stays null.
    if (qGuiApp != nullptr) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            session.x11 = x11->connection();
        }
    }
    // One hint is enough. A program on XWayland has an X connection too, and must still count as
    // Wayland so that the X11 source is not chosen.
    session.wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                      qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
                      (qGuiApp != nullptr && QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    session.swaySocket = qEnvironmentVariable("SWAYSOCK");
    if (const QDBusConnection bus = QDBusConnection::sessionBus(); bus.isConnected()) {
        session.bus = bus;
    }
    return session;
}

FullScreenWatch::FullScreenWatch(QObject* parent) : FullScreenWatch(FullScreenSession::OfThisProcess(), parent) {}

FullScreenWatch::FullScreenWatch(const FullScreenSession& session, QObject* parent) : QObject(parent) {
    if (session.wayland && !session.swaySocket.isEmpty()) {
        Use(new SwayFullScreenSource(session.swaySocket, this), "sway");
    } else if (session.wayland && session.bus) {
        // X11 would show only XWayland's windows here: GNOME's own notice is the better one.
        Use(new IdleInhibitorSource(*session.bus, this), "gnome-idle-inhibitor");
    } else if (!session.wayland && session.x11 != nullptr) {
        Use(new X11FullScreenSource(session.x11, this), "x11");
    }
}

template <typename Source>
void FullScreenWatch::Use(Source* source, const char* mechanism) {
    m_mechanism = QString::fromLatin1(mechanism);
    connect(source, &Source::changed, this, &FullScreenWatch::SetActive);
    // A source need not have this signal; for one without it, the Watching() read below is final.
    if constexpr (requires { &Source::watchingChanged; }) {
        connect(source, &Source::watchingChanged, this, &FullScreenWatch::SetWatching);
    }
    // Copied after connecting, because anything the source emitted in its constructor had no
    // listener yet.
    m_watching = source->Watching();
    m_active = source->Active();
}

void FullScreenWatch::SetActive(bool active) {
    if (active != m_active) {
        m_active = active;
        Q_EMIT changed(active);
    }
}

void FullScreenWatch::SetWatching(bool watching) {
    if (watching != m_watching) {
        m_watching = watching;
        // Mechanism() depends on m_watching, so it is read after the update: the name when
        // watching begins, empty when it ends.
        Q_EMIT mechanismChanged(Mechanism());
    }
}

}  // namespace velmora
