#pragma once
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMap>
#include <QObject>
#include <QString>

namespace velmora::testdesktop {

// GNOME's session manager as far as its inhibitors go
// (org.gnome.SessionManager at /org/gnome/SessionManager): applications
// inhibit and uninhibit, and it says so with InhibitorAdded and
// InhibitorRemoved and answers IsInhibited. Served on a bus connection of its
// own, so that a client in the same process reaches it over the bus.
class StandInSessionManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")
public:
    StandInSessionManager();
    ~StandInSessionManager() override;
    StandInSessionManager(const StandInSessionManager&) = delete;
    StandInSessionManager& operator=(const StandInSessionManager&) = delete;

    // Takes the bus name (the session manager starts), or gives it up (it
    // quits); the inhibitors stay as they are.
    bool Start();
    void Stop();

public Q_SLOTS:
    uint Inhibit(const QString& appId, uint toplevelXid, const QString& reason, uint flags);
    void Uninhibit(uint cookie);
    bool IsInhibited(uint flags) const;

Q_SIGNALS:
    void InhibitorAdded(const QDBusObjectPath& id);
    void InhibitorRemoved(const QDBusObjectPath& id);

private:
    QDBusConnection m_bus;
    QMap<uint, uint> m_flags;  // cookie -> flags
    uint m_next = 1;
};

}  // namespace velmora::testdesktop
