#include "platform/TrayHostWatcher.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QVariant>

#include "platform/XEmbedTraySelection.h"

namespace velmora {

namespace {
constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";
constexpr int kXEmbedPollMs = 1000;
}  // namespace

TrayHostWatcher::TrayHostWatcher(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_watcher(new QDBusServiceWatcher(QString::fromLatin1(kWatcherService), m_bus,
                                        QDBusServiceWatcher::WatchForRegistration, this)) {
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
            [this] { Q_EMIT statusNotifierHostAppeared(); });
    if (m_bus.isConnected()) {
        m_bus.connect(QString::fromLatin1(kWatcherService), QString::fromLatin1(kWatcherPath),
                      QString::fromLatin1(kWatcherService), QStringLiteral("StatusNotifierHostRegistered"), this,
                      SLOT(OnHostRegistered()));
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_xembedOwner = XEmbedTrayManagerWindow();
        m_xembedPoll.setInterval(kXEmbedPollMs);
        connect(&m_xembedPoll, &QTimer::timeout, this, &TrayHostWatcher::PollXEmbed);
        m_xembedPoll.start();
    }
}

bool TrayHostWatcher::StatusNotifierHostPresent() const {
    if (!m_bus.isConnected() || m_bus.interface() == nullptr ||
        !m_bus.interface()->isServiceRegistered(QString::fromLatin1(kWatcherService)).value()) {
        return false;
    }
    QDBusInterface watcher(QString::fromLatin1(kWatcherService), QString::fromLatin1(kWatcherPath),
                           QString::fromLatin1(kWatcherService), m_bus);
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

bool TrayHostWatcher::XEmbedManagerPresent() const { return XEmbedTrayManagerWindow() != 0; }

void TrayHostWatcher::OnHostRegistered() { Q_EMIT statusNotifierHostAppeared(); }

void TrayHostWatcher::PollXEmbed() {
    const std::uint32_t owner = XEmbedTrayManagerWindow();
    if (owner == m_xembedOwner) {
        return;
    }
    m_xembedOwner = owner;
    if (owner != 0) {
        Q_EMIT xembedManagerAppeared();
    }
}

}  // namespace velmora
