/*
 * Keeps a list of tray items that clients register over D-Bus and announces arrivals and
 * departures by signal. A registration becomes a pair of service and path and goes through
 * AddItem, at once or after the set delay; from then on the service watcher reports when the owner
 * leaves the bus, which leads to OnServiceGone. Listed makes the text for the property, the item
 * signals and the log, so that they agree. Start has to succeed before clients can find the object
 * under the watcher name.
 */
#include "tests/desktop/StatusNotifierWatcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QTextStream>
#include <QTimer>

namespace velmora::testdesktop {

namespace {
constexpr auto kWatcherName = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";
constexpr auto kDefaultItemPath = "/StatusNotifierItem";

void Log(const QString& line) {
    QTextStream out(stdout);
    out << "sni-watcher: " << line << Qt::endl;
}
}  // namespace

std::optional<StatusNotifierWatcher::Listing> StatusNotifierWatcher::ListingNamed(const QString& name) {
    if (name == QLatin1String("name/path")) {
        return Listing::NameSlashPath;
    }
    if (name == QLatin1String("name@path")) {
        return Listing::NameAtPath;
    }
    if (name == QLatin1String("name")) {
        return Listing::NameOnly;
    }
    return std::nullopt;
}

StatusNotifierWatcher::StatusNotifierWatcher(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_owners(new QDBusServiceWatcher(QString(), m_bus, QDBusServiceWatcher::WatchForUnregistration,
                                       this)) {
    connect(m_owners, &QDBusServiceWatcher::serviceUnregistered, this,
            &StatusNotifierWatcher::OnServiceGone);
}

bool StatusNotifierWatcher::Start() {
    // The object is exported before the name is taken, so a client that reacts to the name
    // appearing finds the object already there.
    if (!m_bus.registerObject(kWatcherPath, this,
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                  QDBusConnection::ExportAllProperties)) {
        return false;
    }
    return m_bus.registerService(kWatcherName);
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString& serviceOrPath) {
    // Items name themselves either by a bus name (object at the default path) or
    // by an object path on the caller's own connection.
    QString service = serviceOrPath;
    QString path = kDefaultItemPath;
    if (serviceOrPath.startsWith(QLatin1Char('/'))) {
        // A path does not tell whose it is, so the caller's bus name is used. A direct call from
        // this process has no caller, and the empty service makes the check below return.
        service = calledFromDBus() ? message().service() : QString();
        path = serviceOrPath;
    }
    const Item item{service, path};
    if (service.isEmpty() || m_items.contains(item)) {
        return;
    }
    if (m_registrationDelay.count() > 0 && calledFromDBus()) {
        // The call's message is at hand only while the call is handled, so the reply is made now
        // and copied into the lambda, which sends it after the delay.
        setDelayedReply(true);
        QTimer::singleShot(m_registrationDelay, this, [this, item, reply = message().createReply()] {
            // The item may have left meanwhile.
            if (m_bus.interface()->isServiceRegistered(item.service).value()) {
                AddItem(item);
            }
            m_bus.send(reply);
        });
        return;
    }
    AddItem(item);
}

QStringList StatusNotifierWatcher::RegisteredStatusNotifierItems() const {
    QStringList listed;
    for (const Item& item : m_items) {
        listed.append(Listed(item));
    }
    return listed;
}

QString StatusNotifierWatcher::Listed(const Item& item) const {
    switch (m_listing) {
        case Listing::NameAtPath:
            return item.service + QLatin1Char('@') + item.path;
        case Listing::NameOnly:
            return item.service;
        case Listing::NameSlashPath:
            break;
    }
    return item.service + item.path;
}

void StatusNotifierWatcher::AddItem(const Item& item) {
    // Two equal registrations can both pass the first check while their delays run, so the list is
    // looked at again here.
    if (m_items.contains(item)) {
        return;
    }
    m_items.append(item);
    m_owners->addWatchedService(item.service);
    Log(QStringLiteral("item registered %1").arg(Listed(item)));
    Q_EMIT StatusNotifierItemRegistered(Listed(item));
}

void StatusNotifierWatcher::RegisterStatusNotifierHost(const QString& service) {
    Log(QStringLiteral("host registered %1").arg(service));
    Q_EMIT StatusNotifierHostRegistered();
}

void StatusNotifierWatcher::OnServiceGone(const QString& service) {
    // One removal is enough for the service, since the loop drops its items whatever their paths.
    m_owners->removeWatchedService(service);
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (it->service == service) {
            // The text is made before the erase, which ends the life of the item it is made from.
            const QString item = Listed(*it);
            it = m_items.erase(it);
            Log(QStringLiteral("item unregistered %1").arg(item));
            Q_EMIT StatusNotifierItemUnregistered(item);
        } else {
            ++it;
        }
    }
}

}  // namespace velmora::testdesktop
