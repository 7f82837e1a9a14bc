#pragma once
#include <QDBusConnection>
#include <QObject>
#include <vector>

class QDBusServiceWatcher;

namespace velmora {

class BusFlag;

// Whether the screen is locked, as the session's services tell it; any one
// of them saying locked means locked:
// - a screen saver on the session bus: org.freedesktop.ScreenSaver (at
//   /org/freedesktop/ScreenSaver or /ScreenSaver) or org.gnome.ScreenSaver,
//   its GetActive and ActiveChanged;
// - logind on the system bus: the LockedHint of this process's login session.
// Each is read asynchronously when it appears on its bus and followed by its
// own change signals; a service that leaves counts as not locked. Nothing is
// asked at intervals: while nothing changes, nothing here wakes up.
class ScreenLockWatch : public QObject {
    Q_OBJECT
public:
    // `system` may be a connection that is not connected (no system bus):
    // logind then says nothing.
    explicit ScreenLockWatch(QDBusConnection session, QDBusConnection system, QObject* parent = nullptr);

    bool Locked() const { return m_locked; }

signals:
    void changed(bool locked);

private:
    void Add(BusFlag* flag);
    void FindLoginSession();
    void FindLoginSessionByName();
    void FollowLoginSession(const QString& path);
    void Update();

    QDBusConnection m_system;
    std::vector<BusFlag*> m_flags;  // children
    QDBusServiceWatcher* m_logind = nullptr;  // until the login session is found
    bool m_locked = false;
};

}  // namespace velmora
