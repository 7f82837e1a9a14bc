#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>

namespace velmora {

namespace {

constexpr auto kObjectPath = "/io/github/velmora/Timer/Instance";
constexpr auto kInterface = "io.github.velmora.Timer.Instance";
// A folder's owner that vanishes between our request and our call leaves the
// name free: try again. More than a few rounds means something else is wrong.
constexpr int kClaimRounds = 5;

}  // namespace

QString InstanceBusName(const QString& canonicalFolder) {
    // Bus names allow only [A-Za-z0-9_-] in their elements, and an element may
    // not start with a digit; a path may be longer than a name may be.
    const QByteArray digest = QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("io.github.velmora.Timer.Folder.f") + QString::fromLatin1(digest);
}

QString CanonicalWorkingFolder() { return QDir::current().canonicalPath(); }

SingleInstance::SingleInstance(QDBusConnection bus, QString folder, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_busName(InstanceBusName(folder)) {}

SingleInstance::Claim SingleInstance::ClaimFolder() {
    QDBusConnectionInterface* daemon = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (daemon == nullptr) {
        return Claim::NoBus;
    }
    // Callable before the name is ours, so that no start finds the name owned
    // but nobody answering.
    m_bus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportScriptableSlots);
    for (int round = 0; round < kClaimRounds; ++round) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            daemon->registerService(m_busName, QDBusConnectionInterface::DontQueueService,
                                    QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            return Claim::NoBus;
        }
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            return Claim::Owner;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(m_busName, QString::fromLatin1(kObjectPath),
                                                           QString::fromLatin1(kInterface), QStringLiteral("Activate"));
        call << QVariantMap();
        const QDBusMessage answer = m_bus.call(call);
        if (answer.type() == QDBusMessage::ReplyMessage) {
            return Claim::HandedOver;
        }
        // The owner ended before or while it was asked: the name is free again.
        // No reply from an owner that still holds the name: it hangs.
        const QString error = answer.errorName();
        const bool ownerGone = error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                               error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
                               (error == QLatin1String("org.freedesktop.DBus.Error.NoReply") &&
                                !daemon->isServiceRegistered(m_busName).value());
        if (!ownerGone) {
            return Claim::NoAnswer;
        }
    }
    return Claim::NoAnswer;
}

void SingleInstance::Activate(const QVariantMap&) { Q_EMIT activationRequested(); }

}  // namespace velmora
