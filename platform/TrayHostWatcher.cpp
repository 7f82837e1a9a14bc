#include "platform/TrayHostWatcher.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace velmora {

namespace {
constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";

QString WatcherService() { return QString::fromLatin1(kWatcherService); }

// A property of the watcher, read with one Properties.Get call: no
// introspection round trip, and nothing cached for the rest of the process.
// Invalid when the watcher does not answer.
QVariant WatcherProperty(const QDBusConnection& bus, const char* name) {
    QDBusMessage get = QDBusMessage::createMethodCall(WatcherService(), QString::fromLatin1(kWatcherPath),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << WatcherService() << QString::fromLatin1(name);
    get.setAutoStartService(false);
    const QDBusMessage reply = bus.call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QStringList ToStringList(const QVariant& value) {
    if (value.canConvert<QDBusArgument>()) {
        return qdbus_cast<QStringList>(value.value<QDBusArgument>());
    }
    return value.toStringList();
}

// The bus name in an entry of the watcher's RegisteredStatusNotifierItems.
QString ItemService(const QString& item) {
    // Watchers list an item as "name/path" (Xfce, Plasma, swaybar), as
    // "name@/path" (GNOME's AppIndicator extension) or as its bus name alone (as
    // the protocol's documentation has it). A bus name holds neither '/' nor '@'.
    const auto end = std::find_if(item.cbegin(), item.cend(),
                                  [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('@'); });
    return item.left(end - item.cbegin());
}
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
    // Without a watcher the call comes back as an error from the bus itself.
    if (!m_bus.isConnected() || m_bus.interface() == nullptr) {
        return false;
    }
    return WatcherProperty(m_bus, "IsStatusNotifierHostRegistered").toBool();
}

bool TrayHostWatcher::OwnItemRegistered() const {
    if (!StatusNotifierHostPresent()) {
        return false;
    }
    const QStringList items = ToStringList(WatcherProperty(m_bus, "RegisteredStatusNotifierItems"));
    // Qt registers its item from a bus connection of its own: the item is ours
    // when its service belongs to this process.
    const auto self = static_cast<uint>(QCoreApplication::applicationPid());
    for (const QString& item : items) {
        // A bare path names no service we can check.
        const QString service = ItemService(item);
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
