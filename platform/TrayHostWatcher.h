#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <cstdint>

class QDBusServiceWatcher;

namespace velmora {

// Watches for tray hosts: a StatusNotifierWatcher on the session bus (with a
// host registered at it), and, on X11, the XEmbed tray manager (the owner of
// the system tray selection, polled once a second; X11 offers no cheaper
// notice without taking over the root window's event mask).
class TrayHostWatcher : public QObject {
    Q_OBJECT
public:
    explicit TrayHostWatcher(QDBusConnection bus, QObject* parent = nullptr);

    // A StatusNotifierWatcher runs and reports a registered host, read the way
    // Qt reads it (through introspection) when it picks its tray protocol.
    bool StatusNotifierHostPresent() const;
    // An XEmbed tray manager runs on our X display.
    bool XEmbedManagerPresent() const;
    bool AnyHostPresent() const { return XEmbedManagerPresent() || StatusNotifierHostPresent(); }

Q_SIGNALS:
    // A StatusNotifierWatcher appeared on the bus, or a host registered at it.
    void statusNotifierHostAppeared();
    // A tray manager took the XEmbed tray selection (the first one or a new one).
    void xembedManagerAppeared();

private Q_SLOTS:
    void OnHostRegistered();

private:
    void PollXEmbed();

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;  // child object
    QTimer m_xembedPoll;
    std::uint32_t m_xembedOwner = 0;
};

}  // namespace velmora
