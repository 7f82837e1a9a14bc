#include "platform/TrayHostWatcher.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <QVariant>

namespace velmora {

namespace {
constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";

QString WatcherService() { return QString::fromLatin1(kWatcherService); }
}  // namespace

TrayHostWatcher::TrayHostWatcher(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_watcher(new QDBusServiceWatcher(WatcherService(), m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this)),
      m_xembed(this) {
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                if (!newOwner.isEmpty()) {
                    Q_EMIT statusNotifierHostAppeared();
                }
                Q_EMIT hostsChanged();
            });
    if (m_bus.isConnected()) {
        const QString path = QString::fromLatin1(kWatcherPath);
        m_bus.connect(WatcherService(), path, WatcherService(), QStringLiteral("StatusNotifierHostRegistered"), this,
                      SLOT(OnHostRegistered()));
        for (const char* signal : {"StatusNotifierHostUnregistered", "StatusNotifierItemRegistered",
                                   "StatusNotifierItemUnregistered"}) {
            m_bus.connect(WatcherService(), path, WatcherService(), QString::fromLatin1(signal), this,
                          SLOT(OnItemsChanged()));
        }
    }
    connect(&m_xembed, &XEmbedTraySelection::ownerChanged, this, &TrayHostWatcher::OnXEmbedOwner);
}

bool TrayHostWatcher::StatusNotifierHostPresent() const {
    if (!m_bus.isConnected() || m_bus.interface() == nullptr ||
        !m_bus.interface()->isServiceRegistered(WatcherService()).value()) {
        return false;
    }
    QDBusInterface watcher(WatcherService(), QString::fromLatin1(kWatcherPath), WatcherService(), m_bus);
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

bool TrayHostWatcher::OwnItemRegistered() const {
    if (!StatusNotifierHostPresent()) {
        return false;
    }
    QDBusInterface watcher(WatcherService(), QString::fromLatin1(kWatcherPath), WatcherService(), m_bus);
    const QStringList items = watcher.property("RegisteredStatusNotifierItems").toStringList();
    // Qt registers its item from a bus connection of its own: the item is ours
    // when its service belongs to this process.
    const auto self = static_cast<uint>(QCoreApplication::applicationPid());
    for (const QString& item : items) {
        // "service/path" or "service"; a bare path names no service we can check.
        const QString service = item.section(QLatin1Char('/'), 0, 0);
        if (service.isEmpty()) {
            continue;
        }
        const QDBusReply<uint> pid = m_bus.interface()->servicePid(service);
        if (pid.isValid() && pid.value() == self) {
            return true;
        }
    }
    return false;
}

void TrayHostWatcher::OnHostRegistered() {
    Q_EMIT statusNotifierHostAppeared();
    Q_EMIT hostsChanged();
}

void TrayHostWatcher::OnItemsChanged() { Q_EMIT hostsChanged(); }

void TrayHostWatcher::OnXEmbedOwner(std::uint32_t owner) {
    if (owner != 0) {
        Q_EMIT xembedManagerAppeared();
    }
    Q_EMIT hostsChanged();
}

}  // namespace velmora
