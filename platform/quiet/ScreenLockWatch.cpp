/*
 * Derives one "locked" state from several indicators, where any single one is enough. The
 * constructor follows the screen savers on the session bus at once, while the login session on the
 * system bus must first be found: by process id, then by name. FollowLoginSession() ends that
 * search and adds the session's LockedHint as a further flag. m_logind doubles as the search
 * state: it is non-null only while the session is still being looked for. Every flag reports to
 * Update(), which emits only when the combined result flips.
 */
#include "platform/quiet/ScreenLockWatch.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <algorithm>

#include "platform/quiet/BusFlag.h"

namespace velmora {

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");

// A screen saver's GetActive and ActiveChanged.
BusFlagSource ScreenSaverSource(const QString& service, const QString& path, const QString& interface) {
    // The activate field keeps its default of false, so reading the state does not start a screen
    // saver.
    BusFlagSource source;
    source.service = service;
    source.read = [=] { return QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetActive")); };
    source.answer = [](const QDBusMessage& reply) -> std::optional<bool> {
        // An error or an empty reply means "not told" and not "unlocked", so the flag stays
        // without a value.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return std::nullopt;
        }
        return BoolIn(reply.arguments().constFirst());
    };
    source.signals_ = {{path, interface, QStringLiteral("ActiveChanged")}};
    source.notice = [](const QDBusMessage& message) {
        const QVariantList args = message.arguments();
        const auto active = args.isEmpty() ? std::nullopt : BoolIn(args.constFirst());
        // A signal without a readable bool is ignored, and the last known value stands.
        return active ? FlagNotice::Of(*active) : FlagNotice::Unrelated();
    };
    return source;
}

QDBusMessage LoginManagerCall(const QString& method) {
    return QDBusMessage::createMethodCall(kLogin1, QStringLiteral("/org/freedesktop/login1"),
                                          QStringLiteral("org.freedesktop.login1.Manager"), method);
}

// Calls `done` with the session path in the reply, or an empty one.
void OnSessionPath(const QDBusPendingCall& call, QObject* context, std::function<void(QString)> done) {
    // The context is both parent and receiver, so once it is destroyed `done` is not called any
    // more. The callers rely on this when they capture `this`.
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [done = std::move(done)](QDBusPendingCallWatcher* w) {
                         // Runs within the watcher's own signal, hence the deferred deletion.
                         w->deleteLater();
                         const QDBusPendingReply<QDBusObjectPath> reply = *w;
                         done(reply.isValid() ? reply.value().path() : QString());
                     });
}

}  // namespace

ScreenLockWatch::ScreenLockWatch(QDBusConnection session, QDBusConnection system, QObject* parent)
    : QObject(parent), m_system(std::move(system)) {
    // Only the system bus is kept as a member, since its look-ups go on after construction; the
    // session bus is needed just here.
    const QString freedesktop = QStringLiteral("org.freedesktop.ScreenSaver");
    Add(new BusFlag(session, ScreenSaverSource(freedesktop, QStringLiteral("/org/freedesktop/ScreenSaver"), freedesktop),
                    this));
    // The same service on a second object path. A path that gives no usable answer leaves its flag
    // empty, which does not affect the result.
    Add(new BusFlag(session, ScreenSaverSource(freedesktop, QStringLiteral("/ScreenSaver"), freedesktop), this));
    const QString gnome = QStringLiteral("org.gnome.ScreenSaver");
    Add(new BusFlag(session, ScreenSaverSource(gnome, QStringLiteral("/org/gnome/ScreenSaver"), gnome), this));

    if (m_system.isConnected()) {
        // Until the session is found, logind's arrival is a reason to look again.
        m_logind = new QDBusServiceWatcher(kLogin1, m_system, QDBusServiceWatcher::WatchForRegistration, this);
        // Connected before the first look-up, so that a logind appearing later starts another one.
        connect(m_logind, &QDBusServiceWatcher::serviceRegistered, this, &ScreenLockWatch::FindLoginSession);
        FindLoginSession();
    }
}

void ScreenLockWatch::Add(BusFlag* flag) {
    // The flags are children of this object; the list only points to them and is never shortened.
    m_flags.push_back(flag);
    connect(flag, &BusFlag::valueChanged, this, &ScreenLockWatch::Update);
}

// The session of this process; a process outside any session's processes
// (started by the user's service manager, say) asks for the session it was
// told (XDG_SESSION_ID) or logind's pick for the user ("auto").
void ScreenLockWatch::FindLoginSession() {
    QDBusMessage byPid = LoginManagerCall(QStringLiteral("GetSessionByPID"));
    // The D-Bus method takes an unsigned 32-bit number, while Qt returns the process id as a
    // 64-bit one, which would be sent with the wrong type.
    byPid << static_cast<uint>(QCoreApplication::applicationPid());
    OnSessionPath(m_system.asyncCall(byPid), this, [this](const QString& path) {
        if (path.isEmpty()) {
            FindLoginSessionByName();
        } else {
            FollowLoginSession(path);
        }
    });
}

void ScreenLockWatch::FindLoginSessionByName() {
    QString id = qEnvironmentVariable("XDG_SESSION_ID");
    if (id.isEmpty()) {
        id = QStringLiteral("auto");
    }
    QDBusMessage byName = LoginManagerCall(QStringLiteral("GetSession"));
    byName << id;
    OnSessionPath(m_system.asyncCall(byName), this, [this](const QString& path) {
        // If this look-up fails too, m_logind stays in place, and the next time logind registers
        // the search starts over from the process id.
        if (!path.isEmpty()) {
            FollowLoginSession(path);
        }
    });
}

void ScreenLockWatch::FollowLoginSession(const QString& path) {
    // Two searches can overlap when logind registers while a look-up is still under way. The first
    // to find a path wins, so LockedHint is not added twice.
    if (m_logind == nullptr) {
        return;  // found already (two look-ups crossed)
    }
    // Can be deleted directly: this method is reached from a finished look-up and not from a
    // signal of m_logind. From here on the BusFlag itself reads again when logind gets a new
    // owner.
    delete m_logind;
    m_logind = nullptr;
    Add(new BusFlag(m_system,
                    PropertySource(kLogin1, path, QStringLiteral("org.freedesktop.login1.Session"),
                                   QStringLiteral("LockedHint")),
                    this));
}

void ScreenLockWatch::Update() {
    // A flag without a value counts as unlocked. With no value from freedesktop, false from GNOME
    // and true from LockedHint, the result is locked; if GNOME then turns true as well, nothing is
    // emitted.
    const bool locked =
        std::any_of(m_flags.cbegin(), m_flags.cend(), [](const BusFlag* f) { return f->Value().value_or(false); });
    if (locked != m_locked) {
        m_locked = locked;
        emit changed(locked);
    }
}

}  // namespace velmora
