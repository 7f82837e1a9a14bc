/*
 * Combines the do-not-disturb indicators of several desktops into one yes/no state. The
 * constructor starts three BusFlags and a watch on GNOME Shell's bus name; the GNOME settings
 * object exists only while that name is known to have an owner. Changes from these lead to
 * Update(), which recomputes the whole result and emits only what differs from the stored one. Bus
 * answers arrive later through the event loop, so the state is built up step by step after
 * construction.
 */
#include "platform/quiet/DoNotDisturbWatch.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <utility>

#include "platform/quiet/BusFlag.h"
#include "platform/quiet/GnomeBannerSetting.h"

namespace velmora {

namespace {

const QString kGnomeShell = QStringLiteral("org.gnome.Shell");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// xfconf's xfce4-notifyd /do-not-disturb: GetProperty, and PropertyChanged /
// PropertyRemoved. A property never set is off.
BusFlagSource XfconfSource() {
    const QString service = QStringLiteral("org.xfce.Xfconf");
    const QString path = QStringLiteral("/org/xfce/Xfconf");
    const QString channel = QStringLiteral("xfce4-notifyd");
    const QString property = QStringLiteral("/do-not-disturb");
    BusFlagSource source;
    source.service = service;
    // Not started for us: an Xfce session runs xfconfd, and another desktop
    // that merely has xfconf installed is left without it.
    source.activate = false;
    // Captured by value, because the source keeps this function after the local strings are gone.
    // The service name appears twice as it is also the interface name.
    source.read = [=] {
        QDBusMessage get = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetProperty"));
        get << channel << property;
        return get;
    };
    source.answer = [](const QDBusMessage& reply) -> std::optional<bool> {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // This error shows that xfconf runs and the property was merely never set, which is a
            // real "off". Other errors give no value, so "xfce" is then missing from Sources().
            if (reply.errorName() == QLatin1String("org.xfce.Xfconf.Error.PropertyNotFound")) {
                return false;
            }
            return std::nullopt;
        }
        return reply.arguments().isEmpty() ? std::nullopt : BoolIn(reply.arguments().constFirst());
    };
    source.signals_ = {{path, service, QStringLiteral("PropertyChanged")},
                       {path, service, QStringLiteral("PropertyRemoved")}};
    source.notice = [=](const QDBusMessage& message) {
        const QVariantList args = message.arguments();
        // The signals name the channel and property they concern, and a change to some other
        // setting must not touch this flag. Two arguments are enough here, since a removal needs
        // no value; the third is checked for further down.
        if (args.size() < 2 || args.at(0).toString() != channel || args.at(1).toString() != property) {
            return FlagNotice::Unrelated();
        }
        if (message.member() == QLatin1String("PropertyRemoved")) {
            return FlagNotice::Of(false);
        }
        const auto value = args.size() < 3 ? std::nullopt : BoolIn(args.at(2));
        // A change without a readable bool still means the old value may be outdated, so the
        // property is read again instead of guessing.
        return value ? FlagNotice::Of(*value) : FlagNotice::AskAgain();
    };
    return source;
}

}  // namespace

DoNotDisturbWatch::DoNotDisturbWatch(QDBusConnection session, QObject* parent) : QObject(parent) {
    // GNOME's setting counts only while GNOME Shell is on the bus. Watch the
    // name before asking whether it has an owner: the bus then tells any
    // later change after its answer, and the last word is the right one.
    auto* shell = new QDBusServiceWatcher(kGnomeShell, session,
                                          QDBusServiceWatcher::WatchForRegistration |
                                              QDBusServiceWatcher::WatchForUnregistration,
                                          this);
    // FollowGnome() accepts repeated news: the watcher and the answer to NameHasOwner may both say
    // that the shell runs.
    connect(shell, &QDBusServiceWatcher::serviceRegistered, this, [this] { FollowGnome(true); });
    connect(shell, &QDBusServiceWatcher::serviceUnregistered, this, [this] { FollowGnome(false); });
    if (session.isConnected()) {
        QDBusMessage hasOwner = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        hasOwner << kGnomeShell;
        auto* call = new QDBusPendingCallWatcher(session.asyncCall(hasOwner), this);
        connect(call, &QDBusPendingCallWatcher::finished, this, &DoNotDisturbWatch::OnShellAnswer);
    }

    // Each flag is a child of this object, so m_flags holds plain pointers and deletes nothing.
    // The name given here is the one Sources() returns.
    const auto add = [this](const char* name, BusFlag* flag) {
        m_flags.emplace_back(QString::fromLatin1(name), flag);
        connect(flag, &BusFlag::valueChanged, this, &DoNotDisturbWatch::Update);
    };
    add("plasma", new BusFlag(session,
                              PropertySource(kNotifications, kNotificationsPath, kNotifications,
                                             QStringLiteral("Inhibited")),
                              this));
    add("xfce", new BusFlag(session, XfconfSource(), this));
    // Same bus name and path as "plasma", but another interface and property: one notification
    // server is asked in two dialects, and a property it lacks yields no value.
    add("dunst", new BusFlag(session,
                             PropertySource(kNotifications, kNotificationsPath, QStringLiteral("org.dunstproject.cmd0"),
                                            QStringLiteral("paused")),
                             this));
    Update();
}

DoNotDisturbWatch::~DoNotDisturbWatch() = default;

void DoNotDisturbWatch::OnShellAnswer(QDBusPendingCallWatcher* call) {
    // Deleted later, because this runs inside the watcher's own finished signal.
    call->deleteLater();
    const QDBusPendingReply<bool> reply = *call;
    // No answer: as if the shell did not run.
    FollowGnome(!reply.isError() && reply.value());
}

void DoNotDisturbWatch::FollowGnome(bool shellRuns) {
    // A second "runs" keeps the present object and its connection; a repeated "does not run"
    // resets an empty pointer, which does nothing.
    if (shellRuns && !m_gnome) {
        m_gnome = std::make_unique<GnomeBannerSetting>();
        connect(m_gnome.get(), &GnomeBannerSetting::valueChanged, this, &DoNotDisturbWatch::Update);
    } else if (!shellRuns) {
        m_gnome.reset();
    }
    // GnomeBannerSetting reads its first value in its constructor, before the connection above
    // exists, so this call is what picks that value up.
    Update();
}

QStringList DoNotDisturbWatch::Sources() const {
    QStringList sources;
    if (m_gnome && m_gnome->DoNotDisturb()) {
        sources << QStringLiteral("gnome");
    }
    for (const auto& [name, flag] : m_flags) {
        // Tests whether the flag has a value, not what the value is: a source that answers "off"
        // is listed too.
        if (flag->Value()) {
            sources << name;
        }
    }
    return sources;
}

void DoNotDisturbWatch::Update() {
    // A source without a value counts as off. Say only xfce answers, with true: active becomes
    // true and the sources are "xfce". When it turns to false, changed(false) follows, but the
    // list stays the same and sourcesChanged() is not emitted.
    bool active = m_gnome && m_gnome->DoNotDisturb().value_or(false);
    for (const auto& entry : m_flags) {
        active = active || entry.second->Value().value_or(false);
    }
    if (active != m_active) {
        // Stored before emitting, so a slot that calls Active() gets the new state.
        m_active = active;
        emit changed(active);
    }
    if (QStringList sources = Sources(); sources != m_sources) {
        m_sources = std::move(sources);
        emit sourcesChanged();
    }
}

}  // namespace velmora
