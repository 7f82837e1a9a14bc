#pragma once
#include <QDBusConnection>
#include <QObject>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/DesktopNotification.h"

namespace velmora {

// Sends balloons as freedesktop desktop notifications over the session bus,
// with the application name and, once the application has one, its desktop
// file name (the desktop-entry hint).
// Each sender (a key, e.g. one tray icon) has at most one notification on the
// screen: a new one replaces the previous one (replaces_id). Calls never block:
// the server's answer is awaited in the event loop, and a request made while
// the previous one is still unanswered is sent once that answer is in (only
// the newest waiting request is kept).
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);

    // A notification server runs on the bus or the bus can start one.
    bool ServerAvailable() const;
    // Queues the notification for sending; false when no server is available.
    bool Show(std::uintptr_t key, const DesktopNotification& notification);
    // Closes the key's notification if one is shown, and forgets the key.
    void Close(std::uintptr_t key);

private:
    struct Slot {
        std::uint32_t lastId = 0;
        bool inFlight = false;
        std::optional<DesktopNotification> waiting;
        bool closeWhenAnswered = false;
    };
    void Send(std::uintptr_t key, const DesktopNotification& notification);
    void CloseId(std::uint32_t id);

    QDBusConnection m_bus;
    std::map<std::uintptr_t, Slot> m_slots;
};

}  // namespace velmora
