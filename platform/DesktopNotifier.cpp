#include "platform/DesktopNotifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace velmora {

namespace {
constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kInterface = "org.freedesktop.Notifications";

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
}  // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {}

bool DesktopNotifier::ServerAvailable() const {
    if (!m_bus.isConnected()) {
        return false;
    }
    QDBusConnectionInterface* bus = m_bus.interface();
    if (bus == nullptr) {
        return false;
    }
    if (bus->isServiceRegistered(QString::fromLatin1(kService)).value()) {
        return true;
    }
    const QDBusReply<QStringList> activatable = bus->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(QString::fromLatin1(kService));
}

bool DesktopNotifier::Show(std::uintptr_t key, const DesktopNotification& notification) {
    if (!ServerAvailable()) {
        return false;
    }
    Slot& slot = m_slots[key];
    slot.closeWhenAnswered = false;
    if (slot.inFlight) {
        slot.waiting = notification;
    } else {
        Send(key, notification);
    }
    return true;
}

void DesktopNotifier::Send(std::uintptr_t key, const DesktopNotification& notification) {
    Slot& slot = m_slots[key];
    // The desktop files the notification under the application's desktop file.
    QVariantMap hints;
    if (const QString desktopEntry = QGuiApplication::desktopFileName(); !desktopEntry.isEmpty()) {
        hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("Notify"));
    call << QString::fromUtf8(kNotificationAppName.data(), qsizetype(kNotificationAppName.size()))
         << uint(slot.lastId) << Utf8(notification.iconName) << Utf8(notification.summary)
         << Utf8(notification.body) << QStringList() << hints << int(notification.expireTimeoutMs);
    slot.inFlight = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        const auto it = m_slots.find(key);
        if (it == m_slots.end()) {
            if (!reply.isError()) {
                CloseId(reply.value());  // the key was closed while we waited
            }
            return;
        }
        Slot& s = it->second;
        s.inFlight = false;
        if (!reply.isError()) {
            s.lastId = reply.value();
        }
        if (s.closeWhenAnswered) {
            CloseId(s.lastId);
            m_slots.erase(it);
            return;
        }
        if (s.waiting) {
            const DesktopNotification next = *s.waiting;
            s.waiting.reset();
            Send(key, next);
        }
    });
}

void DesktopNotifier::Close(std::uintptr_t key) {
    const auto it = m_slots.find(key);
    if (it == m_slots.end()) {
        return;
    }
    if (it->second.inFlight) {
        it->second.waiting.reset();
        it->second.closeWhenAnswered = true;
        return;
    }
    CloseId(it->second.lastId);
    m_slots.erase(it);
}

void DesktopNotifier::CloseId(std::uint32_t id) {
    if (id == 0) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface),
                                                       QStringLiteral("CloseNotification"));
    call << uint(id);
    m_bus.call(call, QDBus::NoBlock);
}

}  // namespace velmora
