#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace velmora {

// The timer of a settings folder on the session bus. Every start in a folder
// asks for a name made from the folder's canonical path: the first one gets
// it, later plain starts wait in the bus's queue for it (and so become the
// folder's timer when the first one ends) while they run beside it. A start
// that asks to be the folder's only timer does not queue: it finds the
// owner and hands over to it. The bus gives the name to exactly one of two
// simultaneous starts, and takes it back when its owner ends in any way
// (kill -9 too), so nothing is left behind in the folder.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.velmora.Timer.Instance")
public:
    enum class Claim {
        Owner,       // this process is the folder's timer
        Beside,      // another timer owns the folder's name; this one runs beside it
        HandedOver,  // the folder's timer was told (and answered)
        NoAnswer,    // the folder's timer holds the name but did not answer
        NoBus,       // no session bus: nothing can be told, the start goes on
    };
    // What a start does when the folder's name is taken.
    enum class WhenTaken {
        RunBeside,     // run anyway, queued for the name; never waits on the owner
        BringForward,  // ask the owner to bring its window to the front, and end
        LeaveAsItIs,   // only make sure the owner answers, and end
    };

    SingleInstance(QDBusConnection bus, QString folder, QObject* parent = nullptr);

    // Takes the folder's name, or does what `whenTaken` says. Blocks until the
    // bus (and, when handing over, the owner) has answered.
    Claim ClaimFolder(WhenTaken whenTaken);

public Q_SLOTS:
    // Called over the bus by a later start in the same folder that wants the window.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    // Called over the bus by a later hidden start: answering is all it does.
    Q_SCRIPTABLE void Ping();
    // Called over the bus by `velmora-timer --pause MINUTES` (or any script).
    Q_SCRIPTABLE void Pause(int minutes);
    // Called over the bus by `velmora-timer --resume`.
    Q_SCRIPTABLE void Resume();

Q_SIGNALS:
    // A later start asked for the window.
    void activationRequested();
    void pauseRequested(int minutes);
    void resumeRequested();

private:
    QDBusConnection m_bus;
    QString m_busName;
};

// What the folder's running timer made of a request sent to it.
enum class FolderTimerAnswer {
    Done,      // it answered
    NoTimer,   // no timer runs in the folder
    NoAnswer,  // a timer holds the folder's name but did not answer in time
    NoBus,     // there is no session bus to ask on
};

// Calls `method` (Pause with its minutes, or Resume) on the timer that runs in
// the folder (a canonical path), waiting a few seconds at most for its answer.
FolderTimerAnswer AskFolderTimer(QDBusConnection bus, const QString& canonicalFolder, const QString& method,
                                 const QVariantList& arguments);

// The bus name of the timer in a folder (given as a canonical path).
QString InstanceBusName(const QString& canonicalFolder);

// The canonical path of the working directory; empty when it has none (removed).
QString CanonicalWorkingFolder();

}  // namespace velmora
