#pragma once
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <optional>

class QDBusServiceWatcher;

namespace velmora::testdesktop {

// A minimal tray host for the headless desktop: it owns the watcher name
// org.kde.StatusNotifierWatcher, says that a host is registered (it stands for
// the host itself), keeps the list of registered items and drops an item when
// its owner leaves the bus. Its properties are exported, so that clients which
// look them up through introspection (as Qt does) find them. Like a host of a
// real desktop that answers in its own time, it can be made to take a while
// over each registration (SetRegistrationDelay). It lists its items in the form
// of one of the real watchers (SetListing).
class StatusNotifierWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)

public:
    // How RegisteredStatusNotifierItems and the item signals name an item.
    enum class Listing {
        NameSlashPath,  // ":1.21/StatusNotifierItem" (Xfce, Plasma, swaybar)
        NameAtPath,     // ":1.21@/StatusNotifierItem" (GNOME's AppIndicator extension)
        NameOnly,       // ":1.21" (the protocol's documentation)
    };
    // The listing named on the command line: "name/path", "name@path", "name".
    static std::optional<Listing> ListingNamed(const QString& name);

    explicit StatusNotifierWatcher(QDBusConnection bus, QObject* parent = nullptr);

    // Registers the object and takes the watcher name; false when either fails.
    bool Start();
    // From now on an item's registration (the reply, the list and the signal)
    // completes this long after the call.
    void SetRegistrationDelay(std::chrono::milliseconds delay) { m_registrationDelay = delay; }
    void SetListing(Listing listing) { m_listing = listing; }

    QStringList RegisteredStatusNotifierItems() const;
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& serviceOrPath);
    void RegisterStatusNotifierHost(const QString& service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    struct Item {
        QString service;
        QString path;
        bool operator==(const Item&) const = default;
    };
    void OnServiceGone(const QString& service);
    void AddItem(const Item& item);
    QString Listed(const Item& item) const;

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_owners;  // child object
    QList<Item> m_items;            // in registration order
    std::chrono::milliseconds m_registrationDelay{0};
    Listing m_listing = Listing::NameSlashPath;
};

}  // namespace velmora::testdesktop
