/*
 * Plays a desktop service from inside the test process by answering raw D-Bus calls as a virtual
 * object, so one class can take on any path, interface and property named in its Shape. Start
 * opens a connection, registers the object and then claims the name; handleMessage answers queries
 * from m_state, and Set changes m_state before it broadcasts. The connection is looked up by
 * m_connectionName, which is empty while stopped.
 */
#include "tests/desktop/FlagServiceStandIn.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantMap>
#include <atomic>

namespace velmora::testdesktop {

namespace {
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kLoginManagerPath = QStringLiteral("/org/freedesktop/login1");
}  // namespace

bool FlagServiceStandIn::Start(bool state) {
    Stop();
    static std::atomic<int> count{0};
    m_connectionName = QStringLiteral("stand-in-%1").arg(++count);
    m_state = state;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    if (!bus.isConnected()) {
        return false;
    }
    // With sessionManager the one registration must cover the manager and the session, so
    // m_shape.path has to lie below the login1 path to be reached.
    const QString root = m_shape.sessionManager ? kLoginManagerPath : m_shape.path;
    if (!bus.registerVirtualObject(root, this, QDBusConnection::SubPath)) {
        return false;
    }
    // The object is registered before the name is claimed, so a client that reacts to the name
    // finds it answering. DontQueueService makes a taken name fail at once. After a failure
    // m_connectionName stays set, and the next Stop cleans up.
    return bus.interface()->registerService(m_shape.service, QDBusConnectionInterface::DontQueueService,
                                            QDBusConnectionInterface::DontAllowReplacement) ==
           QDBusConnectionInterface::ServiceRegistered;
}

void FlagServiceStandIn::Set(bool state) {
    m_state = state;
    // This finds the connection Start opened; while stopped there is none, and the signal goes
    // nowhere.
    QDBusConnection bus(m_connectionName);
    if (m_shape.kind == Kind::ScreenSaver) {
        QDBusMessage signal = QDBusMessage::createSignal(m_shape.path, m_shape.interface, QStringLiteral("ActiveChanged"));
        signal << state;
        bus.send(signal);
    } else {
        QDBusMessage signal = QDBusMessage::createSignal(m_shape.path, kProperties, QStringLiteral("PropertiesChanged"));
        // The new value travels in the changed map, so the list of invalidated properties stays
        // empty.
        signal << m_shape.interface << QVariantMap{{m_shape.property, state}} << QStringList{};
        bus.send(signal);
    }
}

void FlagServiceStandIn::Stop() {
    if (m_connectionName.isEmpty()) {
        return;
    }
    QDBusConnection(m_connectionName).unregisterObject(m_shape.sessionManager ? kLoginManagerPath : m_shape.path);
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_connectionName.clear();
}

QString FlagServiceStandIn::introspect(const QString&) const { return {}; }

// Returning false tells Qt that the call was not handled here; true means a reply, possibly an
// error, has been sent.
bool FlagServiceStandIn::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) {
        return false;
    }
    const QVariantList args = message.arguments();
    if (m_shape.sessionManager && message.path() == kLoginManagerPath) {
        if (message.member() == QLatin1String("GetSessionByPID") || message.member() == QLatin1String("GetSession")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(m_shape.path))));
            return true;
        }
        return false;
    }
    if (message.path() != m_shape.path) {
        return false;
    }
    if (m_shape.kind == Kind::ScreenSaver && message.interface() == m_shape.interface &&
        message.member() == QLatin1String("GetActive")) {
        connection.send(message.createReply(m_state));
        return true;
    }
    if (m_shape.kind == Kind::Properties && message.interface() == kProperties &&
        message.member() == QLatin1String("Get") && args.size() == 2) {
        if (args.at(0).toString() == m_shape.interface && args.at(1).toString() == m_shape.property) {
            // Get returns a variant, so the bool is wrapped; GetActive above replies with a plain
            // bool.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(m_state))));
        } else {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
                                                     QStringLiteral("no such property")));
        }
        return true;
    }
    return false;
}

}  // namespace velmora::testdesktop
