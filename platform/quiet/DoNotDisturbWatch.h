#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QDBusPendingCallWatcher;

namespace velmora {

class BusFlag;
class GnomeBannerSetting;

// Whether the desktop's notifications are in do-not-disturb, as whichever of
// these the session offers tells it; any one of them saying so means yes:
// - "gnome":  GSettings org.gnome.desktop.notifications show-banners off,
//             while GNOME Shell runs (org.gnome.Shell has an owner): the
//             setting is the shell's own and means nothing on another
//             desktop, where a value left by an earlier GNOME session must
//             not keep chimes quiet. GSettings (GIO, its modules, dconf) is
//             loaded only then;
// - "plasma": the Inhibited property of the notification server
//             (org.freedesktop.Notifications), where the server has it;
// - "xfce":   xfconf's xfce4-notifyd /do-not-disturb (xfconfd on the bus or
//             started by the bus to answer);
// - "dunst":  dunst's paused property (org.dunstproject.cmd0).
// Each is read asynchronously when it appears and followed by its own change
// notices, and read again when its bus name gets a new owner (a daemon
// restarted or replaced). Nothing is asked at intervals.
class DoNotDisturbWatch : public QObject {
    Q_OBJECT
public:
    explicit DoNotDisturbWatch(QDBusConnection session, QObject* parent = nullptr);
    ~DoNotDisturbWatch() override;

    bool Active() const { return m_active; }
    // The sources that answer right now, by the names above (for diagnostics).
    QStringList Sources() const;

signals:
    void changed(bool active);
    // Sources() is different (a source appeared, left, or began to answer).
    void sourcesChanged();

private:
    void Update();
    void OnShellAnswer(QDBusPendingCallWatcher* call);
    void FollowGnome(bool shellRuns);

    // Only while GNOME Shell runs.
    std::unique_ptr<GnomeBannerSetting> m_gnome;
    std::vector<std::pair<QString, BusFlag*>> m_flags;  // children
    bool m_active = false;
    QStringList m_sources;
};

}  // namespace velmora
