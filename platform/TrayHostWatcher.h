#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <cstdint>

#include "platform/XEmbedTraySelection.h"

class QDBusServiceWatcher;

namespace velmora {

// Follows the tray hosts of the session, by their own notices only:
// - StatusNotifierItem: the watcher's bus name coming and going
//   (NameOwnerChanged), and its StatusNotifierHostRegistered/Unregistered and
//   StatusNotifierItemRegistered/Unregistered signals;
// - XEmbed, on X11: the owner of the system tray selection (XFixes notices).
// Nothing is asked at intervals.
class TrayHostWatcher : public QObject {
    Q_OBJECT
public:
    explicit TrayHostWatcher(QDBusConnection bus, QObject* parent = nullptr);

    // A StatusNotifierWatcher runs and reports a registered host (the property
    // Qt reads when it picks its tray protocol).
    bool StatusNotifierHostPresent() const;
    // An XEmbed tray manager runs on our X display.
    bool XEmbedManagerPresent() const { return m_xembed.Owner() != 0; }
    bool AnyHostPresent() const { return XEmbedManagerPresent() || StatusNotifierHostPresent(); }
    // The watcher lists an item of this process among its registered items
    // (asked of the watcher now).
    bool OwnItemRegistered() const;

Q_SIGNALS:
    // A StatusNotifierWatcher appeared on the bus, or a host registered at it.
    void statusNotifierHostAppeared();
    // A tray manager took the XEmbed tray selection (the first one or a new one).
    void xembedManagerAppeared();
    // Something about the hosts or the registered items changed: a host or
    // watcher went, an item came or went. Ask the queries above again.
    void hostsChanged();

private Q_SLOTS:
    void OnHostRegistered();
    void OnItemsChanged();

private:
    void OnXEmbedOwner(std::uint32_t owner);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;  // child object
    XEmbedTraySelection m_xembed;
};

}  // namespace velmora
