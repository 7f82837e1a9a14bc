#include "platform/TrayHostWatcher.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

namespace {
constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";

QString WatcherService() { return QString::fromLatin1(kWatcherService); }

QDBusMessage BusDaemonCall(const char* method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), QString::fromLatin1(method));
}

// Calls `done` with the reply once it is in; nothing when `context` has gone.
template <typename Reply, typename Done>
void OnReply(const QDBusPendingCall& call, QObject* context, Done done) {
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [done = std::move(done)](QDBusPendingCallWatcher* w) mutable {
                         w->deleteLater();
                         done(QDBusPendingReply<Reply>(*w));
                     });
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

// Whether one of the services belongs to this process, as the bus tells the
// process behind each; `done` runs once every answer is in.
void AnyServiceOfThisProcess(const QDBusConnection& bus, const QStringList& services, QObject* context,
                             std::function<void(bool)> done) {
    if (services.isEmpty()) {
        done(false);
        return;
    }
    struct Count {
        qsizetype left;
        bool found = false;
        std::function<void(bool)> done;
    };
    auto count = std::make_shared<Count>(Count{services.size(), false, std::move(done)});
    const auto self = static_cast<uint>(QCoreApplication::applicationPid());
    for (const QString& service : services) {
        QDBusMessage pid = BusDaemonCall("GetConnectionUnixProcessID");
        pid << service;
        OnReply<uint>(bus.asyncCall(pid), context, [count, self](const QDBusPendingReply<uint>& reply) {
            count->found = count->found || (reply.isValid() && reply.value() == self);
            if (--count->left == 0) {
                count->done(count->found);
            }
        });
    }
}

// One question to the watcher: its properties in one GetAll, then whose the
// listed items are. Nothing when it did not answer within timeoutMs (-1: the
// bus's own time-out); an empty answer when no watcher runs.
void AskWatcherOnce(const QDBusConnection& bus, int timeoutMs, QObject* context,
                    std::function<void(std::optional<WatcherAnswer>)> done) {
    QDBusMessage getAll = QDBusMessage::createMethodCall(WatcherService(), QString::fromLatin1(kWatcherPath),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("GetAll"));
    getAll << WatcherService();
    getAll.setAutoStartService(false);
    OnReply<QVariantMap>(
        bus.asyncCall(getAll, timeoutMs), context,
        [bus, context, done = std::move(done)](const QDBusPendingReply<QVariantMap>& reply) mutable {
            if (reply.isError()) {
                const bool noWatcher =
                    reply.error().type() == QDBusError::ServiceUnknown ||
                    reply.error().name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
                done(noWatcher ? std::optional<WatcherAnswer>(WatcherAnswer{}) : std::nullopt);
                return;
            }
            const QVariantMap properties = reply.value();
            WatcherAnswer answer;
            answer.hostRegistered = properties.value(QStringLiteral("IsStatusNotifierHostRegistered")).toBool();
            QStringList services;
            const QVariant items = properties.value(QStringLiteral("RegisteredStatusNotifierItems"));
            for (const QString& item : ToStringList(items)) {
                // A bare path names no service we can check.
                if (const QString service = ItemService(item); !service.isEmpty()) {
                    services << service;
                }
            }
            // Qt registers its item from a bus connection of its own: the item
            // is ours when its service belongs to this process.
            AnyServiceOfThisProcess(bus, services, context, [answer, done = std::move(done)](bool own) mutable {
                answer.ownItemListed = own;
                done(answer);
            });
        });
}
}  // namespace

TrayHostWatcher::TrayHostWatcher(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_watcher(new QDBusServiceWatcher(WatcherService(), m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this)),
      m_xembed(this) {
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { OnWatcherOwner(newOwner); });
    connect(&m_xembed, &XEmbedTraySelection::ownerChanged, this, &TrayHostWatcher::OnXEmbedOwner);
    if (!m_bus.isConnected()) {
        m_ownerKnown = true;  // no bus, no watcher
        return;
    }
    const QString path = QString::fromLatin1(kWatcherPath);
    m_bus.connect(WatcherService(), path, WatcherService(), QStringLiteral("StatusNotifierHostRegistered"), this,
                  SLOT(OnHostRegistered()));
    for (const char* signal : {"StatusNotifierHostUnregistered", "StatusNotifierItemRegistered",
                               "StatusNotifierItemUnregistered"}) {
        m_bus.connect(WatcherService(), path, WatcherService(), QString::fromLatin1(signal), this,
                      SLOT(OnItemsChanged()));
    }
    // Who owns the watcher's name now; a change the bus announces meanwhile is newer.
    QDBusMessage owner = BusDaemonCall("GetNameOwner");
    owner << WatcherService();
    OnReply<QString>(m_bus.asyncCall(owner), this, [this](const QDBusPendingReply<QString>& reply) {
        if (!m_ownerKnown) {
            OnWatcherOwner(reply.isValid() ? reply.value() : QString());
        }
    });
}

bool TrayHostWatcher::StatusNotifierWatcherPending() const {
    return !m_ownerKnown || (!m_owner.isEmpty() && m_answeredOwner != m_owner);
}

void TrayHostWatcher::AskWatcher(std::chrono::milliseconds patience,
                                 std::function<void(std::optional<WatcherAnswer>)> answer) {
    AskWatcherOnce(m_bus, static_cast<int>(patience.count()), this,
                   [this, owner = m_owner, answer = std::move(answer)](std::optional<WatcherAnswer> said) {
                       if (said) {
                           Apply(owner, *said);
                       }
                       answer(said);
                   });
}

void TrayHostWatcher::Refresh() {
    if (!m_bus.isConnected()) {
        return;
    }
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    m_refreshing = true;
    AskWatcherOnce(m_bus, -1, this, [this, owner = m_owner](std::optional<WatcherAnswer> said) {
        m_refreshing = false;
        if (said) {
            Apply(owner, *said);
        }
        if (std::exchange(m_refreshAgain, false)) {
            Refresh();
        }
    });
}

void TrayHostWatcher::OnWatcherOwner(const QString& owner) {
    const bool wasKnown = std::exchange(m_ownerKnown, true);
    if (wasKnown && owner == m_owner) {
        return;
    }
    m_owner = owner;
    if (!owner.isEmpty()) {
        ++m_watcherStarts;
    }
    if (owner.isEmpty()) {
        m_answeredOwner.clear();
        m_answer = {};
    } else {
        Refresh();
    }
    Q_EMIT hostsChanged();
}

void TrayHostWatcher::Apply(const QString& owner, const WatcherAnswer& answer) {
    if (owner != m_owner) {
        return;  // the name changed hands meanwhile: the new owner is being asked
    }
    const bool hadHost = m_answeredOwner == owner && m_answer.hostRegistered;
    const bool changed = m_answeredOwner != owner || m_answer.hostRegistered != answer.hostRegistered ||
                         m_answer.ownItemListed != answer.ownItemListed;
    m_answeredOwner = owner;
    m_answer = answer;
    if (answer.hostRegistered && (std::exchange(m_hostAppearedPending, false) || !hadHost)) {
        Q_EMIT statusNotifierHostAppeared();
    }
    if (changed) {
        Q_EMIT hostsChanged();
    }
}

void TrayHostWatcher::OnHostRegistered() {
    m_hostAppearedPending = true;
    Refresh();
}

void TrayHostWatcher::OnItemsChanged() { Refresh(); }

void TrayHostWatcher::OnXEmbedOwner(std::uint32_t owner) {
    if (owner != 0) {
        Q_EMIT xembedManagerAppeared();
    }
    Q_EMIT hostsChanged();
}

}  // namespace velmora
