#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace velmora {

// One timer per settings folder. The first start in a folder owns a name on
// the session bus made from the folder's canonical path; a later start in the
// same folder finds the name taken, asks its owner to bring its window to the
// front and ends. The bus gives the name to exactly one of two simultaneous
// starts, and takes it back when its owner ends in any way (kill -9 too), so
// nothing is left behind in the folder.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.velmora.Timer.Instance")
public:
    enum class Claim {
        Owner,       // this process is the folder's timer
        HandedOver,  // the folder's timer was asked to come to the front
        NoAnswer,    // the folder's timer holds the name but did not answer
        NoBus,       // no session bus: nothing can be told, the start goes on
    };

    SingleInstance(QDBusConnection bus, QString folder, QObject* parent = nullptr);

    // Takes the folder's name or hands over to its owner. Blocks until the bus
    // (and, when handing over, the owner) has answered.
    Claim ClaimFolder();

public Q_SLOTS:
    // Called over the bus by a later start in the same folder.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);

Q_SIGNALS:
    // A later start asked for the window.
    void activationRequested();

private:
    QDBusConnection m_bus;
    QString m_busName;
};

// The bus name of the timer in a folder (given as a canonical path).
QString InstanceBusName(const QString& canonicalFolder);

// The canonical path of the working directory; empty when it has none (removed).
QString CanonicalWorkingFolder();

}  // namespace velmora
