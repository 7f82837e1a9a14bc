#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/XEmbedTraySelection.h"

class QDBusServiceWatcher;

namespace velmora {

// What a StatusNotifierWatcher said in one answer.
struct WatcherAnswer {
    bool hostRegistered = false;  // it reports a registered host
    bool ownItemListed = false;   // it lists an item of this process
};

// Follows the tray hosts of the session, by their own notices only:
// - StatusNotifierItem: the watcher's bus name coming and going
//   (NameOwnerChanged), and its StatusNotifierHostRegistered/Unregistered and
//   StatusNotifierItemRegistered/Unregistered signals, after each of which the
//   watcher is asked again;
// - XEmbed, on X11: the owner of the system tray selection (XFixes notices).
// Nothing is asked at intervals, and nothing is ever waited for: every
// question goes out asynchronously and the queries below give what the
// desktop last answered, so a watcher that hangs (stopped, swapping, stuck)
// cannot hold up the caller.
class TrayHostWatcher : public QObject {
    Q_OBJECT
public:
    explicit TrayHostWatcher(QDBusConnection bus, QObject* parent = nullptr);

    // The StatusNotifierWatcher's last answer reported a registered host (the
    // property Qt reads when it picks its tray protocol).
    bool StatusNotifierHostPresent() const { return m_answer.hostRegistered; }
    // A StatusNotifierWatcher holds its bus name but has not answered since it
    // took it (it is starting, or it hangs), or we do not know yet whether one runs.
    bool StatusNotifierWatcherPending() const;
    // An XEmbed tray manager runs on our X display.
    bool XEmbedManagerPresent() const { return m_xembed.Owner() != 0; }
    // A tray host is known to run and none is pending: an icon can be made now
    // without Qt's own look-ups waiting on a watcher that does not answer.
    bool ReadyForIcon() const {
        return (XEmbedManagerPresent() || StatusNotifierHostPresent()) && !StatusNotifierWatcherPending();
    }
    // A tray host runs or may run: one is known, or a watcher has yet to answer.
    bool HostMayShowIcon() const {
        return XEmbedManagerPresent() || StatusNotifierHostPresent() || StatusNotifierWatcherPending();
    }
    // How many times a StatusNotifierWatcher took its bus name so far (a new
    // one, or the same process again, as GNOME Shell does after its lock
    // screen): each knows nothing of the items registered before.
    unsigned WatcherStarts() const { return m_watcherStarts; }
    // The watcher's last answer listed an item of this process.
    bool OwnItemRegistered() const { return m_answer.ownItemListed; }

    // Asks the watcher afresh; answer runs once, on a later turn of the event
    // loop: with what it said, or with nothing when no watcher answered within
    // patience. What it says also becomes the state above.
    void AskWatcher(std::chrono::milliseconds patience, std::function<void(std::optional<WatcherAnswer>)> answer);

Q_SIGNALS:
    // A StatusNotifierWatcher with a host answered where none did before (the
    // first one or a new one), or a host registered at it.
    void statusNotifierHostAppeared();
    // A tray manager took the XEmbed tray selection (the first one or a new one).
    void xembedManagerAppeared();
    // What is known about the hosts or the registered items changed: read the
    // queries above again.
    void hostsChanged();

private Q_SLOTS:
    void OnHostRegistered();
    void OnItemsChanged();

private:
    // Asks the watcher in the background; a request made while one is under
    // way is sent once that one is answered.
    void Refresh();
    void OnWatcherOwner(const QString& owner);
    // Takes in an answer of the watcher that owned the name as `owner`.
    void Apply(const QString& owner, const WatcherAnswer& answer);
    void OnXEmbedOwner(std::uint32_t owner);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;  // child object
    XEmbedTraySelection m_xembed;
    bool m_ownerKnown = false;   // the bus has told who owns the watcher's name
    QString m_owner;             // the watcher's unique name; empty when none runs
    unsigned m_watcherStarts = 0;
    QString m_answeredOwner;     // whose answer m_answer is
    WatcherAnswer m_answer;
    bool m_refreshing = false;
    bool m_refreshAgain = false;
    bool m_hostAppearedPending = false;  // a host registered: say so once the answer is in
};

}  // namespace velmora
