#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>

#include "app/LongOptions.h"

namespace velmora {

namespace {

constexpr auto kObjectPath = "/io/github/velmora/Timer/Instance";
constexpr auto kInterface = "io.github.velmora.Timer.Instance";
// A folder's owner that vanishes between our request and our call leaves the
// name free or to the next timer queued for it: try again. More than a few rounds means something else is wrong.
constexpr int kClaimRounds = 5;
constexpr int kMaxPauseMinutes = LongOptions::kMaxPauseMinutes;

// The bus's answer that nobody owns the name called.
bool NoOwner(const QString& error) {
    return error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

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

SingleInstance::Claim SingleInstance::ClaimFolder(WhenTaken whenTaken) {
    QDBusConnectionInterface* daemon = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (daemon == nullptr) {
        return Claim::NoBus;
    }
    // Callable before the name is ours, so that no start finds the name owned
    // but nobody answering.
    m_bus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportScriptableSlots);
    if (whenTaken == WhenTaken::RunBeside) {
        // Asks the bus only, never the owner: a hung owner does not hold this start up.
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = daemon->registerService(
            m_busName, QDBusConnectionInterface::QueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            return Claim::NoBus;
        }
        return reply.value() == QDBusConnectionInterface::ServiceRegistered ? Claim::Owner : Claim::Beside;
    }
    const QString method =
        whenTaken == WhenTaken::BringForward ? QStringLiteral("Activate") : QStringLiteral("Ping");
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
        // The owner by its own connection's name: when it ends while asked,
        // the folder's name may already have passed to a timer queued for it.
        const QDBusReply<QString> owner = daemon->serviceOwner(m_busName);
        if (!owner.isValid()) {
            continue;  // it ended before it was asked
        }
        QDBusMessage call = QDBusMessage::createMethodCall(owner.value(), QString::fromLatin1(kObjectPath),
                                                           QString::fromLatin1(kInterface), method);
        if (whenTaken == WhenTaken::BringForward) {
            call << QVariantMap();
        }
        const QDBusMessage answer = m_bus.call(call);
        if (answer.type() == QDBusMessage::ReplyMessage) {
            return Claim::HandedOver;
        }
        // The owner ended before or while it was asked: ask again. No reply
        // from an owner that is still there: it hangs.
        const QString error = answer.errorName();
        const bool ownerGone = NoOwner(error) ||
                               (error == QLatin1String("org.freedesktop.DBus.Error.NoReply") &&
                                !daemon->isServiceRegistered(owner.value()).value());
        if (!ownerGone) {
            return Claim::NoAnswer;
        }
    }
    return Claim::NoAnswer;
}

void SingleInstance::Activate(const QVariantMap&) { Q_EMIT activationRequested(); }

void SingleInstance::Ping() {}

void SingleInstance::Pause(int minutes) {
    // Anything else is no pause; the caller still gets its answer.
    if (minutes >= 1 && minutes <= kMaxPauseMinutes) {
        Q_EMIT pauseRequested(minutes);
    }
}

void SingleInstance::Resume() { Q_EMIT resumeRequested(); }

FolderTimerAnswer AskFolderTimer(QDBusConnection bus, const QString& canonicalFolder, const QString& method,
                                 const QVariantList& arguments) {
    if (!bus.isConnected() || canonicalFolder.isEmpty()) {
        return FolderTimerAnswer::NoBus;
    }
    // A request to a timer that is busy for longer than this is taken as unanswered.
    constexpr int kPatienceMs = 5000;
    QDBusMessage call = QDBusMessage::createMethodCall(InstanceBusName(canonicalFolder), QString::fromLatin1(kObjectPath),
                                                       QString::fromLatin1(kInterface), method);
    call.setArguments(arguments);
    const QDBusMessage answer = bus.call(call, QDBus::Block, kPatienceMs);
    if (answer.type() == QDBusMessage::ReplyMessage) {
        return FolderTimerAnswer::Done;
    }
    if (NoOwner(answer.errorName())) {
        return FolderTimerAnswer::NoTimer;
    }
    return FolderTimerAnswer::NoAnswer;
}

}  // namespace velmora
