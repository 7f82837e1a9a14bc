#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusServiceWatcher;

namespace velmora {

// Whether an application asks GNOME's session manager to keep the session
// from going idle (an inhibitor with the idle flag, 8), which video players
// and presentation programs do while they play or present: GNOME Shell on
// Wayland shows no other program whether another's window is full screen, so
// this is the nearest thing the desktop tells. It is not the same: a player
// inhibits idle while it plays in a window too, and a full-screen window that
// asks nothing (an image viewer, a game) goes unnoticed.
//
// Follows org.gnome.SessionManager's InhibitorAdded and InhibitorRemoved
// signals and its name's owner; after each it asks IsInhibited(8) again, in
// the background. Nothing is asked at intervals and nothing is waited for.
class IdleInhibitorSource : public QObject {
    Q_OBJECT
public:
    explicit IdleInhibitorSource(QDBusConnection bus, QObject* parent = nullptr);

    // A session manager runs and has answered.
    bool Watching() const { return m_watching; }
    bool Active() const { return m_active; }

Q_SIGNALS:
    void changed(bool active);
    void watchingChanged(bool watching);

private Q_SLOTS:
    void OnInhibitorsChanged();

private:
    void OnOwner(const QString& owner);
    // Asks IsInhibited; a question asked while one is out goes once that is answered.
    void Ask();
    void Set(bool active);
    void SetWatching(bool watching);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher;  // child object
    QString m_owner;
    bool m_ownerKnown = false;
    bool m_asking = false;
    bool m_askAgain = false;
    bool m_watching = false;
    bool m_active = false;
};

}  // namespace velmora
