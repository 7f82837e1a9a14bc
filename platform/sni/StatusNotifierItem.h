#pragma once
#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QString>
#include <cstdint>

class QDBusMessage;
class QDBusPendingCall;

namespace velmora {

class StatusNotifierItemAdaptor;

// This program's tray item on a StatusNotifierItem desktop: the
// org.kde.StatusNotifierItem object at /StatusNotifierItem under the bus name
// org.kde.StatusNotifierItem-<pid>-<n>, registered with the
// StatusNotifierWatcher. Nothing here ever waits for the bus daemon or the
// watcher: every call to them is asynchronous, so a watcher that answers late
// or never holds nothing up. One shown item per bus connection (the object
// path is fixed).
class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    // An item of this process on `bus`; nothing is on the bus until Show().
    // id: the item's Id property, which hosts may keep settings under.
    StatusNotifierItem(QDBusConnection bus, QString id, QObject* parent = nullptr);
    // Takes the item off the bus.
    ~StatusNotifierItem() override;
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;

    // Exports the object, asks for the bus name, and once it is ours registers
    // the item with the watcher.
    void Show();
    // Takes the item off the bus (object unregistered, name released), so
    // watchers drop it. Show() brings it back with what it showed.
    void Hide();
    bool Shown() const { return m_shown; }
    // Registers the shown item with the watcher again (a new watcher came up,
    // a host restarted). No-op while hidden; a registration still unanswered
    // does not stop a new one.
    void Register();

    // What the host shows. Each sends its change signal only when the value
    // really changes.
    void SetIcon(const QIcon& icon);
    // The tooltip's title; the tooltip has no icon and no description.
    void SetToolTip(const QString& text);
    void SetTitle(const QString& title);
    // Text beside the icon (GNOME's AppIndicator extension) and the longest
    // text it is expected to hold, for the space the host keeps.
    void SetLabel(const QString& label, const QString& guide);
    // The object path of the exported menu (com.canonical.dbusmenu) on this
    // item's connection; empty: no menu.
    void SetMenuPath(const QString& objectPath);

    // The well-known bus name once it is ours; empty before and while hidden.
    QString ServiceName() const { return m_serviceName; }

Q_SIGNALS:
    // The host's calls, each emitted after the call has returned, in the order
    // the calls came.
    void activated(int x, int y);                           // Activate
    void secondaryActivated(int x, int y);                  // SecondaryActivate, XAyatanaSecondaryActivate (0, 0)
    void contextMenuRequested(int x, int y);                // ContextMenu
    void scrolled(int delta, Qt::Orientation orientation);  // Scroll
    // ProvideXdgActivationToken(token): a host hands the token before it calls
    // Activate or sends a menu click.
    void activationTokenProvided(const QString& token);
    // The watcher accepted a registration (its reply came without error).
    void registered();

private:
    void RequestName();
    void OnNameReply(const QDBusMessage& reply);
    // Runs onReply with the call's reply, unless the item was hidden or shown
    // again meanwhile.
    template <typename OnReply>
    void WhenAnswered(const QDBusPendingCall& call, OnReply onReply);

    QDBusConnection m_bus;
    StatusNotifierItemAdaptor* m_adaptor;  // child object
    bool m_shown = false;
    int m_instance = 0;           // <n> of the bus name; 0 until first shown
    QString m_requestedName;      // asked for, answer pending or name taken
    QString m_serviceName;        // taken
    std::uint64_t m_showing = 0;  // counts Show() and Hide(): answers to an earlier round are stale
};

}  // namespace velmora
