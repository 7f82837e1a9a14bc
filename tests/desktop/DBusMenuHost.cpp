/*
 * Acts as a client of a menu object on the session bus: calls go out asynchronously, and WaitFor
 * holds the caller until the reply is in or the wait ends. Layout unpacks a reply recursively into
 * a HostMenuItem tree, which FindLabel and IdsBelow walk without touching the bus again. Signals
 * take a second path, through OnSignal into one list in order of arrival, once WatchSignals has
 * subscribed. RoundTrip is the barrier that brings both paths level.
 */
#include "tests/desktop/DBusMenuHost.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <utility>

#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {

namespace {
constexpr auto kInterface = "com.canonical.dbusmenu";
// Qt keeps one connection per name in a process, so hosts alive at the same time would share it.
constexpr auto kConnectionName = "velmora-menu-host";

// One (ia{sv}av) item with its children, read field by field.
HostMenuItem ReadItem(const QDBusArgument& arg) {
    HostMenuItem item;
    arg.beginStructure();
    arg >> item.id >> item.properties;
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        // A child is a variant around another (ia{sv}av), so it is unwrapped first and the
        // recursion reads from the child's own argument, not from arg. An empty array ends the
        // recursion.
        arg >> child;
        item.children.push_back(ReadItem(child.variant().value<QDBusArgument>()));
    }
    arg.endArray();
    arg.endStructure();
    return item;
}
}  // namespace

// The root's own label is not compared. The result points into root's tree and dangles once that
// tree is changed or destroyed.
const HostMenuItem* FindLabel(const HostMenuItem& root, const QString& label) {
    for (const HostMenuItem& child : root.children) {
        if (child.Label() == label) {
            return &child;
        }
        // A child's subtree comes before its next sibling: with children A (holding B) and B, a
        // search for B finds the one inside A.
        if (const HostMenuItem* below = FindLabel(child, label)) {
            return below;
        }
    }
    return nullptr;
}

std::vector<int> IdsBelow(const HostMenuItem& root) {
    std::vector<int> ids;
    for (const HostMenuItem& child : root.children) {
        ids.push_back(child.id);
        // Parents precede their children: item 1 holding 2 and 3, followed by item 4, gives 1, 2,
        // 3, 4.
        const std::vector<int> below = IdsBelow(child);
        ids.insert(ids.end(), below.begin(), below.end());
    }
    return ids;
}

std::vector<std::pair<int, QVariantMap>> ReadItemProperties(const QVariant& list) {
    std::vector<std::pair<int, QVariantMap>> items;
    // const selects the reading overloads of beginStructure and endStructure; on a non-const
    // argument they would open it for writing.
    const QDBusArgument arg = list.value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        int id = 0;
        QVariantMap properties;
        arg.beginStructure();
        arg >> id >> properties;
        arg.endStructure();
        items.emplace_back(id, std::move(properties));
    }
    arg.endArray();
    return items;
}

DBusMenuHost::DBusMenuHost(QString service, QString path)
    : m_service(std::move(service)),
      m_path(std::move(path)),
      m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QString::fromLatin1(kConnectionName))) {}

// This gives up the name only; m_bus still refers to the connection until the member itself is
// destroyed.
DBusMenuHost::~DBusMenuHost() { QDBusConnection::disconnectFromBus(QString::fromLatin1(kConnectionName)); }

QDBusPendingCall DBusMenuHost::Send(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, m_path, QString::fromLatin1(kInterface), method);
    call.setArguments(arguments);
    return m_bus.asyncCall(call, kWaitMs);
}

QDBusMessage DBusMenuHost::Call(const QString& method, const QVariantList& arguments) {
    QDBusPendingCall pending = Send(method, arguments);
    WaitFor([&pending] { return pending.isFinished(); });
    // An unfinished call has just an invalid message to give, so callers get a Timeout error
    // instead.
    return pending.isFinished() ? pending.reply()
                                : QDBusMessage::createError(QDBusError::Timeout, QStringLiteral("no reply"));
}

std::optional<std::pair<uint, HostMenuItem>> DBusMenuHost::Layout(int parentId, int depth, const QStringList& names) {
    const QDBusMessage reply = Call(QStringLiteral("GetLayout"), {parentId, depth, names});
    // The exact signature is what makes both at() calls and ReadItem's fixed reading order valid.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("u(ia{sv}av)")) {
        return std::nullopt;
    }
    return std::make_pair(reply.arguments().at(0).toUInt(), ReadItem(reply.arguments().at(1).value<QDBusArgument>()));
}

QDBusMessage DBusMenuHost::Event(int id, const QString& eventId) {
    // QDBusVariant makes the third argument a v and 0U makes the last a u, for the signature isvu;
    // a bare 0 would go out as an i.
    return Call(QStringLiteral("Event"), {id, eventId, QVariant::fromValue(QDBusVariant(0)), 0U});
}

QVariantMap DBusMenuHost::Properties() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_service, m_path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << QString::fromLatin1(kInterface);
    QDBusPendingCall pending = m_bus.asyncCall(call, kWaitMs);
    WaitFor([&pending] { return pending.isFinished(); });
    const QDBusMessage reply = pending.reply();
    // A call still unfinished fails this test too, so an empty map can mean no answer as well as
    // no properties.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("a{sv}")) {
        return {};
    }
    return qdbus_cast<QVariantMap>(reply.arguments().at(0));
}

bool DBusMenuHost::WatchSignals() {
    bool watching = true;
    for (const char* name : {"LayoutUpdated", "ItemsPropertiesUpdated", "ItemActivationRequested"}) {
        // connect stands left of && so that it runs for the remaining signals even after one has
        // failed.
        watching = m_bus.connect(m_service, m_path, QString::fromLatin1(kInterface), QString::fromLatin1(name), this,
                                 SLOT(OnSignal(QDBusMessage))) &&
                   watching;
    }
    // The match rules reach the bus before anything sent after this answer.
    RoundTrip();
    return watching;
}

void DBusMenuHost::OnSignal(const QDBusMessage& message) {
    m_signals.push_back({message.member(), message.signature(), message.arguments()});
}

// D-Bus keeps the order of one sender's messages, so the answer to GetAll arrives behind earlier
// signals; its content is not used. processEvents then runs OnSignal calls still queued.
void DBusMenuHost::RoundTrip() {
    Properties();
    QCoreApplication::processEvents();
}

}  // namespace velmora::testdesktop
