/*
 * Puts a tray item on the session of its bus connection in three steps: export the object, obtain
 * a bus name, then announce that name to the watcher. Show() starts the chain and each later step
 * runs from the reply to the one before, so nothing blocks. Hide() undoes it and starts a new
 * round, which makes replies still under way count for nothing. What the host displays lives in
 * the adaptor, so it can be set at any time and survives hiding.
 */
#include "platform/sni/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <atomic>
#include <utility>

#include "platform/sni/SniPixmaps.h"
#include "platform/sni/StatusNotifierItemAdaptor.h"

namespace velmora {

namespace {
constexpr auto kItemPath = "/StatusNotifierItem";
constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";
constexpr auto kWatcherInterface = "org.kde.StatusNotifierWatcher";
constexpr auto kNoMenuPath = "/NO_DBUSMENU";

// The bus daemon's own interface, for the name.
constexpr auto kBusService = "org.freedesktop.DBus";
constexpr auto kBusPath = "/org/freedesktop/DBus";
constexpr auto kBusInterface = "org.freedesktop.DBus";
constexpr uint kDoNotQueue = 4;  // RequestName: fail rather than wait in line
constexpr uint kPrimaryOwner = 1;
constexpr uint kAlreadyOwner = 4;
constexpr uint kExists = 3;

// <n> of the items' bus names in this process.
std::atomic<int> s_lastInstance{0};

QDBusMessage BusCall(const char* method, const QString& name) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kBusService, kBusPath, kBusInterface, QString::fromLatin1(method));
    call << name;
    return call;
}
}  // namespace

// The adaptor is a child of this object, which is how ExportAdaptors finds it in Show().
StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QString id, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_adaptor(new StatusNotifierItemAdaptor(this, std::move(id))) {}

StatusNotifierItem::~StatusNotifierItem() { Hide(); }

template <typename OnReply>
void StatusNotifierItem::WhenAnswered(const QDBusPendingCall& call, OnReply onReply) {
    // As a child of the item, the watcher goes away with it, so no reply can reach a destroyed
    // item.
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, round = m_showing, onReply = std::move(onReply)](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                if (round == m_showing) {
                    onReply(done->reply());
                }
            });
}

void StatusNotifierItem::Show() {
    if (m_shown) {
        return;
    }
    // On failure m_shown stays false, so a later Show() tries again.
    if (!m_bus.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors)) {
        qWarning("StatusNotifierItem: %s is taken on this bus connection", kItemPath);
        return;
    }
    m_shown = true;
    // This must come before RequestName(), which ties its reply to the current round.
    ++m_showing;
    // The number is kept through Hide(), so the item asks for the same name when it is shown
    // again.
    if (m_instance == 0) {
        m_instance = ++s_lastInstance;
    }
    RequestName();
}

void StatusNotifierItem::RequestName() {
    m_requestedName =
        QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(m_instance);
    QDBusMessage call = BusCall("RequestName", m_requestedName);
    call << kDoNotQueue;
    WhenAnswered(m_bus.asyncCall(call), [this](const QDBusMessage& reply) { OnNameReply(reply); });
}

void StatusNotifierItem::OnNameReply(const QDBusMessage& reply) {
    // After a failure the item stays shown but has no name, so Register() does nothing until
    // Hide() and Show() ask anew.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qWarning("StatusNotifierItem: cannot take the name %s: %s", qPrintable(m_requestedName),
                 qPrintable(reply.errorMessage()));
        return;
    }
    const uint answer = reply.arguments().constFirst().toUInt();
    if (answer == kExists) {
        // Another item of this process (Qt's own tray icon, say) has it.
        m_instance = ++s_lastInstance;
        // The retry belongs to the same round, so a Hide() in the meantime cancels it as well.
        RequestName();
        return;
    }
    if (answer != kPrimaryOwner && answer != kAlreadyOwner) {
        return;
    }
    m_serviceName = m_requestedName;
    Register();
}

void StatusNotifierItem::Hide() {
    if (!m_shown) {
        return;
    }
    m_shown = false;
    // Any reply still pending now belongs to an old round and cannot set m_serviceName on a hidden
    // item.
    ++m_showing;
    m_bus.unregisterObject(kItemPath);
    // The daemon handles our messages in order: this also undoes a request
    // still unanswered.
    m_bus.send(BusCall("ReleaseName", m_requestedName));
    // Cleared only after the release message above has been built from it.
    m_requestedName.clear();
    m_serviceName.clear();
}

void StatusNotifierItem::Register() {
    if (!m_shown || m_serviceName.isEmpty()) {
        return;  // once the name is ours, the item registers itself
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherInterface,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    // Without a watcher the call fails at once; Register() is called again when one comes.
    WhenAnswered(m_bus.asyncCall(call), [this](const QDBusMessage& reply) {
        // An error reply is ignored and the item stays as it is, ready for another Register().
        if (reply.type() == QDBusMessage::ReplyMessage) {
            Q_EMIT registered();
        }
    });
}

// The adaptor compares the rendered pictures, so a different QIcon that gives the same ones sends
// no signal.
void StatusNotifierItem::SetIcon(const QIcon& icon) { m_adaptor->SetIcon(SniPixmapsOf(icon)); }

void StatusNotifierItem::SetToolTip(const QString& text) {
    SniToolTip tip;
    tip.title = text;
    m_adaptor->SetToolTip(tip);
}

void StatusNotifierItem::SetTitle(const QString& title) { m_adaptor->SetTitle(title); }

void StatusNotifierItem::SetLabel(const QString& label, const QString& guide) { m_adaptor->SetLabel(label, guide); }

void StatusNotifierItem::SetMenuPath(const QString& objectPath) {
    // An empty string is not a valid D-Bus object path, so "no menu" needs a path of its own, the
    // one the adaptor starts with.
    m_adaptor->SetMenu(QDBusObjectPath(objectPath.isEmpty() ? QString::fromLatin1(kNoMenuPath) : objectPath));
}

}  // namespace velmora
