#pragma once
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/DesktopNotification.h"

namespace velmora {

// Sends balloons as freedesktop desktop notifications over the session bus,
// with the application name and, once the application has one, its desktop
// file name (the desktop-entry hint).
// Each sender (a key, e.g. one tray icon) has at most one notification on the
// screen: a new one replaces the previous one (replaces_id). Calls never block
// and nothing is asked beforehand: whichever server runs (or the bus starts)
// when a notification is sent gets it, a server that hangs gets it when it
// comes back, and the server's answer is awaited in the event loop. A request
// made while the previous one is still unanswered is sent once that answer is
// in (only the newest waiting request is kept).
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);

    // Notifications can be sent: the session bus is there (a server may start later).
    bool BusConnected() const { return m_bus.isConnected(); }
    // Queues the notification for sending. When the bus says that no server runs
    // and none can be started, noServer runs (a later turn of the event loop).
    void Show(std::uintptr_t key, const DesktopNotification& notification, std::function<void()> noServer = {});
    // Closes the key's notification if one is shown, and forgets the key.
    void Close(std::uintptr_t key);
    // Closes every notification shown or under way and waits, at most patience,
    // until the server has taken each close: for the end of the program.
    void CloseAllAndWait(std::chrono::milliseconds patience);

private:
    struct Request {
        DesktopNotification notification;
        std::function<void()> noServer;
    };
    struct Slot {
        std::uint32_t lastId = 0;
        std::optional<QDBusPendingCall> inFlight;  // the Notify call awaiting its answer
        std::optional<Request> waiting;
        bool closeWhenAnswered = false;
    };
    void Send(std::uintptr_t key, Request request);
    void CloseId(std::uint32_t id);

    QDBusConnection m_bus;
    std::map<std::uintptr_t, Slot> m_slots;
};

}  // namespace velmora
