/*
 * Tracks whether GNOME's session manager reports something that inhibits idle. News about the
 * name's owner goes to OnOwner() and inhibitor signals to OnInhibitorsChanged(); both lead to
 * Ask(), whose reply sets the active and watching states. An empty m_owner blocks all questions.
 * m_asking and m_askAgain keep at most one question under way, however many signals arrive.
 */
#include "platform/quiet/IdleInhibitorSource.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <utility>

namespace velmora {

namespace {
constexpr auto kService = "org.gnome.SessionManager";
constexpr auto kPath = "/org/gnome/SessionManager";
// GsmInhibitorFlag: the session is kept from being marked idle.
constexpr uint kInhibitIdle = 8;

QString Service() { return QString::fromLatin1(kService); }
}  // namespace

IdleInhibitorSource::IdleInhibitorSource(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_watcher(new QDBusServiceWatcher(Service(), m_bus, QDBusServiceWatcher::WatchForOwnerChange, this)) {
    if (!m_bus.isConnected()) {
        return;
    }
    // Connected before the owner is asked for below, so no change can fall between the answer and
    // the start of listening.
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { OnOwner(owner); });
    for (const char* signal : {"InhibitorAdded", "InhibitorRemoved"}) {
        // QDBusConnection takes the slot by its string name, so OnInhibitorsChanged() has to
        // remain a declared slot. It takes no arguments because the signal's content is not used:
        // the total is asked for anew.
        m_bus.connect(Service(), QString::fromLatin1(kPath), Service(), QString::fromLatin1(signal), this,
                      SLOT(OnInhibitorsChanged()));
    }
    // Who runs it now; a change the bus announces meanwhile is newer.
    auto* call = new QDBusPendingCallWatcher(
        m_bus.asyncCall(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("GetNameOwner"))
                        << Service()),
        this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QString> reply(*w);
        // If the watcher has already reported owner ":1.45" and this reply says ":1.20", the reply
        // is older and is dropped. An error, such as for a name without owner, counts as an empty
        // owner.
        if (!m_ownerKnown) {
            OnOwner(reply.isValid() ? reply.value() : QString());
        }
    });
}

void IdleInhibitorSource::OnOwner(const QString& owner) {
    m_ownerKnown = true;
    m_owner = owner;
    if (owner.isEmpty()) {
        // What it said last no longer holds, then it tells nothing.
        Set(false);
        SetWatching(false);
        return;
    }
    // When one owner directly replaces another, the last state stands until the new one answers.
    Ask();
}

void IdleInhibitorSource::OnInhibitorsChanged() { Ask(); }

void IdleInhibitorSource::Ask() {
    if (m_owner.isEmpty()) {
        return;
    }
    // The answer under way may have been worked out before this change, so one more question must
    // follow it. Three signals during one call still lead to a single further call.
    if (m_asking) {
        m_askAgain = true;
        return;
    }
    m_asking = true;
    QDBusMessage ask = QDBusMessage::createMethodCall(Service(), QString::fromLatin1(kPath), Service(),
                                                      QStringLiteral("IsInhibited"));
    ask << kInhibitIdle;
    // Asking must not make the bus start a session manager where none runs.
    ask.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    // The owner is copied at the time of asking, to be compared with the one at the time of the
    // answer.
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, owner = m_owner](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_asking = false;
        const QDBusPendingReply<bool> reply(*w);
        // An answer of a session manager that has since gone says nothing.
        if (reply.isValid() && owner == m_owner) {
            Set(reply.value());
            SetWatching(true);
        }
        // The flag is cleared before asking again, and m_asking was cleared above; were it still
        // set, Ask() would only note the wish and send nothing.
        if (std::exchange(m_askAgain, false)) {
            Ask();
        }
    });
}

void IdleInhibitorSource::Set(bool active) {
    if (active != m_active) {
        m_active = active;
        Q_EMIT changed(active);
    }
}

void IdleInhibitorSource::SetWatching(bool watching) {
    if (watching != m_watching) {
        m_watching = watching;
        Q_EMIT watchingChanged(watching);
    }
}

}  // namespace velmora
