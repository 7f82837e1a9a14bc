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

StatusNotifierWatcher::StatusNotifierWatcher(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_owners(new QDBusServiceWatcher(QString(), m_bus, QDBusServiceWatcher::WatchForUnregistration,
                                       this)) {
    connect(m_owners, &QDBusServiceWatcher::serviceUnregistered, this,
            &StatusNotifierWatcher::OnServiceGone);
}

bool StatusNotifierWatcher::Start() {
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
        service = calledFromDBus() ? message().service() : QString();
        path = serviceOrPath;
    }
    const QString item = service + path;
    if (service.isEmpty() || m_items.contains(item)) {
        return;
    }
    if (m_registrationDelay.count() > 0 && calledFromDBus()) {
        setDelayedReply(true);
        QTimer::singleShot(m_registrationDelay, this, [this, service, item, reply = message().createReply()] {
            // The item may have left meanwhile.
            if (m_bus.interface()->isServiceRegistered(service).value()) {
                AddItem(service, item);
            }
            m_bus.send(reply);
        });
        return;
    }
    AddItem(service, item);
}

void StatusNotifierWatcher::AddItem(const QString& service, const QString& item) {
    if (m_items.contains(item)) {
        return;
    }
    m_items.append(item);
    m_owners->addWatchedService(service);
    Log(QStringLiteral("item registered %1").arg(item));
    Q_EMIT StatusNotifierItemRegistered(item);
}

void StatusNotifierWatcher::RegisterStatusNotifierHost(const QString& service) {
    Log(QStringLiteral("host registered %1").arg(service));
    Q_EMIT StatusNotifierHostRegistered();
}

void StatusNotifierWatcher::OnServiceGone(const QString& service) {
    m_owners->removeWatchedService(service);
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (it->startsWith(service + QLatin1Char('/'))) {
            const QString item = *it;
            it = m_items.erase(it);
            Log(QStringLiteral("item unregistered %1").arg(item));
            Q_EMIT StatusNotifierItemUnregistered(item);
        } else {
            ++it;
        }
    }
}

}  // namespace velmora::testdesktop
