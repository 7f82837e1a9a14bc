/*
 * Sends notifications to the desktop's server over D-Bus and keeps, for each key, the last id the
 * server gave, the unanswered call and at most one waiting request. Show() sends at once or leaves
 * the request waiting; the answer handler in Send() stores the new id, then closes the
 * notification or sends what waits. Close() leaves its work to that handler while a call is
 * unanswered, since closing needs the id. CloseAllAndWait() blocks instead, so it does not depend
 * on the event loop.
 */
#include "platform/DesktopNotifier.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>

namespace velmora {

namespace {
constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kInterface = "org.freedesktop.Notifications";

// A call of the notification server's interface.
QDBusMessage ServerCall(const char* method) {
    return QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                          QString::fromLatin1(kInterface), QString::fromLatin1(method));
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
}  // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {}

void DesktopNotifier::Show(std::uintptr_t key, const DesktopNotification& notification,
                           std::function<void()> noServer) {
    Slot& slot = m_slots[key];
    // Takes back a Close() still waiting for its answer: the notification will be replaced, not
    // closed.
    slot.closeWhenAnswered = false;
    Request request{notification, std::move(noServer)};
    if (slot.inFlight) {
        // Overwrites an older waiting request, whose noServer is then never called.
        slot.waiting = std::move(request);
    } else {
        Send(key, std::move(request));
    }
}

void DesktopNotifier::Send(std::uintptr_t key, Request request) {
    Slot& slot = m_slots[key];
    const DesktopNotification& notification = request.notification;
    // The desktop files the notification under the application's desktop file.
    QVariantMap hints;
    if (const QString desktopEntry = QGuiApplication::desktopFileName(); !desktopEntry.isEmpty()) {
        hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    }
    QDBusMessage call = ServerCall("Notify");
    // The id is 0 for a key's first notification, which asks for a new one; otherwise the server
    // replaces the one with that id.
    call << QString::fromUtf8(kNotificationAppName.data(), qsizetype(kNotificationAppName.size()))
         << uint(slot.lastId) << Utf8(notification.iconName) << Utf8(notification.summary)
         << Utf8(notification.body) << QStringList() << hints << int(notification.expireTimeoutMs);
    slot.inFlight = m_bus.asyncCall(call);
    auto* watcher = new QDBusPendingCallWatcher(*slot.inFlight, this);
    // Captures the key and not the slot, because the slot may be erased before the answer arrives.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key, noServer = std::move(request.noServer)](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError() && reply.error().type() == QDBusError::ServiceUnknown && noServer) {
                    noServer();  // no server runs and the bus could start none
                }
                // Looked up after noServer() has run, so a Show() or Close() made from it is
                // already in the slot.
                const auto it = m_slots.find(key);
                if (it == m_slots.end()) {
                    if (!reply.isError()) {
                        CloseId(reply.value());  // the key was closed while we waited
                    }
                    return;
                }
                Slot& s = it->second;
                s.inFlight.reset();
                if (!reply.isError()) {
                    s.lastId = reply.value();
                }
                // After a failed call lastId still names the previous notification, so that one is
                // closed.
                if (s.closeWhenAnswered) {
                    CloseId(s.lastId);
                    m_slots.erase(it);
                    return;
                }
                if (s.waiting) {
                    Request next = std::move(*s.waiting);
                    s.waiting.reset();
                    Send(key, std::move(next));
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

void DesktopNotifier::CloseAllAndWait(std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    // An expired deadline gives 0; the floor keeps each call's timeout at 1 ms or more.
    const auto remainingMs = [&deadline] { return static_cast<int>(std::max<qint64>(1, deadline.remainingTime())); };
    for (auto& [key, slot] : m_slots) {
        // For a first Notify still unanswered this is 0. If its answer, say 7, arrives in time, 7
        // is closed; if not, the id stays 0 and no close is sent.
        std::uint32_t id = slot.lastId;
        if (slot.inFlight) {
            // The server answers its callers in order: once it has answered a
            // question asked after the Notify, the Notify's answer is in too.
            m_bus.call(ServerCall("GetServerInformation"), QDBus::Block, remainingMs());
            if (slot.inFlight->isFinished() && !slot.inFlight->isError()) {
                id = QDBusPendingReply<uint>(*slot.inFlight).value();
            }
        }
        if (id != 0 && !deadline.hasExpired()) {
            QDBusMessage close = ServerCall("CloseNotification");
            close << uint(id);
            m_bus.call(close, QDBus::Block, remainingMs());
        }
    }
    // Drops waiting requests unsent. An answer that comes in later finds no slot, and the handler
    // in Send() closes its notification.
    m_slots.clear();
}

void DesktopNotifier::CloseId(std::uint32_t id) {
    // 0 means that the server has given no id for the key yet.
    if (id == 0) {
        return;
    }
    QDBusMessage call = ServerCall("CloseNotification");
    call << uint(id);
    m_bus.call(call, QDBus::NoBlock);
}

}  // namespace velmora
