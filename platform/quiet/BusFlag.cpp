/*
 * Keeps an optional yes/no value in step with a D-Bus service, where nullopt means unknown. A
 * BusFlagSource supplies the service name, the read call, and the functions that interpret replies
 * and signals; BusFlag runs them. Reads are asynchronous, and replies, signals and owner changes
 * all end in Set, which emits only on a real change. PropertySource builds such a source for a
 * plain D-Bus property.
 */
#include "platform/quiet/BusFlag.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace velmora {

BusFlag::BusFlag(QDBusConnection bus, BusFlagSource source, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_source(std::move(source)) {
    if (!m_bus.isConnected()) {
        return;
    }
    m_owner = new QDBusServiceWatcher(m_source.service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // Any read still under way was meant for the previous owner. Raising the count
                // makes its reply stale: one sent at generation 3 is dropped once the count is 4.
                ++m_generation;
                if (newOwner.isEmpty()) {
                    Set(std::nullopt);
                } else {
                    Read();
                }
            });
    for (const BusFlagSource::Signal& s : m_source.signals_) {
        m_bus.connect(m_source.service, s.path, s.interface, s.member, this, SLOT(OnSignal(QDBusMessage)));
    }
    Read();
}

void BusFlag::Read() {
    QDBusMessage call = m_source.read();
    // Unless the source asks for activation, reading must not make the bus launch the service.
    call.setAutoStartService(m_source.activate);
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, generation = m_generation](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                if (generation == m_generation) {
                    Set(m_source.answer(w->reply()));
                }
            });
}

void BusFlag::OnSignal(const QDBusMessage& message) {
    const FlagNotice notice = m_source.notice(message);
    switch (notice.kind) {
    case FlagNotice::Kind::Unrelated:
        break;
    case FlagNotice::Kind::Value:
        Set(notice.value);
        break;
    case FlagNotice::Kind::AskAgain:
        Read();
        break;
    }
}

// The value is stored before the signal, so a listener reads the new one. Unknown and false differ
// here: going from nullopt to false does notify.
void BusFlag::Set(std::optional<bool> value) {
    if (value != m_value) {
        m_value = value;
        emit valueChanged();
    }
}

// Unwraps D-Bus variants, nested ones too, until a plain bool is reached. Other types give nullopt
// rather than being converted, so the integer 1 does not count as true.
std::optional<bool> BoolIn(const QVariant& value) {
    if (value.userType() == qMetaTypeId<QDBusVariant>()) {
        return BoolIn(value.value<QDBusVariant>().variant());
    }
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        // The type is checked first because only a variant can be extracted this way; arrays or
        // structures are refused.
        if (argument.currentType() == QDBusArgument::VariantType) {
            return BoolIn(qdbus_cast<QDBusVariant>(argument).variant());
        }
        return std::nullopt;
    }
    if (value.userType() == QMetaType::Bool) {
        return value.toBool();
    }
    return std::nullopt;
}

FlagNotice PropertyNotice(const QDBusMessage& propertiesChanged, const QString& interface, const QString& property) {
    const QVariantList args = propertiesChanged.arguments();
    // PropertiesChanged carries the interface name, a map of changed values and a list of
    // invalidated names. One object path can report for several interfaces, so the name must
    // match.
    if (args.size() < 3 || args.at(0).toString() != interface) {
        return FlagNotice::Unrelated();
    }
    const auto changed = qdbus_cast<QVariantMap>(args.at(1));
    if (const auto it = changed.constFind(property); it != changed.cend()) {
        if (const auto value = BoolIn(*it)) {
            return FlagNotice::Of(*value);
        }
        // The property did change but its value is no bool, so it is read again instead of
        // guessed.
        return FlagNotice::AskAgain();
    }
    // Invalidated properties are announced by name without a value, so only a new read can tell
    // it.
    const auto invalidated = qdbus_cast<QStringList>(args.at(2));
    return invalidated.contains(property) ? FlagNotice::AskAgain() : FlagNotice::Unrelated();
}

BusFlagSource PropertySource(const QString& service, const QString& path, const QString& interface,
                             const QString& property) {
    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    BusFlagSource source;
    source.service = service;
    source.read = [=] {
        QDBusMessage get = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Get"));
        get << interface << property;
        return get;
    };
    source.answer = [](const QDBusMessage& reply) -> std::optional<bool> {
        // An error reply, such as when no service runs, leaves the flag unknown instead of false.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return std::nullopt;
        }
        return BoolIn(reply.arguments().constFirst());
    };
    source.signals_ = {{path, properties, QStringLiteral("PropertiesChanged")}};
    source.notice = [=](const QDBusMessage& message) { return PropertyNotice(message, interface, property); };
    return source;
}

}  // namespace velmora
